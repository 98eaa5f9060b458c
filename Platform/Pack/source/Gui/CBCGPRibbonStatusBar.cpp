// The ribbon status bar: elements by id on a wxStatusBar (controls of elements placed in their
// fields), animation on a window timer.
#include "CBCGPRibbonStatusBar.h"

#include "CFrameWnd.h"
#include "WxWindowLink.h"

#include <wx/frame.h>
#include <wx/statusbr.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(CBCGPRibbonStatusBar, CWnd)
IMPLEMENT_DYNCREATE(CBCGPRibbonStatusBarPane, CBCGPBaseRibbonElement)

CBCGPRibbonStatusBarPane::CBCGPRibbonStatusBarPane() = default;

CBCGPRibbonStatusBarPane::CBCGPRibbonStatusBarPane(UINT nCmdID, LPCTSTR lpszText, BOOL bIsStatic,
                                                   void*, LPCTSTR lpszAlmostLargeText)
    : m_strAlmostLarge(lpszAlmostLargeText != nullptr ? lpszAlmostLargeText : ""),
      m_bIsStatic(bIsStatic)
{
    SetID(nCmdID);
    SetText(lpszText);
}

CBCGPRibbonStatusBarPane::~CBCGPRibbonStatusBarPane()
{
    StopAnimation();
}

void CBCGPRibbonStatusBarPane::CopyFrom(const CBCGPBaseRibbonElement& src)
{
    CBCGPBaseRibbonElement::CopyFrom(src);
    if (const auto* pane = dynamic_cast<const CBCGPRibbonStatusBarPane*>(&src))
    {
        m_strAlmostLarge = pane->m_strAlmostLarge;
        m_bIsStatic = pane->m_bIsStatic;
        m_nAnimationBitmap = pane->m_nAnimationBitmap;
        m_cxAnimation = pane->m_cxAnimation;
    }
}

void CBCGPRibbonStatusBarPane::SetAnimationList(UINT nBitmapID, int cx, COLORREF)
{
    m_nAnimationBitmap = nBitmapID;
    m_cxAnimation = cx;
}

void CBCGPRibbonStatusBarPane::StartAnimation(UINT nFrameDelay, UINT nDuration)
{
    CBCGPRibbonStatusBar* bar = GetParentBar();
    if (m_bAnimating || bar == nullptr || bar->GetSafeHwnd() == nullptr || nFrameDelay == 0)
        return;
    m_nFrameDelay = nFrameDelay;
    m_nDuration = nDuration;
    m_nElapsed = 0;
    m_nFrame = 0;
    m_bAnimating = bar->SetTimer(GetID(), nFrameDelay) != 0;
}

void CBCGPRibbonStatusBarPane::StopAnimation()
{
    if (!m_bAnimating)
        return;
    m_bAnimating = FALSE;
    m_nFrame = 0;
    CBCGPRibbonStatusBar* bar = GetParentBar();
    if (bar != nullptr && bar->GetSafeHwnd() != nullptr)
        bar->KillTimer(GetID());
}

void CBCGPRibbonStatusBarPane::OnAnimationTimer()
{
    if (!m_bAnimating)
        return;
    m_nElapsed += m_nFrameDelay;
    if (m_nDuration != UINT(-1) && m_nElapsed >= m_nDuration)
    {
        StopAnimation();
        return;
    }
    ++m_nFrame;
    if (CBCGPRibbonStatusBar* bar = GetParentBar())
        bar->ShowFieldText(this);
}

CBCGPRibbonStatusBar::CBCGPRibbonStatusBar() = default;

CBCGPRibbonStatusBar::~CBCGPRibbonStatusBar()
{
    RemoveAll();
    if (auto* frame = dynamic_cast<CFrameWnd*>(m_pFrame); frame && frame->GetMessageBar() == this)
        frame->SetMessageBar(nullptr);
    zr::DetachWxWindow(this);
}

BOOL CBCGPRibbonStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    if (pParentWnd == nullptr || m_pFrame != nullptr)
        return FALSE;
    m_pFrame = pParentWnd;
    m_dwStyle = dwStyle;
    m_nID = nID;
    if (auto* frame = dynamic_cast<wxFrame*>(pParentWnd->m_pWxWindow))
    {
        // wx takes no ids above 32767: the bar's id stays with the object.
        wxStatusBar* bar = frame->CreateStatusBar(1, wxSTB_DEFAULT_STYLE, wxID_ANY);
        zr::AttachWxWindow(this, bar);
        bar->Bind(wxEVT_SIZE,
                  [this](wxSizeEvent& event)
                  {
                      event.Skip();
                      PlaceControls();
                  });
        bar->Show((dwStyle & WS_VISIBLE) != 0);
        frame->SendSizeEvent();
    }
    else
    {
        CreateHandle();
    }
    if (pParentWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
        static_cast<CFrameWnd*>(pParentWnd)->SetMessageBar(this);
    return TRUE;
}

BOOL CBCGPRibbonStatusBar::DestroyWindow()
{
    for (auto* list : {&m_elements, &m_extended})
    {
        for (auto& element : *list)
            element->StopAnimation();
    }
    if (auto* frame = dynamic_cast<wxFrame*>(m_pFrame != nullptr ? m_pFrame->m_pWxWindow : nullptr);
        frame != nullptr && frame->GetStatusBar() == m_pWxWindow)
        frame->SetStatusBar(nullptr);
    return zr::DestroyWxWindow(this);
}

void CBCGPRibbonStatusBar::Adopt(CBCGPRibbonStatusBarPane* pElement, LPCTSTR lpszLabel,
                                 BOOL bIsVisible)
{
    pElement->SetContainers(nullptr, nullptr, this);
    pElement->SetDescription(lpszLabel);
    pElement->SetVisible(bIsVisible);
}

void CBCGPRibbonStatusBar::AddElement(CBCGPRibbonStatusBarPane* pElement, LPCTSTR lpszLabel,
                                      BOOL bIsVisible)
{
    if (pElement == nullptr)
        return;
    Adopt(pElement, lpszLabel, bIsVisible);
    m_elements.emplace_back(pElement);
}

void CBCGPRibbonStatusBar::AddExtendedElement(CBCGPRibbonStatusBarPane* pElement, LPCTSTR lpszLabel,
                                              BOOL bIsVisible)
{
    if (pElement == nullptr)
        return;
    Adopt(pElement, lpszLabel, bIsVisible);
    m_extended.emplace_back(pElement);
}

void CBCGPRibbonStatusBar::RemoveAll()
{
    for (auto* list : {&m_elements, &m_extended})
    {
        for (auto& element : *list)
            element->StopAnimation();
        list->clear();
    }
}

BOOL CBCGPRibbonStatusBar::RemoveElement(UINT uiCmdID)
{
    for (auto* list : {&m_elements, &m_extended})
    {
        for (auto it = list->begin(); it != list->end(); ++it)
        {
            if ((*it)->GetID() == uiCmdID)
            {
                list->erase(it);
                return TRUE;
            }
        }
    }
    return FALSE;
}

BOOL CBCGPRibbonStatusBar::ReplaceElementByID(UINT uiCmdID, CBCGPRibbonStatusBarPane* pElement)
{
    std::unique_ptr<CBCGPRibbonStatusBarPane> element(pElement);
    if (!element)
        return FALSE;
    for (auto* list : {&m_elements, &m_extended})
    {
        for (auto& slot : *list)
        {
            if (slot->GetID() == uiCmdID)
            {
                Adopt(element.get(), slot->GetDescription(), slot->IsVisible());
                slot = std::move(element);
                return TRUE;
            }
        }
    }
    return FALSE;
}

CBCGPRibbonStatusBarPane* CBCGPRibbonStatusBar::FindByID(UINT uiCmdID) const
{
    for (const auto* list : {&m_elements, &m_extended})
    {
        for (const auto& element : *list)
        {
            if (element->GetID() == uiCmdID)
                return element.get();
        }
    }
    return nullptr;
}

CBCGPRibbonStatusBarPane* CBCGPRibbonStatusBar::GetElement(int nIndex) const
{
    if (nIndex < 0)
        return nullptr;
    if (nIndex < GetCount())
        return m_elements[size_t(nIndex)].get();
    nIndex -= GetCount();
    return nIndex < GetExCount() ? m_extended[size_t(nIndex)].get() : nullptr;
}

std::vector<CBCGPRibbonStatusBarPane*> CBCGPRibbonStatusBar::VisibleElements() const
{
    std::vector<CBCGPRibbonStatusBarPane*> visible;
    for (const auto* list : {&m_elements, &m_extended})
    {
        for (const auto& element : *list)
        {
            if (element->IsVisible())
                visible.push_back(element.get());
        }
    }
    return visible;
}

int CBCGPRibbonStatusBar::GetFieldIndex(const CBCGPRibbonStatusBarPane* pElement) const
{
    const auto visible = VisibleElements();
    const auto it = std::find(visible.begin(), visible.end(), pElement);
    return it != visible.end() ? int(it - visible.begin()) : -1;
}

void CBCGPRibbonStatusBar::RecalcLayout()
{
    ++m_nLayouts;
    ApplyLayout();
}

void CBCGPRibbonStatusBar::ApplyLayout()
{
    auto* bar = dynamic_cast<wxStatusBar*>(m_pWxWindow);
    if (bar == nullptr)
        return;
    const auto visible = VisibleElements();
    if (visible.empty())
    {
        bar->SetFieldsCount(1);
        bar->SetStatusText(wxString::FromUTF8(m_information), 0);
        return;
    }
    std::vector<int> widths;
    for (size_t i = 0; i < visible.size(); ++i)
    {
        CBCGPRibbonStatusBarPane* element = visible[i];
        element->EnsureControl(bar);
        if (i == 0 && element->GetID() != 0 && element == m_elements.front().get())
        {
            widths.push_back(-1); // the first pane takes what the others leave
            continue;
        }
        if (const int fixed = element->GetFixedWidth(); fixed > 0)
        {
            widths.push_back(fixed + 4);
            continue;
        }
        if (element->GetControl() != nullptr)
        {
            widths.push_back(element->GetControl()->GetBestSize().x + 4);
            continue;
        }
        std::string sample = element->GetAlmostLargeText();
        if (sample.empty())
            sample = element->GetText();
        int width = element->GetAnimationBitmap() != 0 ? element->GetAnimationFrameSize() : 0;
        if (!sample.empty())
            width = std::max(width, bar->GetTextExtent(wxString::FromUTF8(sample)).x);
        widths.push_back(width > 0 ? width + 12 : 0);
    }
    bar->SetFieldsCount(int(widths.size()), widths.data());
    for (CBCGPRibbonStatusBarPane* element : visible)
        ShowFieldText(element);
    if (!m_information.empty())
        bar->SetStatusText(wxString::FromUTF8(m_information), 0);
    PlaceControls();
}

void CBCGPRibbonStatusBar::PlaceControls()
{
    auto* bar = dynamic_cast<wxStatusBar*>(m_pWxWindow);
    if (bar == nullptr)
        return;
    for (const auto* list : {&m_elements, &m_extended})
    {
        for (const auto& element : *list)
        {
            wxWindow* control = element->GetControl();
            if (control == nullptr)
                continue;
            const int field = GetFieldIndex(element.get());
            wxRect rect;
            if (field < 0 || field >= bar->GetFieldsCount() || !bar->GetFieldRect(field, rect) ||
                rect.width <= 0 || rect.height <= 0)
            {
                control->Hide();
                continue;
            }
            // The control keeps its own height where the field allows it, centred.
            int height = element->GetFixedHeight() > 0 ? element->GetFixedHeight()
                                                       : control->GetBestSize().y;
            height = std::clamp(height, 1, std::max(rect.height, 1));
            control->SetSize(rect.x, rect.y + (rect.height - height) / 2, rect.width, height);
            control->Show();
        }
    }
}

void CBCGPRibbonStatusBar::ShowFieldText(CBCGPRibbonStatusBarPane* pElement)
{
    auto* bar = dynamic_cast<wxStatusBar*>(m_pWxWindow);
    const int field = GetFieldIndex(pElement);
    if (bar == nullptr || field < 0 || field >= bar->GetFieldsCount())
        return;
    if (field == 0 && !m_information.empty())
        return;
    // An element with a control shows nothing of its own in its field.
    wxString text =
        pElement->GetControl() != nullptr ? wxString() : wxString::FromUTF8(pElement->GetText());
    if (pElement->IsAnimation())
    {
        // The frames' pictures belong to the program; a turning bar stands in for them.
        static const char kFrames[] = {'|', '/', '-', '\\'};
        text = wxString(kFrames[pElement->GetAnimationFrame() % 4]);
    }
    if (bar->GetStatusText(field) != text)
        bar->SetStatusText(text, field);
}

void CBCGPRibbonStatusBar::SetInformation(LPCTSTR lpszInfo)
{
    m_information = lpszInfo != nullptr ? lpszInfo : "";
    auto* bar = dynamic_cast<wxStatusBar*>(m_pWxWindow);
    if (bar == nullptr)
        return;
    if (!m_information.empty())
        bar->SetStatusText(wxString::FromUTF8(m_information), 0);
    else if (CBCGPRibbonStatusBarPane* first = GetElement(0))
        bar->SetStatusText(wxString::FromUTF8(first->GetText()), 0);
    else
        bar->SetStatusText(wxString(), 0);
}

LRESULT CBCGPRibbonStatusBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER)
    {
        if (CBCGPRibbonStatusBarPane* element = FindByID(UINT(wParam)))
        {
            element->OnAnimationTimer();
            return 0;
        }
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
