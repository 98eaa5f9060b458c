// The current visual manager and the flat look of the base manager.
#include "CBCGPVisualManager.h"

#include "CBCGPGlobalData.h"
#include "CBCGPRibbonBar.h"
#include "CDC.h"

#include <wx/toplevel.h>
#include <wx/window.h>

#include <algorithm>

IMPLEMENT_DYNCREATE(CBCGPVisualManager, CObject)

CBCGPVisualManager* CBCGPVisualManager::s_pInstance = nullptr;

CBCGPVisualManager::CBCGPVisualManager() = default;

CBCGPVisualManager::~CBCGPVisualManager()
{
    if (s_pInstance == this)
        s_pInstance = nullptr;
}

CBCGPVisualManager* CBCGPVisualManager::GetInstance()
{
    if (s_pInstance == nullptr)
        SetDefaultManager(RUNTIME_CLASS(CBCGPVisualManager));
    return s_pInstance;
}

CBCGPVisualManager* CBCGPVisualManager::GetExistingInstance()
{
    return s_pInstance;
}

void CBCGPVisualManager::SetDefaultManager(CRuntimeClass* pRTI)
{
    if (pRTI == nullptr || !pRTI->IsDerivedFrom(RUNTIME_CLASS(CBCGPVisualManager)))
        return;
    CObject* object = pRTI->CreateObject();
    auto* manager = dynamic_cast<CBCGPVisualManager*>(object);
    if (manager == nullptr)
    {
        delete object;
        return;
    }
    delete s_pInstance;
    s_pInstance = manager;
    manager->OnUpdateSystemColors();
    CBCGPRibbonBar::OnChangeVisualManagerAll();
    for (wxWindow* window : wxTopLevelWindows)
        window->Refresh();
}

void CBCGPVisualManager::DestroyInstance()
{
    delete s_pInstance;
    s_pInstance = nullptr;
}

void CBCGPVisualManager::OnUpdateSystemColors()
{
    globalData.UpdateSysColors();
    if (!globalData.fontRegular.IsCreated())
        globalData.UpdateFonts();
}

void CBCGPVisualManager::OnFillBarBackground(CDC* pDC, CWnd*, CRect rectClient, CRect, BOOL)
{
    if (pDC != nullptr)
        pDC->FillSolidRect(&rectClient, globalData.clrBarFace);
}

COLORREF CBCGPVisualManager::OnDrawControlBarCaption(CDC* pDC, CWnd*, BOOL bActive,
                                                     CRect rectCaption, CRect)
{
    if (pDC != nullptr)
        pDC->FillSolidRect(&rectCaption,
                           bActive ? globalData.clrActiveCaption : globalData.clrBarShadow);
    return bActive ? globalData.clrCaptionText : globalData.clrBarText;
}

COLORREF CBCGPVisualManager::GetMenuItemTextColor(CBCGPToolbarMenuButton*, BOOL bHighlighted,
                                                  BOOL bDisabled)
{
    if (bDisabled)
        return globalData.clrGrayedText;
    return bHighlighted ? globalData.clrTextHilite : globalData.clrBarText;
}

void CBCGPVisualManager::OnDrawRibbonCategory(CDC*, CBCGPRibbonCategory*, CRect) {}

COLORREF CBCGPVisualManager::OnFillRibbonButton(CDC*, CBCGPRibbonButton*)
{
    return COLORREF(-1);
}

BOOL CBCGPVisualManager::OnDrawPushButton(CDC*, CRect, CWnd*, COLORREF&)
{
    return FALSE;
}

CBCGPVisualManager::RibbonColors CBCGPVisualManager::GetRibbonColors() const
{
    return RibbonColors{globalData.clrBarFace, globalData.clrBarFace,  globalData.clrBarShadow,
                        globalData.clrBarText, globalData.clrBarText,  globalData.clrBarText,
                        globalData.clrHilite};
}

void CBCGPVisualManager::FillGradient(CDC* pDC, const CRect& rect, COLORREF clrStart,
                                      COLORREF clrFinish, BOOL bHorz)
{
    if (pDC == nullptr || rect.IsRectEmpty())
        return;
    const int steps = bHorz ? rect.Width() : rect.Height();
    auto mix = [](int a, int b, int i, int n)
    { return n <= 1 ? a : a + (b - a) * i / (n - 1); };
    for (int i = 0; i < steps; ++i)
    {
        const COLORREF color =
            RGB(mix(GetRValue(clrStart), GetRValue(clrFinish), i, steps),
                mix(GetGValue(clrStart), GetGValue(clrFinish), i, steps),
                mix(GetBValue(clrStart), GetBValue(clrFinish), i, steps));
        const RECT line = bHorz ? RECT{rect.left + i, rect.top, rect.left + i + 1, rect.bottom}
                                : RECT{rect.left, rect.top + i, rect.right, rect.top + i + 1};
        pDC->FillSolidRect(&line, color);
    }
}
