// CBCGPVisualManager: the UI pack's visual manager, the one object that gives the pack's
// windows their colours and draws their backgrounds.
#pragma once

#include "CObject.h"
#include "CRect.h"
#include "GdiObjects.h"
#include "PlatformPackExport.h"

class CBCGPRibbonButton;
class CBCGPRibbonCategory;
class CBCGPToolbarMenuButton;
class CDC;
class CWnd;

// There is at most one manager at a time (the current one); SetDefaultManager replaces it by a
// new object of a run-time class and lets the pack's windows take the new look. The base draws
// flat in the desktop's colours (globalData).
class PLATFORM_PACK_API CBCGPVisualManager : public CObject
{
    DECLARE_DYNCREATE(CBCGPVisualManager)

public:
    CBCGPVisualManager();
    ~CBCGPVisualManager() override;
    CBCGPVisualManager(const CBCGPVisualManager&) = delete;
    CBCGPVisualManager& operator=(const CBCGPVisualManager&) = delete;

    // The current manager; GetInstance makes one of this class when there is none.
    static CBCGPVisualManager* GetInstance();
    // Null when there is none.
    static CBCGPVisualManager* GetExistingInstance();
    // Deletes the current manager and makes an object of the class (a CBCGPVisualManager) the
    // current one; its colours are set up (OnUpdateSystemColors) and the pack's windows are
    // repainted. Nothing for a class that is not a manager.
    static void SetDefaultManager(CRuntimeClass* pRTI);
    static void DestroyInstance();

    // The colours and the global data after the desktop's theme changed (and once when made).
    virtual void OnUpdateSystemColors();
    // The background of a bar (tool bar, pane).
    virtual void OnFillBarBackground(CDC* pDC, CWnd* pBar, CRect rectClient, CRect rectClip,
                                     BOOL bNCArea = FALSE);
    // The caption of a docking pane; the colour of its text.
    virtual COLORREF OnDrawControlBarCaption(CDC* pDC, CWnd* pBar, BOOL bActive, CRect rectCaption,
                                             CRect rectButtons);
    // The text colour of a menu entry.
    virtual COLORREF GetMenuItemTextColor(CBCGPToolbarMenuButton* pButton, BOOL bHighlighted,
                                          BOOL bDisabled);
    // Draws over a ribbon category's page after the toolkit drew its background; the base
    // draws nothing.
    virtual void OnDrawRibbonCategory(CDC* pDC, CBCGPRibbonCategory* pCategory,
                                      CRect rectCategory);
    // The colour of a ribbon button's text; -1 for the toolkit's own.
    virtual COLORREF OnFillRibbonButton(CDC* pDC, CBCGPRibbonButton* pButton);
    // A push button's face (pDC may be null: nothing is drawn) and its text colour; TRUE when
    // the manager drew it.
    virtual BOOL OnDrawPushButton(CDC* pDC, CRect rect, CWnd* pButton, COLORREF& clrText);

    // The ribbon window's colours: bar and page backgrounds, panel labels and texts, the
    // accent of hovered elements.
    struct RibbonColors
    {
        COLORREF barBack;
        COLORREF pageBack;
        COLORREF panelLabelBack;
        COLORREF tabText;
        COLORREF panelText;
        COLORREF buttonText;
        COLORREF accent;
    };
    virtual RibbonColors GetRibbonColors() const;

    // Fills the rectangle from one colour to the other, top to bottom (bHorz FALSE) or left to
    // right.
    static void FillGradient(CDC* pDC, const CRect& rect, COLORREF clrStart, COLORREF clrFinish,
                             BOOL bHorz = FALSE);

private:
    static CBCGPVisualManager* s_pInstance;
};
