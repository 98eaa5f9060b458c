// Resizing dialogs: control rules, the size grip and the placement kept in the settings.
#include "ZRResizingDialog.h"

#include "RegistryInfo.h"
#include "WxWindowLink.h"
#include "ZRDialogPlacement.h"
#include "ZRResizeRules.h"
#include "ZRScreenAreas.h"
#include "ZRSizeGrip.h"

#include <wx/dialog.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <memory>
#include <algorithm>
#include <set>
#include <utility>
#include <vector>

IMPLEMENT_DYNAMIC(ZRResizingDialog, CDialog)

BEGIN_MESSAGE_MAP(ZRResizingDialog, CDialog)
ON_MESSAGE(WM_CREATE, &ThisClass::OnCreateMessage)
ON_WM_SIZE()
ON_WM_PAINT()
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace
{
constexpr LRESULT kResizingHitClient = 1;
constexpr LRESULT kResizingHitCorner = 17;

// The name under which the template's layout is loaded with a resizable frame: the layout as
// it stands, its dialog object renamed and given wxRESIZE_BORDER (a frame that the toolkit
// made fixed cannot be made resizable afterwards on every platform). Empty when the template
// has no dialog layout.
wxString ResizableLayoutName(UINT id)
{
    static std::set<UINT> loaded;
    const wxString name = wxString::Format("zrresizing%u", id);
    if (loaded.count(id) != 0)
        return name;
    std::unique_ptr<wxXmlDocument> document(zr::ReadTemplateDocument(id));
    if (document == nullptr)
        return wxString();
    const wxString original = wxString::Format("%u", id);
    bool found = false;
    for (wxXmlNode* node = document->GetRoot()->GetChildren(); node != nullptr;
         node = node->GetNext())
    {
        if (node->GetType() != wxXML_ELEMENT_NODE || node->GetAttribute("name") != original ||
            node->GetAttribute("class") != "wxDialog")
            continue;
        found = true;
        node->DeleteAttribute("name");
        node->AddAttribute("name", name);
        wxXmlNode* style = nullptr;
        for (wxXmlNode* child = node->GetChildren(); child != nullptr; child = child->GetNext())
            if (child->GetName() == "style")
                style = child;
        if (style == nullptr)
        {
            style = new wxXmlNode(wxXML_ELEMENT_NODE, "style");
            style->AddChild(new wxXmlNode(wxXML_TEXT_NODE, "", "wxDEFAULT_DIALOG_STYLE"));
            node->InsertChild(style, node->GetChildren());
        }
        wxXmlNode* text = style->GetChildren();
        if (text == nullptr)
        {
            text = new wxXmlNode(wxXML_TEXT_NODE, "", "wxDEFAULT_DIALOG_STYLE");
            style->AddChild(text);
        }
        if (!text->GetContent().Contains("wxRESIZE_BORDER"))
            text->SetContent(text->GetContent() + "|wxRESIZE_BORDER");
    }
    if (!found || !wxXmlResource::Get()->LoadDocument(document.release(), name + ".xrc"))
        return wxString();
    loaded.insert(id);
    return name;
}

// The windows below the dialog by id, in the order FindWindow searches (the first one counts).
void ResizingCollectControls(const wxWindow* parent,
                             std::vector<std::pair<int, wxWindow*>>& controls)
{
    for (wxWindow* child : parent->GetChildren())
    {
        controls.emplace_back(child->GetId(), child);
        ResizingCollectControls(child, controls);
    }
}
} // namespace

ZRResizingDialog::ZRResizingDialog()
{
    Init();
}

ZRResizingDialog::ZRResizingDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : CDialog(nIDTemplate, pParentWnd)
{
    Init();
}

ZRResizingDialog::~ZRResizingDialog() = default;

void ZRResizingDialog::Init()
{
    m_bRememberSize = TRUE;
    m_bRestoreAtInit = TRUE;
    m_bSizeGrip = TRUE;
    m_bRestorePosition = FALSE;
    m_strRegistryKey = zr::kDialogPlacementKey;
    m_strRegistryVar.Format("%x", m_nIDTemplate);
}

void ZRResizingDialog::SetControlInfo(WORD controlId, WORD flags)
{
    if (flags == 0)
        return;
    m_controlRules.push_back(DWORD(controlId) | (DWORD(flags) << 16));
}

void ZRResizingDialog::GetDialogProfileEntry(CString& key)
{
    key = m_strRegistryKey;
}

void ZRResizingDialog::SetDialogRegistryKey(const ZRString& key)
{
    if (!key.IsEmpty())
        m_strRegistryKey = key;
}

void ZRResizingDialog::SetDialogProfileEntry(const CString& key)
{
    if (!key.IsEmpty())
        m_strRegistryKey = key;
}

void ZRResizingDialog::SetDialogRegistryVar(const ZRString& name)
{
    if (!name.IsEmpty())
        m_strRegistryVar = name;
}

wxWindow* ZRResizingDialog::CreateTemplateWindow(wxWindow* parent)
{
    const wxString name = ResizableLayoutName(m_nIDTemplate);
    if (name.empty())
        return nullptr;
    auto* dialog = new wxDialog();
    if (!wxXmlResource::Get()->LoadDialog(dialog, parent, name))
    {
        delete dialog;
        return nullptr;
    }
    return dialog;
}

LRESULT ZRResizingDialog::OnCreateMessage(WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = DefWindowProc(WM_CREATE, wParam, lParam);
    auto* top = dynamic_cast<wxTopLevelWindow*>(m_pWxWindow);
    if (top == nullptr)
        return result;
    const wxSize size = top->GetSize();
    m_minTrackSize = CSize(size.x, size.y);
    ApplyMinTrackSize();
    zr::EnableSizeGripDrag(top,
                           [this, top](const CPoint& client)
                           {
                               if (zr::WndFromWx(top) != this)
                                   return false;
                               const wxPoint screen =
                                   top->ClientToScreen(wxPoint(client.x, client.y));
                               return OnNcHitTest(CPoint(screen.x, screen.y)) == kResizingHitCorner;
                           });
    return result;
}

BOOL ZRResizingDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (auto* top = dynamic_cast<wxTopLevelWindow*>(m_pWxWindow))
    {
        // The layout's size and place, as a modal run would give them, are the template's; the
        // stored placement applies to them, so the run must not lay the window out again.
        if (IsModal())
        {
            top->Fit();
            top->CentreOnParent();
            m_bKeepPlacement = true;
        }
        m_fixedLayout.Fix(top);
        const wxSize size = top->GetSize();
        m_minTrackSize = CSize(size.x, size.y);
        ApplyMinTrackSize();
        const wxSize client = top->GetClientSize();
        m_lastClientSize = CSize(client.x, client.y);
    }
    if (m_bRememberSize && m_bRestoreAtInit)
        RestoreSize();
    return FALSE;
}

void ZRResizingDialog::ApplyMinTrackSize()
{
    if (m_pWxWindow != nullptr && m_minTrackSize.cx != 0)
        m_pWxWindow->SetMinSize(wxSize(m_minTrackSize.cx, m_minTrackSize.cy));
}

void ZRResizingDialog::RestoreSize()
{
    CString key;
    GetDialogProfileEntry(key);
    auto* top = dynamic_cast<wxTopLevelWindow*>(m_pWxWindow);
    if (key.IsEmpty() || top == nullptr)
        return;
    CString text;
    RegistryInfo().GetValue(key, m_strRegistryVar, text, "", true);
    const zr::DialogPlacement stored = zr::ParseDialogPlacement(text);
    if (stored.showCommand == 3)
    {
        top->Maximize(true);
        if (stored.visible == 0)
            top->Hide();
    }
    wxSize size = top->GetSize();
    if (stored.HasSize())
    {
        const SIZE limited =
            zr::LimitToFullScreen(SIZE{stored.width, stored.height}, zr::FullScreenClientSize());
        size = wxSize(limited.cx, limited.cy);
        top->SetSize(size);
        top->Raise();
    }
    if (stored.HasPosition() && m_bRestorePosition)
    {
        const POINT corner{stored.left, stored.top};
        const RECT rect = zr::RectOfPlacement(corner, SIZE{size.x, size.y});
        const POINT at = zr::DialogPositionInWorkArea(rect, zr::WorkAreaNearest(corner));
        top->Move(at.x, at.y);
    }
}

void ZRResizingDialog::OnSize(UINT nType, int cx, int cy)
{
    auto* top = dynamic_cast<wxTopLevelWindow*>(m_pWxWindow);
    // A minimised window, or one whose client area is not there yet, moves nothing.
    if (nType == 1 || top == nullptr || top->IsIconized() || (cx <= 0 && cy <= 0))
        return;
    if (m_lastClientSize.cx != 0)
    {
        const int dx = cx - m_lastClientSize.cx;
        const int dy = cy - m_lastClientSize.cy;
        std::vector<wxWindow*> atOnce;
        if (dx != 0 || dy != 0)
        {
            // The controls by id, found once for all rules (as GetDlgItem finds them: the first
            // in the window tree).
            std::vector<std::pair<int, wxWindow*>> controls;
            controls.reserve(m_controlRules.size() + 16);
            ResizingCollectControls(top, controls);
            // Stable: of windows with the same id the first found stays first.
            std::stable_sort(controls.begin(), controls.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            top->Freeze();
            for (DWORD rule : m_controlRules)
            {
                const unsigned flags = HIWORD(rule);
                const int id = int(LOWORD(rule));
                const auto found =
                    std::lower_bound(controls.begin(), controls.end(), id,
                                     [](const auto& entry, int key) { return entry.first < key; });
                wxWindow* window =
                    found != controls.end() && found->first == id ? found->second : nullptr;
                if (window == nullptr || flags == 0)
                    continue;
                const wxRect r = window->GetRect();
                const RECT moved = zr::ApplyDialogResizeRule(
                    RECT{r.x, r.y, r.x + r.width, r.y + r.height}, flags, dx, dy);
                window->SetSize(moved.left, moved.top, moved.right - moved.left,
                                moved.bottom - moved.top, wxSIZE_ALLOW_MINUS_ONE);
                if ((flags & zr::kDialogPlaceAtOnce) != 0)
                    atOnce.push_back(window);
            }
            top->Thaw();
        }
        for (wxWindow* window : atOnce)
        {
            window->Refresh();
            window->Update();
        }
    }
    m_lastClientSize = CSize(cx, cy);
    if (m_bSizeGrip)
    {
        // The old corner and the new one are painted again.
        if (!m_rcGrip.IsRectNull())
            top->RefreshRect(
                wxRect(m_rcGrip.left, m_rcGrip.top, m_rcGrip.Width(), m_rcGrip.Height()));
        const CRect grip = zr::SizeGripRect(CRect(0, 0, cx, cy));
        top->RefreshRect(wxRect(grip.left, grip.top, grip.Width(), grip.Height()));
    }
}

void ZRResizingDialog::OnPaint()
{
    wxDC* dc = zr::CurrentPaintDC(this);
    if (!m_bSizeGrip || dc == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    m_rcGrip = zr::SizeGripRect(client);
    zr::DrawSizeGrip(*dc, m_rcGrip);
}

LRESULT ZRResizingDialog::OnNcHitTest(CPoint point) const
{
    if (!m_bSizeGrip || m_pWxWindow == nullptr)
        return kResizingHitClient;
    const wxRect window = m_pWxWindow->GetScreenRect();
    const CRect corner = zr::SizeGripRect(
        CRect(window.x, window.y, window.x + window.width, window.y + window.height));
    return corner.PtInRect(point) ? kResizingHitCorner : kResizingHitClient;
}

ZRString ZRResizingDialog::CurrentPlacement() const
{
    auto* top = dynamic_cast<wxTopLevelWindow*>(m_pWxWindow);
    if (top == nullptr)
        return ZRString();
    const wxRect r = top->GetScreenRect();
    const int show = top->IsMaximized() ? 3 : top->IsIconized() ? 2 : 1;
    return zr::FormatDialogPlacement(RECT{r.x, r.y, r.x + r.width, r.y + r.height}, show,
                                     top->IsShown());
}

BOOL ZRResizingDialog::DestroyWindow()
{
    // The placement is read while the window is still there; OnDestroy comes after it.
    if (m_pWxWindow != nullptr)
        m_strClosingPlacement = CurrentPlacement();
    return CDialog::DestroyWindow();
}

void ZRResizingDialog::OnDestroy()
{
    const ZRString placement = m_pWxWindow != nullptr ? CurrentPlacement() : m_strClosingPlacement;
    m_strClosingPlacement.Empty();
    CString key;
    GetDialogProfileEntry(key);
    if (!key.IsEmpty() && !placement.IsEmpty())
        RegistryInfo().SetValue(key, m_strRegistryVar, placement.GetString());
    m_minTrackSize = CSize(0, 0);
    m_lastClientSize = CSize(0, 0);
    m_rcGrip.SetRectEmpty();
    m_fixedLayout.Release();
}
