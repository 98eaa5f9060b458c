// Scope: variables - copies, clones into another evaluator, comparison, and the numbered
// property forms, the earlier one included.
#include "ZRVariable.h"

#include "UimsTestFixture.h"
#include "ZRFormulaEvaluator.h"
#include "ZRPropertyColl.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using ZRVariableTest = zr::test::UimsFixture;
} // namespace

TEST_F(ZRVariableTest, NumberedPropertyFormRoundTrip)
{
    ZRFormulaEvaluator evaluator;
    ZRVariable v;
    evaluator.RegisterFormula(&v, true, "Height", -1);
    v.SetValue(250.0);
    v.SetExpression("2.5", ZRUnitCM);
    v.SetDescription("Raumhöhe");
    ZRPropertyColl properties;
    v.SaveToPropColl(3, properties);
    EXPECT_EQ(5, properties.Count());
    for (const char* key : {"V3", "V3FX", "V3N", "V3D", "V3U"})
        EXPECT_TRUE(properties.HasProperty(key)) << key;
    ZRString fx;
    properties.Get("V3FX", fx);
    EXPECT_EQ("012.5", std::string(fx));

    ZRVariable read;
    read.ReadFromPropColl(3, properties, 1);
    EXPECT_EQ("Height", std::string(read.GetName()));
    EXPECT_EQ("Raumhöhe", std::string(read.GetDescription()));
    EXPECT_TRUE(read.HasUnit());
    EXPECT_EQ("2.5", std::string(read.GetExpression()));
    EXPECT_EQ(ZRUnitCM, read.GetUnit());
    // Reading does not register.
    EXPECT_EQ(nullptr, read.GetEvaluator());
    EXPECT_FALSE(read.IsVariable());
}

TEST_F(ZRVariableTest, TheEarlierFormLosesItsKeysWhenRead)
{
    ZRPropertyColl old;
    old.Add("Variable2", 7.0);
    old.Add("Variable2Expr", ZRString("A+1"));
    old.Add("Variable2Flags", 1u);
    old.Add("Variable2Name", ZRString("Depth"));
    old.Add("Variable2Description", ZRString("Tiefe"));
    old.Add("Variable2HasUnit", true);
    ZRVariable v;
    v.ReadFromPropColl(2, old, 0);
    EXPECT_EQ(0, old.Count());
    EXPECT_EQ("Depth", std::string(v.GetName()));
    EXPECT_EQ("Tiefe", std::string(v.GetDescription()));
    EXPECT_TRUE(v.HasUnit());
    EXPECT_EQ("A+1", std::string(v.GetExpression()));
    EXPECT_EQ(ZRUnitCM, v.GetUnit());
}

TEST_F(ZRVariableTest, CopiesClonesAndComparison)
{
    ZRFormulaEvaluator source;
    ZRVariable v;
    source.RegisterFormula(&v, false, "W", -1);
    v.SetValue(2.0);
    v.SetDescription("width");
    v.SetMarked(true);
    v.SetDefined(false);

    ZRVariable copy(v);
    EXPECT_EQ(&source, copy.GetEvaluator());
    EXPECT_TRUE(copy.IsMarked());
    EXPECT_FALSE(copy.IsDefined());
    EXPECT_TRUE(copy.Compare(v));

    ZRFormulaEvaluator target;
    std::unique_ptr<ZRVariable> clone(v.Clone(&target));
    EXPECT_EQ(&target, clone->GetEvaluator());
    EXPECT_TRUE(clone->IsVariable());
    EXPECT_EQ("width", std::string(clone->GetDescription()));
    EXPECT_TRUE(clone->IsMarked());
    EXPECT_FALSE(target.CanRegisterVar("W"));
    // The clone is a variable of the target: a formula there reads it.
    ZRFormula user;
    target.RegisterFormula(&user, false, "", -1);
    user.SetExpression("W * 3", ZRUnitNone);
    EXPECT_EQ(6.0, user.GetValue());

    // Values 1e-12 apart compare equal; another description does not.
    ZRVariable near;
    near = v;
    EXPECT_EQ(nullptr, near.GetEvaluator());
    near.GetWValue() = 2.0 + 1e-12;
    EXPECT_TRUE(near.Compare(v));
    near.SetDescription("Width");
    EXPECT_FALSE(near.Compare(v));

    // Assigning a formula copies only the formula part.
    ZRVariable target2;
    target2.SetDescription("kept");
    target2 = static_cast<const ZRFormula&>(v);
    EXPECT_EQ("kept", std::string(target2.GetDescription()));
    EXPECT_FALSE(target2.IsMarked());
    EXPECT_EQ("W", std::string(target2.GetName()));
}

TEST_F(ZRVariableTest, PrivateNames)
{
    ZRFormulaEvaluator evaluator;
    const struct
    {
        const char* name;
        bool isPrivate;
    } cases[] = {{"#tmp", true}, {"tmp", false}, {"", false}};
    for (const auto& c : cases)
    {
        ZRVariable v;
        evaluator.RegisterFormula(&v, false, c.name, -1);
        EXPECT_EQ(c.isPrivate, v.IsPrivateVariable()) << c.name;
    }
}
