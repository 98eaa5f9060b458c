// Scope: the formula edit field's check of typed texts without a window - plain sums, lengths
// in the current unit, expressions over variables, the empty text and the undefined marker,
// failures with and without an evaluator, the unit notice; the variables it offers and its
// tooltip text.
#include "ZRFormulaInput.h"

#include "UimsTestFixture.h"
#include "ZRFormula.h"
#include "ZRFormulaEvaluator.h"
#include "ZRUnits.h"
#include "ZRUpdateExchangeRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class ZRFormulaInputTest : public zr::test::UimsFixture
{
protected:
    void SetUp() override
    {
        zr::test::UimsFixture::SetUp();
        ZRSetCurrUnit(ZRUnitCM);
        ZRSetCurrPrecision(2);
        width.SetValue(80.0);
        evaluator.RegisterFormula(&width, true, "WIDTH", -1);
        evaluator.RegisterFormula(&field, true, "", -1);
    }

    zr::FormulaInput::Check Verify(const char* text, const ZRString& last = "")
    {
        return zr::FormulaInput::Verify(&field, text, last,
                                        [this](const ZRString& notice)
                                        { notices.emplace_back(notice.GetString()); });
    }

    ZRFormulaEvaluator evaluator;
    ZRFormula width;
    ZRFormula field;
    std::vector<std::string> notices;
};
} // namespace

TEST_F(ZRFormulaInputTest, APlainSumBecomesItsValueInTheCurrentUnit)
{
    const zr::FormulaInput::Check check = Verify("100+20");
    EXPECT_TRUE(check.accepted);
    EXPECT_TRUE(check.valid);
    EXPECT_TRUE(check.newText);
    EXPECT_EQ(std::string(check.text), "120.00");
    EXPECT_TRUE(field.GetExpression().IsEmpty()) << "a plain value";
    EXPECT_DOUBLE_EQ(field.GetValue(), 120.0);

    // In millimetres the same sum is 120 mm: 12 cm held, shown as typed.
    ZRSetCurrUnit(ZRUnitMM);
    const zr::FormulaInput::Check mm = Verify("100+20");
    EXPECT_EQ(std::string(mm.text), "120.00");
    EXPECT_DOUBLE_EQ(field.GetValue(), 12.0);
}

TEST_F(ZRFormulaInputTest, AnExpressionOverVariablesStaysNormalisedAndHoldsItsValue)
{
    const zr::FormulaInput::Check check = Verify("  WIDTH/2");
    EXPECT_TRUE(check.accepted);
    // The interpreter's normal form of the text.
    EXPECT_EQ(std::string(check.text), "WIDTH / 2");
    EXPECT_EQ(std::string(field.GetExpression()), "WIDTH / 2");
    EXPECT_DOUBLE_EQ(field.GetValue(), 40.0);
    // It follows its variable.
    width.SetValue(100.0);
    EXPECT_DOUBLE_EQ(field.GetValue(), 50.0);
}

TEST_F(ZRFormulaInputTest, EmptyTextsAndTheMarkerAreAcceptedAsNotValidAndChangeNothing)
{
    field.SetExpression("WIDTH*3", ZRUnitCM);
    for (const ZRString& text : {ZRString(""), ZRString("   "), zr::UndefinedMarker()})
    {
        const zr::FormulaInput::Check check = Verify(text);
        EXPECT_TRUE(check.accepted) << text.GetString();
        EXPECT_FALSE(check.valid) << text.GetString();
        EXPECT_FALSE(check.newText);
        EXPECT_EQ(std::string(field.GetExpression()), "WIDTH*3");
    }
    ZRString lower = zr::UndefinedMarker();
    lower.MakeLower();
    EXPECT_FALSE(Verify(lower).valid) << "the marker in any case";
}

TEST_F(ZRFormulaInputTest, TheLastAcceptedTextIsAcceptedUntouched)
{
    field.SetExpression("WIDTH*3", ZRUnitCM);
    const zr::FormulaInput::Check check = Verify("WIDTH*3", "WIDTH*3");
    EXPECT_TRUE(check.accepted);
    EXPECT_TRUE(check.valid);
    EXPECT_FALSE(check.newText);
    EXPECT_TRUE(notices.empty());
}

TEST_F(ZRFormulaInputTest, AFailedEvaluationGivesTheErrorAndRestoresTheLastText)
{
    field.SetExpression("WIDTH+1", ZRUnitCM);
    const zr::FormulaInput::Check check = Verify("WIDTH+", "WIDTH+1");
    EXPECT_FALSE(check.accepted);
    EXPECT_NE(check.errorId, -1);
    EXPECT_FALSE(check.error.IsEmpty());
    EXPECT_NE(std::string(check.error).find("--> "), std::string::npos) << check.error.GetString();
    EXPECT_EQ(std::string(field.GetExpression()), "WIDTH+1");

    // An unknown name fails too.
    EXPECT_FALSE(Verify("HEIGHT*2", "WIDTH+1").accepted);
}

TEST_F(ZRFormulaInputTest, AFormulaWithoutEvaluatorTakesOnlyEmptyMarkerOrItsLastText)
{
    ZRFormula alone;
    alone.SetValue(4.0);
    const auto verify = [&](const char* text, const ZRString& last)
    { return zr::FormulaInput::Verify(&alone, text, last, nullptr); };
    EXPECT_TRUE(verify("", "4.00").accepted);
    EXPECT_TRUE(verify("4.00", "4.00").accepted);
    const zr::FormulaInput::Check other = verify("5", "4.00");
    EXPECT_FALSE(other.accepted);
    EXPECT_EQ(other.errorId, -1) << "no message";
    EXPECT_FALSE(zr::FormulaInput::Verify(nullptr, "5", "", nullptr).accepted);
}

TEST_F(ZRFormulaInputTest, AFormulaWrittenInAnotherUnitGivesTheNoticeOnce)
{
    field.SetExpression("1000", ZRUnitMM);
    const zr::FormulaInput::Check check = Verify("250", "1000");
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("mm"), std::string::npos) << notices[0];
    EXPECT_NE(notices[0].find("cm"), std::string::npos) << notices[0];
    EXPECT_EQ(std::string(check.text), "250.00");
    EXPECT_DOUBLE_EQ(field.GetValue(), 250.0) << "taken in centimetres";
    Verify("260", "250.00");
    EXPECT_EQ(notices.size(), 1u);
}

TEST_F(ZRFormulaInputTest, TheVariablesAreTheOtherNamedFormulasInOrder)
{
    ZRFormula height;
    evaluator.RegisterFormula(&height, true, "HEIGHT", -1);
    ZRFormula own;
    evaluator.RegisterFormula(&own, true, "DEPTH", -1);
    const std::vector<zr::FormulaInput::Variable> variables = zr::FormulaInput::Variables(own);
    ASSERT_EQ(variables.size(), 2u);
    EXPECT_EQ(std::string(variables[0].name), "WIDTH");
    EXPECT_EQ(std::string(variables[1].name), "HEIGHT");

    ZRFormula alone;
    EXPECT_TRUE(zr::FormulaInput::Variables(alone).empty());
}

TEST_F(ZRFormulaInputTest, TheTooltipShowsTheValueWithTheNameAndFitsItsBuffer)
{
    EXPECT_EQ(std::string(zr::FormulaInput::TooltipText(width)),
              std::string(ZRString(3217, "WIDTH", "80.00 cm")));
    field.SetExpression("WIDTH/4", ZRUnitCM);
    EXPECT_EQ(std::string(zr::FormulaInput::TooltipText(field)),
              std::string(ZRString(3219, "20.00 cm")));
    field.SetExpression("WIDTH/", ZRUnitCM);
    EXPECT_EQ(std::string(zr::FormulaInput::TooltipText(field)),
              std::string(ZRString(3219, "0.00 cm")))
        << "0 when it cannot be evaluated";

    ZRFormula longName;
    const std::string name(120, 'L');
    evaluator.RegisterFormula(&longName, false, name.c_str(), -1);
    const ZRString tip = zr::FormulaInput::TooltipText(longName);
    EXPECT_EQ(tip.GetLength(), 79);
    EXPECT_EQ(std::string(tip), std::string(ZRString(3217, name.c_str(), "0.00")).substr(0, 79));

    // A character of several bytes is not cut in two.
    ZRFormula umlauts;
    std::string wide;
    for (int i = 0; i < 60; ++i)
        wide += "\xC3\x84"; // Ä
    evaluator.RegisterFormula(&umlauts, false, wide.c_str(), -1);
    const ZRString cut = zr::FormulaInput::TooltipText(umlauts);
    EXPECT_LE(cut.GetLength(), 79);
    EXPECT_EQ(cut.GetLength() % 2, 0);
}
