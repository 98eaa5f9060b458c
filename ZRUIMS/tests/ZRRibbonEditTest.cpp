// Scope: the ribbon's numeric field without a window: values written in the display unit with
// the length precision, formulas read back in centimetres, clamping, the empty field, the error
// message shown once, the copy of its settings, the C locale of its texts, and a cross-check
// of the texts against Python's "%.*f" over a table of values, precisions and units.
#include "CrossCheck.h"
#include "RegistryInfo.h"
#include "UimsTestFixture.h"
#include "ZRRibbonEdit.h"
#include "ZRUnits.h"

#include <gtest/gtest.h>

#include <clocale>
#include <sstream>
#include <string>
#include <vector>

namespace
{
const char kUnits[] = "Velmora\\Settings\\Units";

class ZRRibbonEditTest : public zr::test::UimsFixture
{
protected:
    void SetUp() override
    {
        UimsFixture::SetUp();
        ZRSetCurrPrecision(2);
        ZRSetCurrUnit(ZRUnitCM);
    }
    ZRRibbonEdit edit{40010, 80, "Abstand"};
};

TEST_F(ZRRibbonEditTest, LengthsTravelInCentimetresAndShowInTheDisplayUnit)
{
    ZRSetCurrUnit(ZRUnitMM);
    EXPECT_TRUE(edit.IsSupportUnit()) << "lengths by default";
    EXPECT_TRUE(edit.SetValue(125.0));
    EXPECT_EQ(edit.GetEditText(), "1250.00");
    edit.SetEditText("  2*0.5");
    double value = 0.0;
    EXPECT_TRUE(edit.GetValue(value));
    EXPECT_DOUBLE_EQ(value, 0.1) << "1 mm";
    EXPECT_EQ(edit.GetEditText(), "1.00") << "rewritten formatted";
    EXPECT_TRUE(edit.SetValue(7));
    EXPECT_EQ(edit.GetEditText(), "70");
    int whole = 0;
    edit.SetEditText("19");
    EXPECT_TRUE(edit.GetValue(whole));
    EXPECT_EQ(whole, 1) << "1.9 cm toward zero";
}

TEST_F(ZRRibbonEditTest, PlainNumbersKeepTheirValueAndTruncateTowardZero)
{
    edit.SupportUnit(FALSE);
    ZRSetCurrUnit(ZRUnitMM);
    EXPECT_TRUE(edit.SetValue(45.0));
    EXPECT_EQ(edit.GetEditText(), "45.00");
    const struct
    {
        const char* text;
        int expected;
    } cases[] = {{"7.9", 7}, {"-7.9", -7}, {"1e40", 2147483647}, {"-1e40", -2147483647 - 1}};
    for (const auto& c : cases)
    {
        edit.SetEditText(c.text);
        int value = 0;
        EXPECT_TRUE(edit.GetValue(value)) << c.text;
        EXPECT_EQ(value, c.expected) << c.text;
    }
    edit.SetCustomPrecision(TRUE, 4);
    EXPECT_TRUE(edit.SetValue(2.5));
    EXPECT_EQ(edit.GetEditText(), "2.5000");
}

TEST_F(ZRRibbonEditTest, HugeValuesAreClampedAndWrittenInFull)
{
    edit.SupportUnit(FALSE);
    edit.SetValue(1e60);
    EXPECT_EQ(edit.GetEditText(), "100000000000000007629769841091887003294964970946560.00");
    edit.SetValue(-1e60);
    EXPECT_EQ(edit.GetEditText(), "-100000000000000007629769841091887003294964970946560.00");
}

TEST_F(ZRRibbonEditTest, MissingPrecisionIsCreatedWithTwo)
{
    RegistryInfo registry;
    registry.DeleteValue(kUnits, "Precision");
    edit.SupportUnit(FALSE);
    edit.SetCustomPrecision(TRUE, 1);
    edit.SetEditText("3");
    double value = 0.0;
    EXPECT_TRUE(edit.GetValue(value));
    EXPECT_EQ(edit.GetEditText(), "3.0") << "custom digits";
    int precision = -1;
    EXPECT_TRUE(registry.GetValue(kUnits, "Precision", precision, -1, false))
        << "read and written back even with custom digits";
    EXPECT_EQ(precision, 2);
}

TEST_F(ZRRibbonEditTest, EmptyFieldFailsSilentlyWhateverTheRule)
{
    double value = 5.0;
    edit.SetEditText("   ");
    EXPECT_FALSE(edit.GetValue(value));
    edit.DisallowEmpty(TRUE);
    EXPECT_FALSE(edit.GetValue(value));
    EXPECT_EQ(value, 5.0) << "the caller keeps its value";
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(edit.ClearValue());
    EXPECT_EQ(edit.GetEditText(), "");
}

TEST_F(ZRRibbonEditTest, FailedFormulaIsReportedOnceAndTheLastGoodTextComesBack)
{
    edit.SupportUnit(FALSE);
    edit.SetValue(12.0);
    edit.SetEditText("2*(");
    double value = 1.0;
    EXPECT_FALSE(edit.GetValue(value));
    EXPECT_EQ(value, 1.0);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text.rfind("Die Eingabe konnte nicht berechnet werden:\n", 0), 0u)
        << Boxes()[0].text;
    EXPECT_GT(Boxes()[0].text.size(), 44u) << "the interpreter's message follows";
    EXPECT_EQ(edit.GetEditText(), "12.00");
    EXPECT_EQ(edit.GetErrorId(), -2);
    // The field is asked again without a new failure: nothing more is shown.
    ZRRibbonEdit copy;
    copy.CopyFrom(edit);
    EXPECT_EQ(copy.GetErrorId(), -2);
    EXPECT_FALSE(copy.IsSupportUnit());
    EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(ZRRibbonEditTest, CopyFromAPlainEditKeepsTheFieldsOwnSettings)
{
    edit.SupportUnit(FALSE);
    edit.SetCustomPrecision(TRUE, 3);
    edit.SetDataType(5);
    CBCGPRibbonEdit plain(40011, 120, "Winkel");
    plain.SetEditText("30");
    edit.CopyFrom(plain);
    EXPECT_EQ(edit.GetID(), 40011u);
    EXPECT_EQ(edit.GetWidth(), 120);
    EXPECT_EQ(edit.GetEditText(), "30");
    EXPECT_FALSE(edit.IsSupportUnit());
    EXPECT_TRUE(edit.IsCustomPrecision());
    EXPECT_EQ(edit.GetCustomPrecision(), 3);
    EXPECT_EQ(edit.GetDataType(), 5u);

    ZRRibbonEdit other;
    other.CopyFrom(edit);
    EXPECT_EQ(other.GetDataType(), 5u);
    EXPECT_EQ(other.GetCustomPrecision(), 3);
    EXPECT_FALSE(other.IsMaxPrecision());
}

TEST_F(ZRRibbonEditTest, TextsUseThePointUnderAGermanLocale)
{
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "no German locale";
    edit.SupportUnit(FALSE);
    edit.SetValue(1.25);
    const std::string shown = edit.GetEditText();
    edit.SetEditText("1.5+1");
    double value = 0.0;
    const bool read = edit.GetValue(value) != FALSE;
    const std::string rewritten = edit.GetEditText();
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(shown, "1.25");
    EXPECT_TRUE(read);
    EXPECT_DOUBLE_EQ(value, 2.5);
    EXPECT_EQ(rewritten, "2.50");
}

TEST_F(ZRRibbonEditTest, TextsAgreeWithPythonsFormatting)
{
    const double values[] = {0.0, 1.0, -1.0, 0.005, 0.015, 2.675, 125.0, -33.333, 1e-7,
                             123456.789, 9.995, 1e15, -0.5};
    const int precisions[] = {0, 1, 2, 3, 6};
    const _ZRUnit units[] = {ZRUnitCM, ZRUnitMM, ZRUnitInch};
    std::vector<std::string> args{zr::test::Python(), "-c",
                                  "import sys\n"
                                  "f={0:10.0,1:1.0,2:1.0/2.54}\n"
                                  "a=sys.argv[1:]\n"
                                  "for i in range(0,len(a),3):\n"
                                  "  print('%.*f' % (int(a[i+1]), float.fromhex(a[i])*f[int(a[i+2])]))\n"};
    std::vector<std::string> ours;
    for (const _ZRUnit unit : units)
    {
        ZRSetCurrUnit(unit);
        for (const int precision : precisions)
        {
            ZRSetCurrPrecision(precision);
            for (const double value : values)
            {
                edit.SetValue(value);
                ours.push_back(edit.GetEditText());
                char hex[64];
                std::snprintf(hex, sizeof hex, "%a", value);
                args.insert(args.end(),
                            {hex, std::to_string(precision), std::to_string(int(unit))});
            }
        }
    }
    int status = -1;
    const std::string output = zr::test::RunProgram(args, status);
    ASSERT_EQ(status, 0) << output;
    std::istringstream lines(output);
    std::string line;
    size_t i = 0;
    for (; std::getline(lines, line) && i < ours.size(); ++i)
        EXPECT_EQ(ours[i], line) << "case " << i;
    EXPECT_EQ(i, ours.size());
}
} // namespace
