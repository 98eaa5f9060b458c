// The pack's tab window on the notebook strip: creation, options, images and tabs.
#include "CBCGPTabWnd.h"

#include "MsgApi.h"
#include "WxTabStrip.h"
#include "WxWindowLink.h"
#include "ZRResourceTable.h"

#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <vector>

const UINT BCGM_CHANGE_ACTIVE_TAB = ::RegisterWindowMessage("BCGM_CHANGE_ACTIVE_TAB");
const UINT BCGM_ON_MOVE_TAB = ::RegisterWindowMessage("BCGM_ON_MOVE_TAB");
const UINT BCGM_NEW_TAB = ::RegisterWindowMessage("BCGM_NEW_TAB");

IMPLEMENT_DYNAMIC(CBCGPTabWnd, CWnd)

namespace
{
// The notebook flags of the options that can be switched after creation.
long OptionFlags(BOOL detach, BOOL documentsMenu)
{
    long flags = 0;
    if (detach)
        flags |= wxAUI_NB_TAB_SPLIT | wxAUI_NB_TAB_EXTERNAL_MOVE;
    if (documentsMenu)
        flags |= wxAUI_NB_WINDOWLIST_BUTTON;
    return flags;
}
} // namespace

CBCGPTabWnd::CBCGPTabWnd() = default;

CBCGPTabWnd::~CBCGPTabWnd()
{
    CBCGPTabWnd::DestroyWindow();
}

zr::WxTabStrip* CBCGPTabWnd::Strip() const
{
    return dynamic_cast<zr::WxTabStrip*>(m_pWxWindow);
}

BOOL CBCGPTabWnd::Create(Style, const RECT& rect, CWnd* pParentWnd, UINT nID, Location location,
                         BOOL bCloseBtn)
{
    if (m_pWxWindow != nullptr || pParentWnd == nullptr || pParentWnd->m_pWxWindow == nullptr)
        return FALSE;
    m_location = location;
    long style = wxAUI_NB_TAB_MOVE | wxAUI_NB_SCROLL_BUTTONS |
                 (location == LOCATION_BOTTOM ? wxAUI_NB_BOTTOM : wxAUI_NB_TOP) |
                 OptionFlags(m_bTabDetach, m_bTabDocumentsMenu);
    if (bCloseBtn)
        style |= wxAUI_NB_CLOSE_ON_ACTIVE_TAB;
    auto* strip = new zr::WxTabStrip(
        pParentWnd->m_pWxWindow, this, int(nID), wxPoint(rect.left, rect.top),
        wxSize(std::max(0, int(rect.right - rect.left)), std::max(0, int(rect.bottom - rect.top))),
        style);
    m_dwStyle = WS_CHILD | WS_VISIBLE;
    zr::AttachWxWindow(this, strip);
    return m_pWxWindow == strip;
}

BOOL CBCGPTabWnd::DestroyWindow()
{
    if (zr::WxTabStrip* strip = Strip())
        strip->ForgetOwner();
    return zr::DestroyWxWindow(this);
}

void CBCGPTabWnd::EnableTabDetach(BOOL bEnable)
{
    m_bTabDetach = bEnable;
    if (zr::WxTabStrip* strip = Strip())
    {
        const long all = OptionFlags(TRUE, FALSE);
        const long style = (strip->GetWindowStyleFlag() & ~all) | OptionFlags(bEnable, FALSE);
        strip->SetWindowStyleFlag(style);
    }
}

void CBCGPTabWnd::EnableTabDocumentsMenu(BOOL bEnable)
{
    m_bTabDocumentsMenu = bEnable;
    if (zr::WxTabStrip* strip = Strip())
    {
        const long all = OptionFlags(FALSE, TRUE);
        const long style = (strip->GetWindowStyleFlag() & ~all) | OptionFlags(FALSE, bEnable);
        strip->SetWindowStyleFlag(style);
    }
}

BOOL CBCGPTabWnd::SetImageList(UINT uiID, int cx, COLORREF clrTransp)
{
    zr::WxTabStrip* strip = Strip();
    const zr::BinaryResource* resource = zr::FindBinaryResource("BITMAP", uiID);
    if (strip == nullptr || resource == nullptr || cx <= 0)
        return FALSE;
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxInitAllImageHandlers();
    wxMemoryInputStream stream(resource->data, resource->size);
    wxImage image;
    {
        // A damaged picture gives no images, not a message box of the toolkit.
        wxLogNull quiet;
        if (!image.LoadFile(stream, wxBITMAP_TYPE_ANY) || !image.IsOk())
            return FALSE;
    }
    if (!image.HasAlpha())
        image.SetMaskColour(clrTransp & 0xFF, (clrTransp >> 8) & 0xFF, (clrTransp >> 16) & 0xFF);
    std::vector<wxBitmapBundle> images;
    for (int x = 0; x + cx <= image.GetWidth(); x += cx)
        images.emplace_back(wxBitmap(image.GetSubImage(wxRect(x, 0, cx, image.GetHeight()))));
    strip->SetTabImages(images);
    return TRUE;
}

int CBCGPTabWnd::GetImageCount() const
{
    const zr::WxTabStrip* strip = Strip();
    return strip != nullptr ? strip->ImageCount() : 0;
}

void CBCGPTabWnd::AddTab(CWnd* pTabWnd, LPCTSTR lpszTabLabel, UINT uiImageId, BOOL)
{
    if (zr::WxTabStrip* strip = Strip())
        strip->AddTab(pTabWnd, wxString::FromUTF8(lpszTabLabel != nullptr ? lpszTabLabel : ""),
                      uiImageId == UINT(-1) ? -1 : int(uiImageId));
}

BOOL CBCGPTabWnd::RemoveTab(int iTab, BOOL)
{
    zr::WxTabStrip* strip = Strip();
    return strip != nullptr && strip->RemoveTab(iTab, m_bAutoDestroyWindow != FALSE);
}

void CBCGPTabWnd::RemoveAllTabs()
{
    while (GetTabsNum() > 0)
        RemoveTab(GetTabsNum() - 1);
}

int CBCGPTabWnd::GetTabsNum() const
{
    const zr::WxTabStrip* strip = Strip();
    return strip != nullptr ? int(strip->GetPageCount()) : 0;
}

int CBCGPTabWnd::GetActiveTab() const
{
    const zr::WxTabStrip* strip = Strip();
    return strip != nullptr ? strip->ActiveTab() : -1;
}

BOOL CBCGPTabWnd::SetActiveTab(int iTab)
{
    zr::WxTabStrip* strip = Strip();
    if (strip == nullptr || iTab < 0 || iTab >= GetTabsNum())
        return FALSE;
    if (iTab != strip->ActiveTab())
        strip->SetSelection(std::size_t(iTab));
    strip->HomeActiveWindow();
    return TRUE;
}

CWnd* CBCGPTabWnd::GetTabWnd(int iTab) const
{
    const zr::WxTabStrip* strip = Strip();
    return strip != nullptr ? strip->TabWindow(iTab) : nullptr;
}

CWnd* CBCGPTabWnd::GetActiveWnd() const
{
    return GetTabWnd(GetActiveTab());
}

BOOL CBCGPTabWnd::GetTabLabel(int iTab, CString& strLabel) const
{
    const zr::WxTabStrip* strip = Strip();
    if (strip == nullptr || iTab < 0 || iTab >= GetTabsNum())
        return FALSE;
    strLabel = strip->GetPageText(std::size_t(iTab)).utf8_str().data();
    return TRUE;
}

BOOL CBCGPTabWnd::SetTabLabel(int iTab, const CString& strLabel)
{
    zr::WxTabStrip* strip = Strip();
    if (strip == nullptr || iTab < 0 || iTab >= GetTabsNum())
        return FALSE;
    return strip->SetPageText(std::size_t(iTab), wxString::FromUTF8(strLabel.GetString()));
}

int CBCGPTabWnd::GetTabIcon(int iTab) const
{
    const zr::WxTabStrip* strip = Strip();
    return strip != nullptr ? strip->TabImage(iTab) : -1;
}

int CBCGPTabWnd::GetTabFromPoint(CPoint& pt) const
{
    const zr::WxTabStrip* strip = Strip();
    return strip != nullptr ? strip->TabAt(wxPoint(pt.x, pt.y)) : -1;
}

void CBCGPTabWnd::SwapTabs(int nFirstTabID, int nSecondTabID)
{
    if (zr::WxTabStrip* strip = Strip())
        strip->ExchangeTabs(nFirstTabID, nSecondTabID);
}

void CBCGPTabWnd::MoveTab(int nSource, int nDest)
{
    if (zr::WxTabStrip* strip = Strip())
        strip->MoveTab(nSource, nDest);
}

void CBCGPTabWnd::OnRButtonDown(UINT, CPoint) {}
