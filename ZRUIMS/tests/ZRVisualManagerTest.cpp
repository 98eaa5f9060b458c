// Scope: the program's visual manager without windows: loading the style data file (folder
// forms, once only, only as the current manager, failure), the style's colours, the fixed text
// colours, the fonts made from the pack's, the room rule of the logo, and the report grid's
// colours while the manager is in use.
#include "CBCGPGlobalData.h"
#include "CBCGPRibbonButton.h"
#include "CBCGPRibbonCategory.h"
#include "CBCGPRibbonPanel.h"
#include "CBCGPStyleLibrary.h"
#include "Gui/ZRVisualManager.h"
#include "TempFolder.h"
#include "UimsTestFixture.h"
#include "VisualColorSource.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace
{
class ZRVisualManagerTest : public zr::test::UimsFixture
{
protected:
    void TearDown() override
    {
        CBCGPVisualManager::DestroyInstance();
        CBCGPVisualManager2010::CleanStyle();
        CBCGPVisualManager2010::SetStyle(CBCGPVisualManager2010::VS2010_Blue);
        globalData.UpdateSysColors();
        UimsFixture::TearDown();
    }
    void WriteStyle(const std::string& background)
    {
        std::ofstream(folder.Path() + "/" + ZRVisualManager::StyleFileName())
            << "<BCGP_STYLE_LIBRARY><STYLE_XML name=\"IDX_OFFICE2010_STYLE_BLACK\"><STYLE>"
               "<COLOR name=\"DlgBackground\" value=\"" << background << "\"/>"
               "<COLOR name=\"BarGradientDark\" value=\"10, 20, 30\"/>"
               "</STYLE></STYLE_XML></BCGP_STYLE_LIBRARY>";
    }
    zr::test::TempFolder folder;
};

TEST_F(ZRVisualManagerTest, StyleFileLoadsOnceFromTheFolderInEitherForm)
{
    WriteStyle("#203040");
    CBCGPVisualManager2010::SetStyle(CBCGPVisualManager2010::VS2010_Silver);
    EXPECT_TRUE(ZRVisualManager::SetTavrimoCADStyle(folder.Path().c_str()));
    EXPECT_EQ(CBCGPVisualManager2010::GetStyle(), CBCGPVisualManager2010::VS2010_Black);
    EXPECT_EQ(CBCGPVisualManager2010::GetResourceHandle(), nullptr)
        << "not the current manager: the style number only";

    CBCGPVisualManager::SetDefaultManager(RUNTIME_CLASS(ZRVisualManager));
    ASSERT_NE(ZRVisualMgr(), nullptr);
    const std::string expected = folder.Path() + "/" + ZRVisualManager::StyleFileName();
    for (const std::string& given : {folder.Path(), folder.Path() + "/"})
    {
        CBCGPVisualManager2010::CleanStyle();
        EXPECT_TRUE(ZRVisualManager::SetTavrimoCADStyle(given.c_str())) << given;
        ASSERT_NE(CBCGPVisualManager2010::GetResourceHandle(), nullptr) << given;
        EXPECT_EQ(CBCGPVisualManager2010::GetResourceHandle()->GetPath(), expected);
    }
    const CBCGPStyleLibrary* loaded = CBCGPVisualManager2010::GetResourceHandle();
    WriteStyle("#FFFFFF");
    EXPECT_TRUE(ZRVisualManager::SetTavrimoCADStyle(folder.Path().c_str()));
    EXPECT_EQ(CBCGPVisualManager2010::GetResourceHandle(), loaded) << "a second call loads nothing";

    ZRVisualMgr()->OnUpdateSystemColors();
    EXPECT_EQ(ZRVisualMgr()->GetDlgBackColor(), RGB(0x20, 0x30, 0x40)) << "the style's colour";
    EXPECT_EQ(ZRVisualMgr()->GetBarGradientDark(), RGB(10, 20, 30));
}

TEST_F(ZRVisualManagerTest, MissingStyleFileKeepsTheStyleNumber)
{
    CBCGPVisualManager::SetDefaultManager(RUNTIME_CLASS(ZRVisualManager));
    CBCGPVisualManager2010::CleanStyle();
    CBCGPVisualManager2010::SetStyle(CBCGPVisualManager2010::VS2010_Silver);
    EXPECT_FALSE(ZRVisualManager::SetTavrimoCADStyle((folder.Path() + "/none").c_str()));
    EXPECT_EQ(CBCGPVisualManager2010::GetStyle(), CBCGPVisualManager2010::VS2010_Silver);
    EXPECT_EQ(CBCGPVisualManager2010::GetResourceHandle(), nullptr);
}

TEST_F(ZRVisualManagerTest, FixedTextColours)
{
    CBCGPVisualManager::SetDefaultManager(RUNTIME_CLASS(ZRVisualManager));
    ZRVisualManager& manager = *ZRVisualMgr();
    EXPECT_EQ(manager.GetDlgTextColor(), RGB(215, 210, 220));
    EXPECT_EQ(manager.GetMenuItemTextColor(nullptr, TRUE, FALSE), RGB(0, 0, 0));
    EXPECT_EQ(manager.GetMenuItemTextColor(nullptr, TRUE, TRUE), RGB(100, 100, 100));
    COLORREF text = RGB(1, 2, 3);
    manager.OnDrawPushButton(nullptr, CRect(0, 0, 10, 10), nullptr, text);
    EXPECT_EQ(text, RGB(0, 0, 0));
    CBCGPRibbonButton button(40003, "Drehen");
    EXPECT_EQ(manager.OnFillRibbonButton(nullptr, &button), RGB(255, 255, 255));
    button.SetEnabledState(FALSE);
    EXPECT_EQ(manager.OnFillRibbonButton(nullptr, &button), RGB(200, 200, 200));
    EXPECT_EQ(manager.GetRibbonColors().panelText, RGB(215, 210, 220));
}

TEST_F(ZRVisualManagerTest, FontsAreCopiesMadeOnceTheSourceExists)
{
    CBCGPVisualManager::SetDefaultManager(RUNTIME_CLASS(ZRVisualManager));
    ZRVisualManager& manager = *ZRVisualMgr();
    globalData.CleanUp();
    EXPECT_FALSE(manager.GetBigCaptionFont().IsCreated()) << "no source yet";
    LOGFONTA caption{};
    caption.lfHeight = -15;
    caption.lfWeight = 700;
    globalData.fontCaption.CreateFontIndirect(&caption);
    globalData.fontBold.CreateFontIndirect(&caption);
    LOGFONTA made{};
    ASSERT_TRUE(manager.GetBigCaptionFont().GetLogFont(&made));
    EXPECT_EQ(made.lfHeight, -25);
    ASSERT_TRUE(manager.GetCaptionFont().GetLogFont(&made));
    EXPECT_EQ(made.lfHeight, -15);
    EXPECT_EQ(made.lfWeight, 700);
    ASSERT_TRUE(manager.GetBoldFont().GetLogFont(&made));
    EXPECT_EQ(made.lfHeight, -15);
    globalData.CleanUp();
}

TEST_F(ZRVisualManagerTest, LogoNeedsMoreThanTenPixelsPastTheLastElement)
{
    CBCGPRibbonCategory category(nullptr, "Start", 0, 0);
    CBCGPRibbonPanel* panel = category.AddPanel("Ansicht");
    auto* button = new CBCGPRibbonButton(40003, "Drehen");
    panel->Add(button);
    const CRect page(0, 0, 600, 90);
    // 600 - 174 = 426 must exceed the last right edge plus 10.
    for (const auto& [right, shown] : {std::pair{415, true}, std::pair{416, false}})
    {
        button->SetRect(CRect(10, 5, right, 40));
        const CRect logo = ZRVisualManager::LogoRect(&category, page);
        EXPECT_EQ(!logo.IsRectEmpty(), shown) << right;
        if (shown)
        {
            EXPECT_EQ(logo, CRect(426, 15, 600, 46));
        }
    }
    button->SetVisible(FALSE);
    EXPECT_TRUE(ZRVisualManager::LogoRect(&category, page).IsRectEmpty())
        << "nothing visible: the page's own right edge counts";
}

TEST_F(ZRVisualManagerTest, ReportGridTakesTheManagersColoursWhileItIsInUse)
{
    const zr::VisualColorSource* before = &zr::VisualColorSource::Current();
    CBCGPVisualManager::SetDefaultManager(RUNTIME_CLASS(ZRVisualManager));
    EXPECT_NE(&zr::VisualColorSource::Current(), before);
    EXPECT_EQ(zr::VisualColorSource::Current().GetHeaderFace(), ZRVisualMgr()->GetBarGradientLight());
    CBCGPVisualManager::DestroyInstance();
    EXPECT_EQ(&zr::VisualColorSource::Current(), before);
}
} // namespace
