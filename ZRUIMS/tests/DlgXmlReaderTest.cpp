// Scope: reading dialog descriptions - text decoding, finding the dialog, controls and
// constants, value forms, value types, entity handling, the static readers of the container,
// and damaged or hostile documents.
#include "DlgXmlReader.h"

#include "DlgTestContainer.h"
#include "TempFolder.h"
#include "UimsTestFixture.h"
#include "ZRPropertyColl.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <fstream>
#include <string>

using zr::DlgXmlReader;

namespace
{
class DlgXmlReaderTest : public zr::test::UimsFixture
{
protected:
    pugi::xml_document& Parse(const std::string& text)
    {
        DlgXmlReader::Parse(DlgXmlReader::DecodeText(text.data(), text.size()), m_document);
        return m_document;
    }
    std::string Write(const char* name, const std::string& bytes)
    {
        const std::string path = m_folder.File(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    pugi::xml_document m_document;
    zr::test::TempFolder m_folder;
};
} // namespace

TEST_F(DlgXmlReaderTest, TitleComesFromTheDialogElementElseTheFileName)
{
    const std::string named = Write("named.xml", "<Root><PropertyDialog NAME='Shelf &amp; Board'/>"
                                                 "<PROPERTYDIALOG NAME='Second'/></Root>");
    EXPECT_STREQ("Shelf & Board", zr::DlgControlContainerCore::GetDlgTitleFromXML(named.c_str()));
    // Descendants are matched by their exact name: a lower-case root is no dialog element.
    const std::string lower = Write("lower.xml", "<propertydialog NAME='Ignored'/>");
    EXPECT_STREQ("lower", zr::DlgControlContainerCore::GetDlgTitleFromXML(lower.c_str()));
    EXPECT_STREQ("missing", zr::DlgControlContainerCore::GetDlgTitleFromXML(
                                m_folder.File("missing.xml").c_str()));
    // Handed over itself, the element matches in any case.
    Parse("<propertydialog NAME='Given'/>");
    ZRString title;
    EXPECT_TRUE(zr::DlgControlContainerCore::GetDlgTitleFromXML(m_document.first_child(), title));
    EXPECT_STREQ("Given", title);
}

TEST_F(DlgXmlReaderTest, FindsControlsBeforeUpperCaseAndConstantsByExactName)
{
    Parse("<D><CONTROLS id='upper'/><X><Controls id='mixed'/></X><PROPERTIES/></D>");
    EXPECT_STREQ("mixed", DlgXmlReader::FindControls(m_document).attribute("id").value());
    EXPECT_FALSE(DlgXmlReader::FindConstants(m_document));
}

TEST_F(DlgXmlReaderTest, ValueForms)
{
    CRect rect(1, 2, 3, 4);
    EXPECT_FALSE(DlgXmlReader::Rect("5,6,7", rect));
    EXPECT_EQ(CRect(1, 2, 3, 4), rect);
    EXPECT_TRUE(DlgXmlReader::Rect("5;6;70;80", rect));
    EXPECT_EQ(CRect(5, 6, 70, 80), rect);
    EXPECT_FALSE(DlgXmlReader::Width("0", rect));
    EXPECT_FALSE(DlgXmlReader::Width("-3", rect));
    EXPECT_TRUE(DlgXmlReader::Width("10", rect));
    EXPECT_EQ(15, rect.right);
    CRect zero(0, 0, 0, 0);
    EXPECT_TRUE(DlgXmlReader::Pos("3,4", zero));
    EXPECT_EQ(CRect(3, 4, 3, 4), zero);
    // Hostile numbers are held in range rather than overflowing.
    EXPECT_TRUE(DlgXmlReader::Rect("99999999999,0,-99999999999,0", rect));
    EXPECT_EQ(DlgXmlReader::kMaxCoordinate, rect.left);
    EXPECT_TRUE(DlgXmlReader::Flag("yes"));
    EXPECT_FALSE(DlgXmlReader::Flag("no"));
    EXPECT_FALSE(DlgXmlReader::Flag(""));
    EXPECT_EQ(0x50010000u, DlgXmlReader::Style("0x50010000"));
    EXPECT_EQ(8u, DlgXmlReader::Style("010"));
    EXPECT_DOUBLE_EQ(2.5, DlgXmlReader::Real("2.5cm"));
    COLORREF color = 7;
    EXPECT_FALSE(zr::DlgControlContainerCore::SetColor("1,2", color));
    EXPECT_EQ(0u, color);
    EXPECT_TRUE(zr::DlgControlContainerCore::SetColor("1,2,3", color));
    EXPECT_EQ(1u + 256u * 2u + 65536u * 3u, color);
}

TEST_F(DlgXmlReaderTest, HtmlCharactersAndDecoding)
{
    EXPECT_EQ("<a> & b\xC3\x84\xC3\x9F", DlgXmlReader::ConvertHTMLCharacters("&lt;a&gt;&nbsp;&amp; b&Auml;&szlig;"));
    // Replacements run once each in a fixed order, so "&amp;lt;" ends as "&lt;".
    EXPECT_EQ("&lt;", DlgXmlReader::ConvertHTMLCharacters("&amp;lt;"));
    // Not UTF-8: Windows-1252; a byte-order mark goes; CR LF becomes LF.
    EXPECT_EQ("\xC3\x84 \xE2\x82\xAC\n", DlgXmlReader::DecodeText("\xC4 \x80\r\n", 5));
    EXPECT_EQ("\xC3\x84", DlgXmlReader::DecodeText("\xEF\xBB\xBF\xC3\x84", 5));
}

TEST_F(DlgXmlReaderTest, ValueTypeOfAnEdit)
{
    struct Case
    {
        const char* attributes;
        ZRVARTYPE type;
    } cases[] = {{"", ZRVT_DOUBLE},
                 {"DEFAULT='3'", ZRVT_LONG},
                 {"DEFAULT='3.5'", ZRVT_DOUBLE},
                 {"DEFAULT='abc'", ZRVT_STRING},
                 {"DEFAULT='abc' VARTYPE='number'", ZRVT_LONG},
                 {"VARTYPE='TEXT'", ZRVT_DOUBLE}};
    for (const Case& c : cases)
    {
        ZRPropertyColl properties;
        zr::test::DlgTestContainer dialog(&properties);
        Parse(std::string("<Controls><CONTROL TYPE='EDIT' PROPERTYNAME='P' ") + c.attributes +
              "/></Controls>");
        dialog.CreateDialogFromXML(m_document, false, false);
        ASSERT_NE(nullptr, dialog.Property("P")) << c.attributes;
        EXPECT_EQ(c.type, dialog.Property("P")->m_type) << c.attributes;
    }
}

TEST_F(DlgXmlReaderTest, AmpersandWrittenTwiceIsConvertedTwiceOnlyInAControlLabel)
{
    ZRPropertyColl properties;
    zr::test::DlgTestContainer dialog(&properties);
    Parse("<Controls><CONTROL TYPE='COMBOBOX' PROPERTYNAME='P' LABEL='A &amp;amp; B' "
          "TOOLTIP='one\\ntwo'><ITEM LABEL='C &amp;amp; D'/></CONTROL></Controls>");
    dialog.CreateDialogFromXML(m_document, false, false);
    ZRDlgVisualProperty* property = dialog.Property("P");
    ASSERT_NE(nullptr, property);
    EXPECT_STREQ("A & B", property->m_strLabel);
    ASSERT_EQ(1u, property->m_listValues.size());
    EXPECT_STREQ("C &amp; D", property->m_listValues[0]->m_strLabel);
    EXPECT_STREQ("one\ntwo", property->m_strTooltip);
}

TEST_F(DlgXmlReaderTest, PropertiesStayAndConstantsReplace)
{
    Parse("<D><Controls>"
          "<CONTROL TYPE='EDIT' PROPERTYNAME='Width' DEFAULT='80'/>"
          "<CONTROL TYPE='EDIT' PROPERTYNAME='Depth' VARTYPE='DOUBLE' EVALDEFAULT='Width/2'/>"
          "<CONTROL TYPE='EDIT' PROPERTYNAME='Kept' DEFAULT='1'/>"
          "<CONTROL TYPE='PICTURE'>front.bmp</CONTROL>"
          "<CONTROL TYPE='PICTUREBUTTON'><ITEM PICTURE='a.bmp'/><ITEM picture='b.bmp'/></CONTROL>"
          "</Controls><Properties>"
          "<PROPERTY NAME='Kind' VARTYPE='NUMBER' VALUE='4'/>"
          "<PROPERTY NAME='Kept' VALUE='text'/>"
          "</Properties></D>");
    ZRPropertyColl properties;
    properties.Add("Kept", long(7));
    EXPECT_TRUE(zr::DlgControlContainerCore::GetDlgPropertiesFromXML(m_document, properties));
    // Without VARTYPE a property is DOUBLE.
    double width = 0;
    double depth = 0.0;
    long kept = 0;
    EXPECT_TRUE(properties.Get("Width", width));
    EXPECT_DOUBLE_EQ(80.0, width);
    EXPECT_TRUE(properties.Get("Depth", depth));
    EXPECT_DOUBLE_EQ(40.0, depth);
    EXPECT_TRUE(properties.Get("Kept", kept));
    EXPECT_EQ(7, kept);

    EXPECT_TRUE(zr::DlgControlContainerCore::GetDlgConstantsFromXML(m_document, properties));
    long kind = 0;
    ZRString keptText;
    EXPECT_TRUE(properties.Get("Kind", kind));
    EXPECT_EQ(4, kind);
    EXPECT_TRUE(properties.Get("Kept", keptText));
    EXPECT_STREQ("text", keptText);

    std::vector<ZRString> resources;
    EXPECT_TRUE(zr::DlgControlContainerCore::GetDlgResourcesFromXML(m_document, resources));
    ASSERT_EQ(3u, resources.size());
    EXPECT_STREQ("front.bmp", resources[0]);
    EXPECT_STREQ("b.bmp", resources[2]);
}

TEST_F(DlgXmlReaderTest, DamagedAndHostileDocumentsAreHandledWithoutHarm)
{
    // A damaged document keeps what was read before the fault.
    Parse("<D><Controls><CONTROL TYPE='EDIT' PROPERTYNAME='A'/><CONTROL TYPE='ED");
    ZRPropertyColl properties;
    zr::test::DlgTestContainer dialog(&properties);
    EXPECT_TRUE(dialog.CreateDialogFromXML(m_document, false, false));
    EXPECT_NE(nullptr, dialog.Property("A"));
    // Entities of a document type are not expanded.
    Parse("<!DOCTYPE d [<!ENTITY a 'aaaaaaaaaa'><!ENTITY b '&a;&a;&a;&a;&a;&a;&a;&a;'>]>"
          "<PropertyDialog NAME='&b;'/>");
    ZRString title;
    zr::DlgControlContainerCore::GetDlgTitleFromXML(m_document, title);
    EXPECT_STREQ("&b;", title);
    // Too many elements: the document is dropped whole.
    std::string many = "<D>";
    for (std::size_t i = 0; i <= DlgXmlReader::kMaxNodes; ++i)
        many += "<a/>";
    many += "</D>";
    EXPECT_FALSE(DlgXmlReader::Parse(many, m_document));
    EXPECT_FALSE(m_document.first_child());
    // A file beyond the size bound is not read at all.
    std::string big = "<PropertyDialog NAME='Big'/>";
    big.resize(DlgXmlReader::kMaxBytes + 1, ' ');
    const std::string bigFile = Write("big.xml", big);
    EXPECT_FALSE(DlgXmlReader::ReadFile(bigFile, m_document));
    EXPECT_STREQ("big", zr::DlgControlContainerCore::GetDlgTitleFromXML(bigFile.c_str()));
    big.resize(DlgXmlReader::kMaxBytes);
    EXPECT_TRUE(DlgXmlReader::ReadFile(Write("edge.xml", big), m_document));
    // Deep nesting costs no stack in the searches.
    std::string deep(100000, ' ');
    deep.clear();
    for (int i = 0; i < 20000; ++i)
        deep += "<n>";
    EXPECT_FALSE(DlgXmlReader::FindControls(Parse(deep)));
}
