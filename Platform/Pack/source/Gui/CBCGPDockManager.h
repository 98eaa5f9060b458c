// CBCGPDockManager: the UI pack's docking of panes around a frame's client, on the frame's
// wxAuiManager.
#pragma once

#include "CRect.h"
#include "GuiTypes.h"
#include "PlatformPackExport.h"

#include <string>
#include <vector>

class CBCGPDialogBar;
class CMDIFrameWnd;

// Ids of the frame's dock bars (the sides a pane docks at).
#define AFX_IDW_DOCKBAR_TOP 0xE81Bu
#define AFX_IDW_DOCKBAR_LEFT 0xE81Cu
#define AFX_IDW_DOCKBAR_RIGHT 0xE81Du
#define AFX_IDW_DOCKBAR_BOTTOM 0xE81Eu

// Docking modes of SetDockMode.
#define BCGP_DT_IMMEDIATE 0x01u
#define BCGP_DT_STANDARD 0x02u
#define BCGP_DT_SMART 0x80u

// The panes of one frame with the side and rectangle they were docked with. The layout is the
// frame's wxAuiManager when the frame has one; without it the record alone is kept, so the
// docking rules work headless.
class PLATFORM_PACK_API CBCGPDockManager
{
public:
    // While set, docking changes do not lay the frame out (a caller that changes several
    // panes sets it, then lays out once).
    static BOOL m_bDisableRecalcLayout;

    struct DockedPane
    {
        CBCGPDialogBar* bar;
        UINT dockBarID;            // the side, or 0 when docked to another pane
        CBCGPDialogBar* neighbour; // the pane it was docked to
        DWORD alignment;           // side of the neighbour (CBRS_ALIGN_...)
        CRect rect;                // the rectangle it was docked with
        BOOL visible;
        BOOL sliderEnabled;
    };

    CBCGPDockManager();
    ~CBCGPDockManager();
    CBCGPDockManager(const CBCGPDockManager&) = delete;
    CBCGPDockManager& operator=(const CBCGPDockManager&) = delete;

    void Create(CMDIFrameWnd* pFrame) { m_pFrame = pFrame; }
    void EnableDocking(DWORD dwDockStyle) { m_dwEnabledAlignment = dwDockStyle; }
    DWORD GetEnabledAlignment() const { return m_dwEnabledAlignment; }
    void SetDockMode(UINT dockMode, UINT theme = 0);
    UINT GetDockMode() const { return m_nDockMode; }

    // Docks the pane at the side (a dock bar id) with the rectangle as its size.
    void DockControlBar(CBCGPDialogBar* pBar, UINT nDockBarID, const RECT* lpRect);
    // Docks the pane beside another docked pane, on the side of the alignment.
    void DockToBar(CBCGPDialogBar* pBar, CBCGPDialogBar* pTarget, DWORD dwAlignment,
                   const RECT* lpRect);
    void ShowControlBar(CBCGPDialogBar* pBar, BOOL bShow);
    void EnableDefaultSlider(CBCGPDialogBar* pBar, BOOL bEnable);
    // Forgets the pane (it is being destroyed).
    void RemoveControlBar(CBCGPDialogBar* pBar);
    // The record of a docked pane; null for one that is not docked.
    const DockedPane* FindDocked(const CBCGPDialogBar* pBar) const;
    const std::vector<DockedPane>& GetDockedPanes() const { return m_panes; }

    // Lays the panes out (unless recalculation is off).
    virtual void AdjustDockingLayout();
    // Lets the frame's panes recalculate their sizes.
    virtual void RecalcLayout(BOOL bNotify = TRUE);

    // The layout as a text and back; empty without a layout manager.
    std::string SaveLayout() const;
    BOOL LoadLayout(const std::string& layout);

private:
    DockedPane& Record(CBCGPDialogBar* pBar);
    void PlacePane(const DockedPane& pane);

    CMDIFrameWnd* m_pFrame = nullptr;
    DWORD m_dwEnabledAlignment = 0;
    UINT m_nDockMode = BCGP_DT_STANDARD;
    std::vector<DockedPane> m_panes;
};
