// The view's window: a view canvas that shows the view information's picture, and the
// pictures drawn into the view's paints.
#include "ZRBaseView.h"

#include "CDC.h"
#include "Gui/ZRViewCanvas.h"
#include "WxWindowLink.h"

#include <wx/dc.h>
#include <wx/image.h>
#include <wx/sizer.h>

#include <vector>

namespace
{
// The canvas of a view: it notes when the view hands it a new picture, so that the paint
// this asks for shows that picture instead of rendering again.
class BaseViewCanvas : public zrdisplay::ViewCanvas
{
public:
    BaseViewCanvas(wxWindow* parent, ZRViewInfo* view) : zrdisplay::ViewCanvas(parent, view) {}

    void Present() override
    {
        m_bPresented = true;
        zrdisplay::ViewCanvas::Present();
    }
    bool TakePresented()
    {
        const bool presented = m_bPresented;
        m_bPresented = false;
        return presented;
    }

private:
    bool m_bPresented = false;
};
} // namespace

void ZRBaseView::CreatePictureWindow()
{
    wxWindow* old = m_pWxWindow;
    if (old == nullptr || m_pViewInfo == nullptr || dynamic_cast<BaseViewCanvas*>(old) != nullptr)
        return;
    // The canvas takes the plain window's place: it joins the view (which keeps its handle)
    // and shows the view information's picture.
    wxWindow* parent = old->GetParent();
    wxSizer* sizer = old->GetContainingSizer();
    zr::DetachWxWindow(this);
    auto* canvas = new BaseViewCanvas(parent, m_pViewInfo);
    canvas->SetMinSize(old->GetMinSize());
    if (sizer != nullptr)
        sizer->Replace(old, canvas);
    else
    {
        canvas->SetPosition(old->GetPosition());
        canvas->SetSize(old->GetSize());
    }
    canvas->Show(old->IsShown());
    old->Destroy();
    if (parent != nullptr)
        parent->Layout();
}

bool ZRBaseView::DrawPresentedPicture(CDC* pDC)
{
    auto* canvas = dynamic_cast<BaseViewCanvas*>(m_pWxWindow);
    if (canvas == nullptr || !canvas->TakePresented() || m_pViewInfo->IsBmpDirty())
        return false;
    if (pDC != nullptr && pDC->m_pWxDC != nullptr && canvas->GetPicture().IsOk())
        pDC->m_pWxDC->DrawBitmap(canvas->GetPicture(), 0, 0, false);
    return true;
}

void ZRBaseView::DrawRenderedPicture(CDC* pDC)
{
    std::vector<unsigned char> rgba;
    int w = 0, h = 0;
    if (pDC == nullptr || pDC->m_pWxDC == nullptr || !m_pViewInfo->ReadPicture(rgba, w, h) ||
        w <= 0 || h <= 0)
        return;
    // GL rows run bottom up, the window's top down.
    wxImage image(w, h, false);
    unsigned char* rgb = image.GetData();
    for (int y = 0; y < h; ++y)
    {
        const unsigned char* src = &rgba[size_t(h - 1 - y) * size_t(w) * 4];
        unsigned char* dst = rgb + size_t(y) * size_t(w) * 3;
        for (int x = 0; x < w; ++x)
        {
            dst[x * 3] = src[x * 4];
            dst[x * 3 + 1] = src[x * 4 + 1];
            dst[x * 3 + 2] = src[x * 4 + 2];
        }
    }
    pDC->m_pWxDC->DrawBitmap(wxBitmap(image), 0, 0, false);
}
