// The region puzzle's save file: the painted regions read and written with the common part.
#include <gtest/gtest.h>

#include "product/format/VTRgnFormatBlock.h"
#include "product/format/VTRgnFormatSave.h"
#include "tests/support/XmlTestSupport.h"

using engine::StringObject;
using format_testing::print;
using format_testing::ReadResult;
using format_testing::readText;

namespace {

// Both arguments are spliced in as they are. An empty data string leaves the data element out
// altogether, which is not the same as passing an empty one.
std::string saveWith(const char* solved, const std::string& data) {
    return std::string(
               "<ssavn:save xmlns:ssavn='https://example.org/xsd/puzzle/save'><header>"
               "<time firstSave='a' lastSave='b' total='30'/><flags solved='") +
           solved + "'/><code familyRef='RGN' variantRef='0' memberRef='' serial='0001'/>" +
           "</header>" + data + "</ssavn:save>";
}

VTRgnFormatBlock* blockAt(const VTRgnFormatSave& save, size_t index) {
    // The index must be below the number of regions and the cast is unchecked, so the callers
    // assert the count first.
    return static_cast<VTRgnFormatBlock*>(save.getRegions()->objectAtIndex(index));
}

std::string written(const VTRgnFormatSave& save) {
    pugi::xml_document document;
    // The root's name comes from here, and toXML adds the content below it. No namespace
    // declaration is added, so the printed root has none.
    pugi::xml_node root = document.append_child("ssavn:save");
    EXPECT_TRUE(save.toXML(root));
    return print(root);
}

}  // namespace

TEST(VTRgnFormatSave, ReadsThePaintedRegionsInOrder) {
    VTRgnFormatSave* save = VTRgnFormatSave::create();
    ASSERT_TRUE(readText(*save, saveWith("false",
                                         "<data><regions>"
                                         "<region color='1' id='4'>0 0 1 0</region>"
                                         "<region color='0' id='2'>2 2</region>"
                                         "</regions></data>"))
                    .ok);
    ASSERT_EQ(save->getRegions()->count(), 2u);
    // Id 4 comes before id 2: the regions stay in file order and are not sorted.
    EXPECT_EQ(blockAt(*save, 0)->getRegionId()->getValue(), 4);
    EXPECT_EQ(blockAt(*save, 1)->getColorId(), 0);
    // The total sits in the header, so this shows that the generic part of the save was read along
    // with the regions.
    EXPECT_EQ(save->getTotal(), 30);
}

TEST(VTRgnFormatSave, ASolvedSaveNeedsNoData) {
    VTRgnFormatSave* solved = VTRgnFormatSave::create();
    // The solved flag decides whether data is required, so the header has to be read before the
    // data is looked for.
    EXPECT_TRUE(readText(*solved, saveWith("true", "")).ok);
    EXPECT_TRUE(solved->getRegions()->empty());

    // The same text with the flag turned round: now the missing element is an error.
    const ReadResult unsolved = readText(*VTRgnFormatSave::create(), saveWith("false", ""));
    EXPECT_FALSE(unsolved.ok);
    EXPECT_EQ(unsolved.message, "VTRgnFormatSave::fromXML: data empty");
}

TEST(VTRgnFormatSave, DataWithoutRegionsGivesNone) {
    // Unlike a missing data element, one that is present without regions is accepted for an
    // unsolved save, whether it has another child or none.
    for (const char* data : {"<data><empty/></data>", "<data/>"}) {
        VTRgnFormatSave* save = VTRgnFormatSave::create();
        EXPECT_TRUE(readText(*save, saveWith("false", data)).ok) << data;
        EXPECT_TRUE(save->getRegions()->empty()) << data;
    }
}

TEST(VTRgnFormatSave, TheFirstFailingRegionEndsTheConversion) {
    VTRgnFormatSave* save = VTRgnFormatSave::create();
    const ReadResult result =
        readText(*save, saveWith("false",
                                 "<data><regions><region color='1' id='1'>0 0</region>"
                                 "<region color='1'>1 1</region>"
                                 "<region color='1' id='3'>2 2</region>"
                                 "</regions></data>"));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, "VTRgnFormatBlock::fromXML: id empty");
    // The second region lacks its id and ends the loop. The first stays in the list, and the
    // third, though complete, is not read.
    EXPECT_EQ(save->getRegions()->count(), 1u);
}

TEST(VTRgnFormatSave, AnEmptyNodeSucceeds) {
    VTRgnFormatSave* save = VTRgnFormatSave::create();
    // Starts as null so that the check below can show that no message was set.
    StringObject* error = nullptr;
    // IncompleteDocumentsFailWithAMessage relies on this when it removes the save's root and
    // expects success.
    EXPECT_TRUE(save->fromXML(pugi::xml_node(), &error));
    EXPECT_EQ(error, nullptr);
}

TEST(VTRgnFormatSave, WritesThePaintedRegionsIntoData) {
    VTRgnFormatSave* save = VTRgnFormatSave::create();
    ASSERT_TRUE(readText(*save, saveWith("false",
                                         "<data><regions>"
                                         "<region color='1' id='4'>0 0 1 0</region>"
                                         "<region color='0' id='2'>2 2</region>"
                                         "</regions></data>"))
                    .ok);
    // Compared to the last character, so element order, attribute order and the empty memberRef
    // are all fixed. The regions are block records, but in a save their elements are called
    // region.
    EXPECT_EQ(written(*save),
              "<ssavn:save>\n"
              "\t<header>\n"
              "\t\t<time firstSave=\"a\" lastSave=\"b\" total=\"30\" />\n"
              "\t\t<flags solved=\"false\" />\n"
              "\t\t<code familyRef=\"RGN\" variantRef=\"0\" memberRef=\"\" serial=\"0001\" />\n"
              "\t</header>\n"
              "\t<data>\n"
              "\t\t<regions>\n"
              "\t\t\t<region color=\"1\" id=\"4\">0 0 1 0</region>\n"
              "\t\t\t<region color=\"0\" id=\"2\">2 2</region>\n"
              "\t\t</regions>\n"
              "\t</data>\n"
              "</ssavn:save>\n");
}

TEST(VTRgnFormatSave, ASolvedOrUnpaintedSaveWritesAnEmptyData) {
    VTRgnFormatSave* unpainted = VTRgnFormatSave::create();
    // The empty element is needed and not just left over: an unsolved save without data would fail
    // when read back.
    EXPECT_NE(written(*unpainted).find("\t<data />\n"), std::string::npos);

    VTRgnFormatSave* solved = VTRgnFormatSave::create();
    // A region is put in first so that its absence from the output can be due to the solved flag
    // and not to an empty list. It is still in the object; writing leaves it out.
    solved->getRegions()->addObject(VTRgnFormatBlock::create());
    solved->setSolved(true);
    const std::string text = written(*solved);
    EXPECT_NE(text.find("\t<data />\n"), std::string::npos) << text;
    // Looks for the word anywhere in the output, so neither the list element nor a part of it may
    // appear.
    EXPECT_EQ(text.find("regions"), std::string::npos) << text;
}
