// Scope: the application hooks without a display: status-bar texts, the indexer messages and
// their behaviour without a main window or with one that is no frame.
#include "TestMainFrame.h"
#include "ZRResourceTable.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

using kerneltest::MainFrameTest;

namespace
{
std::string Information(kerneltest::TestMainFrame& frame)
{
    return frame.statusBar.GetInformation();
}
} // namespace

TEST_F(MainFrameTest, StatusTextIsComposedFromTextNumberAndReal)
{
    EXPECT_EQ(ZRDisplayStatusbarMessage("%s: %d", "Wall", 3), 0);
    EXPECT_EQ(Information(frame), "Wall: 3");

    const std::string previous = std::setlocale(LC_ALL, nullptr);
    const bool german = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    EXPECT_EQ(ZRDisplayStatusbarMessage("%f", 2.5), 0);
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(Information(frame), "2.500000") << (german ? "under de_DE" : "under C");

    ZRClearStatusbarMessage();
    EXPECT_EQ(Information(frame), "");
}

TEST_F(MainFrameTest, StatusTextOfAStringResource)
{
    static const zr::StringResource strings[] = {{7771, "Geladen"}};
    const zr::StringTableRegistration registration("AppHooksTest", strings, 1, true);
    ZRDisplayStatusbarMessage(7771u);
    EXPECT_EQ(Information(frame), "Geladen");
}

TEST_F(MainFrameTest, UnsupportedConversionsShowNothing)
{
    ZRDisplayStatusbarMessage("before");
    for (const char* format : {"100%%", "%5d", "%x", "end %"})
    {
        EXPECT_EQ(ZRDisplayStatusbarMessage(format, 7), 1) << format;
        EXPECT_EQ(Information(frame), "before") << format;
    }
}

TEST_F(MainFrameTest, LongStatusTextIsCutAt255Characters)
{
    const std::string longText(300, 'x');
    EXPECT_EQ(ZRDisplayStatusbarMessage("%s%s%d", longText.c_str(), longText.c_str(), 12345), 0);
    EXPECT_EQ(Information(frame), std::string(255, 'x'));
    EXPECT_EQ(ZRDisplayStatusbarMessage("%f", 1e300), 0);
    EXPECT_EQ(Information(frame).size(), 255u);
}

TEST_F(MainFrameTest, IndexerMessagesCarryThePathDuringTheCall)
{
    ZRUpdateParIndexer(ZRString("Dat/Materials/Wood.par"));
    ZRUpdatePobIndexer(ZRString("Dat/Catalogues/Chairs.pob"));
    ASSERT_EQ(frame.Messages(), (std::vector<UINT>{1052, 1053}));
    EXPECT_EQ(frame.calls[1].path, "Dat/Materials/Wood.par");
    EXPECT_EQ(frame.calls[1].lParam, 0);
    EXPECT_EQ(frame.calls[2].path, "Dat/Catalogues/Chairs.pob");
    EXPECT_EQ(frame.calls[2].lParam, 0);
}

TEST(AppHooksWithoutFrame, NothingHappensWithoutMainWindowOrWithOneThatIsNoFrame)
{
    // No application: no main window.
    EXPECT_EQ(ZRDisplayStatusbarMessage("%d", 1), 0);
    ZRClearStatusbarMessage();
    ZRUpdateParIndexer(ZRString("a.par"));
    ZRUpdatePobIndexer(ZRString("a.pob"));
    EXPECT_EQ(AfxGetZRDocument(), nullptr);
    AfxZRUpdateAllViews(true);

    // A main window that is no frame, even with a status bar made on it.
    CWinApp app("NoFrame");
    CWnd plain;
    plain.CreateHandle();
    CBCGPRibbonStatusBar bar;
    bar.Create(&plain);
    app.m_pMainWnd = &plain;
    EXPECT_EQ(ZRDisplayStatusbarMessage("%s", "text"), 0);
    ZRClearStatusbarMessage();
    EXPECT_STREQ(bar.GetInformation(), "");
    EXPECT_EQ(AfxGetZRDocument(), nullptr);
    app.m_pMainWnd = nullptr;
}

TEST_F(MainFrameTest, WithoutActiveChildThereIsNoDocument)
{
    EXPECT_EQ(AfxGetZRDocument(), nullptr);
    AfxZRUpdateAllViews(true);
}

TEST(AppHooksBackground, TheWindowIsLeftAsItIs)
{
    CWnd wnd;
    wnd.CreateHandle();
    ZRAutoRestoreBackground(&wnd);
    ZRAutoRestoreBackground(wnd.m_hWnd);
    ZRAutoRestoreBackground(static_cast<CWnd*>(nullptr));
    EXPECT_EQ(wnd.GetExStyle(), 0u);
}
