// The common part of the save file: reading, its failures, and the text it writes.
#include <gtest/gtest.h>

#include "generic/format/VTGenFormatSave.h"
#include "tests/support/XmlTestSupport.h"

using engine::StringObject;
using format_testing::print;
using format_testing::ReadResult;
using format_testing::readText;

namespace {

// The root carries a namespace prefix here, while the other tests read a plain "save" root, so
// reading has to accept both spellings. There is no "data" child, so its absence must not make a
// read fail. The serial has leading zeros, which survive only because it is kept as text and not
// as a number.
constexpr char kSave[] = R"(
<ssavn:save xmlns:ssavn="https://example.org/xsd/puzzle/save">
    <header>
        <time firstSave="2024-01-02T03:04:05Z" lastSave="2024-02-03T04:05:06Z" total="754"/>
        <flags solved="true"/>
        <code familyRef="RGN" variantRef="1" memberRef="m7" serial="0042"/>
    </header>
</ssavn:save>)";

// Keeps a null string apart from an empty one in the expectations: a field that was never set
// prints as "<null>", while an attribute that was absent when its element was read prints as "".
std::string textOf(const StringObject* text) {
    return text ? text->getString() : "<null>";
}

}  // namespace

TEST(VTGenFormatSave, ReadsTimesFlagsAndCode) {
    VTGenFormatSave* save = VTGenFormatSave::create();
    ASSERT_TRUE(readText(*save, kSave).ok);
    EXPECT_EQ(textOf(save->getFirstSave()), "2024-01-02T03:04:05Z");
    EXPECT_EQ(textOf(save->getLastSave()), "2024-02-03T04:05:06Z");
    EXPECT_EQ(save->getTotal(), 754);
    EXPECT_TRUE(save->getSolved());
    EXPECT_EQ(textOf(save->getFamilyRef()), "RGN");
    EXPECT_EQ(textOf(save->getVariantRef()), "1");
    EXPECT_EQ(textOf(save->getMemberRef()), "m7");
    EXPECT_EQ(textOf(save->getSerial()), "0042");
}

// The three child elements must be present even when they carry no attributes; only the attributes
// are optional. Each absent string becomes a non-null empty object, so after a successful read
// getFirstSave() and the others checked here can be used without a null check.
TEST(VTGenFormatSave, AbsentAttributesReadAsEmptyStringsZeroAndFalse) {
    VTGenFormatSave* save = VTGenFormatSave::create();
    ASSERT_TRUE(readText(*save, "<save><header><time/><flags/><code/></header></save>").ok);
    EXPECT_EQ(textOf(save->getFirstSave()), "");
    EXPECT_EQ(textOf(save->getLastSave()), "");
    EXPECT_EQ(save->getTotal(), 0);
    EXPECT_FALSE(save->getSolved());
    EXPECT_EQ(textOf(save->getFamilyRef()), "");
    EXPECT_EQ(textOf(save->getSerial()), "");
}

// The results match pugixml's as_bool, which looks only at the first character: 1, t, T, y or Y
// gives true. That is why "yes" and "Y" count as solved, and why an empty value is false and not
// an error.
TEST(VTGenFormatSave, SolvedIsTheDomBooleanConversion) {
    const struct {
        const char* value;
        bool solved;
    } cases[] = {{"true", true},   {"1", true},  {"yes", true}, {"Y", true},
                 {"false", false}, {"0", false}, {"no", false}, {"", false}};
    for (const auto& c : cases) {
        VTGenFormatSave* save = VTGenFormatSave::create();
        ASSERT_TRUE(readText(*save, std::string("<save><header><time/><flags solved='") + c.value +
                                        "'/><code/></header></save>")
                        .ok);
        EXPECT_EQ(save->getSolved(), c.solved) << c.value;
    }
}

// Each row leaves out one required element, in the order header, time, flags, code. Reading stops
// at the first one missing, and the message names that element after the path and the method, so
// the text has to match in full.
TEST(VTGenFormatSave, ReportsTheFirstMissingElementAndKeepsWhatItRead) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"<save/>", "generic/format/VTGenFormatSave::fromXML: header empty"},
        {"<save><header><flags/><code/></header></save>",
         "generic/format/VTGenFormatSave::fromXML: time empty"},
        {"<save><header><time total='5'/><code/></header></save>",
         "generic/format/VTGenFormatSave::fromXML: flags empty"},
        {"<save><header><time total='5'/><flags/></header></save>",
         "generic/format/VTGenFormatSave::fromXML: code empty"},
    };
    for (const auto& c : cases) {
        VTGenFormatSave* save = VTGenFormatSave::create();
        const ReadResult result = readText(*save, c.text);
        EXPECT_FALSE(result.ok) << c.text;
        EXPECT_EQ(result.message, c.message) << c.text;
    }

    // A failed read is not rolled back. The time element was read before the missing code element
    // was noticed, so total is already 5, while familyRef is still null and not "" because the
    // code element was never reached. A caller must look at the result before using the fields.
    VTGenFormatSave* save = VTGenFormatSave::create();
    EXPECT_FALSE(readText(*save, "<save><header><time total='5'/><flags/></header></save>").ok);
    EXPECT_EQ(save->getTotal(), 5);
    EXPECT_EQ(save->getFamilyRef(), nullptr);
}

TEST(VTGenFormatSave, AnEmptyNodeReadsNothingAndSucceeds) {
    VTGenFormatSave* save = VTGenFormatSave::create();
    // A total other than the default of 0 shows that the fields are left alone, and not merely
    // reset to their defaults.
    save->setTotal(9);
    engine::StringObject* error = nullptr;
    // A default-constructed xml_node is pugixml's null handle. It counts as nothing to read,
    // unlike an existing "save" element without a header, which is an error.
    EXPECT_TRUE(save->fromXML(pugi::xml_node(), &error));
    EXPECT_EQ(error, nullptr);
    EXPECT_EQ(save->getTotal(), 9);
}

TEST(VTGenFormatSave, WritesTheHeaderInOrderAndAnEmptyData) {
    VTGenFormatSave* save = VTGenFormatSave::create();
    save->setFirstSave(StringObject::create("2024-01-02T03:04:05Z"));
    save->setLastSave(StringObject::create("2024-01-03T00:00:00Z"));
    save->setFamilyRef(StringObject::create("RGN"));
    save->setSerial(StringObject::create("0042"));
    save->setTotal(61);
    pugi::xml_document document;
    // The caller creates and names the root element; toXML only fills the node it is given.
    pugi::xml_node root = document.append_child("save");
    ASSERT_TRUE(save->toXML(root));
    // Null strings (variantRef, memberRef) are written as "".
    EXPECT_EQ(print(root),
              "<save>\n"
              "\t<header>\n"
              "\t\t<time firstSave=\"2024-01-02T03:04:05Z\" lastSave=\"2024-01-03T00:00:00Z\" "
              "total=\"61\" />\n"
              "\t\t<flags solved=\"false\" />\n"
              "\t\t<code familyRef=\"RGN\" variantRef=\"\" memberRef=\"\" serial=\"0042\" />\n"
              "\t</header>\n"
              "\t<data />\n"
              "</save>\n");
}

// The second object reads the DOM nodes that the first one wrote, without going through text. The
// written root also holds an empty "data" element, which the source text lacks, so this shows too
// that reading accepts its own output with that element in it.
TEST(VTGenFormatSave, WrittenAndReadBackGivesTheSameFields) {
    VTGenFormatSave* first = VTGenFormatSave::create();
    ASSERT_TRUE(readText(*first, kSave).ok);
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("save");
    first->toXML(root);

    VTGenFormatSave* second = VTGenFormatSave::create();
    ASSERT_TRUE(format_testing::read(*second, root).ok);
    EXPECT_EQ(textOf(second->getFirstSave()), textOf(first->getFirstSave()));
    EXPECT_EQ(textOf(second->getMemberRef()), "m7");
    EXPECT_EQ(second->getTotal(), 754);
    EXPECT_TRUE(second->getSolved());
}

// Counts from 1 at creation: the setter adds its own reference, giving 2. Setting the same object
// again must leave 2, or each repeated call would leak or lose a reference. Setting null drops the
// setter's reference only, so the count returns to 1 and the object can still be examined.
TEST(VTGenFormatSave, StringSettersRetainTheNewValueAndReleaseTheOld) {
    VTGenFormatSave* save = VTGenFormatSave::create();
    StringObject* first = StringObject::create("a");
    save->setSerial(first);
    EXPECT_EQ(first->getReferenceCount(), 2u);
    save->setSerial(first);
    EXPECT_EQ(first->getReferenceCount(), 2u);
    save->setSerial(nullptr);
    EXPECT_EQ(first->getReferenceCount(), 1u);
    EXPECT_EQ(save->getSerial(), nullptr);
}
