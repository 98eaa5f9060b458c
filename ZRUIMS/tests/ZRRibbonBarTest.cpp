// Scope: the main frame's ribbon without windows: loading the description with and without the
// high-resolution pictures, unreadable descriptions, the print-preview category, the stored
// state, the render modes kept across the backstage view, the tool buttons' rules for the
// quick-access toolbar and the customisation list, the undo button's list request, the
// frame's category calls for the tools, and the tooltips and pack resources set at start-up.
#include "CBCGPRibbonCategory.h"
#include "CBCGPRibbonCommandsListBox.h"
#include "CBCGPRibbonCustomizationData.h"
#include "CBCGPTooltipManager.h"
#include "CMDIChildWnd.h"
#include "ProcTestFakes.h"
#include "RegistryInfo.h"
#include "RibbonTestResources.h"
#include "UimsTestFixture.h"
#include "WinModules.h"
#include "ZRBCGPResource.h"
#include "ZRLoadTimeState.h"
#include "ZRRibbonBar.h"
#include "ZRRibbonInfo.h"
#include "ZRRibbonUndoButton.h"
#include "ZRToolRibbonButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
const char kControlBars[] = "Velmora\\Settings\\ControlBars";

class ZRRibbonBarTest : public zr::test::UimsFixture
{
protected:
    // The test description read as the main program reads its own.
    std::unique_ptr<ZRRibbonInfo> Read(bool highResolution)
    {
        auto info = std::make_unique<ZRRibbonInfo>(highResolution);
        CBCGPRibbonInfoLoader loader(*info);
        EXPECT_TRUE(loader.Load(zr::test::kRibbonId));
        return info;
    }
};

TEST_F(ZRRibbonBarTest, HighResolutionSwapsTheButtonStripsAndKeepsTheMainButtonsSize)
{
    RegistryInfo registry;
    EXPECT_FALSE(registry.GetSize(kControlBars, "ScaleImages"));
    auto plain = Read(false);
    const CBCGPRibbonInfo::XCategory& start = plain->GetRibbonBar().m_arCategories.at(0);
    EXPECT_EQ(start.m_LargeImages.m_ID.m_Value, 1323u);
    EXPECT_EQ(start.m_SmallImages.m_ID.m_Value, 1324u);
    EXPECT_EQ(start.m_LargeImages.m_Size.cx, 0);
    EXPECT_FALSE(start.m_LargeImages.m_bDontScale);
    EXPECT_FALSE(registry.GetSize(kControlBars, "ScaleImages")) << "read only for high resolution";

    auto high = Read(true);
    int scale = -1;
    EXPECT_TRUE(registry.GetValue(kControlBars, "ScaleImages", scale, -1, false));
    EXPECT_EQ(scale, 0) << "created with its default";
    const CBCGPRibbonInfo::XRibbonBar& bar = high->GetRibbonBar();
    const CBCGPRibbonInfo::XCategory& swapped = bar.m_arCategories.at(0);
    EXPECT_EQ(swapped.m_LargeImages.m_ID.m_Value, 1496u);
    EXPECT_EQ(swapped.m_LargeImages.m_ID.m_Name, "IDB_BUTTONS_LARGE_HIGHDPI");
    EXPECT_EQ(swapped.m_LargeImages.m_Size.cx, 48);
    EXPECT_EQ(swapped.m_LargeImages.m_Size.cy, 48);
    EXPECT_EQ(swapped.m_SmallImages.m_ID.m_Value, 1497u);
    EXPECT_EQ(swapped.m_SmallImages.m_ID.m_Name, "IDB_BUTTONS_SMALL_HIGHDPI");
    EXPECT_EQ(swapped.m_SmallImages.m_Size.cx, 24);
    EXPECT_TRUE(swapped.m_SmallImages.m_bDontScale) << "ScaleImages is off";
    EXPECT_EQ(bar.m_MainButton.m_Image.m_ID.m_Value, 1496u);
    EXPECT_EQ(bar.m_MainButton.m_Image.m_Size.cx, 26) << "the main button keeps its size";
    EXPECT_EQ(bar.m_MainButton.m_ImageSmall.m_Size.cx, 16);
    EXPECT_EQ(bar.m_arCategories.at(1).m_LargeImages.m_ID.m_Value, 0u) << "no strip stays none";
    EXPECT_EQ(high->GetOptionWord(), 81u);

    registry.SetValue(kControlBars, "ScaleImages", 1);
    EXPECT_FALSE(Read(true)->GetRibbonBar().m_arCategories.at(0).m_SmallImages.m_bDontScale);
}

TEST_F(ZRRibbonBarTest, UnreadableDescriptionLeavesTheBarAsItWas)
{
    ZRRibbonBar bar;
    EXPECT_EQ(bar.GetOptionWord(), 81u);
    EXPECT_FALSE(bar.LoadFromVSRibbonEx(zr::test::kBrokenRibbonId, FALSE));
    EXPECT_FALSE(bar.LoadFromVSRibbonEx(9999u, FALSE)) << "no such resource";
    EXPECT_EQ(bar.GetCategoryCount(), 0);

    ASSERT_TRUE(bar.LoadFromVSRibbonEx(zr::test::kRibbonId, FALSE));
    EXPECT_EQ(bar.GetCategoryCount(), 3);
    EXPECT_FALSE(bar.LoadFromVSRibbonEx(zr::test::kBrokenRibbonId, TRUE));
    ASSERT_EQ(bar.GetCategoryCount(), 3);
    EXPECT_STREQ(bar.GetCategory(0)->GetName(), "Start");
}

TEST_F(ZRRibbonBarTest, PrintPreviewCategoryMovesOnlyWithinTheCategories)
{
    ZRRibbonBar bar;
    ASSERT_TRUE(bar.LoadFromVSRibbonEx(zr::test::kRibbonId, FALSE));
    CBCGPRibbonCategory* preview = bar.AddPrintPreviewCategory();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(bar.GetPrintPreviewCategory(), preview);
    const int count = bar.GetCategoryCount();
    bar.SetPrintPreviewCategoryIndex(count);
    EXPECT_EQ(bar.GetPrintPreviewCategory(), preview) << "an index at the count changes nothing";
    bar.SetPrintPreviewCategoryIndex(0);
    EXPECT_EQ(bar.GetPrintPreviewCategory(), bar.GetCategory(0));
    bar.SetPrintPreviewCategoryIndex(-2);
    EXPECT_EQ(bar.GetPrintPreviewCategory(), bar.GetCategory(0));
    bar.SetPrintPreviewCategoryIndex(-1);
    EXPECT_EQ(bar.GetPrintPreviewCategory(), preview);
}

TEST_F(ZRRibbonBarTest, SavingMarksTheSecondCategoryShownOnlyWhenThereAreSeveral)
{
    ZRRibbonBar single;
    single.AddCategory("Start", 0, 0);
    single.GetCustomizationData().ShowCategory(1, FALSE);
    EXPECT_TRUE(single.SaveState("Velmora\\BCGWorkSpace"));
    EXPECT_TRUE(single.GetCustomizationData().IsCategoryHidden(1)) << "one category: untouched";

    ZRRibbonBar bar;
    ASSERT_TRUE(bar.LoadFromVSRibbonEx(zr::test::kRibbonId, FALSE));
    bar.GetCustomizationData().ShowCategory(1, FALSE);
    bar.GetCustomizationData().ShowCategory(2, FALSE);
    EXPECT_TRUE(bar.SaveState("Velmora\\BCGWorkSpace"));
    EXPECT_FALSE(bar.GetCustomizationData().IsCategoryHidden(1));
    EXPECT_TRUE(bar.GetCustomizationData().IsCategoryHidden(2));
    ZRRibbonBar loaded;
    ASSERT_TRUE(loaded.LoadFromVSRibbonEx(zr::test::kRibbonId, FALSE));
    EXPECT_TRUE(loaded.LoadState("Velmora\\BCGWorkSpace"));
    EXPECT_FALSE(loaded.GetCustomizationData().IsCategoryHidden(1));
    EXPECT_TRUE(loaded.GetCustomizationData().IsCategoryHidden(2));
}

// A document with a display of two views.
class DisplayDocument : public zr::test::TestDocument
{
public:
    ZRDisplayInterface display;
    ZRDisplayInterface* DisplayInterface() override { return &display; }
};

class PlanView : public zr::test::TestView
{
public:
    PlanView() : TestView(ZRViewInfo::VIEW_PLAN) {}
};

TEST_F(ZRRibbonBarTest, BackstageKeepsTheRenderModesOfTheActiveDocumentsViews)
{
    ZRBaseApplication app;
    zr::test::TestFrame main;
    ASSERT_TRUE(main.CreateHandle());
    app.m_pMainWnd = &main;
    ZRRibbonBar& bar = main.GetRibbonBar();
    ASSERT_TRUE(bar.LoadFromVSRibbonEx(zr::test::kRibbonId, FALSE));
    ASSERT_TRUE(bar.IsBackstageMode());

    // No document: nothing is stored, nothing is restored or updated.
    bar.SetBackstageViewActve(TRUE);
    EXPECT_TRUE(bar.IsBackstageViewActive());
    bar.SetBackstageViewActve(FALSE);

    CMDIChildWnd child;
    ASSERT_TRUE(child.CreateHandle());
    main.AddChild(&child);
    main.MDIActivate(&child);
    DisplayDocument document;
    PlanView view;
    view.Make(&child, &document);
    child.SetActiveView(&view, FALSE);
    zr::test::TestViewInfo plan(nullptr, ZRViewInfo::VIEW_PLAN, ZRRect(0, 0, 10, 10),
                                ZRRect(0, 0, 10, 10));
    zr::test::TestViewInfo side(nullptr, ZRViewInfo::VIEW_PLAN, ZRRect(0, 0, 10, 10),
                                ZRRect(0, 0, 10, 10));
    document.display.GetViewInfoMap()[reinterpret_cast<CWnd*>(1)] = &plan;
    document.display.GetViewInfoMap()[reinterpret_cast<CWnd*>(2)] = &side;
    plan.m_eRenderMode = 2;
    side.m_eRenderMode = 3;

    bar.SetBackstageViewActve(TRUE);
    EXPECT_EQ(plan.GetStoredRenderMode(), 2);
    EXPECT_EQ(side.GetStoredRenderMode(), 3);
    plan.m_eRenderMode = 5;
    side.m_eRenderMode = 5;
    bar.SetBackstageViewActve(FALSE);
    EXPECT_EQ(plan.GetRenderMode(), 2);
    EXPECT_EQ(side.GetRenderMode(), 3);

    document.display.GetViewInfoMap().clear();
    child.SetActiveView(nullptr, FALSE);
    main.RemoveChild(&child);
    app.m_pMainWnd = nullptr;
    view.DestroyWindow();
    child.DestroyWindow();
    main.DestroyWindow();
}

TEST_F(ZRRibbonBarTest, StandardCommandsStayOffTheQuickAccessToolbar)
{
    const struct
    {
        UINT id;
        bool qat;
        bool listed;
    } cases[] = {
        {0, false, false},      {UINT(-1), false, false}, {57616, false, false},
        {57631, false, false},  {57632, true, true},      {61440, false, true},
        {61935, false, true},   {61936, true, true},      {57872, false, true},
        {57887, false, true},   {65279, true, true},      {65280, false, true},
        {40003, true, true},
    };
    for (const auto& c : cases)
    {
        ZRToolRibbonButton button(c.id, "Befehl");
        EXPECT_EQ(button.CanBeAddedToQAT() != FALSE, c.qat) << c.id;
        CBCGPRibbonCommandsListBox list;
        EXPECT_EQ(button.AddToListBox(&list, FALSE) >= 0, c.listed) << c.id;
    }
}

TEST_F(ZRRibbonBarTest, CustomisationListShowsDoubledAmpersandsOnceAndDropsSingleOnes)
{
    CBCGPRibbonCommandsListBox list;
    ZRToolRibbonButton label(40003, "&Drehen && &kippen");
    ZRToolRibbonButton tip(40004, "&Wand");
    tip.SetToolTipText("W&and && T&&&&ür");
    ZRToolRibbonButton twice(40003, "Noch einmal");
    EXPECT_EQ(label.AddToListBox(&list, FALSE), 0);
    EXPECT_EQ(tip.AddToListBox(&list, FALSE), 1);
    EXPECT_EQ(twice.AddToListBox(&list, FALSE), -1) << "listed already";
    EXPECT_EQ(list.GetText(0), "Drehen & kippen");
    EXPECT_EQ(list.GetText(1), "Wand & T&&ür");
    EXPECT_EQ(list.GetCommand(1), &tip);
}

TEST_F(ZRRibbonBarTest, UndoButtonAsksItsTargetToFillTheListBeforeItOpens)
{
    zr::test::TestFrame main;
    ASSERT_TRUE(main.CreateHandle());
    ASSERT_TRUE(main.GetRibbonBar().Create(&main));
    ASSERT_TRUE(main.GetRibbonBar().LoadFromVSRibbonEx(zr::test::kRibbonId, FALSE));
    ZRRibbonUndoButton undo(32790, "Rückgängig", 25, 25);
    EXPECT_EQ(undo.GetImageIndex(TRUE), 25);
    main.GetRibbonBar().ReplaceRibbonElementByID(32790, undo);
    auto* placed = dynamic_cast<ZRRibbonUndoButton*>(main.GetRibbonBar().FindByID(32790));
    ASSERT_NE(placed, nullptr);
    main.messages.clear();
    placed->OnShowPopupMenu();
    ASSERT_EQ(main.messages.size(), 1u);
    EXPECT_EQ(main.messages[0].message, BCGM_FILL_UNDO_LIST);
    EXPECT_EQ(main.messages[0].wParam, 0u);
    EXPECT_EQ(main.messages[0].lParam, reinterpret_cast<LPARAM>(placed));

    ZRRibbonUndoButton loose(32790, "Rückgängig");
    loose.OnShowPopupMenu();
    EXPECT_EQ(main.messages.size(), 1u) << "no target, no request";
    main.DestroyWindow();
}

TEST_F(ZRRibbonBarTest, FrameShowsAndActivatesTheToolsCategoriesOnItsRibbon)
{
    ZRBaseFrameWnd frame;
    ASSERT_TRUE(frame.CreateHandle());
    ASSERT_EQ(frame.OnCreate(nullptr), 0);
    ZRRibbonBar& bar = frame.GetRibbonBar();
    ASSERT_EQ(bar.GetCategoryCount(), 3);
    CBCGPRibbonCategory* snap = bar.GetCategory(2);
    EXPECT_EQ(snap->GetContextID(), 33312u);
    zr::RibbonCategoryHost& host = frame;
    CBCGPRibbonCategory* start = host.GetActiveCategory();
    EXPECT_EQ(start, bar.GetCategory(0));
    host.ShowContextCategories(33312, true);
    host.ActivateContextCategory(33312);
    EXPECT_EQ(host.GetActiveCategory(), snap);
    host.SetActiveCategory(start);
    host.ShowContextCategories(33312, false);
    host.RecalcRibbonLayout();
    EXPECT_EQ(host.GetActiveCategory(), start);
    EXPECT_FALSE(snap->IsVisible());
    host.ShowCategory(1, false);
    EXPECT_FALSE(bar.GetCategory(1)->IsVisible());
    frame.DestroyWindow();
}

TEST_F(ZRRibbonBarTest, StartUpSetsTheTooltipsOfEveryKindAndThePacksResources)
{
    ZRBaseApplication app;
    ASSERT_TRUE(app.InitInstance());
    ASSERT_NE(app.GetTooltipManager(), nullptr);
    for (const UINT kind : {BCGP_TOOLTIP_TYPE_DEFAULT, BCGP_TOOLTIP_TYPE_RIBBON, 0x8000u})
    {
        EXPECT_EQ(app.GetTooltipManager()->GetTooltipClass(kind), RUNTIME_CLASS(CBCGPToolTipCtrl));
        EXPECT_FALSE(app.GetTooltipManager()->GetTooltipParams(kind).m_bBalloonTooltip);
        EXPECT_TRUE(app.GetTooltipManager()->GetTooltipParams(kind).m_bDrawDescription);
    }
    const HINSTANCE before = AfxGetResourceHandle();
    {
        ZRBCGPResource pack;
        EXPECT_EQ(AfxGetResourceHandle(), ZRBCGPResource::GetPackResourceHandle());
        EXPECT_NE(ZRBCGPResource::GetPackResourceHandle(), nullptr);
    }
    EXPECT_EQ(AfxGetResourceHandle(), before);
}
} // namespace
