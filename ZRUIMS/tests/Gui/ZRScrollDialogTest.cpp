// Scope: the scrolling dialog page under Xvfb - ranges from the initial and the current client
// area, the scroll codes' steps, and the size grip shown only while nothing scrolls.
#include "WxTestEnvironment.h"
#include "Gui/ZRGripper.h"
#include "Gui/ZRScrollDialog.h"

#include <wx/button.h>
#include <wx/frame.h>

namespace
{
const auto* const g_scrollDialogWxEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

class ZRScrollDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "Seite", wxDefaultPosition, wxSize(500, 500));
        m_page = new ZRScrollDialog(true);
        ASSERT_TRUE(m_page->CreatePage(m_frame, wxSize(300, 300)));
        m_button = new wxButton(m_page, wxID_ANY, "Unten", wxPoint(10, 260), wxSize(80, 30));
        m_page->OnInitDialog();
        m_frame->Show();
        ASSERT_TRUE(zr::test::WaitFor([&] { return m_frame->IsShownOnScreen(); }));
    }
    void TearDown() override { m_frame->Destroy(); }

    void Send(wxEventType type, int position = 0)
    {
        wxScrollWinEvent event(type, position, wxVERTICAL);
        event.SetEventObject(m_page);
        m_page->ProcessWindowEvent(event);
    }
    // Shrinks or grows the page so that its client area has that height.
    void ClientHeight(int height)
    {
        const wxSize border = m_page->GetSize() - m_page->GetClientSize();
        m_page->SetSize(wxSize(300 + border.x, height + border.y));
        zr::test::Settle(50);
    }

    wxFrame* m_frame = nullptr;
    ZRScrollDialog* m_page = nullptr;
    wxButton* m_button = nullptr;
};
} // namespace

TEST_F(ZRScrollDialogTest, PageDownScrollsTheWholeRange)
{
    EXPECT_TRUE(m_page->GetGripper()->IsShown());
    ClientHeight(200);
    ASSERT_EQ(200, m_page->GetClientSize().y);
    EXPECT_EQ(25, m_page->GetVertRange());
    EXPECT_FALSE(m_page->GetGripper()->IsShown());
    Send(wxEVT_SCROLLWIN_PAGEDOWN);
    EXPECT_EQ(25, m_page->GetVertPos());
    EXPECT_EQ(160, m_button->GetPosition().y);
    Send(wxEVT_SCROLLWIN_LINEDOWN);
    EXPECT_EQ(25, m_page->GetVertPos());
    Send(wxEVT_SCROLLWIN_PAGEUP);
    EXPECT_EQ(0, m_page->GetVertPos());
    EXPECT_EQ(260, m_button->GetPosition().y);
}

TEST_F(ZRScrollDialogTest, ThumbTrackingScrollsAndTheEndOfDraggingDoesNot)
{
    ClientHeight(200);
    Send(wxEVT_SCROLLWIN_THUMBTRACK, 10);
    EXPECT_EQ(10, m_page->GetVertPos());
    Send(wxEVT_SCROLLWIN_THUMBRELEASE, 20);
    EXPECT_EQ(10, m_page->GetVertPos());
    Send(wxEVT_SCROLLWIN_BOTTOM);
    EXPECT_EQ(25, m_page->GetVertPos());
}

TEST_F(ZRScrollDialogTest, GrowingBackResetsTheContentsAndShowsTheGrip)
{
    ClientHeight(200);
    Send(wxEVT_SCROLLWIN_PAGEDOWN);
    ClientHeight(300);
    EXPECT_EQ(0, m_page->GetVertRange());
    EXPECT_EQ(0, m_page->GetVertPos());
    EXPECT_EQ(260, m_button->GetPosition().y);
    EXPECT_TRUE(m_page->GetGripper()->IsShown());
    const wxSize grip = m_page->GetGripper()->GetSize();
    EXPECT_EQ(m_page->GetClientSize().y - grip.y, m_page->GetGripper()->GetPosition().y);
}
