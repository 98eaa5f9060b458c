// The listing of the materials below an object and their replacement by a table of records,
// over a real model with a small object tree.
#include "TestRegistryStore.h"
#include "ZRGeoEntity.h"
#include "ZRGeoGroup.h"
#include "ZRMaterialBrowserEx.h"
#include "ZRModel.h"
#include "ZRObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

const ZRColor kRed(1.0f, 0.0f, 0.0f, 0.0f);
const ZRColor kBlue(0.0f, 0.0f, 1.0f, 0.0f);
const ZRColor kGreen(0.0f, 1.0f, 0.0f, 0.0f);
const ZRColor kGrey(0.5f, 0.5f, 0.5f, 0.0f);

class ZRMaterialBrowserExTest : public zr::test::RegistryStoreTest
{
protected:
    void SetUp() override
    {
        RegistryStoreTest::SetUp();
        model = std::make_unique<ZRModel>();
        model->Initialize(nullptr);
        // The generated parts of a tiling: three members of one family, ordinary materials in
        // two colours, a group whose child inherits its name and a part without any name.
        root = Group("Tiling", nullptr);
        stone1 = Part("Stone/001", kRed, root);
        oakRed = Part("Oak", kRed, root);
        stone2 = Part("Stone/002", kBlue, root);
        oakBlue = Part("Oak", kBlue, root);
        oakRed2 = Part("Oak", kRed, root);
        stone7 = Part("Stone/007", kGreen, root);
        pine = Group("Pine", root);
        pine->SetMaterialName("Pine", true);
        pine->SetColor(kGreen);
        pineChild = Part("", kBlue, pine);
        unnamed = Part("", kGrey, root);
    }
    void TearDown() override
    {
        model.reset();
        RegistryStoreTest::TearDown();
    }

    ZRObject* Group(const char* name, ZRObject* parent)
    {
        auto* object = new ZRObject(model.get(), parent, nullptr, name, true);
        *object->Geo() = new ZRGeoGroup(model->GeoLayer());
        return object;
    }
    ZRObject* Part(const char* material, const ZRColor& colour, ZRObject* parent)
    {
        auto* object = new ZRObject(model.get(), parent, nullptr, material, true);
        if (*material != '\0')
            object->SetMaterialName(material, true);
        object->SetColor(colour);
        return object;
    }

    static std::string Describe(const ZRMaterialExchangeArray& records)
    {
        std::string text;
        for (int i = 0; i < records.GetSize(); ++i)
        {
            const ZRMaterialExchangeInfo& r = records[i];
            text += std::string(r.m_strOldMaterial.GetString()) + ">" +
                    r.m_strNewMaterial.GetString() + ":" + Colour(r.m_cOldColor) +
                    Colour(r.m_cNewColor) + " ";
        }
        return text;
    }
    static std::string Colour(const ZRColor& c)
    {
        if (c == kRed)
            return "R";
        if (c == kBlue)
            return "B";
        if (c == kGreen)
            return "G";
        return c == kGrey ? "g" : "?";
    }
    static std::string State(ZRObject* object)
    {
        return std::string(object->GetMaterialName().GetString()) + ":" + Colour(object->Color());
    }

    std::unique_ptr<ZRModel> model;
    ZRObject* root = nullptr;
    ZRObject* stone1 = nullptr;
    ZRObject* oakRed = nullptr;
    ZRObject* stone2 = nullptr;
    ZRObject* oakBlue = nullptr;
    ZRObject* oakRed2 = nullptr;
    ZRObject* stone7 = nullptr;
    ZRObject* pine = nullptr;
    ZRObject* pineChild = nullptr;
    ZRObject* unnamed = nullptr;
};

TEST_F(ZRMaterialBrowserExTest, CollectsOneRecordPerFamilyAndPerNameAndColour)
{
    ZRMaterialExchangeArray records;
    records.Add(ZRMaterialExchangeInfo("Old", kRed, "Old", kRed));
    EXPECT_TRUE(ZRMaterialBrowserEx::CollectObjectMaterial(root, records));
    // The family takes the first member's colour; the third red Oak adds nothing; the child
    // without a name of its own counts as Pine; the part without any name is left out.
    EXPECT_EQ(Describe(records), "Stone*>Stone*:RR Oak>Oak:RR Oak>Oak:BB Pine>Pine:GG "
                                 "Pine>Pine:BB ");
}

TEST_F(ZRMaterialBrowserExTest, LeafOrNullCollectsNothing)
{
    for (ZRObject* object : {stone1, static_cast<ZRObject*>(nullptr)})
    {
        ZRMaterialExchangeArray records;
        records.Add(ZRMaterialExchangeInfo("Old", kRed, "Old", kRed));
        EXPECT_FALSE(ZRMaterialBrowserEx::CollectObjectMaterial(object, records));
        EXPECT_EQ(records.GetSize(), 0);
    }
}

TEST_F(ZRMaterialBrowserExTest, ExchangesEveryFamilyMemberAndKeepsTheRest)
{
    ZRMaterialExchangeArray records;
    ASSERT_TRUE(ZRMaterialBrowserEx::CollectObjectMaterial(root, records));
    // Only the family's record: the unchanged Oak records would give every Oak the colour of
    // the last of them (colour is no part of the match).
    records.SetSize(1);
    records[0].m_strNewMaterial = "Slate";
    records[0].m_cNewColor = kGrey;
    EXPECT_TRUE(ZRMaterialBrowserEx::ExchangeMaterial(root, records));
    for (ZRObject* member : {stone1, stone2, stone7})
    {
        EXPECT_EQ(State(member), "Slate:g");
        EXPECT_TRUE(member->Geo()->IsUseMaterial());
    }
    EXPECT_EQ(State(oakRed), "Oak:R");
    EXPECT_EQ(State(oakBlue), "Oak:B");
    EXPECT_EQ(State(pineChild), "Pine:B");
    EXPECT_EQ(State(unnamed), ":g");
}

TEST_F(ZRMaterialBrowserExTest, ColourIsNoPartOfTheMatchAndTheLastRecordWins)
{
    ZRMaterialExchangeArray records;
    records.Add(ZRMaterialExchangeInfo("Oak", kRed, "Walnut", kGreen));
    records.Add(ZRMaterialExchangeInfo("Oak", kRed, "Cherry", kGrey));
    EXPECT_TRUE(ZRMaterialBrowserEx::ExchangeMaterial(root, records));
    for (ZRObject* oak : {oakRed, oakBlue, oakRed2})
        EXPECT_EQ(State(oak), "Cherry:g");
    EXPECT_EQ(records.GetSize(), 2);
    EXPECT_EQ(records[0].m_strNewMaterial, ZRString("Walnut"));
}

TEST_F(ZRMaterialBrowserExTest, LeafChangesItselfGroupOnlyItsDescendants)
{
    ZRMaterialExchangeArray records;
    records.Add(ZRMaterialExchangeInfo("Stone/002", kBlue, "Granite", kRed));
    records.Add(ZRMaterialExchangeInfo("Pine", kGreen, "Larch", kRed));
    EXPECT_TRUE(ZRMaterialBrowserEx::ExchangeMaterial(stone1, records));
    EXPECT_EQ(State(stone1), "Granite:R");
    EXPECT_EQ(State(stone2), "Stone/002:B");

    EXPECT_TRUE(ZRMaterialBrowserEx::ExchangeMaterial(pine, records));
    EXPECT_EQ(State(pine), "Pine:G");
    // The child gets a name of its own.
    EXPECT_EQ(State(pineChild), "Larch:R");
    EXPECT_EQ(pineChild->Geo()->MaterialName(), ZRString("Larch"));
}

TEST_F(ZRMaterialBrowserExTest, NoMatchChangesNothing)
{
    ZRMaterialExchangeArray none;
    ZRMaterialExchangeArray other;
    other.Add(ZRMaterialExchangeInfo("Marble", kRed, "Slate", kGrey));
    for (const ZRMaterialExchangeArray* records : {&none, &other})
    {
        EXPECT_FALSE(ZRMaterialBrowserEx::ExchangeMaterial(root, *records));
        EXPECT_FALSE(ZRMaterialBrowserEx::ExchangeMaterial(nullptr, *records));
    }
    EXPECT_FALSE(ZRMaterialBrowserEx::ExchangeMaterial(unnamed, other));
    EXPECT_EQ(State(stone1), "Stone/001:R");
    EXPECT_EQ(State(oakBlue), "Oak:B");
}

} // namespace
