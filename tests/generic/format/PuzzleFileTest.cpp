// The common elements of the puzzle file: header, code, version, dimensions, palette, colours.
#include <gtest/gtest.h>

#include <functional>

#include "engine/base/IntegerObject.h"
#include "generic/format/VTGenFormatColor.h"
#include "generic/format/VTGenFormatData.h"
#include "generic/format/VTGenFormatDifficulty.h"
#include "generic/format/VTGenFormatPalette.h"
#include "generic/format/VTGenFormatPuzzle.h"
#include "tests/support/XmlTestSupport.h"

using engine::IntegerObject;
using engine::StringObject;
using format_testing::ReadResult;
using format_testing::readText;

namespace {

// A complete header shared by several tests below, so a changed value has to be changed in their
// expectations too. The name x appears twice on purpose, once as a number and once as a text.
constexpr char kHeader[] = R"(
<header>
    <guid>6f1c-42</guid>
    <serialNumber>0042</serialNumber>
    <builderVersion>builder 3.1</builderVersion>
    <creationDate>2024-05-06</creationDate>
    <formatVersion major="2" minor="5"/>
    <code family="RGN" variant="1" model="7"/>
    <properties>
        <numeric name="difficulty" value="3"/>
        <numeric name="x" value="5"/>
        <numeric name="count" value="12"/>
        <text name="name">Lighthouse</text>
        <text name="x">replaced</text>
    </properties>
</header>)";

// Gives a null text a visible form, so that a missing object and an empty string do not compare as
// equal.
std::string textOf(const StringObject* text) {
    return text ? text->getString() : "<null>";
}

// Gives the different readers one common signature, which lets the table of failures below hold
// them side by side. The reader is created anew on each call, so the cases cannot affect one
// another.
template <class Reader>
ReadResult readNew(const std::string& text) {
    Reader* reader = Reader::create();
    return readText(*reader, text);
}

}  // namespace

TEST(VTGenFormatHeader, ReadsTextsVersionCodeAndProperties) {
    VTGenFormatHeader* header = VTGenFormatHeader::create();
    ASSERT_TRUE(readText(*header, kHeader).ok);

    EXPECT_EQ(textOf(header->getGuid()), "6f1c-42");
    // The serial number is kept as text; as a number it would lose its leading zeros and come back
    // as 42.
    EXPECT_EQ(textOf(header->getSerialNumber()), "0042");
    EXPECT_EQ(textOf(header->getBuilderVersion()), "builder 3.1");
    EXPECT_EQ(textOf(header->getCreationDate()), "2024-05-06");
    EXPECT_EQ(header->getFormatVersion()->getMajor(), 2);
    EXPECT_EQ(header->getFormatVersion()->getMinor(), 5);
    EXPECT_EQ(textOf(header->getCode()->getFamily()), "RGN");
    EXPECT_EQ(textOf(header->getCode()->getVariant()), "1");
    EXPECT_EQ(textOf(header->getCode()->getModel()), "7");
    EXPECT_EQ(textOf(header->getName()), "Lighthouse");
    EXPECT_EQ(header->getDifficulty(), 3);
    EXPECT_EQ(textOf(header->getDifficultyName()), "Easy");

    engine::ObjectDictionary* properties = header->getProperties();
    // Five property elements give four entries, because the two named x share one key. The
    // difficulty and the name stay in the dictionary although the header also has getters for
    // them.
    EXPECT_EQ(properties->count(), 4u);
    auto* count = engine::as<IntegerObject>(properties->objectForKey("count"));
    // Stops the test here if the entry is absent or not an integer, since the next line
    // dereferences it.
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getValue(), 12);
    // A text property replaces a number of the same name.
    EXPECT_EQ(textOf(engine::as<StringObject>(properties->objectForKey("x"))), "replaced");
    EXPECT_EQ(textOf(engine::as<StringObject>(properties->objectForKey("name"))), "Lighthouse");
}

// The version and the code are the pieces a header cannot do without. Absent texts come back as
// empty string objects, not as null, an absent difficulty as 0, and absent properties as an empty
// dictionary.
TEST(VTGenFormatHeader, MissingTextsAndPropertiesReadAsEmpty) {
    VTGenFormatHeader* header = VTGenFormatHeader::create();
    ASSERT_TRUE(readText(*header, R"(<header><formatVersion major="1" minor="0"/>
        <code family="" variant="" model=""/></header>)")
                    .ok);
    EXPECT_EQ(textOf(header->getGuid()), "");
    EXPECT_EQ(textOf(header->getSerialNumber()), "");
    EXPECT_EQ(textOf(header->getName()), "");
    EXPECT_EQ(header->getDifficulty(), 0);
    EXPECT_EQ(header->getProperties()->count(), 0u);
    EXPECT_EQ(textOf(header->getDifficultyName()), "");
    // Present but empty code attributes are accepted.
    EXPECT_EQ(textOf(header->getCode()->getFamily()), "");
}

// The cases take values on both sides of each end of the scale: 0 and 8 lie just outside 1 to 7.
// Numbers outside are accepted by the read and simply have no name. That includes 0, although the
// list of names has an entry at that index.
TEST(VTGenFormatHeader, DifficultyHasANameOnlyWithinTheScale) {
    const struct {
        int difficulty;
        const char* name;
    } cases[] = {{-1, ""}, {0, ""}, {1, "Ultra easy"}, {4, "Medium"}, {7, "Very hard"}, {8, ""}};
    for (const auto& c : cases) {
        VTGenFormatHeader* header = VTGenFormatHeader::create();
        const std::string text =
            "<header><formatVersion major='1' minor='0'/><code family='' variant='' model=''/>"
            "<properties><numeric name='difficulty' value='" +
            std::to_string(c.difficulty) + "'/></properties></header>";
        ASSERT_TRUE(readText(*header, text).ok);
        EXPECT_EQ(textOf(header->getDifficultyName()), c.name) << c.difficulty;
    }
}

// Both calls return the same array, so callers share it and a change made by one would be seen by
// the others. The live object count is the same before and after, so the shared names do not show
// up as leaks in tests that compare counts. The eight entries run from index 0 to 7, which lets a
// difficulty from 1 to 7 be used directly as the index.
TEST(VTGenFormatDifficulty, NamesAreBuiltOnceAndLeaveTheLiveCount) {
    const long live = engine::RefObject::getLiveObjectCount();
    engine::ObjectArray* names = VTGenFormatDifficulty::getNames();
    EXPECT_EQ(VTGenFormatDifficulty::getNames(), names);
    EXPECT_EQ(engine::RefObject::getLiveObjectCount(), live);
    ASSERT_EQ(names->count(), 8u);
    EXPECT_EQ(textOf(engine::as<StringObject>(names->objectAtIndex(0))), "Not available");
    EXPECT_EQ(textOf(engine::as<StringObject>(names->objectAtIndex(5))), "Medium plus");
    EXPECT_EQ(VTGenFormatDifficulty::getMinValue(), 1);
    EXPECT_EQ(VTGenFormatDifficulty::getMaxValue(), 7);
}

// Each reader stops at the first piece it cannot use, and names it.
TEST(FormatReaders, ReportTheFirstMissingOrUnusablePiece) {
    using Reader = std::function<ReadResult(const std::string&)>;
    const Reader puzzle = readNew<VTGenFormatPuzzle>;
    const Reader header = readNew<VTGenFormatHeader>;
    const Reader data = readNew<VTGenFormatData>;
    const Reader palette = readNew<VTGenFormatPalette>;
    // A complete code element, so that in the case using it the missing minor number is the sole
    // thing wrong.
    const std::string code = "<code family='F' variant='V' model='M'/>";
    // Each text holds the pieces checked before the one it lacks. The header cases walk through
    // the order this way: major, minor, family, variant, then model.
    const struct {
        Reader reader;
        std::string text;
        const char* message;
    } cases[] = {
        {puzzle, "<puzzle/>", "generic/format/VTGenFormatPuzzle::fromXML: header empty"},
        // A missing element is read as an empty one: its first attribute is named.
        {puzzle, "<puzzle><header/></puzzle>",
         "generic/format/VTGenFormatVersion::fromXML: major empty"},
        {header, "<header><formatVersion major='1'/>" + code + "</header>",
         "generic/format/VTGenFormatVersion::fromXML: minor empty"},
        {header, "<header><formatVersion major='1' minor='0'/></header>",
         "generic/format/VTGenFormatCode::fromXML: family empty"},
        {header, "<header><formatVersion major='1' minor='0'/><code family='F'/></header>",
         "generic/format/VTGenFormatCode::fromXML: variant empty"},
        {header,
         "<header><formatVersion major='1' minor='0'/><code family='F' variant='V'/></header>",
         "generic/format/VTGenFormatCode::fromXML: model empty"},
        {data, "<data/>", "generic/format/VTGenFormatData::fromXML: dimensions empty"},
        {data, "<data><dimensions height='3'/></data>",
         "generic/format/VTGenFormatDimensions::fromXML: width empty"},
        {data, "<data><dimensions width='3'/></data>",
         "generic/format/VTGenFormatDimensions::fromXML: height empty"},
        {palette, "<palette><color id='0' rgb='ff'/></palette>",
         "generic/format/VTGenFormatPalette::fromXML: size empty"},
        {palette, "<palette size='1'><color rgb='ff'/></palette>",
         "generic/format/VTGenFormatColor::fromXML: id empty"},
        {palette, "<palette size='1'><color id='0'/></palette>",
         "generic/format/VTGenFormatColor::fromXML: rgb empty"},
        // Decided where the format leaves it open: a count other than "size", and ids that are
        // not 0, 1, 2... in order, are refused with a message.
        {palette, "<palette size='3'><color id='0' rgb='0'/><color id='1' rgb='0'/></palette>",
         "generic/format/VTGenFormatPalette::fromXML: size invalid"},
        {palette, "<palette size='2'><color id='0' rgb='0'/><color id='2' rgb='0'/></palette>",
         "generic/format/VTGenFormatPalette::fromXML: id invalid"},
        {palette, "<palette size='2'><color id='0' rgb='0'/><color id='0' rgb='0'/></palette>",
         "generic/format/VTGenFormatPalette::fromXML: id invalid"},
        {palette, "<palette size='1'><color id='1' rgb='0'/></palette>",
         "generic/format/VTGenFormatPalette::fromXML: id invalid"},
        {palette, "<palette size='1'><color id='-1' rgb='0'/></palette>",
         "generic/format/VTGenFormatPalette::fromXML: id invalid"},
    };
    for (const auto& c : cases) {
        const ReadResult result = c.reader(c.text);
        EXPECT_FALSE(result.ok) << c.text;
        EXPECT_EQ(result.message, c.message) << c.text;
    }
}

// A header is filled step by step and is not rolled back on failure. Here the guid and the version
// are already the new ones while the code and the name are still the old ones, so a header whose
// read failed holds a mixture of two documents.
TEST(VTGenFormatHeader, AFailedReadKeepsWhatWasReadBefore) {
    VTGenFormatHeader* header = VTGenFormatHeader::create();
    ASSERT_TRUE(readText(*header, kHeader).ok);
    // The pointer is taken before the second read so that the test can show the same code object
    // is still in place, and not merely an equal one.
    VTGenFormatCode* code = header->getCode();

    // The texts come before the version and code; the code is not replaced by a half-read one.
    EXPECT_FALSE(readText(*header, R"(<header><guid>second</guid>
        <formatVersion major="9" minor="9"/><code family="X" variant="Y"/></header>)")
                     .ok);
    EXPECT_EQ(textOf(header->getGuid()), "second");
    EXPECT_EQ(header->getFormatVersion()->getMajor(), 9);
    EXPECT_EQ(header->getCode(), code);
    EXPECT_EQ(textOf(code->getFamily()), "RGN");
    EXPECT_EQ(textOf(header->getName()), "Lighthouse");
}

// The attributes are checked before any of them is stored. Family X and variant Y were both
// present in the second text, yet A and B remain, because the model was missing.
TEST(VTGenFormatCode, StoresNothingUnlessAllThreeArePresent) {
    VTGenFormatCode* code = VTGenFormatCode::create();
    ASSERT_TRUE(readText(*code, "<code family='A' variant='B' model='C'/>").ok);
    EXPECT_FALSE(readText(*code, "<code family='X' variant='Y'/>").ok);
    EXPECT_EQ(textOf(code->getFamily()), "A");
    EXPECT_EQ(textOf(code->getVariant()), "B");
}

// Reading stops at the first character that is not a hexadecimal digit, after an optional 0x. So
// "12zz" gives 0x12, which is 18, and "#ff0000" gives 0 because it stops at once. An empty
// attribute also gives 0 and is accepted, whereas a missing one is refused, so a value of 0 may
// mean black or unusable text.
TEST(VTGenFormatColor, RgbIsHexadecimalReadAsFarAsItGoes) {
    const struct {
        const char* rgb;
        int value;
    } cases[] = {{"ff8000", 0xff8000}, {"0x00ff00", 0x00ff00}, {"D8344A", 0xd8344a},
                 {"#ff0000", 0},       {"12zz", 0x12},         {"", 0}};
    for (const auto& c : cases) {
        VTGenFormatColor* color = VTGenFormatColor::create();
        ASSERT_TRUE(readText(*color, std::string("<color id='4' rgb='") + c.rgb + "'/>").ok);
        EXPECT_EQ(color->getRgb(), c.value) << c.rgb;
        EXPECT_EQ(color->getId(), 4);
    }
}

// A colour's id is also its index in the list, which is why the entry at index 1 must have id 1.
// The second read starts from an empty list: adding to the old one would give four colours, not
// one.
TEST(VTGenFormatPalette, PlacesEachColourAtItsIdAndARereadReplacesThem) {
    VTGenFormatPalette* palette = VTGenFormatPalette::create();
    ASSERT_TRUE(readText(*palette, R"(<palette size="3"><color id="0" rgb="ffffff"/>
        <color id="1" rgb="102030"/><color id="2" rgb="0000ff"/></palette>)")
                    .ok);
    EXPECT_EQ(palette->getSize(), 3);
    ASSERT_EQ(palette->getColors()->count(), 3u);
    auto* second = static_cast<VTGenFormatColor*>(palette->getColors()->objectAtIndex(1));
    EXPECT_EQ(second->getId(), 1);
    EXPECT_EQ(second->getRgb(), 0x102030);

    ASSERT_TRUE(readText(*palette, "<palette size='1'><color id='0' rgb='1'/></palette>").ok);
    EXPECT_EQ(palette->getColors()->count(), 1u);
}

// Text that is not a number becomes 0 without an error; a width is refused only when the attribute
// is absent. A successful read can therefore leave a dimension of 0, and code that divides by it
// or allocates from it has to check.
TEST(VTGenFormatDimensions, IntegersAreTheDomConversion) {
    VTGenFormatDimensions* dimensions = VTGenFormatDimensions::create();
    ASSERT_TRUE(readText(*dimensions, "<dimensions width='abc' height='12'/>").ok);
    EXPECT_EQ(dimensions->getWidth(), 0);
    EXPECT_EQ(dimensions->getHeight(), 12);
}

// The empty data element would make VTGenFormatData fail for want of dimensions, so the successful
// read shows that the generic puzzle does not read it. Code that works with any puzzle must expect
// getData() to return null.
TEST(VTGenFormatPuzzle, TheGenericDocumentReadsTheHeaderAndHasNoData) {
    VTGenFormatPuzzle* puzzle = VTGenFormatPuzzle::create();
    ASSERT_TRUE(readText(*puzzle, std::string("<puzzle>") + kHeader + "<data/></puzzle>").ok);
    EXPECT_EQ(puzzle->getData(), nullptr);
    EXPECT_EQ(textOf(puzzle->getHeader()->getName()), "Lighthouse");
}
