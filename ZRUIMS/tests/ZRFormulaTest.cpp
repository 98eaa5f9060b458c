// Scope: formula values and formula evaluators - plain values and expressions, variables and
// their units, re-evaluation, the stored forms (property collection, text, settings) and the
// lifetime of formulas and evaluators.
#include "ZRFormula.h"

#include "RegistryInfo.h"
#include "UimsTestFixture.h"
#include "ZRFormulaEvaluator.h"
#include "ZRPropertyColl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>

namespace
{
using ZRFormulaTest = zr::test::UimsFixture;

// Identical content: value bits, expression and unit (the text form holds exactly these, and
// its reading is checked against literal texts below).
void ExpectSame(const ZRFormula& expected, const ZRFormula& actual, const char* form)
{
    ZRString a, b;
    expected.SaveToString(a, false);
    actual.SaveToString(b, false);
    EXPECT_EQ(std::string(a), std::string(b)) << form;
    EXPECT_EQ(std::string(expected.GetExpression()), std::string(actual.GetExpression())) << form;
    EXPECT_EQ(expected.GetUnit(), actual.GetUnit()) << form;
}
} // namespace

TEST_F(ZRFormulaTest, ExpressionsEvaluateOverTheVariablesOfTheirEvaluator)
{
    ZRFormulaEvaluator evaluator;
    ZRFormula a;
    a.SetValue(3.0);
    EXPECT_TRUE(evaluator.RegisterFormula(&a, false, "A", -1));
    EXPECT_TRUE(a.IsVariable());
    ZRFormula f;
    evaluator.RegisterFormula(&f, false, "", -1);
    f.SetExpression("A*2", ZRUnitNone);
    EXPECT_EQ(6.0, f.GetValue());
    EXPECT_TRUE(f.CanEvaluate());

    // A change to a variable makes the other formulas evaluate again.
    a = 5.0;
    EXPECT_EQ(10.0, f.GetValue());

    // Adding almost nothing keeps the expression; adding something makes a plain value.
    f += 0.0;
    EXPECT_EQ("A*2", std::string(f.GetExpression()));
    a = 3.0;
    EXPECT_EQ(7.0, f += 1.0);
    EXPECT_TRUE(f.GetExpression().IsEmpty());
    EXPECT_EQ(ZRUnitNone, f.GetUnit());

    // An expression that fails keeps the last value.
    f.SetExpression("A*", ZRUnitNone);
    EXPECT_FALSE(f.CanEvaluate());
    EXPECT_EQ(7.0, f.GetValue());

    // A stale expression without an evaluator reads as 0.
    ZRFormula alone;
    alone.SetExpression("1+1", ZRUnitNone);
    EXPECT_EQ(0.0, alone.GetValue());
    EXPECT_FALSE(alone.CanEvaluate());
}

TEST_F(ZRFormulaTest, LengthVariablesEnterExpressionsInTheExpressionsUnit)
{
    ZRFormulaEvaluator evaluator;
    ZRFormula width;
    width.SetValue(100.0); // centimetres
    evaluator.RegisterFormula(&width, true, "W", -1);
    ZRFormula inMillimetres;
    evaluator.RegisterFormula(&inMillimetres, false, "", -1);
    inMillimetres.SetExpression("W", ZRUnitMM);
    EXPECT_DOUBLE_EQ(1000.0, inMillimetres.GetValue());

    // A length formula gives its result in centimetres.
    ZRFormula half;
    evaluator.RegisterFormula(&half, true, "", -1);
    half.SetExpression("W / 2", ZRUnitMM);
    EXPECT_DOUBLE_EQ(50.0, half.GetValue());
}

TEST_F(ZRFormulaTest, RegistrationAndRemoval)
{
    ZRFormulaEvaluator evaluator;
    ZRFormula stranger;
    EXPECT_FALSE(evaluator.RemoveFormula(&stranger));
    EXPECT_TRUE(evaluator.CanRegisterVar("Depth"));
    EXPECT_FALSE(evaluator.CanRegisterVar("PI"));
    EXPECT_FALSE(evaluator.CanRegisterVar("1x"));

    ZRFormula depth;
    EXPECT_TRUE(evaluator.RegisterFormula(&depth, false, "Depth", -1));
    EXPECT_FALSE(evaluator.CanRegisterVar("DEPTH"));
    // A refused name is kept all the same.
    ZRFormula bad;
    EXPECT_FALSE(evaluator.RegisterFormula(&bad, false, "1x", -1));
    EXPECT_EQ("1x", std::string(bad.GetName()));

    depth.SetName("Height");
    EXPECT_TRUE(evaluator.CanRegisterVar("Depth"));
    EXPECT_FALSE(evaluator.CanRegisterVar("Height"));
    EXPECT_TRUE(evaluator.RemoveFormula(&depth));
    EXPECT_TRUE(evaluator.CanRegisterVar("Height"));
    EXPECT_FALSE(evaluator.RemoveFormula(&depth));

    ZRFormula hidden;
    evaluator.RegisterFormula(&hidden, false, "#tmp", -1);
    EXPECT_TRUE(hidden.IsPrivateVariable());
    EXPECT_FALSE(depth.IsPrivateVariable());
    EXPECT_FALSE(ZRFormula().IsPrivateVariable());
}

TEST_F(ZRFormulaTest, EqualityComparesExpressionsAsTextsAndValuesWithinTheTolerance)
{
    ZRFormula a, b;
    a.SetExpression("A+1", ZRUnitNone);
    b.SetExpression("A + 1", ZRUnitNone);
    EXPECT_FALSE(a.IsEqual(b, 1e9));
    b.SetExpression("A+1", ZRUnitMM);
    EXPECT_TRUE(a.IsEqual(b, 0.0));
    a.SetValue(1.0);
    b.SetValue(1.0000001);
    EXPECT_TRUE(a.IsEqual(b, 1e-6));
    EXPECT_FALSE(a.IsEqual(b, 1e-8));
}

TEST_F(ZRFormulaTest, PropertyCollectionForms)
{
    ZRFormula written;
    written.SetExpression("A*2", ZRUnitMM);
    written.GetWValue() = 0.1 + 1e-17;
    written.SetExpression("A*2", ZRUnitMM);

    ZRPropertyColl compact;
    written.SaveToPropColl("Width", compact, true);
    EXPECT_FALSE(compact.HasProperty("Width"));
    ZRString fx;
    ASSERT_TRUE(compact.Get("WidthFX", fx));
    EXPECT_EQ("10", std::string(fx).substr(0, 2));
    ZRFormula read;
    read.ReadFromPropColl("Width", compact, 1);
    ExpectSame(written, read, "compact");

    ZRFormula noUnit;
    noUnit.SetValue(2.5);
    noUnit.SetExpression("B", ZRUnitNone);
    ZRPropertyColl plain;
    noUnit.SaveToPropColl("H", plain, false);
    ASSERT_TRUE(plain.Get("HFX", fx));
    EXPECT_EQ("0FB", std::string(fx));
    double value = 0.0;
    EXPECT_TRUE(plain.Get("H", value));
    EXPECT_EQ(2.5, value);
    ZRFormula back;
    back.ReadFromPropColl("H", plain, 1);
    ExpectSame(noUnit, back, "plain");

    ZRPropertyColl compactNone;
    noUnit.SaveToPropColl("H", compactNone, true);
    compactNone.Get("HFX", fx);
    EXPECT_EQ("1F", std::string(fx).substr(0, 2));

    // Without the text: unit 0, no expression, the value from the number.
    ZRPropertyColl onlyValue;
    onlyValue.Add("D", 4.0);
    ZRFormula d;
    d.SetExpression("X", ZRUnitCM);
    d.ReadFromPropColl("D", onlyValue, 1);
    EXPECT_EQ(ZRUnitMM, d.GetUnit());
    EXPECT_TRUE(d.GetExpression().IsEmpty());
    EXPECT_EQ(4.0, d.GetValue());

    // A stored value that is not a number keeps the present one.
    ZRPropertyColl nan;
    nan.Add("NFX", ZRString("107FF8000000000000"));
    ZRFormula n;
    n.SetValue(9.0);
    n.ReadFromPropColl("N", nan, 1);
    EXPECT_EQ(9.0, n.GetValue());
}

TEST_F(ZRFormulaTest, TheEarlierPropertyFormIsReadOnceAndDeleted)
{
    const struct
    {
        unsigned flags;
        _ZRUnit unit;
    } cases[] = {{0x0F, ZRUnitNone}, {0xFF, ZRUnitNone}, {0x102, ZRUnitInch}, {0x00, ZRUnitMM}};
    for (const auto& c : cases)
    {
        ZRPropertyColl old;
        old.Add("L", 12.5);
        old.Add("LExpr", ZRString("B+1"));
        old.Add("LFlags", c.flags);
        old.Add("Other", 1);
        ZRFormula f;
        f.ReadFromPropColl("L", old, 0);
        ZRFormula expected;
        expected.SetValue(12.5);
        expected.SetExpression("B+1", c.unit);
        ExpectSame(expected, f, "earlier form");
        EXPECT_EQ(1, old.Count());
    }
    ZRPropertyColl noFlags;
    noFlags.Add("L", 1.0);
    ZRFormula keepsUnit;
    keepsUnit.SetExpression("", ZRUnitInch);
    keepsUnit.ReadFromPropColl("L", noFlags, 0);
    EXPECT_EQ(ZRUnitInch, keepsUnit.GetUnit());
}

TEST_F(ZRFormulaTest, TextFormsFollowOneAnotherOnOnePosition)
{
    ZRFormula first, second;
    first.SetValue(1.25);
    first.SetExpression("A+B", ZRUnitCM);
    second.SetValue(-3.0);
    second.SetExpression("", ZRUnitNone);
    ZRString text("garbage");
    first.SaveToString(text, false);
    second.SaveToString(text, true);
    EXPECT_EQ("113FF4000000000000A+B@1FC008000000000000@", std::string(text));

    int position = 0;
    ZRFormula a, b, c;
    EXPECT_TRUE(a.ReadFromString(text, position));
    EXPECT_TRUE(b.ReadFromString(text, position));
    EXPECT_EQ(text.GetLength(), position);
    ExpectSame(first, a, "first");
    ExpectSame(second, b, "second");
    EXPECT_FALSE(c.ReadFromString(text, position));
    int negative = -1;
    EXPECT_FALSE(c.ReadFromString(text, negative));
    int start = 0;
    EXPECT_FALSE(c.ReadFromString("113FF4000000000000A+B", start));
    EXPECT_EQ(0, start);
}

TEST_F(ZRFormulaTest, SettingsForm)
{
    RegistryInfo registry;
    ZRFormula f;
    f.SetValue(2.75);
    f.SetExpression("W-1", ZRUnitNone);
    f.SaveToRegistry("Velmora\\Test", "Wall", registry);
    int flags = 0;
    EXPECT_TRUE(registry.GetValue("Velmora\\Test", "WallFlags", flags, 0, false));
    EXPECT_EQ(-1, flags);
    ZRFormula g;
    g.ReadFromRegistry("Velmora\\Test", "Wall", registry);
    ExpectSame(f, g, "settings");

    // Missing values are written back from the formula; no unit goes in as 255.
    ZRFormula defaults;
    defaults.SetValue(1.5);
    defaults.ReadFromRegistry("Velmora\\Test", "Fresh", registry);
    EXPECT_TRUE(registry.GetValue("Velmora\\Test", "FreshFlags", flags, 0, false));
    EXPECT_EQ(255, flags);
    EXPECT_EQ(ZRUnitNone, defaults.GetUnit());
    EXPECT_EQ(1.5, defaults.GetValue());
}

TEST_F(ZRFormulaTest, RandomFormulasSurviveEveryStoredForm)
{
    std::mt19937 random(26);
    std::uniform_int_distribution<int> thousandths(-10000000, 10000000);
    std::uniform_int_distribution<int> unitPick(-1, 2);
    std::uniform_int_distribution<int> length(0, 12);
    const char alphabet[] = "ABXYZ_#0123456789+-*/() .;";
    std::uniform_int_distribution<int> letter(0, sizeof alphabet - 2);
    for (int i = 0; i < 200; ++i)
    {
        ZRFormula f;
        f.SetValue(thousandths(random) / 1000.0);
        ZRString expression;
        for (int n = length(random); n > 0; --n)
            expression += alphabet[letter(random)];
        f.SetExpression(expression, static_cast<_ZRUnit>(unitPick(random)));

        for (bool compact : {false, true})
        {
            ZRPropertyColl properties;
            f.SaveToPropColl("P", properties, compact);
            ZRFormula g;
            g.ReadFromPropColl("P", properties, 1);
            ExpectSame(f, g, compact ? "compact" : "plain");
        }
        ZRString text;
        f.SaveToString(text, false);
        int position = 0;
        ZRFormula h;
        EXPECT_TRUE(h.ReadFromString(text, position));
        ExpectSame(f, h, "text");

        RegistryInfo registry;
        f.SaveToRegistry("Velmora\\Random", "F", registry);
        ZRFormula r;
        r.ReadFromRegistry("Velmora\\Random", "F", registry);
        ExpectSame(f, r, "settings");
    }
}

TEST_F(ZRFormulaTest, FormulasOutlivingTheirEvaluatorAreDetached)
{
    auto evaluator = std::make_unique<ZRFormulaEvaluator>();
    auto registered = std::make_unique<ZRFormula>();
    evaluator->RegisterFormula(registered.get(), false, "A", -1);
    registered->SetValue(2.0);
    ZRFormula copy(*registered);
    EXPECT_EQ(evaluator.get(), copy.GetEvaluator());

    // An evaluator copy keeps the names but not the formulas, which stay with the original.
    ZRFormulaEvaluator names(*evaluator);
    ZRFormula user;
    names.RegisterFormula(&user, false, "", -1);
    user.SetExpression("A + 1", ZRUnitNone);
    EXPECT_EQ(3.0, user.GetValue());
    registered.reset();
    ZRFormula other;
    names.RegisterFormula(&other, false, "B", -1);
    other = 4.0; // marks the copy's formulas stale; must not reach the destroyed one

    evaluator.reset();
    EXPECT_EQ(nullptr, copy.GetEvaluator());
    copy.SetValue(5.0);
    EXPECT_EQ(5.0, copy.GetValue());
    copy.SetName("C"); // without an evaluator nothing changes
    EXPECT_EQ("A", std::string(copy.GetName()));
}

TEST_F(ZRFormulaTest, MovingToAnotherEvaluatorLeavesTheFirst)
{
    ZRFormulaEvaluator first, second;
    {
        ZRFormula moving;
        first.RegisterFormula(&moving, false, "", -1);
        second.RegisterFormula(&moving, false, "M", -1);
    }
    ZRFormula a;
    // The first evaluator no longer lists the destroyed formula.
    first.RegisterFormula(&a, false, "A", -1);
    a = 1.0;
    EXPECT_EQ(1.0, a.GetValue());
}

TEST_F(ZRFormulaTest, ValueTexts)
{
    ZRFormula length;
    ZRFormulaEvaluator evaluator;
    evaluator.RegisterFormula(&length, true, "", -1);
    length.SetValue(12.34);
    ZRSetCurrUnit(ZRUnitMM);
    ZRSetCurrPrecision(1);
    EXPECT_EQ("123.4", std::string(length.GetValueString()));
    EXPECT_EQ("12.3", std::string(length.GetValueString(ZRUnitCM)));
    length.SetExpression("1+1", ZRUnitMM);
    EXPECT_EQ("1+1", std::string(length.GetValueString()));
}
