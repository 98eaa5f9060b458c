// Scope: ZRProperty's typed values, comparison, text forms, type words, registry value and
// binary form through the framework archive, with damaged input.
#include "CArchive.h"
#include "CException.h"
#include "CMemFile.h"
#include "COleDateTime.h"
#include "PropertySet.h"
#include "TestRegistryStore.h"
#include "ZRAngle.h"
#include "ZRColor.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"
#include "ZRProperty.h"

#include <gtest/gtest.h>

#include <locale.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Bytes = std::vector<unsigned char>;

// Sets the locale the environment names for the test's duration (LC_ALL wins over the rest);
// Available() is false when the system lacks it.
class ScopedUserLocale
{
public:
    explicit ScopedUserLocale(const char* name)
    {
        if (const char* old = std::getenv("LC_ALL"))
            m_old = old, m_hadOld = true;
        setenv("LC_ALL", name, 1);
        locale_t probe = newlocale(LC_TIME_MASK, name, static_cast<locale_t>(0));
        m_available = probe != static_cast<locale_t>(0);
        if (m_available)
            freelocale(probe);
    }
    ~ScopedUserLocale()
    {
        if (m_hadOld)
            setenv("LC_ALL", m_old.c_str(), 1);
        else
            unsetenv("LC_ALL");
    }
    bool Available() const { return m_available; }

private:
    std::string m_old;
    bool m_hadOld = false;
    bool m_available = false;
};

Bytes Store(ZRProperty& p)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        p.Serialize(ar);
    }
    ULONGLONG n = file.GetLength();
    BYTE* block = file.Detach();
    Bytes bytes(block, block + n);
    std::free(block);
    return bytes;
}

void Load(ZRProperty& p, Bytes bytes)
{
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    p.Serialize(ar);
}

ZRString Text(const ZRProperty& p)
{
    ZRString text;
    p.ConvertToString(text);
    return text;
}
} // namespace

TEST(ZRProperty, ValueKeepsItsType)
{
    ZRProperty p;
    EXPECT_EQ(TYPENOTSET, p.GetType());
    EXPECT_TRUE(p.SetValue(3.5));
    EXPECT_EQ(ZRVT_DOUBLE, p.GetType());
    EXPECT_FALSE(p.SetValue(int(7)));
    double d = 0;
    EXPECT_TRUE(p.GetValue(d));
    EXPECT_EQ(3.5, d);

    ZRProperty l(long(5));
    int i = -1;
    EXPECT_FALSE(l.GetValue(i));
    EXPECT_EQ(-1, i);
    unsigned int u = 0;
    EXPECT_FALSE(ZRProperty(short(1)).GetValue(u));

    ZRProperty s("text");
    EXPECT_EQ(ZRVT_STRING, s.GetType());
    EXPECT_TRUE(s.SetValue("other"));
    ZRString back;
    EXPECT_TRUE(s.GetValue(back));
    EXPECT_STREQ("other", back);
}

TEST(ZRProperty, ByteBlocks)
{
    unsigned char bytes[] = {1, 2, 3};
    const unsigned char* in = bytes;
    ZRProperty empty;
    EXPECT_FALSE(empty.SetValue(3ul, in));
    EXPECT_EQ(TYPENOTSET, empty.GetType());

    ZRProperty blob(2ul, bytes);
    EXPECT_TRUE(blob.SetValue(3ul, in));
    unsigned long n = 0;
    unsigned char* out = nullptr;
    ASSERT_TRUE(blob.GetValue(n, out));
    std::unique_ptr<unsigned char[]> own(out);
    EXPECT_EQ(3u, n);
    EXPECT_NE(bytes, out);
    EXPECT_EQ(0, std::memcmp(bytes, out, 3));
}

TEST(ZRProperty, AngleReadsBackReduced)
{
    ZRProperty p(ZRAngle(-M_PI / 2));
    ZRAngle a;
    ASSERT_TRUE(p.GetValue(a));
    EXPECT_NEAR(3 * M_PI / 2, a.Rad(), 1e-12);
    EXPECT_STREQ("-1.570796\xC2\xB0", Text(p));
    EXPECT_TRUE(ZRProperty().ConvertFromString("12", ZRVT_ANGLE));
}

TEST(ZRProperty, ColourWord)
{
    ZRProperty p(ZRColor(1.0f, 0.5f, 0.0f, 1.0f));
    ZRColor c;
    ASSERT_TRUE(p.GetValue(c));
    EXPECT_EQ(0xFF0080FFul, c.RGBQuad());
    EXPECT_STREQ("255,128,0", Text(p));

    ZRProperty q;
    EXPECT_TRUE(q.ConvertFromString("255,128,0", ZRVT_COLOR));
    ASSERT_TRUE(q.GetValue(c));
    EXPECT_EQ(0x000080FFul, c.RGBQuad());
    EXPECT_TRUE(q.ConvertFromString("16777215"));
    ASSERT_TRUE(q.GetValue(c));
    EXPECT_EQ(0x00FFFFFFul, c.RGBQuad());
    EXPECT_STREQ("255,255,255", Text(q));
}

TEST(ZRProperty, Equality)
{
    EXPECT_NE(ZRProperty(), ZRProperty());
    EXPECT_EQ(ZRProperty(int(3)), ZRProperty(int(3)));
    EXPECT_NE(ZRProperty(int(3)), ZRProperty(long(3)));
    EXPECT_NE(ZRProperty("a"), ZRProperty("A"));
    EXPECT_EQ(ZRProperty(ZRPoint3D(1, 2, 3)), ZRProperty(ZRPoint3D(1, 2, 3 + 1e-12)));
    EXPECT_NE(ZRProperty(ZRPoint2D(1, 2)), ZRProperty(ZRPoint2D(1, 2.1)));
    unsigned char a[] = {1, 2}, b[] = {1, 3};
    EXPECT_NE(ZRProperty(2ul, a), ZRProperty(2ul, b));
    EXPECT_EQ(ZRProperty(2ul, a), ZRProperty(2ul, a));
}

TEST(ZRProperty, CopiesAreDeep)
{
    ZRProperty p(ZRPoint3D(1, 2, 3));
    ZRProperty q;
    q = p;
    EXPECT_TRUE(q.SetValue(ZRPoint3D(4, 5, 6)));
    ZRPoint3D v;
    p.GetValue(v);
    EXPECT_EQ(1.0, v.x);
    p = p;
    p.GetValue(v);
    EXPECT_EQ(ZRPoint3D(1, 2, 3), v);
    std::unique_ptr<ZRProperty> d(ZRProperty("x").Duplicate());
    ASSERT_TRUE(d);
    EXPECT_EQ(ZRProperty("x"), *d);
    EXPECT_EQ(nullptr, ZRProperty().Duplicate());
}

TEST(ZRProperty, TextForms)
{
    const ScopedUserLocale c("C");
    struct Case
    {
        ZRVARTYPE type;
        const char* in;
        const char* out;
    };
    for (const Case& c : std::vector<Case>{
             {ZRVT_CHAR, "xyz", "x"},
             {ZRVT_SHORT, "70000", "4464"},
             {ZRVT_INT, "-12", "-12"},
             {ZRVT_LONG, "123456", "123456"},
             {ZRVT_FLOAT, "0.5", "0.500000"},
             {ZRVT_DOUBLE, "2.5", "2.500000"},
             {ZRVT_UINT, "42", "42"},
             {ZRVT_STRING, "a|b", "a|b"},
             {ZRVT_POINT3D, "1,,3", "1.000000,3.000000,0.000000"},
             {ZRVT_POINT2D, "1.5", "1.500000,0.000000"},
             {ZRVT_DATE, "07.03.2024", "07.03.2024"},
             {ZRVT_DATE, "no date", "30.12.1899"},
         })
    {
        ZRProperty p;
        EXPECT_TRUE(p.ConvertFromString(c.in, c.type)) << c.in;
        EXPECT_EQ(c.type, p.GetType());
        EXPECT_STREQ(c.out, Text(p)) << c.in;
    }
    ZRProperty blob;
    EXPECT_FALSE(blob.ConvertFromString("1", ZRVT_BLOB));
    EXPECT_EQ(ZRVT_BLOB, blob.GetType());
    ZRString text("stale");
    EXPECT_FALSE(blob.ConvertToString(text));
    EXPECT_TRUE(text.IsEmpty());
}

TEST(ZRProperty, FlagsFromText)
{
    // The word for true is a string resource of the application (with a built-in stand-in);
    // whatever it is, it reads back as true.
    ZRString word = Text(ZRProperty(true));
    EXPECT_FALSE(word.IsEmpty());
    for (const char* yes : {"true", "TRUE", "2", "nan", word.GetString()})
    {
        ZRProperty p;
        p.ConvertFromString(yes, ZRVT_BOOL);
        bool b = false;
        EXPECT_TRUE(p.GetValue(b) && b) << yes;
    }
    for (const char* no : {"0", "abc", "Yes", ""})
    {
        ZRProperty p;
        p.ConvertFromString(no, ZRVT_BOOL);
        bool b = true;
        EXPECT_TRUE(p.GetValue(b) && !b) << no;
    }
    ZRProperty t(true), f(false);
    ZRProperty back;
    back.ConvertFromString(Text(t), ZRVT_BOOL);
    EXPECT_EQ(t, back);
    back.ConvertFromString(Text(f), ZRVT_BOOL);
    EXPECT_EQ(f, back);
}

TEST(ZRProperty, TypeWords)
{
    EXPECT_EQ(ZRVT_LONG, ZRProperty::ConvertVarTypeFromString("number"));
    EXPECT_EQ(ZRVT_POINT3D, ZRProperty::ConvertVarTypeFromString("Point3D"));
    EXPECT_EQ(TYPENOTSET, ZRProperty::ConvertVarTypeFromString(""));
    EXPECT_EQ(TYPENOTSET, ZRProperty::ConvertVarTypeFromString("WORD"));
    EXPECT_STREQ("ANGLE", ZRProperty::ConvertVarTypeToString(ZRVT_ANGLE));
    EXPECT_STREQ("", ZRProperty::ConvertVarTypeToString(ZRVARTYPE(12)));

    struct Case
    {
        const char* text;
        ZRVARTYPE type;
    };
    for (const Case& c : std::vector<Case>{{" 12 ", ZRVT_LONG},
                                           {"-1.5", ZRVT_DOUBLE},
                                           {".", ZRVT_DOUBLE},
                                           {"1.2.3", ZRVT_STRING},
                                           {"1e5", ZRVT_STRING},
                                           {"", ZRVT_STRING},
                                           {"fAlSe", ZRVT_BOOL}})
        EXPECT_EQ(c.type, ZRProperty::DetectVarTypeFromValue(c.text)) << c.text;
}

TEST(ZRProperty, BinaryForm)
{
    struct Case
    {
        ZRProperty p;
        Bytes bytes;
    };
    unsigned char blob[] = {9, 8};
    std::vector<Case> cases;
    cases.push_back({ZRProperty('A'), {1, 0, 0, 0, 'A'}});
    cases.push_back({ZRProperty(short(-2)), {2, 0, 0, 0, 0xFE, 0xFF}});
    cases.push_back({ZRProperty(long(5)), {4, 0, 0, 0, 5, 0, 0, 0}});
    cases.push_back({ZRProperty(true), {7, 0, 0, 0, 1}});
    cases.push_back({ZRProperty(2.0), {6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x40}});
    cases.push_back(
        {ZRProperty(ZRColor(1.0f, 0.5f, 0.0f, 1.0f)), {23, 0, 0, 0, 0xFF, 0x80, 0, 0xFF}});
    cases.push_back({ZRProperty(2ul, blob), {22, 0, 0, 0, 2, 0, 0, 0, 9, 8}});
    cases.push_back({ZRProperty("ab"), {21, 0, 0, 0, 2, 'a', 'b'}});
    cases.push_back({ZRProperty(), {0xFF, 0xFF, 0xFF, 0xFF}});
    for (Case& c : cases)
    {
        EXPECT_EQ(c.bytes, Store(c.p)) << c.p.GetType();
        ZRProperty back(3.0);
        Load(back, c.bytes);
        EXPECT_EQ(c.p.GetType(), back.GetType());
        if (c.p.GetType() != TYPENOTSET)
        {
            EXPECT_EQ(c.p, back);
        }
    }

    ZRProperty longText{ZRString(std::string(300, 'q').c_str())};
    Bytes bytes = Store(longText);
    ASSERT_EQ(4u + 3u + 300u, bytes.size());
    EXPECT_EQ((Bytes{0xFF, 0x2C, 0x01}), Bytes(bytes.begin() + 4, bytes.begin() + 7));

    ZRProperty p(ZRPoint3D(1, 2, 3));
    ZRProperty back;
    Load(back, Store(p));
    EXPECT_EQ(p, back);
}

TEST(ZRProperty, BinaryFormOddInput)
{
    ZRProperty p;
    // A type outside the table is kept without a value.
    Load(p, Bytes{12, 0, 0, 0});
    EXPECT_EQ(ZRVARTYPE(12), p.GetType());
    EXPECT_EQ(nullptr, p.Duplicate());
    // A flag byte other than 0 is true.
    Load(p, Bytes{7, 0, 0, 0, 5});
    bool b = false;
    EXPECT_TRUE(p.GetValue(b) && b);
    // A wide text comes in as UTF-8.
    Load(p, Bytes{21, 0, 0, 0, 0xFF, 0xFE, 0xFF, 1, 0xE4, 0});
    ZRString s;
    EXPECT_TRUE(p.GetValue(s));
    EXPECT_STREQ("\xC3\xA4", s);

    auto cause = [](Bytes bytes)
    {
        ZRProperty q(1.0);
        try
        {
            Load(q, bytes);
        }
        catch (const CArchiveException& e)
        {
            EXPECT_EQ(TYPENOTSET, q.GetType());
            return e.m_cause;
        }
        return -1;
    };
    EXPECT_EQ(CArchiveException::endOfFile,
              cause(Bytes{24, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
    EXPECT_EQ(CArchiveException::endOfFile, cause(Bytes{22, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 1}));
    EXPECT_EQ(CArchiveException::endOfFile, cause(Bytes{21, 0, 0, 0, 9, 'a'}));
}

class ZRPropertyRegistry : public zr::test::RegistryStoreTest
{
};

TEST_F(ZRPropertyRegistry, TypeWordBarText)
{
    ZRProperty d(2.5);
    ASSERT_TRUE(d.SaveToRegistry("Velmora\\Temp", "Width"));
    RegistryInfo registry;
    CString stored;
    EXPECT_TRUE(registry.GetValue("Velmora\\Temp", "Width", stored, "", false));
    EXPECT_STREQ("DOUBLE|2.500000", stored);

    ZRProperty back;
    ASSERT_TRUE(back.LoadFromRegistry("Velmora\\Temp", "Width"));
    EXPECT_EQ(d, back);

    // A text with bars comes back whole.
    ZRProperty s("a|b|c");
    ASSERT_TRUE(s.SaveToRegistry("Velmora\\Temp", "Text"));
    ASSERT_TRUE(back.LoadFromRegistry("Velmora\\Temp", "Text"));
    EXPECT_EQ(s, back);
}

TEST_F(ZRPropertyRegistry, MissingAndUnknownValues)
{
    ZRProperty p(int(4));
    EXPECT_FALSE(p.LoadFromRegistry("Velmora\\Nothing", "Width"));
    EXPECT_FALSE(p.LoadFromRegistry("Velmora", "Width"));
    EXPECT_FALSE(ZRProperty().SaveToRegistry("Velmora\\Temp", "Empty"));
    unsigned char bytes[] = {1};
    EXPECT_FALSE(ZRProperty(1ul, bytes).SaveToRegistry("Velmora\\Temp", "Blob"));

    RegistryInfo registry;
    registry.SetValue("Velmora\\Temp", "Odd", "WORD|12");
    EXPECT_TRUE(p.LoadFromRegistry("Velmora\\Temp", "Odd"));
    EXPECT_EQ(ZRProperty(int(4)), p);
}

TEST(ZRProperty, PropertyVariants)
{
    struct Case
    {
        ZRProperty p;
        VARTYPE vt;
        ZRVARTYPE back;
    };
    std::vector<Case> cases;
    cases.push_back({ZRProperty('x'), VT_UI1, ZRVT_CHAR});
    cases.push_back({ZRProperty(short(-3)), VT_I2, ZRVT_SHORT});
    cases.push_back({ZRProperty(int(-5)), VT_I2, ZRVT_SHORT});
    cases.push_back({ZRProperty(int(70000)), VT_I4, ZRVT_LONG});
    cases.push_back({ZRProperty(long(70000)), VT_I4, ZRVT_LONG});
    cases.push_back({ZRProperty(5u), VT_UI2, ZRVT_UINT});
    cases.push_back({ZRProperty(70000u), VT_UI4, ZRVT_UINT});
    cases.push_back({ZRProperty(1.5f), VT_R4, ZRVT_FLOAT});
    cases.push_back({ZRProperty(2.5), VT_R8, ZRVT_DOUBLE});
    cases.push_back({ZRProperty(ZRAngle(1.25)), VT_R8, ZRVT_DOUBLE});
    cases.push_back({ZRProperty(true), VT_BOOL, ZRVT_BOOL});
    cases.push_back({ZRProperty("Gr\xC3\xBCn"), VT_LPWSTR, ZRVT_STRING});
    cases.push_back({ZRProperty(COleDateTime(2024, 3, 7, 13, 5, 9)), VT_FILETIME, ZRVT_DATE});
    for (Case& c : cases)
    {
        PROPVARIANT v;
        ASSERT_TRUE(c.p.StoreToPropVariant(&v)) << c.p.GetType();
        EXPECT_EQ(c.vt, v.vt) << c.p.GetType();
        ZRProperty back;
        EXPECT_TRUE(back.ReadFromPropVariant(&v));
        PropVariantClear(&v);
        EXPECT_EQ(c.back, back.GetType()) << c.p.GetType();
        ZRString a, b;
        c.p.ConvertToString(a);
        back.ConvertToString(b);
        // Values survive; angles come back as plain numbers without the degree sign.
        if (c.p.GetType() != ZRVT_ANGLE)
        {
            EXPECT_STREQ(a, b) << c.p.GetType();
        }
    }
    // The date comes back as it was: no time-zone shift.
    PROPVARIANT v;
    ZRProperty date(COleDateTime(2024, 3, 7, 13, 5, 9));
    date.StoreToPropVariant(&v);
    ZRProperty back;
    back.ReadFromPropVariant(&v);
    EXPECT_EQ(date, back);

    unsigned char bytes[] = {1};
    for (ZRProperty p : {ZRProperty(1ul, bytes), ZRProperty(ZRColor()), ZRProperty(ZRPoint2D()),
                         ZRProperty(ZRPoint3D())})
    {
        EXPECT_FALSE(p.StoreToPropVariant(&v));
        EXPECT_EQ(0xFFFF, v.vt);
    }
    EXPECT_TRUE(ZRProperty().StoreToPropVariant(&v));
    EXPECT_EQ(VT_EMPTY, v.vt);
    EXPECT_FALSE(ZRProperty().StoreToPropVariant(nullptr));

    PROPVARIANT one;
    one.vt = VT_BOOL;
    one.boolVal = 1;
    ZRProperty flag(3.0);
    ASSERT_TRUE(flag.ReadFromPropVariant(&one));
    bool b = true;
    EXPECT_TRUE(flag.GetValue(b) && !b);
    PROPVARIANT odd;
    odd.vt = VT_I8;
    EXPECT_FALSE(flag.ReadFromPropVariant(&odd));
    EXPECT_EQ(TYPENOTSET, flag.GetType());
}

TEST(ZRProperty, TextHolders)
{
    {
        _tochar narrow(L"Gr\u00fcn");
        EXPECT_STREQ("Gr\xC3\xBCn", static_cast<const char*>(narrow));
        _towchar wide("Gr\xC3\xBCn \xF0\x9F\x98\x80");
        EXPECT_EQ(std::wstring(L"Gr\u00fcn \U0001F600"), static_cast<const wchar_t*>(wide));
        _cowchar task("abc");
        EXPECT_EQ(std::wstring(L"abc"), static_cast<const wchar_t*>(task));
        _cotchar same("x", true);
        EXPECT_STREQ("x", static_cast<const char*>(same));
    }
    // Without the free flag the copy is the taker's.
    char* kept;
    {
        _tochar holder("keep", false);
        kept = holder;
    }
    EXPECT_STREQ("keep", kept);
    delete[] kept;
}

TEST(ZRProperty, TheDateTextFollowsTheUsersLocale)
{
    struct Case
    {
        const char* locale;
        const char* written;       // 7 March 2024
        const char* localOrder;    // read in the locale's own order
        const char* localExpected; // and written back
    };
    int tried = 0;
    for (const Case& c : {Case{"de_DE.UTF-8", "07.03.2024", "1.2.2003", "01.02.2003"},
                          Case{"en_US.UTF-8", "03/07/2024", "2/1/03", "02/01/2003"},
                          Case{"en_GB.UTF-8", "07/03/2024", "1/2/2003", "01/02/2003"}})
    {
        const ScopedUserLocale user(c.locale);
        if (!user.Available())
            continue;
        ++tried;
        ZRProperty date(COleDateTime(2024, 3, 7, 13, 5, 9));
        ZRString text;
        ASSERT_TRUE(date.ConvertToString(text));
        EXPECT_STREQ(text, c.written) << c.locale;

        ZRProperty back;
        ASSERT_TRUE(back.ConvertFromString(c.localOrder, ZRVT_DATE));
        ASSERT_TRUE(back.ConvertToString(text));
        EXPECT_STREQ(text, c.localExpected) << c.locale;
        // The forms read so far are still read: dotted day first, ISO.
        for (const char* form : {"07.03.2024", "2024-03-07"})
        {
            ASSERT_TRUE(back.ConvertFromString(form, ZRVT_DATE));
            ASSERT_TRUE(back.ConvertToString(text));
            EXPECT_STREQ(text, c.written) << c.locale << " " << form;
        }
    }
    if (tried == 0)
        GTEST_SKIP() << "none of the test locales is installed";
}
