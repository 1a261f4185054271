// Every format reader fed broken input: truncated, garbled, incomplete and oversized documents
// and bytes that are not XML. Whatever pugixml parses goes to the readers, which must neither
// crash nor trip a sanitizer, must leave a message whenever they fail, and must fail where a
// required piece is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "generic/format/VTGenFormatBlock.h"
#include "generic/format/VTGenFormatCode.h"
#include "generic/format/VTGenFormatColor.h"
#include "generic/format/VTGenFormatColorHint.h"
#include "generic/format/VTGenFormatDimensions.h"
#include "generic/format/VTGenFormatGrid.h"
#include "generic/format/VTGenFormatPalette.h"
#include "generic/format/VTGenFormatPath.h"
#include "generic/format/VTGenFormatPathGroup.h"
#include "generic/format/VTGenFormatPencilMark.h"
#include "generic/format/VTGenFormatRow.h"
#include "generic/format/VTGenFormatVersion.h"
#include "product/format/VTRgnFormatBlock.h"
#include "product/format/VTRgnFormatPuzzle.h"
#include "product/format/VTRgnFormatSave.h"
#include "tests/support/XmlTestSupport.h"

using format_testing::ReadResult;

namespace {

// A whole puzzle of 2 by 2 cells in which every cell is covered: block 0 holds the pairs (0,0) and
// (1,0), block 1 holds (0,1) and (1,1). IncompleteDocumentsFailWithAMessage takes its nodes out
// one at a time, so a node added here must also be listed as optional in kSamples unless reading
// fails without it.
constexpr char kPuzzle[] =
    "<puzzle><header><guid>g</guid><serialNumber>0001</serialNumber>"
    "<builderVersion>b</builderVersion><creationDate>d</creationDate>"
    "<formatVersion major='1' minor='0'/><code family='RGN' variant='0' model='0'/>"
    "<properties><text name='name'>N</text><numeric name='difficulty' value='2'/></properties>"
    "</header><data><dimensions width='2' height='2'/>"
    "<palette size='2'><color id='0' rgb='ffffff'/><color id='1' rgb='000000'/></palette>"
    "<blocks><block color='1' id='0'>0 0 1 0</block><block color='0' id='1'>0 1 1 1</block>"
    "</blocks></data></puzzle>";

constexpr char kSave[] =
    "<ssavn:save xmlns:ssavn='https://example.org/xsd/puzzle/save'><header>"
    "<time firstSave='a' lastSave='b' total='3'/><flags solved='false'/>"
    "<code familyRef='RGN' variantRef='0' memberRef='' serial='0001'/></header>"
    "<data><regions><region color='1' id='0'>0 0 1 0</region>"
    "<region color='0' id='1'>0 1</region></regions></data></ssavn:save>";

// Gathers under one root the nodes that neither the puzzle nor the save has, so that the remaining
// readers find something at their paths. It is cut and garbled but is not among kSamples, so no
// test demands that it reads whole.
constexpr char kFamily[] =
    "<family><grid><row y='0'>1 2</row><row y='1'>3 4</row></grid>"
    "<block type='h' sum='3' x='0' y='0'>0 0 1 0</block><hint x='1' y='2' color='3'/>"
    "<paths><path color='1' id='0'>0 0 0 1</path><path color='2'>1 1</path></paths>"
    "<mark index='4'>1 2</mark></family>";

// One reader: where in a document it reads, and how (a new object each time, written back
// after a successful read where the kind writes).
struct Reader {
    const char* name;
    // An XPath from the document's root. The first match is read, and a path without a match hands
    // the reader a null node.
    const char* path;
    std::function<ReadResult(const pugi::xml_node&)> read;
};

template <class Element>
ReadResult readOnly(const pugi::xml_node& node) {
    return format_testing::read(*Element::create(), node);
}

template <class Element>
ReadResult readAndWrite(const pugi::xml_node& node) {
    // The element is kept in a variable because the same object that was read has to be written
    // afterwards.
    Element* element = Element::create();
    const ReadResult result = format_testing::read(*element, node);
    // A failed read can leave an object half filled, so writing is tried after success alone. The
    // written tree is thrown away: the step is there to run toXML on values that came from damaged
    // input.
    if (result.ok) {
        pugi::xml_document scratch;
        pugi::xml_node written = scratch.append_child("written");
        element->toXML(written);
    }
    return result;
}

const std::vector<Reader>& readers() {
    static const std::vector<Reader> all = {
        {"VTRgnFormatPuzzle", "/*", readOnly<VTRgnFormatPuzzle>},
        {"VTGenFormatPuzzle", "/*", readOnly<VTGenFormatPuzzle>},
        {"VTGenFormatHeader", "/*/header", readOnly<VTGenFormatHeader>},
        {"VTGenFormatVersion", "/*/header/formatVersion", readOnly<VTGenFormatVersion>},
        {"VTGenFormatCode", "/*/header/code", readOnly<VTGenFormatCode>},
        {"VTRgnFormatData", "/*/data", readOnly<VTRgnFormatData>},
        {"VTGenFormatData", "/*/data", readOnly<VTGenFormatData>},
        {"VTGenFormatDimensions", "/*/data/dimensions", readOnly<VTGenFormatDimensions>},
        {"VTGenFormatPalette", "/*/data/palette", readOnly<VTGenFormatPalette>},
        {"VTGenFormatColor", "/*/data/palette/color", readOnly<VTGenFormatColor>},
        {"VTRgnFormatBlock", "/*/data/blocks/block", readAndWrite<VTRgnFormatBlock>},
        {"VTRgnFormatSave", "/*", readAndWrite<VTRgnFormatSave>},
        {"VTGenFormatSave", "/*", readAndWrite<VTGenFormatSave>},
        {"VTRgnFormatBlock (region)", "/*/data/regions/region", readAndWrite<VTRgnFormatBlock>},
        {"VTGenFormatGrid", "/*/grid", readAndWrite<VTGenFormatGrid>},
        {"VTGenFormatRow", "/*/grid/row", readAndWrite<VTGenFormatRow>},
        {"VTGenFormatBlock", "/*/block", readOnly<VTGenFormatBlock>},
        {"VTGenFormatColorHint", "/*/hint", readOnly<VTGenFormatColorHint>},
        {"VTGenFormatPath", "/*/paths/path", readAndWrite<VTGenFormatPath>},
        {"VTGenFormatPathGroup", "/*/paths", readAndWrite<VTGenFormatPathGroup>},
        {"VTGenFormatPencilMark", "/*/mark", readAndWrite<VTGenFormatPencilMark>},
    };
    return all;
}

bool isWellFormedMessage(const std::string& message) {
    // Accepts a class name with or without a directory in front, then one word for the piece and
    // one of two verdicts: "VTRgnFormatBlock::fromXML: id empty" and
    // "generic/format/VTGenFormatPalette::fromXML: size invalid" both match, an empty message does
    // not. The pattern is static because building a regex is slow and this runs for each failure.
    static const std::regex pattern(R"(^[A-Za-z/]+::fromXML: [A-Za-z()]+ (empty|invalid)$)");
    return std::regex_match(message, pattern);
}

// Feeds whatever the DOM kept of the bytes to every reader, as the loaded puzzle does with a file
// that does not parse whole; a failure must carry a proper message. False when nothing reached
// the readers (the bytes gave no element at all).
bool feedAll(const std::string& bytes, const std::string& label) {
    pugi::xml_document document;
    // The parse result is ignored, since an error still leaves the nodes built up to that point.
    // Encoding is detected from the bytes.
    document.load_buffer(bytes.data(), bytes.size());
    // Input such as a lone XML declaration parses but has no element, and ends here.
    if (!document.document_element()) {
        return false;
    }
    for (const Reader& reader : readers()) {
        // Most documents lack most of the paths, so null nodes are a regular input here. A reader
        // may accept one; success is not checked further.
        const ReadResult result = reader.read(document.select_node(reader.path).node());
        if (!result.ok) {
            // A non-fatal check lets the remaining readers run after one has failed it. A fatal
            // one would not compile in a function that returns a value.
            EXPECT_TRUE(isWellFormedMessage(result.message))
                << reader.name << " on " << label << ": \"" << result.message << "\"";
        }
    }
    return true;
}

// A small deterministic source of bytes for the garbling.
class Bytes {
public:
    explicit Bytes(unsigned seed) : state_(seed) {}
    unsigned next() {
        // Unsigned arithmetic wraps by definition, so the overflow of this product is well defined
        // and the same seed gives the same sequence.
        state_ = state_ * 1103515245u + 12345u;
        // The low bits of such a generator repeat after very few steps, so eight of them are
        // dropped. With a 32-bit unsigned and seed 7 the state becomes 3429651764 and the first
        // result is 13397077.
        return state_ >> 8;
    }
    // Gives 0 to bound - 1. The bound must not be zero, as the remainder would be undefined.
    size_t below(size_t bound) { return next() % bound; }

private:
    unsigned state_;
};

std::string garbled(const std::string& text, Bytes& random) {
    // Mixes markup characters, letters and digits with bytes outside printable ASCII, so that a
    // replacement can break the tags, the values or the encoding.
    static const std::string kCharacters = "<>/='\"& ;#x09azAZ-\x01\xff\xc3";
    std::string result = text;
    // One to six changes. An erasure takes at most four bytes, so at most 24 are lost and the
    // samples, each far longer, cannot become empty; below() relies on that.
    const size_t changes = 1 + random.below(6);
    for (size_t i = 0; i < changes; ++i) {
        // Drawn from the current length, because earlier changes may have shortened or lengthened
        // the text.
        const size_t at = random.below(result.size());
        switch (random.below(3)) {
            case 0:
                result[at] = kCharacters[random.below(kCharacters.size())];
                break;
            case 1:
                // Near the end fewer bytes than asked may remain; erase then stops at the end of
                // the string.
                result.erase(at, 1 + random.below(4));
                break;
            default:
                // Repeats up to 11 bytes of the text at another place, which can duplicate
                // attributes or tags. substr returns a copy, so the string can be changed while a
                // piece of itself goes in.
                result.insert(at, result.substr(random.below(result.size()), random.below(12)));
                break;
        }
    }
    return result;
}

std::string repeated(const std::string& piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += piece;
    }
    return text;
}

// Pairs of label and text. Each text must be well-formed XML, as OversizedDocuments insists on a
// full parse: the strain is meant for the readers, through sheer counts, long values and numbers
// that do not fit.
std::vector<std::pair<std::string, std::string>> oversizedDocuments() {
    // 1 << 20 is 1048576 digits, far beyond any integer type.
    const std::string longValue(1 << 20, '7');
    // Holds just the header pieces a puzzle cannot do without. Lacking them, the puzzle reader
    // would fail in the header and not reach the oversized data.
    const std::string header =
        "<header><formatVersion major='1' minor='0'/><code family='R' variant='0' model='0'/>"
        "</header>";
    const std::string palette =
        "<palette size='2'><color id='0' rgb='0'/>"
        "<color id='1' rgb='1'/></palette>";
    const auto puzzle = [&](const std::string& data) {
        return "<puzzle>" + header + "<data><dimensions width='9' height='9'/>" + data +
               "</data></puzzle>";
    };
    // Repetition also produces duplicates: 20000 blocks share id 5 and 5000 rows share y 0. The
    // huge block lists 200000 numbers, an even count, so it is not turned down for an unpaired
    // coordinate. The nested blocks go 10000 levels deep, which would exhaust a reader that
    // recursed without limit.
    return {
        {"many blocks",
         puzzle(palette + "<blocks>" + repeated("<block color='1' id='5'>0 0 1 1</block>", 20000) +
                "</blocks>")},
        {"a huge block", puzzle(palette + "<blocks><block color='1' id='0'>" +
                                repeated("12 34 ", 100000) + "</block></blocks>")},
        {"long values", puzzle("<palette size='" + longValue + "'><color id='" + longValue +
                               "' rgb='" + longValue + "'/></palette>")},
        {"numbers beyond int",
         puzzle("<palette size='99999999999999999999'><color id='-99999999999999999999' "
                "rgb='fffffffffffffffffff'/></palette><blocks><block color='99999999999' "
                "id='-99999999999'>99999999999 -99999999999</block></blocks>")},
        {"a palette larger than it says",
         puzzle("<palette size='2147483647'>" +
                [] {
                    // The palette states the largest 32-bit int as its size while 5000 colours
                    // follow. Storage reserved from the stated size would be far out of proportion
                    // to the content.
                    std::string colors;
                    for (int id = 0; id < 5000; ++id) {
                        colors += "<color id='" + std::to_string(id) + "' rgb='0'/>";
                    }
                    return colors;
                }() +
                "</palette>")},
        {"deep nesting", puzzle(repeated("<blocks>", 10000) + repeated("</blocks>", 10000))},
        {"many rows", "<family><grid>" + repeated("<row y='0'>1</row>", 5000) + "</grid></family>"},
        {"many regions",
         std::string("<save><header><time/><flags/><code/></header><data><regions>") +
             repeated("<region color='1' id='1'>1 1</region>", 20000) + "</regions></data></save>"},
    };
}

// A document and the nodes whose removal leaves it readable; removing any other node must
// make its reader fail.
struct Sample {
    const char* name;
    const char* text;
    std::function<ReadResult(const pugi::xml_node&)> read;
    // An XPath union. An element, its attributes and its text count as separate nodes, so each one
    // that may go has to be matched by some part of the union.
    const char* optional;
};

// A block may be absent, but one that is present must be complete, so the union names the block
// element and not its attributes or text. In the save it is the other way round for time, flags
// and code: their attributes may go, the elements may not. The save's root is optional because its
// reader accepts an empty node; the puzzle's root is not listed and its removal must fail.
const Sample kSamples[] = {
    {"puzzle", kPuzzle, readOnly<VTRgnFormatPuzzle>,
     "/puzzle/header/guid | /puzzle/header/guid/text() | /puzzle/header/serialNumber |"
     "/puzzle/header/serialNumber/text() | /puzzle/header/builderVersion |"
     "/puzzle/header/builderVersion/text() | /puzzle/header/creationDate |"
     "/puzzle/header/creationDate/text() | /puzzle/header/properties |"
     "/puzzle/header/properties//* | /puzzle/header/properties//@* |"
     "/puzzle/header/properties//text() | /puzzle/data/blocks | /puzzle/data/blocks/block"},
    {"save", kSave, readAndWrite<VTRgnFormatSave>,
     "/* | /*/@* | /*/header/time/@* | /*/header/flags/@* | /*/header/code/@* |"
     "/*/data/regions | /*/data/regions/region"},
};

// Every element, attribute and text of the document, in document order.
pugi::xpath_node_set allNodes(const pugi::xml_document& document) {
    // The returned set points into the document, which therefore has to outlive it.
    return document.select_nodes("//* | //@* | //text()");
}

void removeNode(const pugi::xpath_node& found) {
    // For an attribute, node() is null and parent() is the element that owns it, so the two kinds
    // need different calls.
    if (found.attribute()) {
        found.parent().remove_attribute(found.attribute());
    } else {
        found.node().parent().remove_child(found.node());
    }
}

std::string describe(const pugi::xpath_node& found) {
    // An element has a name and no value, a text has a value and no name, so joining both gives
    // whichever exists: "block" for an element, "0 0 1 0" for its text, "@id" for an attribute.
    return found.attribute() ? std::string("@") + found.attribute().name()
                             : std::string(found.node().name()) + found.node().value();
}

}  // namespace

// The baseline for the removal test: a sample that failed by itself would make every removal of a
// required node look correctly refused.
TEST(FormatRobustness, TheSamplesAreReadable) {
    for (const Sample& sample : kSamples) {
        pugi::xml_document document;
        EXPECT_TRUE(sample.read(format_testing::parse(document, sample.text)).ok) << sample.name;
    }
}

// A file cut off where its writer stopped: the readers get the part of the tree that came
// before the cut.
TEST(FormatRobustness, TruncatedDocuments) {
    for (const char* text : {kPuzzle, kSave, kFamily}) {
        const std::string whole(text);
        size_t reached = 0;
        // Starts with no bytes at all and stops one short of the whole text.
        for (size_t length = 0; length < whole.size(); ++length) {
            reached +=
                feedAll(whole.substr(0, length), "the first " + std::to_string(length) + " bytes");
        }
        // Every cut after the root's opening tag leaves a tree to read.
        EXPECT_GE(reached, whole.size() - whole.find('>') - 1) << text;
    }
}

TEST(FormatRobustness, GarbledDocuments) {
    // One generator with a fixed seed serves all three texts, so a failing round can be repeated,
    // but changing the number of rounds or the order of the texts changes the inputs that follow.
    Bytes random(20240601);
    for (const char* text : {kPuzzle, kSave, kFamily}) {
        for (int round = 0; round < 300; ++round) {
            // The result is not checked, since garbling may destroy the root element.
            feedAll(garbled(text, random), "garbled round " + std::to_string(round));
        }
    }
}

TEST(FormatRobustness, OversizedDocuments) {
    for (const auto& [label, text] : oversizedDocuments()) {
        pugi::xml_document document;
        // Ensures that the readers get the full document. feedAll ignores parse errors and would
        // otherwise pass on a fragment unnoticed.
        ASSERT_TRUE(document.load_string(text.c_str())) << label;
        feedAll(text, label);
    }
}

TEST(FormatRobustness, BytesThatAreNotXml) {
    Bytes random(7);
    // Some entries stop in feedAll for want of an element. Others, such as
    // <puzzle><header></puzzle>, fail to parse but leave a root that the readers then get.
    std::vector<std::string> inputs = {
        "",
        std::string("\0\0\0\0", 4),
        "\x89PNG\r\n\x1a\n\0\0\0\rIHDR",
        "{\"header\": {\"code\": 1}}",
        "\xff\xfe<\0p\0u\0z\0z\0l\0e\0>\0",
        "\xef\xbb\xbf<puzzle><header>\xc3\x28</header></puzzle>",
        "<?xml version='1.0'?>",
        "<<<<>>>>",
        "<puzzle><header></puzzle>",
    };
    for (int round = 0; round < 50; ++round) {
        // 1 to 512 bytes. With a 32-bit unsigned, the first draw is 13397077 % 512 = 85, so the
        // first noise is 86 bytes long.
        std::string noise(1 + random.below(512), '\0');
        for (char& byte : noise) {
            byte = static_cast<char>(random.next());
        }
        inputs.push_back(noise);
    }
    for (size_t i = 0; i < inputs.size(); ++i) {
        // The nine fixed inputs are 0 to 8, so noise round n is reported as input n + 9.
        feedAll(inputs[i], "input " + std::to_string(i));
    }
}

TEST(FormatRobustness, IncompleteDocumentsFailWithAMessage) {
    for (const Sample& sample : kSamples) {
        pugi::xml_document pristine;
        format_testing::parse(pristine, sample.text);
        const pugi::xpath_node_set nodes = allNodes(pristine);
        // Taken from the untouched document, like nodes, because the search below compares node
        // identity and not content.
        const pugi::xpath_node_set optional = pristine.select_nodes(sample.optional);
        for (size_t i = 0; i < nodes.size(); ++i) {
            // Removal is permanent, so each round parses a fresh copy and exactly one node is
            // absent.
            pugi::xml_document document;
            format_testing::parse(document, sample.text);
            // The same text and the same query give the same order, so index i means the same node
            // here as in the pristine document.
            removeNode(allNodes(document)[i]);
            // Looked up after the removal: when the root itself was taken out, the reader gets a
            // null node.
            const ReadResult result = sample.read(document.document_element());
            const std::string label = std::string(sample.name) + " without " + describe(nodes[i]);
            if (std::find(optional.begin(), optional.end(), nodes[i]) != optional.end()) {
                // Holds the optional list to account as well: a node listed there by mistake fails
                // here.
                EXPECT_TRUE(result.ok) << label << ": " << result.message;
            } else {
                EXPECT_FALSE(result.ok) << label;
                EXPECT_TRUE(isWellFormedMessage(result.message)) << label << ": " << result.message;
            }
        }
    }
}
