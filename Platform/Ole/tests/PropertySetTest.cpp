// Scope: property sets of compound files: variants, writing and reading sets by name and id,
// the user-defined set as the second section of the document summary stream, dates as file
// times, damaged streams, and the written file read by olefile's property reader.
#include "OleTestUtil.h"
#include "PropertySet.h"
#include "PropertySetFormat.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace zr::test;

namespace
{
PROPVARIANT Long(int32_t v)
{
    PROPVARIANT p;
    p.vt = VT_I4;
    p.lVal = v;
    return p;
}

PROPVARIANT Wide(const std::u16string& s)
{
    PROPVARIANT p;
    p.vt = VT_LPWSTR;
    p.pwszVal = static_cast<char16_t*>(CoTaskMemAlloc((s.size() + 1) * 2));
    std::memcpy(p.pwszVal, s.c_str(), (s.size() + 1) * 2);
    return p;
}

PROPSPEC Named(const char* name)
{
    PROPSPEC s;
    s.ulKind = PRSPEC_LPWSTR;
    s.lpwstr = name;
    return s;
}

class PropertySetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(S_OK, StgCreateDocfile(file.c_str(), STGM_CREATE | kRW, 0, &root));
        ASSERT_EQ(S_OK, StgCreatePropSetStg(root.get(), 0, &sets));
    }
    // Writes a user-defined set with a name, a number, a text and a flag.
    void WriteUserSet()
    {
        Ref<IPropertyStorage> props;
        ASSERT_EQ(S_OK, sets->Create(FMTID_UserDefinedProperties, nullptr, PROPSETFLAG_DEFAULT,
                                     0x1012, &props));
        PROPSPEC specs[] = {Named("Width"), Named("Name"), Named("Flag")};
        PROPVARIANT values[3] = {Long(70000), Wide(u"Gr\u00fcn"), PROPVARIANT()};
        values[2].vt = VT_BOOL;
        values[2].boolVal = VARIANT_TRUE;
        ASSERT_EQ(S_OK, props->WriteMultiple(3, specs, values, PID_FIRST_USABLE));
        for (PROPVARIANT& v : values)
            PropVariantClear(&v);
        PROPID zero = 0;
        const char* name = "Standard";
        ASSERT_EQ(S_OK, props->WritePropertyNames(1, &zero, &name));
    }

    TempDir dir;
    std::string file = dir.File("props.t3d");
    Ref<IStorage> root;
    Ref<IPropertySetStorage> sets;
};
} // namespace

TEST_F(PropertySetTest, UserDefinedSetRoundTrip)
{
    WriteUserSet();
    sets.Reset();
    root.Reset();

    ASSERT_EQ(S_OK, StgOpenStorage(file.c_str(), nullptr, kRead, nullptr, 0, &root));
    ASSERT_EQ(S_OK, StgCreatePropSetStg(root.get(), 0, &sets));
    Ref<IPropertyStorage> props;
    ASSERT_EQ(S_OK, sets->Open(FMTID_UserDefinedProperties, 0x10, &props));
    PROPID zero = 0;
    char* name = nullptr;
    ASSERT_EQ(S_OK, props->ReadPropertyNames(1, &zero, &name));
    EXPECT_STREQ("Standard", name);
    CoTaskMemFree(name);

    Ref<IEnumSTATPROPSTG> e;
    ASSERT_EQ(S_OK, props->Enum(&e));
    STATPROPSTG items[4];
    ULONG n = 0;
    EXPECT_EQ(S_FALSE, e->Next(4, items, &n));
    ASSERT_EQ(3u, n);
    EXPECT_EQ("Width", items[0].lpwstrName);
    EXPECT_EQ(2u, items[0].propid);
    EXPECT_EQ(VT_I4, items[0].vt);

    PROPSPEC specs[] = {Named("width"), Named("NAME"), Named("Flag"), Named("None")};
    PROPVARIANT values[4];
    ASSERT_EQ(S_OK, props->ReadMultiple(4, specs, values));
    EXPECT_EQ(70000, values[0].lVal);
    EXPECT_EQ(std::u16string(u"Gr\u00fcn"), values[1].pwszVal);
    EXPECT_EQ(VT_BOOL, values[2].vt);
    EXPECT_EQ(VARIANT_TRUE, values[2].boolVal);
    EXPECT_EQ(VT_EMPTY, values[3].vt);
    for (PROPVARIANT& v : values)
        PropVariantClear(&v);

    // Reading does not write.
    EXPECT_EQ(STG_E_ACCESSDENIED, props->WriteMultiple(1, specs, values, 2));
    // The document summary section exists in front of it.
    Ref<IPropertyStorage> doc;
    EXPECT_EQ(S_OK, sets->Open(FMTID_DocSummaryInformation, 0x10, &doc));
    Ref<IPropertyStorage> summary;
    EXPECT_EQ(STG_E_FILENOTFOUND, sets->Open(FMTID_SummaryInformation, 0x10, &summary));
}

TEST_F(PropertySetTest, OlefileReadsTheUserDefinedSection)
{
    WriteUserSet();
    sets.Reset();
    root.Reset();
    std::string out = dir.File("dump.txt");
    ASSERT_EQ(0, RunScript("props_dump.py", {file, "\005DocumentSummaryInformation", "1", out}));
    EXPECT_EQ("0\tStandard\t\n"
              "2\tWidth\t70000\n"
              "3\tName\t'Gr\xC3\xBCn'\n"
              "4\tFlag\tTrue\n",
              ReadFile(out));
}

TEST_F(PropertySetTest, CreateReplacesAndNamesGetNewIds)
{
    WriteUserSet();
    Ref<IPropertyStorage> props;
    ASSERT_EQ(S_OK, sets->Create(FMTID_UserDefinedProperties, nullptr, 0, 0x1012, &props));
    PROPSPEC spec = Named("Depth");
    PROPVARIANT v = Long(3);
    ASSERT_EQ(S_OK, props->WriteMultiple(1, &spec, &v, 5));
    props.Reset();
    ASSERT_EQ(S_OK, sets->Open(FMTID_UserDefinedProperties, 0x10, &props));
    PROPSPEC byId;
    byId.ulKind = PRSPEC_PROPID;
    byId.propid = 5;
    PROPVARIANT back;
    ASSERT_EQ(S_OK, props->ReadMultiple(1, &byId, &back));
    EXPECT_EQ(3, back.lVal);
    PROPSPEC old = Named("Width");
    EXPECT_EQ(S_FALSE, props->ReadMultiple(1, &old, &back));
}

TEST_F(PropertySetTest, BadArgumentsAndDamagedStreams)
{
    Ref<IPropertyStorage> props;
    EXPECT_EQ(STG_E_INVALIDFLAG,
              sets->Create(FMTID_UserDefinedProperties, nullptr, 0, STGM_READ, &props));
    ASSERT_EQ(S_OK, sets->Create(FMTID_UserDefinedProperties, nullptr, 0, 0x1012, &props));
    PROPSPEC codepage;
    codepage.ulKind = PRSPEC_PROPID;
    codepage.propid = PID_CODEPAGE;
    PROPVARIANT v = Long(1);
    EXPECT_EQ(STG_E_INVALIDPARAMETER, props->WriteMultiple(1, &codepage, &v, 2));
    PROPSPEC name = Named("x");
    PROPVARIANT odd;
    odd.vt = 0x4000;
    EXPECT_EQ(STG_E_INVALIDPARAMETER, props->WriteMultiple(1, &name, &odd, 2));
    props.Reset();

    // Header claims more sections than there are bytes; a section size beyond the stream.
    std::string bad =
        std::string("\xFE\xFF\0\0", 4) + std::string(20, '\0') + std::string("\xFF\xFF\xFF\x0F", 4);
    ASSERT_EQ(S_OK, PutStream(root.get(), "\005DocumentSummaryInformation", bad));
    EXPECT_EQ(STG_E_INVALIDHEADER, sets->Open(FMTID_UserDefinedProperties, 0x10, &props));
}

TEST(PropertySetFormat, DamagedSectionsAreRefused)
{
    zr::propset::Section s;
    s.codepage = zr::propset::kAnsi;
    s.names[2] = "Width";
    s.properties[2] = Long(5);
    std::vector<uint8_t> bytes = zr::propset::WriteSection(s);
    zr::propset::Section back;
    ASSERT_TRUE(zr::propset::ParseSection(bytes, back));
    EXPECT_EQ("Width", back.names[2]);
    EXPECT_EQ(5, back.properties[2].lVal);
    // Every cut of the section is refused or read without going past its end.
    for (size_t cut = 0; cut < bytes.size(); ++cut)
    {
        std::vector<uint8_t> part(bytes.begin(), bytes.begin() + cut);
        zr::propset::Section p;
        zr::propset::ParseSection(part, p);
    }
    // A dictionary that claims a huge entry count.
    std::vector<uint8_t> dict = {16, 0, 0,  0, 1, 0, 0,    0,    0,    0,
                                 0,  0, 16, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F};
    dict[0] = uint8_t(dict.size());
    zr::propset::Section d;
    EXPECT_FALSE(zr::propset::ParseSection(dict, d));
}

TEST(PropertySetDates, FileTimesWithoutTimeZone)
{
    struct Case
    {
        double date;
        uint64_t ticks;
    };
    for (const Case& c : std::vector<Case>{{0.0, 94353120000000000ull},
                                           {-1.25, 94353120000000000ull - 648000000000ull},
                                           {2.75, 94353120000000000ull + 2376000000000ull}})
    {
        FILETIME ft;
        ASSERT_TRUE(zr::DateToFileTime(c.date, ft));
        EXPECT_EQ(c.ticks, uint64_t(ft.dwHighDateTime) << 32 | ft.dwLowDateTime) << c.date;
        double back = 1;
        ASSERT_TRUE(zr::FileTimeToDate(ft, back));
        EXPECT_EQ(c.date, back);
    }
    FILETIME ft;
    EXPECT_FALSE(zr::DateToFileTime(-200000.0, ft));
}
