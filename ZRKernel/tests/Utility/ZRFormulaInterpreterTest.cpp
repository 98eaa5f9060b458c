// Scope: the formula interpreter: operators and their precedence, built-in functions, error
// codes with their positions, nesting, normalized text, variables with lengths and units,
// user functions, and saving and restoring the name table.
#include "ZRFormulaInterpreter.h"

#include "CString.h"
#include "ZRResourceTable.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace
{
const _ZRUnit kNone = ZRUnitNone;
const _ZRUnit kMM = ZRUnitMM;
const _ZRUnit kCM = ZRUnitCM;

// What GetErrCodeString shows after the message: where reading stopped.
std::string StoppedAt(const ZRFormulaInterpreter& f)
{
    CString message;
    f.GetErrCodeString(message);
    const int arrow = message.Find("--> ");
    return arrow < 0 ? "<none>" : message.Mid(arrow + 4).GetString();
}

std::string Nested(int levels)
{
    return std::string(size_t(levels), '(') + "1" + std::string(size_t(levels), ')');
}
} // namespace

TEST(ZRFormulaInterpreter, OperatorsAndFunctionsGiveTheirValues)
{
    struct
    {
        const char* text;
        double value;
    } cases[] = {
        {"1+2*3", 7},
        {"(1+2)*3", 9},
        {"10-2-3", 5},
        {"8/2/2", 2},
        {"1<2=1", 1}, // left to right: (1<2)=1
        {"2^3", 7.999999999999998},
        {"-2^2", 4.0},
        {"2^10", 1024.0},
        {"2*-3", -6},
        {"--3", 3},
        {" 1.5 * 2 ", 3},
        {"1e3", 1000},
        {"1.0000=1.0002", 1},
        {"1=1.0003", 0},
        {"0.5&2", 1},
        {"0|1e-12", 0},
        {"fak(5)", 120},
        {"binom(5;2)", 10},
        {"round(2.5)", 3},
        {"round(-2.5)", -3},
        {"round(3000000000.5)", 3000000001.0},
        {"frac(-1.25)", 0.75},
        {"ganz(-1.5)", -2},
        {"iif(0;1;2)", 2},
        {"min(2;3)", 2},
        {"max(2;3)", 3},
        {"sin(PI/2)", 1},
        {"SIN(0)", 0},
        {"pi", 3.141592653589793},
        {"rad(180)", 3.141592653589793},
        {"sqrt(16)", 4},
        {"TRUE+FALSE", 1},
    };
    ZRFormulaInterpreter f;
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.value, f.Eval(c.text, kNone)) << c.text;
        EXPECT_EQ(eFormulaNoError, f.GetErr()) << c.text;
    }
    EXPECT_NEAR(64.0, f.Eval("2^3^2", kNone), 1e-12);
    EXPECT_NEAR(-8.0, f.Eval("(-2)^3", kNone), 1e-12);
}

TEST(ZRFormulaInterpreter, ErrorsCarryCodeAndPosition)
{
    struct
    {
        const char* text;
        EFormulaErrType code;
        const char* stoppedAt; // rest of the text from the error position
    } cases[] = {
        {"", eFormulaUnexpectedEnd, ""},
        {"1 2", eFormulaOperatorExpected, "2"},
        {"(1", eFormulaUnclosed, ""},
        {"1)", eFormulaUnmatchedClosing, ")"},
        {"1;2", eFormulaSemicolonOutside, ";2"},
        {"sin 1", eFormulaParenthesisExpected, "1"},
        {"min(1)", eFormulaSeparatorExpected, ")"},
        {"min(1;2;3)", eFormulaSemicolonOutside, ";3)"},
        {"*3", eFormulaOperandExpected, "*3"},
        {"$", eFormulaInvalidCharacter, "$"},
        {"1+", eFormulaUnexpectedEnd, ""},
        {"2*(3+)", eFormulaInvalidCharacter, ")"},
        {"1+width", eFormulaUnknownName, "width"},
        {"min(width;2)", eFormulaUnknownName, "width;2)"}, // not 110
        {"1/0", eFormulaInvalidArgument, ""},
        {"exp(710)", eFormulaOverflow, "(710)"},
        {"fak(171)", eFormulaOverflow, "(171)"},
        {"binom(2;5)", eFormulaInvalidArgument, ";5)"},
        {"0^0", eFormulaInvalidArgument, ""},
        {"(-8)^(1/3)", eFormulaInvalidArgument, ""},
        {"1e999", eFormulaOverflow, "1e999"},
        {"0x10", eFormulaOperatorExpected, "x10"}, // no hexadecimal through the C library
        {"0x1p3", eFormulaOperatorExpected, "x1p3"},
        {"1e300*1e300", eFormulaOverflow, ""},
    };
    ZRFormulaInterpreter f;
    for (const auto& c : cases)
    {
        EXPECT_EQ(0.0, f.Eval(c.text, kNone)) << c.text;
        EXPECT_EQ(c.code, f.GetErr()) << c.text;
        EXPECT_EQ(c.stoppedAt, StoppedAt(f)) << c.text;
    }
    EXPECT_TRUE(f.CanEvaluate("1"));
    EXPECT_EQ(0xFFFFFFFFu, f.GetErrID());
    EXPECT_FALSE(f.CanEvaluate("1 2"));
    EXPECT_EQ(3235u, f.GetErrID());
}

TEST(ZRFormulaInterpreter, MessageShowsTheTextAndWhereReadingStopped)
{
    const zr::StringResource table[] = {{3235, "Operator expected"}};
    zr::StringTableRegistration registration("FormulaTest", table, 1, true);
    ZRFormulaInterpreter f;
    f.Eval("1 + 2 3", kNone);
    CString message;
    f.GetErrCodeString(message);
    EXPECT_STREQ("Operator expected\n\n1 + 2 3\n--> 3", message);
    // Nesting errors have no position: the message alone.
    f.Eval(Nested(99).c_str(), kNone);
    EXPECT_EQ(eFormulaTooDeep, f.GetErr());
    EXPECT_EQ("<none>", StoppedAt(f));
}

TEST(ZRFormulaInterpreter, NinetyEightLevelsOfNestingWorkAndNinetyNineDoNot)
{
    ZRFormulaInterpreter f;
    EXPECT_EQ(1.0, f.Eval(Nested(98).c_str(), kNone));
    EXPECT_EQ(eFormulaNoError, f.GetErr());
    EXPECT_EQ(0.0, f.Eval(Nested(99).c_str(), kNone));
    EXPECT_EQ(eFormulaTooDeep, f.GetErr());
    // A long run of signs is no nesting and cannot exhaust the stack.
    std::string signs(100001, '-');
    signs += '3';
    EXPECT_EQ(-3.0, f.Eval(signs.c_str(), kNone));
}

TEST(ZRFormulaInterpreter, NormalizeSpellsNamesAndSpacesOperators)
{
    ZRFormulaInterpreter f;
    ASSERT_TRUE(f.RegisterVar("Width", 2.0, eFormulaCreate));
    EXPECT_STREQ("sin(PI / 2)", f.Normalize("sin(PI/2)"));
    EXPECT_STREQ("WIDTH * -2 + min(1;2)", f.Normalize("  width*-2+MIN( 1 ; 2 ) "));
    EXPECT_STREQ("1 + ", f.Normalize("1+)")); // what was read up to the error
    ASSERT_TRUE(f.RegisterFunc("seven", "", "7", eFormulaCreate));
    EXPECT_STREQ("seven() * 2", f.Normalize("SEVEN( )*2"));
    EXPECT_EQ(14.0, f.Eval("seven()*2", kNone));
}

TEST(ZRFormulaInterpreter, LengthVariablesAreDeliveredInTheUnitAsked)
{
    ZRFormulaInterpreter f;
    ASSERT_TRUE(f.RegisterVar("Width", 100.0, eFormulaCreateOrReplace, true));
    EXPECT_EQ(1000.0, f.Eval("width", kMM));
    EXPECT_EQ(100.0, f.Eval("WIDTH", kNone));
    EXPECT_EQ(100.0, f.Eval("Width", kCM));
    EXPECT_DOUBLE_EQ(100.0 / 2.54, f.Eval("width", ZRUnitInch));

    // A formula written in millimetres is stored in centimetres.
    ASSERT_TRUE(f.RegisterVar("Gap", "25", eFormulaCreate, true, kMM));
    EXPECT_EQ(2.5, f.Eval("gap", kCM));
    EXPECT_EQ(25.0, f.Eval("gap", kMM));
    EXPECT_EQ(1025.0, f.Eval("width+gap", kMM));
}

TEST(ZRFormulaInterpreter, VariablesAreRegisteredByMode)
{
    ZRFormulaInterpreter f;
    EXPECT_FALSE(f.HasVariables("PI*2"));
    ASSERT_TRUE(f.RegisterVar("Depth", 3.0, eFormulaCreate));
    EXPECT_TRUE(f.HasVariables("depth*2"));

    EXPECT_FALSE(f.RegisterVar("DEPTH", 4.0, eFormulaCreate));
    EXPECT_EQ(eFormulaNameExists, f.GetErr());
    EXPECT_TRUE(f.RegisterVar("depth", 4.0, eFormulaCreateOrReplace));
    EXPECT_EQ(4.0, f.Eval("depth", kNone));
    EXPECT_FALSE(f.RegisterVar("height", 1.0, eFormulaReplace));
    EXPECT_EQ(eFormulaUnknownName, f.GetErr());
    EXPECT_FALSE(f.RegisterVar("sin", 1.0, eFormulaReplace));
    EXPECT_EQ(eFormulaWrongKind, f.GetErr());
    EXPECT_FALSE(f.RegisterVar("9lives", 1.0, eFormulaCreate));
    EXPECT_EQ(eFormulaInvalidName, f.GetErr());
    EXPECT_TRUE(f.RegisterVar("depth", 0.0, eFormulaRemove));
    EXPECT_FALSE(f.RegisterVar("depth", 0.0, eFormulaRemove));
    EXPECT_EQ(eFormulaUnknownName, f.GetErr());
    f.Eval("depth", kNone);
    EXPECT_EQ(eFormulaUnknownName, f.GetErr());
}

TEST(ZRFormulaInterpreter, TheTableHoldsSixtySixVariablesBesideTheBuiltIns)
{
    ZRFormulaInterpreter f;
    for (int i = 0; i < 66; ++i)
        ASSERT_TRUE(f.RegisterVar(("V" + std::to_string(i)).c_str(), double(i), eFormulaCreate));
    EXPECT_FALSE(f.RegisterVar("V66", 1.0, eFormulaCreate));
    EXPECT_EQ(eFormulaTableFull, f.GetErr());

    f.ClearAllRegistered(eFormulaVariable);
    EXPECT_EQ(eFormulaUnknownName, (f.Eval("V1", kNone), f.GetErr()));
    EXPECT_EQ(1.0, f.Eval("TRUE*cos(0)", kNone)); // the built-ins stay
}

TEST(ZRFormulaInterpreter, FormulaVariablesAreCachedUntilReEvaluated)
{
    ZRFormulaInterpreter f;
    ASSERT_TRUE(f.RegisterVar("B", 1.0, eFormulaCreate));
    ASSERT_TRUE(f.RegisterVar("A", "b*2", eFormulaCreate, false, kNone));
    EXPECT_EQ(2.0, f.Eval("A", kNone));
    ASSERT_TRUE(f.RegisterVar("B", 5.0, eFormulaCreateOrReplace));
    EXPECT_EQ(2.0, f.Eval("A", kNone));
    f.ReEvaluateVars();
    EXPECT_EQ(10.0, f.Eval("A", kNone));

    ASSERT_TRUE(f.RegisterVar("P", "q", eFormulaCreate, false, kNone));
    ASSERT_TRUE(f.RegisterVar("Q", "p", eFormulaCreate, false, kNone));
    f.Eval("p", kNone);
    EXPECT_EQ(eFormulaTooDeep, f.GetErr());
}

// A variable whose formula fails must not turn into a silent 0 at its next use.
TEST(ZRFormulaInterpreter, AFailingVariableReportsItsErrorAtEveryUse)
{
    ZRFormulaInterpreter f;
    ASSERT_TRUE(f.RegisterVar("Ratio", "1/0", eFormulaCreate, false, kNone));
    for (const char* use : {"ratio", "ratio+1", "2*ratio"})
    {
        EXPECT_EQ(0.0, f.Eval(use, kNone)) << use;
        EXPECT_EQ(eFormulaInvalidArgument, f.GetErr()) << use;
    }
    ASSERT_TRUE(f.RegisterVar("Ratio", "1/4", eFormulaCreateOrReplace, false, kNone));
    EXPECT_EQ(1.25, f.Eval("ratio+1", kNone));
}

TEST(ZRFormulaInterpreter, UserFunctionsTakeTheirArguments)
{
    ZRFormulaInterpreter f;
    ASSERT_TRUE(f.RegisterFunc("Area", "w; h", "w*h", eFormulaCreate));
    EXPECT_EQ(6.0, f.Eval("area(2;3)", kNone));
    EXPECT_EQ(eFormulaTooFewArguments, (f.Eval("area(2)", kNone), f.GetErr()));
    EXPECT_EQ(eFormulaSeparatorExpected, (f.Eval("area(2;3;4)", kNone), f.GetErr()));
    EXPECT_EQ(eFormulaParenthesisExpected, (f.Eval("area", kNone), f.GetErr()));
    // An argument naming an earlier parameter sees its new value; afterwards the
    // parameters are back at what they were.
    EXPECT_EQ(9.0, f.Eval("area(3;w)", kNone));
    EXPECT_EQ(0.0, f.Eval("w+h", kNone));
    EXPECT_EQ(eFormulaNoError, f.GetErr());

    // The parameter name is taken by a variable.
    ASSERT_TRUE(f.RegisterVar("Len", 1.0, eFormulaCreate));
    EXPECT_FALSE(f.RegisterFunc("twice", "len", "len*2", eFormulaCreate));
    EXPECT_EQ(eFormulaWrongKind, f.GetErr());
    // The body is checked when it is registered.
    EXPECT_FALSE(f.RegisterFunc("broken", "x", "x+", eFormulaCreate));
    EXPECT_EQ(eFormulaUnexpectedEnd, f.GetErr());
    EXPECT_FALSE(f.RegisterFunc("area", "x", "x", eFormulaCreate));
    EXPECT_EQ(eFormulaNameExists, f.GetErr());

    // A function replaced by one that calls itself ends at the nesting limit.
    ASSERT_TRUE(f.RegisterFunc("area", "w;h", "area(w;h)", eFormulaReplace));
    EXPECT_EQ(eFormulaTooDeep, (f.Eval("area(1;2)", kNone), f.GetErr()));
    EXPECT_TRUE(f.RegisterFunc("area", "", "", eFormulaRemove));
    EXPECT_EQ(eFormulaUnknownName, (f.Eval("area(1;2)", kNone), f.GetErr()));
}

// Registering checks the body with the parameters at whatever value they hold (0 for new
// ones); that must not refuse a function that divides by a parameter.
TEST(ZRFormulaInterpreter, ABodyDividingByAParameterCanBeRegistered)
{
    ZRFormulaInterpreter f;
    ASSERT_TRUE(f.RegisterFunc("recip", "x", "1/x + x^-1 - x^-1", eFormulaCreate));
    EXPECT_DOUBLE_EQ(0.25, f.Eval("recip(4)", kNone));
    EXPECT_EQ(0.0, f.Eval("recip(0)", kNone));
    EXPECT_EQ(eFormulaInvalidArgument, f.GetErr());
}

TEST(ZRFormulaInterpreter, PopStateForgetsWhatWasRegisteredSincePush)
{
    ZRFormulaInterpreter f;
    ASSERT_TRUE(f.RegisterVar("Keep", 1.0, eFormulaCreate));
    ASSERT_TRUE(f.PushState());
    EXPECT_FALSE(f.PushState());
    ASSERT_TRUE(f.RegisterVar("Temp", 2.0, eFormulaCreate));
    ASSERT_TRUE(f.RegisterVar("Keep", 5.0, eFormulaCreateOrReplace));
    EXPECT_TRUE(f.PopState());
    EXPECT_FALSE(f.PopState());
    EXPECT_EQ(1.0, f.Eval("keep", kNone));
    EXPECT_EQ(eFormulaUnknownName, (f.Eval("temp", kNone), f.GetErr()));
}

TEST(ZRFormulaInterpreter, CopiesAreIndependent)
{
    ZRFormulaInterpreter f;
    ASSERT_TRUE(f.RegisterFunc("half", "x", "x/2", eFormulaCreate));
    ZRFormulaInterpreter copy(f);
    ASSERT_TRUE(f.RegisterFunc("half", "x", "x/4", eFormulaReplace));
    EXPECT_EQ(2.0, copy.Eval("half(4)", kNone));
    EXPECT_EQ(1.0, f.Eval("half(4)", kNone));
}

TEST(ZRFormulaInterpreter, NumbersAreReadWithAPointWhateverTheLocale)
{
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "no German locale on this machine";
    ZRFormulaInterpreter f;
    const double v = f.Eval("1.5*2", kNone);
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ(3.0, v);
}

TEST(ZRFormulaInterpreter, NumbersAreDigitsAPointAndAnExponent)
{
    ZRFormulaInterpreter f;
    const struct
    {
        const char* text;
        double value;
    } cases[] = {{"1.5e2", 150.0}, {".5", 0.5},   {"2.", 2.0},
                 {"1.E-1", 0.1},   {"3e+0", 3.0}, {"007", 7.0}};
    for (const auto& c : cases)
    {
        EXPECT_DOUBLE_EQ(c.value, f.Eval(c.text, kNone)) << c.text;
        EXPECT_EQ(eFormulaNoError, f.GetErr()) << c.text;
    }
}
