// Scope: ZRString's 16-bit editing and searching, number and unit formatting, escapes,
// fields, percent-encoding, paths, resources, wide text and the clipboard.
#include "ZRString.h"

#include "ZRClipboard.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"
#include "ZRResourceTable.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <random>
#include <clocale>
#include <string>
#include <vector>

namespace
{
std::string Str(const ZRString& s)
{
    return std::string(s.GetString(), s.GetLength());
}

// Switches the process to a decimal-comma locale for one test, as the window toolkit may.
class DecimalCommaLocale
{
public:
    DecimalCommaLocale()
    {
        const char* current = std::setlocale(LC_ALL, nullptr);
        m_saved = current ? current : "C";
        m_active = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    }
    ~DecimalCommaLocale() { std::setlocale(LC_ALL, m_saved.c_str()); }
    bool Active() const { return m_active; }

private:
    std::string m_saved;
    bool m_active;
};
} // namespace

TEST(ZRString, SearchesReportNotFoundAs0xFFFF)
{
    ZRString s("abcabc");
    EXPECT_EQ(0xFFFF, s.FindFrst('z'));
    EXPECT_EQ(s.MaxLen(), s.FindFrst('z'));
    EXPECT_EQ(1, s.FindFrst('b'));
    EXPECT_EQ(2, s.FindFrst("ca"));
    EXPECT_EQ(0xFFFF, s.FindFrst("cb"));
    EXPECT_EQ(3, s.FindLast("abc"));
    EXPECT_EQ(0xFFFF, s.FindLast(""));
    EXPECT_EQ(0xFFFF, ZRString("abc").FindLast(static_cast<const char*>(nullptr)));
    EXPECT_EQ(0, ZRString("abc").FindLast('a', 1));
    EXPECT_EQ(1, s.FindLast('b', 2));
    EXPECT_EQ(0xFFFF, s.FindLast('b', 3));
    EXPECT_EQ(0xFFFF, ZRString().FindLast('a', 1));
    EXPECT_EQ(2, s.CountChar('c'));
}

TEST(ZRString, Fields)
{
    ZRString s("a;b;c");
    EXPECT_EQ("b", Str(s.GetField(';', 1)));
    EXPECT_EQ("c", Str(s.GetField(';', 2)));
    EXPECT_EQ("", Str(s.GetField(';', 5)));
    EXPECT_EQ("", Str(s.GetField(';', -1)));
    EXPECT_EQ(3, s.GetFieldCount(';'));
    EXPECT_EQ(1, ZRString().GetFieldCount(';'));
    EXPECT_EQ("", Str(ZRString("a;;b").GetField(';', 1)));

    ZRString t("x::y:::z");
    EXPECT_EQ(3, t.GetFieldCount("::")); // counted without overlap
    EXPECT_EQ("y", Str(t.GetField("::", 1)));
    EXPECT_EQ(":z", Str(t.GetField("::", 2)));
    // A multibyte separator never matches inside another character.
    ZRString u("\xc3\xa4\xc2\xa7\xc3\xb6");
    EXPECT_EQ("\xc3\xb6", Str(u.GetField("\xc2\xa7", 1)));
}

TEST(ZRString, InsertDeleteAndCut)
{
    struct Case
    {
        const char* pos;
        unsigned short at;
        const char* expected;
    };
    for (const Case& c : {Case{"xy", 1, "axybc"}, Case{"xy", 3, "abcxy"}, Case{"xy", 4, "abc"}})
    {
        ZRString s("abc");
        s.Ins(c.pos, c.at);
        EXPECT_EQ(c.expected, Str(s)) << c.at;
    }
    ZRString s("abc");
    s.Ins('-', 1, 2);
    EXPECT_EQ("a--bc", Str(s));

    ZRString d("abcdef");
    d.Del(1, 100);
    EXPECT_EQ("a", Str(d));
    d.Del(5, 1);
    EXPECT_EQ("a", Str(d));
    ZRString t("abcdef");
    t.Trunc(2);
    EXPECT_EQ("ab", Str(t));
    t.Trunc(5);
    EXPECT_EQ("ab", Str(t));

    ZRString out("old");
    ZRString("abc").Sub(4, 3, &out);
    EXPECT_EQ("", Str(out));
    ZRString("abcdef").Sub(2, 3, &out);
    EXPECT_EQ("cde", Str(out));

    ZRString name("name.ext");
    name.SwapChars(0, '.');
    EXPECT_EQ("name", Str(name));
    ZRString path("a\\b\\c");
    path.SwapChars('/', '\\');
    EXPECT_EQ("a/b/c", Str(path));
}

TEST(ZRString, InsertionStopsAtTheLengthLimit)
{
    ZRString s(ZRString('a', 65534));
    s.Ins("xyz", 0);
    EXPECT_EQ(65535, s.GetLength());
    EXPECT_EQ("xa", Str(s.Left(2)));
    s.Ins('b', 5, 10);
    EXPECT_EQ(65535, s.GetLength());
}

TEST(ZRString, Strip)
{
    ZRString a("aaa");
    a.StripTrailing('a');
    EXPECT_EQ("", Str(a));
    ZRString b("aaa");
    b.StripLeading('a');
    EXPECT_EQ("", Str(b));
    ZRString c("--x-y--");
    c.StripAll('-');
    EXPECT_EQ("x-y", Str(c));
    ZRString d(" \t x \n");
    d.TrimAll();
    EXPECT_EQ("x", Str(d));
    ZRString e("ab");
    e.Pad(4, '.');
    EXPECT_EQ("ab..", Str(e));
    e.Pad(2, '.');
    EXPECT_EQ("ab..", Str(e));
}

TEST(ZRString, IntegersIncludingTheMostNegative)
{
    ZRString s;
    s.Cat(-5).Cat(';').Cat(INT_MIN).Cat(';').Cat(static_cast<short>(SHRT_MIN));
    s.Cat(';').Cat(static_cast<unsigned short>(65535)).Cat(';').Cat(4294967295u);
    EXPECT_EQ("-5;-2147483648;-32768;65535;4294967295", Str(s));
    EXPECT_EQ("-12", Str(ZRString::FromInt(-12)));
}

TEST(ZRString, FixedPointFollowsTheRoundingRule)
{
    struct Case
    {
        double value;
        unsigned short decimals;
        const char* text;
    };
    const Case cases[] = {
        {1.23456, 3, "1.235"}, {0.05, 3, "0.050"}, {-0.0001, 3, "0.000"}, {2.5, 2, "2.50"},
        {-1.5, 0, "-2"},       {0.0, 1, "0.0"},    {-12.25, 1, "-12.3"},  {5e9, 1, "5000000000.0"},
    };
    for (const Case& c : cases)
    {
        ZRString s;
        s.CatDouble(c.value, c.decimals);
        EXPECT_EQ(c.text, Str(s)) << c.value;
    }
}

TEST(ZRString, NumbersDoNotFollowTheProcessLocale)
{
    DecimalCommaLocale locale;
    EXPECT_TRUE(locale.Active()) << "de_DE.UTF-8 missing: tools/install-deps adds locales-all";
    ZRString s;
    s.CatDouble(1.23456, 3);
    s.Cat(';').Cat(0.5).Cat(';').Cat(2.26, "%.1f");
    s.Cat(';').CatMeters(1.5, 1).Cat(';').CatCentimeters(0.123, 1).Cat(';');
    s.CatMillimeters(0.0015, 1).Cat(';').CatAngleRadian(1.0, 0.25, true);
    EXPECT_EQ("1.235;0.5;2.3;1.5m;12.3cm;1.5mm;0.75r", Str(s));
    ZRString points;
    points.Cat(ZRPoint2D(1.5, -2)).Cat(ZRPoint3D(0.1, 2e7, 3));
    EXPECT_EQ("(1.5, -2)(0.1, 2e+07, 3)", Str(points));
    EXPECT_EQ("1e+20", Str(ZRString::FromDouble(1e20)));
    EXPECT_DOUBLE_EQ(2.5, ZRString("2.5").ToDouble());
    ZRString p;
    EXPECT_EQ(4, p.printf("%.2f", 0.125));
    EXPECT_EQ("0.12", Str(p));
}

TEST(ZRString, FeetInchesAndFractions)
{
    struct Case
    {
        double meters;
        unsigned short denominator;
        const char* text;
    };
    const Case cases[] = {
        {1.0, 32, "3' 3 3/8\""}, {0.5, 32, "1' 7 11/16\""}, {0.3048, 32, "1'"},
        {0.0, 32, "0\""},        {0.0254, 0, "1\""},        {-0.3175, 4, "-1' 1/2\""},
        {0.009525, 32, "3/8\""}, {0.0381, 2, "1 1/2\""},    {0.3302, 32, "1' 1\""},
    };
    for (const Case& c : cases)
    {
        ZRString s;
        s.CatDisFeetInchesFrac(c.meters, c.denominator);
        EXPECT_EQ(c.text, Str(s)) << c.meters;
    }
}

TEST(ZRString, EscapedAppend)
{
    ZRString s("<");
    s.Cat("a\"b\\c\td", ZRString_Escape);
    EXPECT_EQ("<a\\\"b\\\\c0x09d", Str(s));
    s.Cat("ignored", static_cast<ZRString_OPTS>(1));
    EXPECT_EQ("<a\\\"b\\\\c0x09d", Str(s));
}

TEST(ZRString, TransReplacesEscapes)
{
    struct Case
    {
        const char* in;
        std::string out;
    };
    const Case cases[] = {
        {"a\\tb", "a\tb"}, {"\\x41\\101", "AA"},    {"\\q", "q"},      {"ab\\", "ab"},
        {"\\x4", "\x04"},  {"\\1018", "A8"},        {"\\7z", "\x07z"}, {"\\x4g", "\x04g"},
        {"\\\\n", "\\n"},  {"\\n\\r\\a", "\n\r\a"}, {"\\xg", "xg"},    {"\\\"", "\""},
    };
    for (const Case& c : cases)
    {
        ZRString s(c.in);
        s.Trans();
        EXPECT_EQ(c.out, Str(s)) << c.in;
    }
}

TEST(ZRString, PercentEncoding)
{
    ZRString s("a b-c");
    s.URLEncode();
    EXPECT_EQ("a%20b%2dc", Str(s));
    ZRString t("~!*()'_.\xc3\xa4");
    t.URLEncode();
    EXPECT_EQ("~!*()'%5f%2e%c3%a4", Str(t));
    for (const char* in : {"a%20b", "a%2Db"})
    {
        ZRString d(in);
        d.URLDecode();
        EXPECT_EQ(std::string(in) == "a%20b" ? "a b" : "a-b", Str(d));
    }
    ZRString kept("100%zz%4");
    kept.URLDecode();
    EXPECT_EQ("100%zz%4", Str(kept));
    ZRString nul("a%00b");
    nul.URLDecode();
    EXPECT_EQ(std::string("a\0b", 3), std::string(nul.GetString(), nul.GetLength()));
    EXPECT_EQ("ff", Str(ZRString::Char2Hex('\xff')));
    // Each escape is decoded once, from left to right.
    for (const auto& [in, out] : {std::pair{"%2541%2541", "%41%41"},
                                  {"%25%32%35", "%25"},
                                  {"%%41", "%A"},
                                  {"abc%4", "abc%4"}})
    {
        ZRString d(in);
        d.URLDecode();
        EXPECT_EQ(out, Str(d)) << in;
    }
}

TEST(ZRString, PercentEncodingRoundTripsAnyBytes)
{
    std::mt19937 rng(7);
    for (int round = 0; round < 10000; ++round)
    {
        std::string bytes(rng() % 40, '\0');
        for (char& c : bytes)
            c = static_cast<char>(rng() % 4 == 0 ? "%0aA"[rng() % 4] : rng());
        ZRString s;
        if (!bytes.empty())
            std::memcpy(s.GetBufferSetLength(static_cast<int>(bytes.size())), bytes.data(),
                        bytes.size());
        s.URLEncode();
        s.URLDecode();
        ASSERT_EQ(bytes, std::string(s.GetString(), s.GetLength())) << round;
    }
}

TEST(ZRString, NumberTests)
{
    struct Case
    {
        const char* text;
        bool isInt;
        bool isDouble;
    };
    const Case cases[] = {
        {" 3.5 ", false, true},  {"3", true, false},     {".", false, true},
        {"1.2.3", false, false}, {"-", false, false},    {"+12", true, false},
        {"", false, false},      {"12.", false, true},   {"-.5", false, true},
        {"1e5", false, false},   {" -7\t", true, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.isInt, ZRString(c.text).IsInt()) << c.text;
        EXPECT_EQ(c.isDouble, ZRString(c.text).IsDouble()) << c.text;
    }
    EXPECT_EQ(-42, ZRString(" -42abc").ToInt());
    EXPECT_EQ(INT_MAX, ZRString("99999999999").ToInt());
}

TEST(ZRString, PrintfKeepsTheTextWhenTheResultIsTooLong)
{
    ZRString s("before");
    std::string longText(1000, 'x');
    EXPECT_GT(0, s.printf("%s", longText.c_str()));
    EXPECT_EQ("before", Str(s));
    EXPECT_EQ(999, s.printf("%s", longText.c_str() + 1));
    EXPECT_EQ(999, s.GetLength());
    EXPECT_EQ(5, s.printf("%d-%s", 12, "ab"));
    EXPECT_EQ("12-ab", Str(s));
}

TEST(ZRString, CopiesAreNotChangedByWritesToTheOriginal)
{
    ZRString original("abc");
    ZRString copy(original);
    CString base(original);
    original.SetCh(1, 'X');
    original.Cat("def");
    original.Ins("_", 0);
    EXPECT_EQ("_aXcdef", Str(original));
    EXPECT_EQ("abc", Str(copy));
    EXPECT_STREQ("abc", base);
    const char* text = copy;
    EXPECT_STREQ("abc", text);
    // Positions outside the text are ignored rather than thrown.
    copy.SetAt(3, 'z');
    copy.SetCh(100, 'z');
    EXPECT_EQ("abc", Str(copy));
    EXPECT_TRUE(ZRString::NullStr.IsEmpty());
}

TEST(ZRString, ResourceTextIsFormattedWithTheArguments)
{
    static const zr::StringResource entries[] = {
        {64101, "%s hat %d W\xc3\xa4nde (%.1f m)"},
    };
    zr::StringTableRegistration table("ZRStringTest", entries, 1);
    ZRString room("Raum");
    EXPECT_EQ("Raum hat 4 W\xc3\xa4nde (2.5 m)", Str(ZRString(64101, room, 4, 2.5)));
    EXPECT_EQ("", Str(ZRString(64102u, 1)));
}

TEST(ZRString, WideTextBecomesUtf8)
{
    EXPECT_EQ("W\xc3\xa4nde \xe2\x82\xac", Str(ZRString(L"W\u00e4nde \u20ac")));
    EXPECT_EQ("W\xc3\xa4", Str(ZRString(L"W\u00e4nde", 2)));
    EXPECT_EQ("\xc3\x9f\xf0\x9f\x98\x80", Str(ZRString(u"\u00df\U0001F600")));
    EXPECT_EQ("ab", Str(ZRString(u"abc", 2)));
    ZRString s;
    s = L"\u00e9";
    EXPECT_EQ("\xc3\xa9", Str(s));
    s = u"x";
    EXPECT_EQ("x", Str(s));
}

TEST(ZRString, SplitAndMakePath)
{
    ZRString drive, dir, name, ext;
    ZRString::SplitPath("C:\\Dat\\Logs/run.1.log", &drive, &dir, &name, &ext);
    EXPECT_EQ("C:", Str(drive));
    EXPECT_EQ("\\Dat\\Logs/", Str(dir));
    EXPECT_EQ("run.1", Str(name));
    EXPECT_EQ(".log", Str(ext));
    ZRString::SplitPath("/home/u/file", nullptr, &dir, &name, &ext);
    EXPECT_EQ("/home/u/", Str(dir));
    EXPECT_EQ("file", Str(name));
    EXPECT_EQ("", Str(ext));

    ZRString out;
    ZRString::MakePath(out, "", "/home/u", "file", "txt");
    EXPECT_EQ("/home/u/file.txt", Str(out));
    ZRString::MakePath(out, "C:", "Dat\\", "x", ".par");
    EXPECT_EQ("C:Dat\\x.par", Str(out));
    ZRString::MakePath(out, "", ZRString('d', 300), "x", "");
    EXPECT_EQ(259, out.GetLength());
}

namespace
{
class RecordingClipboard : public zr::ClipboardService
{
public:
    bool SetText(const char* text, std::size_t length) override
    {
        texts.emplace_back(text, length);
        return accept;
    }
    std::vector<std::string> texts;
    bool accept = true;
};
} // namespace

TEST(ZRString, CopyToClipboardGoesThroughTheInstalledService)
{
    zr::ClipboardService* previous = zr::SetClipboardService(nullptr);
    EXPECT_FALSE(ZRString("x").CopyToClipboard());

    RecordingClipboard clipboard;
    zr::SetClipboardService(&clipboard);
    EXPECT_TRUE(ZRString("W\xc3\xa4nde").CopyToClipboard());
    clipboard.accept = false;
    EXPECT_FALSE(ZRString("busy").CopyToClipboard());
    zr::SetClipboardService(previous);

    ASSERT_EQ(2u, clipboard.texts.size());
    EXPECT_EQ("W\xc3\xa4nde", clipboard.texts[0]);
}
