// Scope: the macro evaluator - expressions and operators, built-in functions, text scanning,
// programs and macros, bindings, error reports, and the limits on programs from files.
#include "Evaluator.h"

#include "CException.h"
#include "RegistryInfo.h"
#include "UimsTestFixture.h"
#include "ZRColor.h"
#include "ZRFormula.h"
#include "ZRPropertyColl.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <new>
#include <pugixml.hpp>
#include <stdexcept>
#include <thread>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Opens the protected scanners and the macro reader to the tests.
class TestEngine : public ZREvaluationEngine
{
public:
    using ZREvaluationEngine::EvaluateStringConstants;
    using ZREvaluationEngine::GetFunctionName;
    using ZREvaluationEngine::LoadMacros;

    bool LoadMacroText(const char* xml)
    {
        pugi::xml_document document;
        EXPECT_TRUE(document.load_string(xml));
        pugi::xml_node root = document.first_child();
        return LoadMacros(root);
    }
};

class EvaluatorTest : public zr::test::UimsFixture
{
protected:
    // The value of the expression, or "<failed>".
    std::string Eval(const char* text)
    {
        ZRString result;
        if (!engine.Evaluate(text, result, 0))
            return "<failed>";
        return result.GetString();
    }
    std::string Run(const char* program)
    {
        m_ran = engine.ParseProgram(program);
        return engine.GetResult().GetString();
    }
    bool Ran() const { return m_ran; }

    TestEngine engine;

private:
    bool m_ran = false;
};

struct Case
{
    const char* text;
    const char* expected;
};

std::string Chain(int terms)
{
    std::string text = "1";
    for (int i = 1; i < terms; ++i)
        text += "+1";
    return text;
}
} // namespace

TEST_F(EvaluatorTest, ExpressionsFollowTheLanguagesReadingOfNumbersAndOperators)
{
    engine.SetErrorReporting(false);
    engine.SetVariable("A", 3);
    engine.SetVariable("B", 2);
    engine.SetVariable("C", 1);
    const Case cases[] = {
        {"1.500", "1.500"}, // a number text stays as written
        {"+5", "+5"},
        {"1.500 + 0", "1.5"},
        {"2,5", "2,5"},
        {"2,5 + 1", "7"}, // the comma separates ADD's arguments: 2 + 5
        {"1 / 3", "0.333333"},
        {"10 / 4", "2.5"},
        {"2 / 0", "INF"},
        {"2 / 0 + 1", "<failed>"},
        {"A * -B", "<failed>"}, // SUB(A *, B): MULTIPLYLEFT is no function
        {"A * (-B)", "-6"},
        {"A - B - C", "0"}, // groups from the left
        {"A / B * C", "1.5"},
        {"(5)", "5"},
        {"((2))", "2"},
        {"(-5)", "-5"},
        {"(\"ab\")", "ab"},
        {"'it'", "it"},
        {"\"", ""},
        {"\"abc", "<failed>"},
        {"1e5", "<failed>"},
        {"true", "TRUE"},
        {"TRUE == 1", "FALSE"},
        {"\"\" == 0", "TRUE"},
        {"!0", "TRUE"},
        {"1 < 2 && 2 < 3", "TRUE"},
        {"1 > 2 || 0", "FALSE"},
        {"\"a\" & 'b'", "ab"},
        {"A >= 3", "TRUE"},
        {"A != 3", "FALSE"},
        {"X -", "<failed>"},
        {"\"a\\tb\\\\n\"", "a\tb\\\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, Eval(c.text)) << c.text;
}

TEST_F(EvaluatorTest, ErrorsAreLoggedAlwaysAndShownAndThrownOnlyWhileReporting)
{
    engine.SetVariable("A", 3);
    engine.SetVariable("B", 2);
    EXPECT_THROW(Eval("A * -B"), ZREvaluateException);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ("Function MULTIPLYLEFT not defined!", Boxes().front().text);

    // An unknown name fails without throwing.
    Boxes().clear();
    EXPECT_EQ("<failed>", Eval("1e5"));
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ("Variable 1E5 unknown", Boxes()[0].text);
    EXPECT_EQ(UINT(MB_OK), Boxes()[0].type);

    // A known function that fails reports message 3946 with its name and the call.
    Boxes().clear();
    EXPECT_THROW(Eval("SQRT(-1)"), ZREvaluateException);
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ(std::string(ZRString(3946u, "SQRT", "SQRT(-1)")), Boxes()[0].text);

    Boxes().clear();
    engine.SetErrorReporting(false);
    EXPECT_EQ("<failed>", Eval("SQRT(-1)"));
    EXPECT_EQ("<failed>", Eval("UNKNOWNNAME"));
    EXPECT_TRUE(Boxes().empty());

    // Values without a text of their own fail the same way.
    EXPECT_EQ("<failed>", Eval("CHR(0)"));
    EXPECT_EQ("<failed>", Eval("ROUND(10000000000)"));
    EXPECT_TRUE(Boxes().empty());

    const std::string log = LogText();
    EXPECT_NE(std::string::npos, log.find(std::string(ZRString(3946u, "CHR", "CHR(0)"))));
    EXPECT_NE(std::string::npos,
              log.find(std::string(ZRString(3946u, "ROUND", "ROUND(10000000000)"))));
    EXPECT_NE(std::string::npos, log.find("ERROR   File: Evaluator            Line:  406] "
                                          "Error in Evaluator: Variable 1E5 unknown"));
    EXPECT_NE(std::string::npos, log.find("Error in Evaluator: Variable UNKNOWNNAME unknown"));
    EXPECT_NE(std::string::npos,
              log.find("Error in Evaluator: Function MULTIPLYLEFT not defined!"));
}

TEST_F(EvaluatorTest, NestingDeeperThanAHundredLevelsThrowsEvenWhenQuiet)
{
    engine.SetErrorReporting(false);
    EXPECT_EQ("101", Eval(Chain(101).c_str()));
    const std::string tooDeep = Chain(102);
    EXPECT_THROW(Eval(tooDeep.c_str()), ZREvaluateException);
    EXPECT_TRUE(Boxes().empty());
    // The text that was too deep is an argument of the innermost addition.
    const std::string message(ZRString(3945u, "1"));
    EXPECT_NE(std::string::npos, LogText().find("Error in Evaluator: " + message));
}

TEST_F(EvaluatorTest, BuiltInFunctions)
{
    engine.SetErrorReporting(false);
    const Case cases[] = {
        {"ROUND(2.5)", "3"},
        {"ROUND(-2.5)", "-3"},
        {"ROUND(2.4999)", "2"},
        {"ROUND(3000000000)", "<failed>"}, // beyond 32 bits
        {"ROUND(-2147483648.4)", "-2147483648"},
        {"SQR(3)", "9"},
        {"SQRT(16)", "4"},
        {"ABS(-2)", "2"},
        {"MAX(1, 2)", "2"},
        {"MIN3(4, 2, 3)", "2"},
        {"MAX3(1, 5, 3)", "5"},
        {"SIN(90)", "1"},
        {"COS(90)", "0"},
        {"ARCSIN(2)", "<failed>"},
        {"ARCTAN(1)", "45"},
        {"ANGLE2PNT(0, 0, 0, -1)", "270"},
        {"ANGLE2PNT(1, 1, 1, 1)", "0"},
        {"DISTANCE(0, 0, 3, 4)", "5"},
        {"EQUAL(1, 1.000000000001)", "TRUE"},
        {"EQUAL('a', 'A')", "FALSE"},
        {"GREATER('a', 1)", "<failed>"},
        {"SMALLEREQUAL(2, 2)", "TRUE"},
        {"IIF(1 > 2, 'yes', 'no')", "no"},
        {"IIF(1, 'yes', UNKNOWN)", "yes"},
        {"ISEMPTY('')", "TRUE"},
        {"ISEMPTY(' ')", "FALSE"},
        {"EXISTS('NOSUCHNAME')", "FALSE"},
        {"EXISTS('1+1')", "TRUE"},
        {"STRCAT('a', 'b')", "ab"},
        {"SUBSTR('abcdef', 2, 3)", "cde"},
        {"SUBSTR('abcdef', 4, -1)", "ef"},
        {"SUBSTR('abc', 5, 1)", ""},
        {"SUBSTR('abc', -3, 1)", "a"},
        {"SUBSTR('abc', 1, -2)", ""},
        {"LEFT('abc', 10)", "abc"},
        {"RIGHT('abc', 2)", "bc"},
        {"LEFT('abc', -1)", ""},
        {"STRPOS('abc', 'x')", "-1"},
        {"STRPOS('abc', '')", "0"},
        {"STRRPOS('a.b.c', '.x')", "3"},
        {"STRRPOS('abc', '')", "-1"},
        {"TRIMALL('  a  ')", "a"},
        {"TRIMLEFT('  a ')", "a "},
        {"STRREPLACE('aXbX', 'X', '-')", "a-b-"},
        {"STRREPLACE('ab', '', '-')", "ab"},
        {"FORMATNUMBER(3.14159, 2, ',')", "3,14"},
        {"FORMATNUMBER(5, 0, ',')", "5"},
        {"FORMATNUMBER('', 2, ',')", ""},
        {"FORMATNUMBER('x', 2, ',')", "<failed>"},
        {"TRANSLATE(\"q\", 'a;b', 'x;y;other')", "other"},
        {"TRANSLATE(\"b\", 'a;b', 'x;y')", "y"},
        {"TRANSLATE(\"q\", 'a;b', 'x;y')", ""},
        {"NTHTOKEN('a;b;c', ';', 1, FALSE)", "b"},
        {"NTHTOKEN('a;;c', ';', 1, TRUE)", "c"},
        {"NTHTOKEN('a;b', ';', 5, FALSE)", ""},
        {"NTHTOKEN('a;b', ';', -1, FALSE)", ""},
        {"NTHTOKEN('a;b', ';', 2000000000, FALSE)", ""},
        {"FOREACHTOKEN('a,b', ',', 'T', STRLEN(T))", "33"},
        {"FOREACHTOKEN('', ',', 'T', T)", ""},
        {"EVALUATE('a{1+1}b')", "a2b"},
        {"EVALUATE('x{y')", "x{y"},
        {"EVALUATE('{1}{2}')", "12"},
        {"ADD(,5)", "5"},
        {"ADD(5,)", "<failed>"},
        {"ADD(5)", "<failed>"},
        {"ADD 5", "<failed>"},
        {"max (1;2)", "2"},
        {"CHR(65)", "A"},
        {"CHR(228)", "ä"},
        {"CHR(128)", "€"},
        {"CHR(0)", "<failed>"},
        {"CHR(256)", "<failed>"},
        {"STRLEN('Maße')", "4"},
        {"SUBSTR('Maße', 2, 2)", "ße"},
        {"LEFT('Maße', 3)", "Maß"},
        {"RIGHT('Maße', 2)", "ße"},
        {"STRPOS('Maße', 'e')", "3"},
        {"STRRPOS('Maße', 'ßx')", "2"},
        {"MAKEUPPER('Maße')", "MAßE"},
        {"MAKELOWER('ÄÖÜ')", "äöü"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, Eval(c.text)) << c.text;
}

TEST_F(EvaluatorTest, AndOrAndIifEvaluateOnlyTheTermsTheyNeed)
{
    EXPECT_EQ("FALSE", Eval("AND(0, MESSAGE('never'))"));
    EXPECT_EQ("TRUE", Eval("OR(1, MESSAGE('never'))"));
    EXPECT_EQ("no", Eval("IIF(0, MESSAGE('never'), 'no')"));
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ("FALSE", Eval("AND(1, UNKNOWN)"));
}

TEST_F(EvaluatorTest, AssignmentsSetMappedLocalOrGlobalVariables)
{
    engine.SetErrorReporting(false);
    EXPECT_EQ("<failed>", Eval("X += 1"));
    EXPECT_NE(std::string::npos, LogText().find("Variable X unknown"));
    EXPECT_EQ("", Eval("X = 1"));
    EXPECT_EQ("2", Eval("X += 1"));
    EXPECT_EQ("2", std::string(engine.GetGlobalVariable("x")));
    EXPECT_EQ("6", Eval("X *= 3"));
    EXPECT_EQ("3", Eval("X /= 2"));
    EXPECT_EQ("1", Eval("X -= 2"));
    EXPECT_EQ("1a", Eval("X &= 'a'"));
    // Assignments group from the left: the name is everything before the last "=".
    EXPECT_EQ("", Eval("A = B = 1"));
    EXPECT_EQ("1", std::string(engine.GetGlobalVariable("A = B")));
    EXPECT_EQ("", std::string(engine.GetGlobalVariable("A")));
}

TEST_F(EvaluatorTest, MessagesAndQuestions)
{
    // A backslash and "n" in the joined text is a line break.
    EXPECT_EQ("", Eval("MESSAGE2('a', 'b' & CHR(92) & 'nc')"));
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ("a\nb\nc", Boxes()[0].text);

    Answer() = IDYES;
    EXPECT_EQ("TRUE", Eval("ASKYESNO('Go?')"));
    Answer() = IDNO;
    EXPECT_EQ("FALSE", Eval("ASKYESNO('Go?')"));
    ASSERT_EQ(3u, Boxes().size());
    EXPECT_EQ(UINT(MB_YESNO), Boxes()[2].type);

    // ERROR goes on like the message but also writes the log; quiet, only the log and the
    // question remain.
    engine.SetErrorReporting(false);
    Boxes().clear();
    EXPECT_EQ("", Eval("ERROR('broken')"));
    EXPECT_EQ("", Eval("MESSAGE('hidden')"));
    Answer() = IDYES;
    EXPECT_EQ("TRUE", Eval("ASKYESNO('still asked')"));
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ("still asked", Boxes()[0].text);
    EXPECT_NE(std::string::npos, LogText().find("Error in Evaluator: broken"));
}

TEST_F(EvaluatorTest, TermsAreCutOutsideQuotesParenthesesAndComments)
{
    const auto terms = [this](const char* text, const char* separators, bool collapse)
    {
        std::vector<std::string> out;
        ZRString term;
        int position = 0;
        bool more = true;
        while (more)
        {
            more = engine.GetNextTerm(text, term, position, separators, collapse);
            if (more)
                out.push_back(term.GetString());
        }
        return out;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ((V{"a", "", "", "b"}), terms("a;;;b", ";", false));
    EXPECT_EQ((V{"a", "b"}), terms("a;;;b", ";", true));
    EXPECT_EQ((V{"a", "(b, c)", "d"}), terms("a, (b, c) ;d", ",;", false));
    EXPECT_EQ((V{"\"x,y\"", "2"}), terms("\"x,y\", 2", ",;", false));
    EXPECT_EQ((V{"1", "2"}), terms("1, // note\n2", ",;", false));
    EXPECT_EQ((V{"'it\\'s', 1"}), terms("'it\\'s', 1", ";", false));

    ZRString token;
    int position = 0;
    EXPECT_TRUE(engine.GetNextToken("IF(A,B)", token, position));
    EXPECT_EQ("IF(A", std::string(token));

    const Case parentheses[] = {{"(1)+(2)", "(1)+(2)"}, {" ((x)) ", "x"}, {"()", "()"}};
    for (const Case& c : parentheses)
    {
        ZRString text(c.text);
        engine.RemoveParantheses(text);
        EXPECT_EQ(c.expected, std::string(text)) << c.text;
    }
    EXPECT_EQ(5, engine.FindMatchingBraces("(a(b))c", 0));
    EXPECT_EQ(-1, engine.FindMatchingBraces("(a(b)", 0));

    int at = -1;
    EXPECT_EQ("MAX", std::string(engine.GetFunctionName("max (1,2)", at)));
    EXPECT_EQ(4, at);
    EXPECT_EQ("", std::string(engine.GetFunctionName("(1+2)", at)));
    EXPECT_EQ(0, at);
    EXPECT_EQ("", std::string(engine.GetFunctionName("OBJ.F(1)", at)));

    ZRString escaped("a\\nb\\\\c\\\"");
    engine.EvaluateStringConstants(escaped);
    EXPECT_EQ("a\nb\\c\"", std::string(escaped));
}

TEST_F(EvaluatorTest, ProgramsOutputTheValuesOfTheirExpressionLines)
{
    EXPECT_EQ("2\n", Run("X = 1\nX + 1"));
    EXPECT_TRUE(Ran());
    EXPECT_EQ("Hello\n", Run("\"Hello\""));
    EXPECT_EQ("1\n\n", Run("1\n\n"));
    EXPECT_EQ("", Run("// only a comment\n\n"));
    EXPECT_EQ("1\n", Run("1 // one"));
    EXPECT_EQ("b\n", Run("IF(1 > 2)\n'a'\nELSEIF(2 > 1)\n'b'\nELSE\n'c'\nENDIF"));
    EXPECT_EQ("c\n", Run("IF(0)\n'a'\nELSEIF(0)\n'b'\nELSE\n'c'\nENDIF"));
    EXPECT_EQ("a\n", Run("if (1)\n'a'\nELSE\n'c'\nENDIF"));
    // Nested blocks inside a skipped branch are skipped as wholes.
    EXPECT_EQ("z\n", Run("IF(0)\nIF(1)\n'x'\nELSE\n'w'\nENDIF\n'y'\nENDIF\n'z'"));
    EXPECT_EQ("1\n2\n3\n3\n", Run("I = 0\nWHILE(I < 3)\nI += 1\nENDWHILE\nI"));
    EXPECT_TRUE(Ran());
    // No objects to visit: the body is skipped.
    EXPECT_EQ("y\n", Run("FOREACH('OBJECT')\n'x'\nENDFOREACH\n'y'"));
}

TEST_F(EvaluatorTest, ProgramErrorsEndTheRunFalse)
{
    Run("IF(MAX(A,B) > 1)\n1\nENDIF");
    EXPECT_FALSE(Ran());
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ("No Parameters for IF/ELSEIF found", Boxes()[0].text);

    Boxes().clear();
    Run("IF(1)\n1");
    EXPECT_FALSE(Ran());
    EXPECT_EQ("No Matching ENDIF for IF/ELSEIF found", Boxes().at(0).text);

    Boxes().clear();
    Run("FOREACH('THINGS')\nENDFOREACH");
    EXPECT_FALSE(Ran());
    EXPECT_EQ("FOREACH parameter not valid", Boxes().at(0).text);

    engine.SetErrorReporting(false);
    Boxes().clear();
    // A failing line is reported with its own text and the run goes on.
    EXPECT_EQ("2\n", Run("UNKNOWN\n2"));
    EXPECT_FALSE(Ran());
    EXPECT_TRUE(LogText().ends_with("Error in Evaluator: UNKNOWN"));
    // "//" starts a comment even inside a literal, so the line is cut and fails.
    Run("A = 'a//b'");
    EXPECT_FALSE(Ran());
    // Lower-case endif closes the block for the search but is no statement when reached.
    Run("IF(1)\n'a'\nendif");
    EXPECT_FALSE(Ran());
    EXPECT_NE(std::string::npos, LogText().find("Variable ENDIF unknown"));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(EvaluatorTest, ExitStopsThisRunAndTheNext)
{
    EXPECT_EQ("", Run("$EXIT = TRUE"));
    EXPECT_FALSE(Ran());
    Run("1");
    EXPECT_FALSE(Ran());
    Run("$EXIT = FALSE");
    EXPECT_TRUE(Ran());
}

TEST_F(EvaluatorTest, ExtractVariableNamesRunsTheProgramWithoutErrorBoxes)
{
    std::vector<ZRString> names{"kept"};
    engine.SetVariable("m", 1);
    Answer() = IDYES;
    EXPECT_TRUE(engine.ExtractVariableNames("B = 1\na = 2\nQ = ASKYESNO('Delete?')", names));
    ASSERT_EQ(5u, names.size());
    EXPECT_EQ("kept", std::string(names[0]));
    // Largest first without regard to case: Q, m, B, a.
    EXPECT_EQ("Q", std::string(names[1]));
    EXPECT_EQ("m", std::string(names[2]));
    EXPECT_EQ("B", std::string(names[3]));
    EXPECT_EQ("a", std::string(names[4]));
    // The program really runs: the question is asked once and its answer assigned.
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ("Delete?", Boxes()[0].text);
    EXPECT_EQ("TRUE", std::string(engine.GetGlobalVariable("Q")));
    EXPECT_EQ("2", std::string(engine.GetGlobalVariable("A")));
    // Errors only go to the log while the names are listed.
    names.clear();
    EXPECT_FALSE(engine.ExtractVariableNames("UNKNOWN", names));
    EXPECT_EQ(1u, Boxes().size());
    EXPECT_TRUE(engine.IsErrorReporting());
}

TEST_F(EvaluatorTest, LegitimateLongLoopsRunToTheirEnd)
{
    EXPECT_EQ("150000\n", Run("I = 0\nWHILE(I < 150000)\nI = I + 1\nENDWHILE\nI"));
    EXPECT_TRUE(Ran());
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(EvaluatorTest, RunawayProgramsStopAtTheBudgetOfTheSettings)
{
    RegistryInfo registry;
    registry.SetValue("Velmora\\Settings\\Macros", "MaxLoopPasses", 5000);
    EXPECT_TRUE(engine.LoadMacroText("<M><Macro Name=\"NOP\">1</Macro></M>"));
    const char* programs[] = {"WHILE(TRUE)\nENDWHILE\n'after'",
                              // Macro calls count too, and a call does not start the count anew.
                              "WHILE(TRUE)\nNOP()\nENDWHILE", "I = 0\nWHILE(I < 3000)\nI += NOP()\nENDWHILE"};
    for (const char* program : programs)
    {
        Boxes().clear();
        Run(program);
        EXPECT_FALSE(Ran()) << program;
        ASSERT_EQ(1u, Boxes().size()) << program;
        EXPECT_EQ("Program stopped: it ran more than 5000 loop passes and macro calls",
                  Boxes()[0].text);
    }
    // The evaluator is usable again afterwards, and a run within the budget ends normally.
    EXPECT_EQ("3\n", Run("1 + 2"));
    EXPECT_TRUE(Ran());
    EXPECT_EQ("2000\n", Run("I = 0\nWHILE(I < 2000)\nI = I + 1\nENDWHILE\nI"));
    EXPECT_TRUE(Ran());

    // Time is a budget too; the time the user takes to answer a question does not count.
    registry.SetValue("Velmora\\Settings\\Macros", "MaxLoopPasses", 1000000000);
    registry.SetValue("Velmora\\Settings\\Macros", "MaxRunSeconds", 1);
    const auto start = std::chrono::steady_clock::now();
    Boxes().clear();
    Run("WHILE(TRUE)\nENDWHILE");
    EXPECT_FALSE(Ran());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ("Program stopped: it ran for more than 1 seconds", Boxes()[0].text);
    const auto slowAnswer = [](const char*, UINT) -> int
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        return IDYES;
    };
    const zr::MessageBoxHandler previous = zr::SetMessageBoxHandler(slowAnswer);
    EXPECT_EQ("TRUE\n3000\n",
              Run("A = ASKYESNO('Weiter?')\nA\nI = 0\nWHILE(I < 3000)\nI = I + 1\nENDWHILE\nI"));
    zr::SetMessageBoxHandler(previous);
    EXPECT_TRUE(Ran());

    // The text limit is a setting too; below its lowest value it counts as that.
    for (const auto& [setting, limit] : {std::pair{100000, "100000"}, std::pair{10, "65536"}})
    {
        registry.SetValue("Velmora\\Settings\\Macros", "MaxTextLength", setting);
        Boxes().clear();
        Run("S = 'ab'\nWHILE(1)\nS = S & S\nENDWHILE");
        EXPECT_FALSE(Ran());
        ASSERT_EQ(1u, Boxes().size());
        EXPECT_EQ(std::string("Program stopped: a text grew beyond ") + limit + " bytes",
                  Boxes()[0].text);
    }
}

TEST_F(EvaluatorTest, TextsThatGrowWithoutBoundEndTheRunNotTheProcess)
{
    EXPECT_TRUE(engine.LoadMacroText(
        "<M><Macro Name=\"GROW\" Param1=\"S\">$GROW = GROW(S &amp; S)</Macro></M>"));
    const char* message = "Program stopped: a text grew beyond 16777216 bytes";
    const char* programs[] = {
        "S = 'ab'\nWHILE(1)\nS = S & S\nENDWHILE",
        "S = 'ab'\nWHILE(1)\nS &= S\nENDWHILE",
        "GROW('ab')",
        "L = 'a,b'\nWHILE(1)\nL = FOREACHTOKEN(L, ',', 'T', L & ',')\nENDWHILE",
        "S = 'ab'\nWHILE(1)\nS = STRREPLACE(S, 'a', S & S)\nENDWHILE",
        // The output of the program is a text too.
        "S = 'ab'\nI = 0\nWHILE(I < 22)\nS = S & S\nI += 1\nENDWHILE\nWHILE(1)\nS\nENDWHILE"};
    for (bool reporting : {true, false})
        for (const char* program : programs)
        {
            engine.SetErrorReporting(reporting);
            Boxes().clear();
            Run(program);
            EXPECT_FALSE(Ran()) << program;
            EXPECT_NE(std::string::npos, LogText().rfind(message)) << program;
            EXPECT_EQ(reporting ? 1u : 0u, Boxes().size()) << program;
            if (reporting && !Boxes().empty())
            {
                EXPECT_EQ(message, Boxes()[0].text);
            }
        }
    // A single expression that grows too long throws the evaluator's own exception.
    engine.SetErrorReporting(false);
    engine.SetVariable("BIG", ZRString('x', 9 << 20));
    ZRString result;
    EXPECT_THROW(engine.Evaluate("BIG & BIG", result, 0), ZREvaluateException);
    EXPECT_EQ("3\n", Run("1 + 2"));
    EXPECT_TRUE(Ran());
}

namespace
{
// An evaluator whose function FAIL throws what the test puts in, as a function of a plug-in
// or an allocation deep inside a run might.
class ThrowingEngine : public TestEngine
{
public:
    std::function<void()> toThrow;

protected:
    bool DispatchFunction(const ZRString& name, const ZRString& text, int position,
                          ZRString& result, int depth, bool& found) override
    {
        if (name == "FAIL")
            toThrow();
        return TestEngine::DispatchFunction(name, text, position, result, depth, found);
    }
};
} // namespace

TEST_F(EvaluatorTest, AllocationFailuresAndOtherExceptionsBecomeEvaluationErrors)
{
    ThrowingEngine thrower;
    struct Case
    {
        std::function<void()> toThrow;
        const char* message;
    };
    const Case cases[] = {
        {[] { throw std::bad_alloc(); }, "Program stopped: out of memory"},
        {[] { throw CMemoryException(); }, "Program stopped: out of memory"},
        {[] { throw std::length_error("too long"); }, "Program stopped: too long"}};
    for (const Case& c : cases)
        for (bool reporting : {true, false})
        {
            thrower.toThrow = c.toThrow;
            thrower.SetErrorReporting(reporting);
            Boxes().clear();
            EXPECT_FALSE(thrower.ParseProgram("1\nX = 2 + FAIL()\n3"));
            EXPECT_EQ("1\n", std::string(thrower.GetResult()));
            EXPECT_NE(std::string::npos, LogText().rfind(c.message));
            EXPECT_EQ(reporting ? 1u : 0u, Boxes().size());
            ZRString result;
            EXPECT_THROW(thrower.Evaluate("2 + FAIL()", result, 0), ZREvaluateException);
            std::vector<ZRString> names;
            EXPECT_FALSE(thrower.ExtractVariableNames("FAIL()", names));
        }
    EXPECT_TRUE(thrower.ParseProgram("1"));
}

TEST_F(EvaluatorTest, MacrosRunWithTheirParametersAndStopWhenNestedTooDeeply)
{
    EXPECT_TRUE(engine.LoadMacroText(
        "<Macros>"
        "<Macro Name=\"ADD2\" Param1=\"A\" Default1=\"1\" Param2=\"B\" Default2=\"2\" "
        "Param4=\"D\">$ADD2 = A + B</Macro>"
        "<Other Name=\"NOTAMACRO\">1</Other>"
        "<Macro Name=\"SELF\">SELF()</Macro>"
        "</Macros>"));
    EXPECT_EQ("7", Eval("ADD2(5)"));
    EXPECT_EQ("3", Eval("ADD2()"));
    EXPECT_EQ("30", Eval("ADD2(10, 20, 30)"));
    // Parameters are local: nothing of them is left afterwards.
    EXPECT_EQ("", std::string(engine.GetGlobalVariable("A")));

    Run("SELF()");
    EXPECT_FALSE(Ran());
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ("Macro calls nested more than 64 deep: SELF", Boxes()[0].text);
    EXPECT_EQ("3\n", Run("ADD2()"));
    EXPECT_TRUE(Ran());

    Boxes().clear();
    EXPECT_FALSE(engine.LoadMacroText("<Macros><Macro>1</Macro></Macros>"));
    EXPECT_EQ("Unnamed Macro found!", Boxes().at(0).text);
}

TEST_F(EvaluatorTest, DeepExpressionsInEveryNestedMacroStayWithinTheStack)
{
    std::string body = "$DEEP = " + Chain(98) + "+DEEP()";
    const std::string xml = "<M><Macro Name=\"DEEP\">" + body + "</Macro></M>";
    EXPECT_TRUE(engine.LoadMacroText(xml.c_str()));
    engine.SetErrorReporting(false);
    Run("DEEP()");
    EXPECT_FALSE(Ran());
    EXPECT_NE(std::string::npos, LogText().find("Macro calls nested more than 64 deep: DEEP"));
}

TEST_F(EvaluatorTest, CopiesOwnTheirMacros)
{
    auto* original = new TestEngine;
    original->LoadMacroText("<M><Macro Name=\"ONE\">$ONE = 1</Macro></M>");
    TestEngine copy(*original);
    TestEngine assigned;
    assigned = *original;
    delete original;
    ZRString result;
    EXPECT_TRUE(copy.Evaluate("ONE()", result, 0));
    EXPECT_EQ("1", std::string(result));
    EXPECT_TRUE(assigned.Evaluate("ONE() + 1", result, 0));
    EXPECT_EQ("2", std::string(result));
}

TEST_F(EvaluatorTest, BindingsFromPropertiesVariablesAndTheCallersVariables)
{
    ZRPropertyColl properties;
    properties.Add("width", 2.5);
    properties.Add("count", 4);
    properties.Add("open", true);
    properties.Add("label", ZRString("Tür"));
    const ZRColor tint(0x00FF8040ul);
    properties.Add("tint", tint);
    properties.Add("ratio", 1.5f);
    EXPECT_TRUE(engine.LoadProperties(&properties));
    EXPECT_EQ("2.500000", Eval("WIDTH"));
    EXPECT_EQ("5", Eval("WIDTH * 2"));
    EXPECT_EQ("4", Eval("count"));
    EXPECT_EQ("TRUE", Eval("OPEN"));
    EXPECT_EQ("Tür", Eval("LABEL"));
    EXPECT_EQ(std::to_string(static_cast<int>(static_cast<unsigned long>(tint))), Eval("TINT"));
    engine.SetErrorReporting(false);
    EXPECT_EQ("<failed>", Eval("RATIO"));

    engine.SetVariable("X", true);
    EXPECT_EQ("TRUE", Eval("X"));
    EXPECT_EQ("TRUE", std::string(engine.GetGlobalVariable("x")));
    engine.SetVariable("D", 2.5);
    EXPECT_EQ("2.500000", Eval("D"));

    int n = 3;
    double d = 1.5;
    bool flag = false;
    ZRString text("abc");
    engine.MapVariable("N", &n);
    engine.MapVariable("Dbl", &d);
    engine.MapVariable("Flag", &flag);
    engine.MapVariable("Text", &text);
    EXPECT_EQ("4", Eval("N + 1"));
    EXPECT_EQ("1.500000", Eval("DBL"));
    EXPECT_TRUE(engine.ParseProgram("N = 7\nDBL = 0.25\nFLAG = 1\nTEXT = STRLEN(TEXT)"));
    EXPECT_EQ(7, n);
    EXPECT_EQ(0.25, d);
    EXPECT_TRUE(flag);
    EXPECT_EQ("3", std::string(text));

    // Init forgets the globals and keeps the bindings.
    engine.Init(false);
    EXPECT_EQ("", std::string(engine.GetGlobalVariable("X")));
    EXPECT_EQ("7", Eval("N"));
    EXPECT_TRUE(engine.IsErrorReporting());
    engine.SetErrorReporting(false);
    EXPECT_EQ(0.0, engine.EvaluateDouble("Y"));
    EXPECT_FALSE(engine.EvaluateBool("Y"));
}

TEST_F(EvaluatorTest, ConversionsAndValueTexts)
{
    static_assert(sizeof(engine.EvaluateLong("1")) == 4);
    EXPECT_EQ(2, engine.EvaluateLong("2.9"));
    EXPECT_EQ(-7, engine.EvaluateLong("-7"));
    EXPECT_EQ(2.5, engine.EvaluateDouble("2,5"));
    EXPECT_TRUE(engine.EvaluateBool("'ja'"));
    EXPECT_FALSE(engine.EvaluateBool("-1"));
    EXPECT_EQ("ab", std::string(engine.EvaluateString("'a' & 'b'")));
    EXPECT_TRUE(ZREvaluationEngine::IsNumber("."));
    EXPECT_TRUE(ZREvaluationEngine::IsNumber("1.2.3"));
    EXPECT_FALSE(ZREvaluationEngine::IsNumber("-"));
    EXPECT_FALSE(ZREvaluationEngine::IsNumber("0x10"));
    EXPECT_EQ(1.2, ZREvaluationEngine::ConvertToDouble("1.2.3"));
    EXPECT_EQ(0.0, ZREvaluationEngine::ConvertToDouble("1.#INF00"));
    EXPECT_FALSE(ZREvaluationEngine::ConvertToBool("INF"));

    ZRString text;
    engine.GetValue(2.5, text, false);
    EXPECT_EQ("2.5", std::string(text));
    engine.GetValue(90.0, text, true);
    EXPECT_EQ("90", std::string(text));
    engine.GetValue(true, text);
    EXPECT_EQ("TRUE", std::string(text));
    engine.GetValue(-12, text);
    EXPECT_EQ("-12", std::string(text));
    ZRFormula formula;
    formula.SetValue(0.125);
    engine.GetValue(formula, text, false);
    EXPECT_EQ("0.125", std::string(text));

    EXPECT_EQ("3.141593", Eval("$DEF_PI"));
    EXPECT_FALSE(Eval("$date").empty());
    const std::string version = Eval("$TVCD_VERSION");
    EXPECT_FALSE(version.empty());
    EXPECT_EQ(std::string::npos, version.find_first_not_of("0123456789"));
}

TEST_F(EvaluatorTest, DebugLogRecordsEntriesOnlyWhileOn)
{
    engine.AddDebugLogEntry("A");
    EXPECT_EQ("", std::string(engine.GetDebugLog()));
    engine.Init(true);
    engine.AddDebugLogEntry("A");
    engine.AddDebugLogEntry("B");
    EXPECT_EQ("A\r\nB\r\n", std::string(engine.GetDebugLog()));
    engine.ClearDebugLog();
    int n = 0;
    engine.MapVariable("N", &n);
    engine.ParseProgram("X = 5\nN = 2");
    EXPECT_EQ("Set Global Var X = 5\r\nSet Mapped Var N = 2\r\n",
              std::string(engine.GetDebugLog()));
}

TEST_F(EvaluatorTest, GlobalNamesAskTheActiveDocument)
{
    engine.SetErrorReporting(false);
    EXPECT_EQ("<failed>", Eval("GLOBAL.ROOM.HEIGHT"));
    static std::string asked;
    const auto previous = zr::SetDocumentGlobalVarSource(
        [](const ZRString& set, const ZRString& name, ZRString& value)
        {
            asked = std::string(set) + "/" + std::string(name);
            value = "250";
            return true;
        });
    EXPECT_EQ("250", Eval("Global.Room.Height"));
    EXPECT_EQ("ROOM/HEIGHT", asked);
    EXPECT_EQ("250", Eval("GLOBAL.SET"));
    EXPECT_EQ("SET/", asked);
    zr::SetDocumentGlobalVarSource(previous);
}
