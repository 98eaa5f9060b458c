// Scope: the framework string's sharing, editing, searching, case mapping and formatting.
#include "CString.h"

#include "CException.h"
#include "ZRResourceTable.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <string>

TEST(CString, CopiesShareUntilOneIsWritten)
{
    CString original("abc");
    CString copy(original);
    EXPECT_EQ(static_cast<const char*>(original), static_cast<const char*>(copy));

    original.SetAt(0, 'x');
    original += "def";
    original.MakeUpper();
    EXPECT_STREQ("abc", copy);
    EXPECT_STREQ("XBCDEF", original);

    CString assigned;
    assigned = copy;
    copy.Replace('b', 'B');
    EXPECT_STREQ("abc", assigned);
    EXPECT_STREQ("aBc", copy);
}

TEST(CString, BufferOutForWritingIsNotShared)
{
    CString s("abc");
    char* buffer = s.GetBuffer(10);
    CString copy(s);
    std::strcpy(buffer, "longer");
    s.ReleaseBuffer();
    EXPECT_STREQ("longer", s);
    EXPECT_EQ(6, s.GetLength());
    EXPECT_STREQ("abc", copy);

    char* fixed = s.GetBufferSetLength(3);
    fixed[0] = 'L';
    s.ReleaseBuffer(2);
    EXPECT_STREQ("Lo", s);
}

TEST(CString, IndexOutsideTheTextThrows)
{
    CString s("ab");
    EXPECT_EQ('b', s[1]);
    EXPECT_EQ('\0', s.GetAt(2));
    EXPECT_THROW(s.GetAt(3), CInvalidArgException);
    EXPECT_THROW(s[-1], CInvalidArgException);
    EXPECT_THROW(s.SetAt(2, 'x'), CInvalidArgException);
}

TEST(CString, AppendingItselfAndPartsOfItself)
{
    CString s("ab");
    s += s;
    EXPECT_STREQ("abab", s);
    for (int i = 0; i < 10; ++i)
        s += static_cast<const char*>(s) + 2;
    EXPECT_EQ(4 + 2 * 1023, s.GetLength());
    s.Insert(1, static_cast<const char*>(s) + s.GetLength() - 2);
    EXPECT_EQ(0, s.Find("aabbab"));
}

TEST(CString, ConcatenationAndComparison)
{
    CString a("ab");
    EXPECT_STREQ("abc", a + 'c');
    EXPECT_STREQ("cab", 'c' + a);
    EXPECT_STREQ("xab", "x" + a);
    EXPECT_STREQ("abab", a + a);
    EXPECT_TRUE(a == "ab");
    EXPECT_TRUE("ab" == a);
    EXPECT_TRUE(CString("B") < CString("a")); // byte order, upper case first
    EXPECT_TRUE(CString("\xc3\xa4") > "z");   // bytes compare unsigned
    EXPECT_LT(0, CString("b").Compare("a"));
    EXPECT_EQ(0, CString("Stra\xc3\x9f"
                         "E \xc3\x84")
                     .CompareNoCase("STRA\xc3\x9f"
                                    "e \xc3\xa4"));
    EXPECT_NE(0, a.Collate("AB"));
}

TEST(CString, SubstringsClampToTheText)
{
    CString s("abcdef");
    EXPECT_STREQ("cd", s.Mid(2, 2));
    EXPECT_STREQ("ef", s.Mid(4, 100));
    EXPECT_STREQ("", s.Mid(10));
    EXPECT_STREQ("abcdef", s.Mid(-3));
    EXPECT_STREQ("ab", s.Left(2));
    EXPECT_STREQ("", s.Left(-1));
    EXPECT_STREQ("abcdef", s.Right(10));
    EXPECT_STREQ("cba", CString("cbaxyz").SpanIncluding("abc"));
    EXPECT_STREQ("cba", CString("cbaxyz").SpanExcluding("zyx"));
}

TEST(CString, Searching)
{
    CString s("abcabc");
    EXPECT_EQ(1, s.Find('b'));
    EXPECT_EQ(4, s.Find('b', 2));
    EXPECT_EQ(-1, s.Find('b', 6));
    EXPECT_EQ(-1, s.Find('z'));
    EXPECT_EQ(3, s.Find("abc", 1));
    EXPECT_EQ(-1, s.Find("abd"));
    EXPECT_EQ(5, s.ReverseFind('c'));
    EXPECT_EQ(2, s.FindOneOf("xc"));
    EXPECT_EQ(-1, s.FindOneOf("xyz"));
}

TEST(CString, EditingReturnsCounts)
{
    CString s("a.b.c");
    EXPECT_EQ(2, s.Replace('.', '/'));
    EXPECT_STREQ("a/b/c", s);
    EXPECT_EQ(2, s.Replace("/", "::"));
    EXPECT_STREQ("a::b::c", s);
    EXPECT_EQ(0, s.Replace("", "x"));
    EXPECT_EQ(2, s.Replace("::", ""));
    EXPECT_STREQ("abc", s);
    EXPECT_EQ(1, s.Remove('b'));
    EXPECT_STREQ("ac", s);
    EXPECT_EQ(3, s.Insert(1, 'b'));
    EXPECT_EQ(6, s.Insert(100, "xyz"));
    EXPECT_STREQ("abcxyz", s);
    EXPECT_EQ(4, s.Delete(1, 2));
    EXPECT_STREQ("axyz", s);
    EXPECT_EQ(1, s.Delete(1, 100));
    EXPECT_EQ(1, s.Delete(5));
}

TEST(CString, CaseMappingCoversLatin1LettersOfUtf8)
{
    CString s("Gr\xc3\xbc\xc3\x9f"
              "e \xc3\xa0\xc3\xb7\xc3\xbf z");
    s.MakeUpper();
    EXPECT_STREQ("GR\xc3\x9c\xc3\x9f"
                 "E \xc3\x80\xc3\xb7\xc3\xbf Z",
                 s);
    s.MakeLower();
    EXPECT_STREQ("gr\xc3\xbc\xc3\x9f"
                 "e \xc3\xa0\xc3\xb7\xc3\xbf z",
                 s);
}

TEST(CString, ReverseKeepsUtf8CharactersWhole)
{
    CString s("a\xc3\xa4"
              "b");
    s.MakeReverse();
    EXPECT_STREQ("b\xc3\xa4"
                 "a",
                 s);
}

TEST(CString, Trimming)
{
    EXPECT_STREQ("a b", CString(" \t a b\r\n ").Trim());
    EXPECT_STREQ("a b \n", CString(" \ta b \n").TrimLeft());
    EXPECT_STREQ("xxa", CString("xxaxx").TrimRight('x'));
    EXPECT_STREQ("a", CString("-+a+-").Trim("+-"));
    EXPECT_STREQ("", CString("   ").Trim());
    // A non-breaking space in UTF-8 is not white space, whatever the locale says.
    EXPECT_STREQ("\xc2\xa0", CString("\xc2\xa0 ").Trim());
}

TEST(CString, Tokenize)
{
    CString s(";;a;bc;;d;");
    int pos = 0;
    std::string tokens;
    for (CString t = s.Tokenize(";", pos); pos >= 0; t = s.Tokenize(";", pos))
        tokens += std::string(t) + "|";
    EXPECT_EQ("a|bc|d|", tokens);
    EXPECT_EQ(-1, pos);
}

TEST(CString, FormatUsesTheCLocale)
{
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    std::string saved = previous ? previous : "C";
    bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    CString s;
    s.Format("%.2f|%d|%s", 1.5, -3, "x");
    EXPECT_STREQ("1.50|-3|x", s);
    s.AppendFormat("%g", 0.25);
    EXPECT_STREQ("1.50|-3|x0.25", s);
    std::setlocale(LC_NUMERIC, saved.c_str());
    if (!comma)
        GTEST_SKIP() << "no decimal-comma locale installed";
}

TEST(CString, FormatOfALongText)
{
    std::string longText(5000, 'x');
    CString s;
    s.Format("<%s>", longText.c_str());
    EXPECT_EQ(5002, s.GetLength());
    CString copy(s);
    s.Format("%s%s", static_cast<const char*>(s), "!"); // argument inside its own buffer
    EXPECT_EQ(5003, s.GetLength());
    EXPECT_EQ(5002, copy.GetLength());
}

TEST(CString, LoadStringFindsRegisteredResources)
{
    static const zr::StringResource entries[] = {{64001, "Wand \xc3\x84"}};
    zr::StringTableRegistration table("CStringTest", entries, 1);
    CString s("old");
    EXPECT_FALSE(s.LoadString(64002));
    EXPECT_STREQ("old", s);
    EXPECT_TRUE(s.LoadString(64001));
    EXPECT_STREQ("Wand \xc3\x84", s);
}

TEST(CString, EmptyStringsShareOneBufferAndStayEmpty)
{
    CString a;
    CString b("");
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(static_cast<const char*>(a), static_cast<const char*>(b));
    char* buffer = a.GetBuffer();
    EXPECT_NE(static_cast<const char*>(b), buffer);
    a.ReleaseBuffer();
    b += "x";
    b.Empty();
    EXPECT_STREQ("", b);
    EXPECT_STREQ("", CString());
}
