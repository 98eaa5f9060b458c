// CBCGPFrameWnd: the UI pack's frame window with a dock manager of its own.
#pragma once

#include "CFrameWnd.h"
#include "PlatformPackExport.h"

#include <vector>

class CBCGPToolBar;
class CCreateContext;
struct CREATESTRUCT;

// A frame that lives inside another window: a panel whose docked bars stand on top, one under
// the other, above its client (the view made from the creation context). WM_CREATE reaches
// OnCreate, which a derived frame overrides to make its bars before it calls the base, which
// makes the client. Without a parent window the frame has its handle and its views only.
class PLATFORM_PACK_API CBCGPFrameWnd : public CFrameWnd
{
    DECLARE_DYNAMIC(CBCGPFrameWnd)

public:
    CBCGPFrameWnd();
    ~CBCGPFrameWnd() override;

    // Makes the frame in the parent at the rectangle (shown with WS_VISIBLE) with the client
    // of the context. FALSE when it has a window already or its creation was refused (OnCreate
    // answered -1; the window is gone again then).
    virtual BOOL Create(LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                        CCreateContext* pContext = nullptr);
    // A visible frame filling no particular rectangle.
    BOOL Create(LPCTSTR lpszWindowName, CWnd* pParentWnd = nullptr) override;
    BOOL DestroyWindow() override;

    // The window the frame was made in (also without a toolkit window, and while the window
    // is being destroyed); null before Create.
    CWnd* GetParentWnd() const { return m_pParentWnd; }

    // The pack's frame creation: the client from the creation context (OnCreateClient); -1
    // when it could not be made, else 0.
    virtual int OnCreate(CREATESTRUCT* lpCreateStruct);

    // The sides bars may dock at (CBRS_ALIGN_ bits); only the top one is laid out here.
    BOOL EnableDocking(DWORD dwDockStyle);
    DWORD GetEnabledDocking() const { return m_dwDockStyle; }
    // Docks the bar at the top, under the bars docked before it.
    void DockControlBar(CBCGPToolBar* pBar);
    const std::vector<CBCGPToolBar*>& GetDockedBars() const { return m_bars; }

    wxWindow* GetViewParent() override;
    void RecalcLayout(BOOL bNotify = TRUE) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    CCreateContext* m_pCreateContext = nullptr;
    CWnd* m_pParentWnd = nullptr;
    DWORD m_dwDockStyle = 0;
    std::vector<CBCGPToolBar*> m_bars;
};
