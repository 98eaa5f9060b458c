// Scope: the drag image popup under Xvfb: shown with the list's first image, following the
// mouse by the hot spot, gone at the end, and not in the way of the window lookup.
#include "CImageList.h"
#include "Gui/ZRDragFeedbackWx.h"
#include "WxTestEnvironment.h"

#include <wx/frame.h>
#include <wx/imaglist.h>
#include <wx/popupwin.h>
#include <wx/utils.h>

namespace
{
const ::testing::Environment* const g_wx =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

TEST(ZRDragFeedbackWxTest, ThePopupFollowsTheMouseByTheHotSpotAndGoesAtTheEnd)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Drag", wxPoint(0, 0), wxSize(300, 200));
    frame->Show();
    CImageList image;
    ASSERT_TRUE(image.Create(16, 16, ILC_COLOR32, 1, 1));
    image.GetWxImageList()->Add(wxBitmap(16, 16));

    ZRDragFeedbackWx feedback;
    feedback.BeginImage(&image, CPoint(4, 5), CPoint(100, 100));
    ASSERT_NE(feedback.GetPopup(), nullptr);
    EXPECT_TRUE(feedback.GetPopup()->IsShown());
    EXPECT_EQ(feedback.GetPopup()->GetClientSize(), wxSize(16, 16));
    feedback.MoveImage(CPoint(120, 90));
    zr::test::Settle(50);
    // The compositor may refuse the position; the request is what the popup was told.
    EXPECT_EQ(feedback.GetPopup()->GetPosition(), wxPoint(116, 85));
    // The window lookup of drop targets sees through the popup.
    wxWindow* under = wxFindWindowAtPoint(wxPoint(120, 90));
    EXPECT_NE(under, feedback.GetPopup());
    feedback.ShowCursor(false);
    feedback.EndImage();
    EXPECT_EQ(feedback.GetPopup(), nullptr);
    frame->Destroy();
    zr::test::Settle(20);
}

TEST(ZRDragFeedbackWxTest, WithoutAnImageNothingIsShown)
{
    CImageList empty;
    ZRDragFeedbackWx feedback;
    feedback.BeginImage(&empty, CPoint(0, 0), CPoint(10, 10));
    EXPECT_EQ(feedback.GetPopup(), nullptr);
}
} // namespace
