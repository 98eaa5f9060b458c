// The scrolling dialog page: ranges from the initial and the current client area, the step
// table of the scroll codes, and the grip's place.
#include "ZRScrollDialog.h"

#include "ZRGripper.h"

#include <wx/settings.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include <algorithm>

ZRScrollDialog::ZRScrollDialog(bool scrolling) : m_bScrolling(scrolling) {}

ZRScrollDialog::~ZRScrollDialog() = default;

bool ZRScrollDialog::CreatePage(wxWindow* parent, const wxSize& clientSize, long style)
{
    if (!wxPanel::Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                         style | (m_bScrolling ? wxVSCROLL | wxHSCROLL : 0)))
        return false;
    SetClientSize(clientSize);
    Bind(wxEVT_SIZE, &ZRScrollDialog::OnSize, this);
    Bind(wxEVT_SCROLLWIN_TOP, &ZRScrollDialog::OnScrollWin, this);
    Bind(wxEVT_SCROLLWIN_BOTTOM, &ZRScrollDialog::OnScrollWin, this);
    Bind(wxEVT_SCROLLWIN_LINEUP, &ZRScrollDialog::OnScrollWin, this);
    Bind(wxEVT_SCROLLWIN_LINEDOWN, &ZRScrollDialog::OnScrollWin, this);
    Bind(wxEVT_SCROLLWIN_PAGEUP, &ZRScrollDialog::OnScrollWin, this);
    Bind(wxEVT_SCROLLWIN_PAGEDOWN, &ZRScrollDialog::OnScrollWin, this);
    Bind(wxEVT_SCROLLWIN_THUMBTRACK, &ZRScrollDialog::OnScrollWin, this);
    Bind(wxEVT_SCROLLWIN_THUMBRELEASE, &ZRScrollDialog::OnScrollWin, this);
    return true;
}

bool ZRScrollDialog::OnInitDialog()
{
    if (!m_bScrolling)
        return true;
    m_nVertPos = 0;
    m_nHorzPos = 0;
    m_initialClient = GetClientSize();
    m_bInitialized = true;
    const wxSize grip(wxSystemSettings::GetMetric(wxSYS_HSCROLL_ARROW_X, this),
                      wxSystemSettings::GetMetric(wxSYS_VSCROLL_ARROW_Y, this));
    const wxSize size(std::max(grip.x, 12), std::max(grip.y, 12));
    m_pGripper = new ZRGripper();
    m_pGripper->Create(this, wxPoint(m_initialClient.x - size.x, m_initialClient.y - size.y), size);
    SetupScrollbars();
    return true;
}

void ZRScrollDialog::OnSize(wxSizeEvent& event)
{
    event.Skip();
    if (m_bInitialized && m_bScrolling)
    {
        ResetScrollbars();
        SetupScrollbars();
    }
}

void ZRScrollDialog::ResetScrollbars()
{
    ScrollWindow(m_nHorzPos * kColumn, m_nVertPos * kLine);
    m_nHorzPos = 0;
    m_nVertPos = 0;
    SetScrollPos(wxHORIZONTAL, 0, true);
    SetScrollPos(wxVERTICAL, 0, true);
}

void ZRScrollDialog::SetupScrollbars()
{
    const wxSize client = GetClientSize();
    m_nHorzRange = (m_initialClient.x - client.x) / kColumn;
    m_nVertRange = (m_initialClient.y - client.y) / kLine;
    const wxTopLevelWindow* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(this));
    const bool maximized = top != nullptr && top->IsMaximized();
    if (m_pGripper != nullptr)
        m_pGripper->Show(m_nHorzRange <= 0 && m_nVertRange <= 0 && !maximized &&
                         !m_bNeverShowGrip);
    m_nHorzMax = std::max(m_nHorzRange, 0);
    m_nHorzPos = std::min(m_nHorzPos, m_nHorzMax);
    SetScrollbar(wxHORIZONTAL, m_nHorzPos, 1, m_nHorzMax > 0 ? m_nHorzMax + 1 : 0, true);
    m_nVertMax = std::max(m_nVertRange, 0);
    m_nVertPos = std::min(m_nVertPos, m_nVertMax);
    SetScrollbar(wxVERTICAL, m_nVertPos, 1, m_nVertMax > 0 ? m_nVertMax + 1 : 0, true);
    if (m_pGripper != nullptr && !maximized)
    {
        const wxSize now = GetClientSize();
        const wxSize grip = m_pGripper->GetSize();
        m_pGripper->Move(now.x - grip.x, now.y - grip.y);
        m_pGripper->Refresh();
    }
}

int ZRScrollDialog::Step(wxEventType code, int thumb, int position, int page, int maximum)
{
    int step = 0;
    if (code == wxEVT_SCROLLWIN_LINEUP)
        step = -1;
    else if (code == wxEVT_SCROLLWIN_LINEDOWN)
        step = 1;
    else if (code == wxEVT_SCROLLWIN_PAGEUP)
        step = std::min(-page, -1);
    else if (code == wxEVT_SCROLLWIN_PAGEDOWN)
        step = std::max(page, 1);
    else if (code == wxEVT_SCROLLWIN_THUMBTRACK)
        step = thumb - position;
    else if (code == wxEVT_SCROLLWIN_TOP)
        step = -position;
    else if (code == wxEVT_SCROLLWIN_BOTTOM)
        step = maximum - position;
    return std::clamp(step, -position, maximum - position);
}

void ZRScrollDialog::ScrollVert(wxEventType code, int thumb)
{
    const int step = Step(code, thumb, m_nVertPos, m_nVertRange, m_nVertMax);
    if (step == 0)
        return;
    m_nVertPos += step;
    ScrollWindow(0, -step * kLine);
    SetScrollPos(wxVERTICAL, m_nVertPos, true);
}

void ZRScrollDialog::ScrollHorz(wxEventType code, int thumb)
{
    // A page is 8 columns across.
    const int step = Step(code, thumb, m_nHorzPos, 8, m_nHorzMax);
    if (step == 0)
        return;
    m_nHorzPos += step;
    ScrollWindow(-step * kColumn, 0);
    SetScrollPos(wxHORIZONTAL, m_nHorzPos, true);
}

void ZRScrollDialog::OnScrollWin(wxScrollWinEvent& event)
{
    if (event.GetOrientation() == wxVERTICAL)
        ScrollVert(event.GetEventType(), event.GetPosition());
    else
        ScrollHorz(event.GetEventType(), event.GetPosition());
}
