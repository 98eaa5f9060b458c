// Scope: filling text templates: keys without regard to case, loops with indexed keys, the
// malformed templates that return false, first values kept, repeated processing, separators.
#include "ZRStringTemplatePrecessor.h"

#include <gtest/gtest.h>

namespace
{
struct TemplateCase
{
    const char* name;
    const char* separator;
    const char* text;
    bool ok;
    const char* expected;
};

ZRString ProcessTemplate(ZRStringTemplatePrecessor& processor, const char* text, bool& ok)
{
    processor.SetText(text);
    ok = processor.Process();
    ZRString result;
    processor.GetText(result);
    return result;
}
} // namespace

TEST(ZRStringTemplatePrecessorTest, FillsTemplates)
{
    const TemplateCase cases[] = {
        {"plain text is copied", "%", "no keys at all.", true, "no keys at all."},
        {"loop over indexed keys", "%", "Items:%!LOOPBEGIN%[%NAME%]%!LOOPEND%.", true,
         "Items:[a][b]."},
        {"keys without regard to case", "%", "<%title%|%TITLE%>", true, "<Report|Report>"},
        {"unknown key gives nothing", "%", "a%MISSING%b", true, "ab"},
        {"two separators form an empty name", "%", "50%% done", true, "50 done"},
        {"loop markers in any case", "%", "%!loopbegin%%name%%!LoopEnd%", true, "ab"},
        {"plain keys are hidden inside loops", "%", "%!LOOPBEGIN%%TITLE%%!LOOPEND%", true, ""},
        {"a loop without keys leaves nothing", "%", "x%!LOOPBEGIN%text%!LOOPEND%y", true, "xy"},
        {"empty value counts as found", "%", "%!LOOPBEGIN%<%EMPTY%>%!LOOPEND%", true, "<>"},
        {"loop begin without end runs once", "%", "%!LOOPBEGIN%[%NAME%]", true, "[a]"},
        {"odd separators: text before the key", "%", "Total: %TITLE% and %OPEN", false,
         "Total: Report and "},
        {"loop end outside a loop", "%", "ab%!LOOPEND%cd", false, "ab"},
        {"the separator ~", "~", "<h1>~TITLE~</h1>~!LOOPBEGIN~<li>~NAME~</li>~!LOOPEND~", true,
         "<h1>Report</h1><li>a</li><li>b</li>"},
        {"percent is text with ~", "~", "100% ~TITLE~", true, "100% Report"},
    };
    for (const TemplateCase& c : cases)
    {
        ZRStringTemplatePrecessor processor;
        processor.SetSeparator(c.separator);
        EXPECT_TRUE(processor.AddKey("Title", "Report"));
        EXPECT_TRUE(processor.AddLoopKey("NAME", 0, "a"));
        EXPECT_TRUE(processor.AddLoopKey("Name", 1, ZRString("b")));
        EXPECT_TRUE(processor.AddLoopKey("EMPTY", 0, ""));
        bool ok = false;
        const ZRString result = ProcessTemplate(processor, c.text, ok);
        EXPECT_EQ(c.ok, ok) << c.name;
        EXPECT_STREQ(c.expected, result) << c.name;
    }
}

TEST(ZRStringTemplatePrecessorTest, AddKeyKeepsTheFirstValueAndFormatsNumbers)
{
    ZRStringTemplatePrecessor processor;
    EXPECT_TRUE(processor.AddKey("count", 42));
    EXPECT_FALSE(processor.AddKey("COUNT", "other"));
    EXPECT_TRUE(processor.AddLoopKey("row", 3, -7));
    EXPECT_FALSE(processor.AddKey("ROW3", 1));
    bool ok = false;
    EXPECT_STREQ("42/-7", ProcessTemplate(processor, "%count%/%row3%", ok));
    EXPECT_TRUE(ok);
}

TEST(ZRStringTemplatePrecessorTest, ProcessTwiceAppendsTwiceAndCopiesKeepTheirState)
{
    ZRStringTemplatePrecessor processor;
    processor.AddKey("X", "1");
    processor.SetText("[%X%]");
    ASSERT_TRUE(processor.Process());
    ZRStringTemplatePrecessor copy(processor);
    ASSERT_TRUE(processor.Process());
    ZRString result;
    processor.GetText(result);
    EXPECT_STREQ("[1][1]", result);
    copy.GetText(result);
    EXPECT_STREQ("[1]", result);
}
