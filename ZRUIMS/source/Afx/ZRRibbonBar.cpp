// The main frame's ribbon bar.
#include "ZRRibbonBar.h"

#include "CBCGPRibbonCategory.h"
#include "CBCGPRibbonConstructor.h"
#include "CBCGPRibbonCustomizationData.h"
#include "CMDIChildWnd.h"
#include "CMDIFrameWnd.h"
#include "CWinThread.h"
#include "ZRBaseApplication.h"
#include "ZRBaseDocument.h"
#include "ZRDisplayInterface.h"
#include "ZRRibbonInfo.h"

IMPLEMENT_DYNAMIC(ZRRibbonBar, CBCGPRibbonBar)

namespace
{
// The document of the main window's active child; null unless the main window is an MDI frame
// with an active child that has an active document.
ZRBaseDocument* ActiveChildDocument()
{
    auto* main = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    CMDIChildWnd* child = main != nullptr ? main->MDIGetActive() : nullptr;
    return child != nullptr ? dynamic_cast<ZRBaseDocument*>(child->GetActiveDocument()) : nullptr;
}

ZRDisplayInterface* ActiveDisplay()
{
    ZRBaseApplication* app = ZRApp();
    ZRBaseDocument* document = app != nullptr ? app->ActiveDoc() : nullptr;
    return document != nullptr ? document->DisplayInterface() : nullptr;
}
} // namespace

ZRRibbonBar::ZRRibbonBar(int bReplaceFrameCaption) : CBCGPRibbonBar(bReplaceFrameCaption)
{
    SetOptionWord(81);
}

ZRRibbonBar::~ZRRibbonBar() = default;

BOOL ZRRibbonBar::LoadState(LPCTSTR lpszProfileName, int nIndex, UINT uiID)
{
    return CBCGPRibbonBar::LoadState(lpszProfileName, nIndex, uiID);
}

BOOL ZRRibbonBar::SaveState(LPCTSTR lpszProfileName, int nIndex, UINT uiID)
{
    // The second category is never stored as hidden.
    if (GetCategoryCount() > 1)
        GetCustomizationData().ShowCategory(1, TRUE);
    return CBCGPRibbonBar::SaveState(lpszProfileName, nIndex, uiID);
}

CBCGPRibbonCategory* ZRRibbonBar::AddPrintPreviewCategory()
{
    m_pPrintPreview = CBCGPRibbonBar::AddPrintPreviewCategory();
    return m_pPrintPreview;
}

void ZRRibbonBar::SetBackstageViewActve(BOOL bOn)
{
    CBCGPRibbonBar::SetBackstageViewActve(bOn);
}

void ZRRibbonBar::BeforeSetBackstageViewActve(BOOL bOn)
{
    if (!bOn || ActiveChildDocument() == nullptr)
        return;
    if (ZRDisplayInterface* display = ActiveDisplay())
        display->StoreAllRenderModes();
}

void ZRRibbonBar::AfterSetBackstageViewActve(BOOL bOn)
{
    if (bOn)
        return;
    ZRBaseDocument* document = ActiveChildDocument();
    if (document == nullptr)
        return;
    if (ZRDisplayInterface* display = ActiveDisplay())
        display->RestoreAllRenderModes();
    document->UpdateAllViews(nullptr, 0, nullptr);
}

int ZRRibbonBar::LoadFromVSRibbonEx(UINT uiResID, BOOL bHighResolution)
{
    ZRRibbonInfo info(bHighResolution != FALSE);
    CBCGPRibbonInfoLoader loader(info, CBCGPRibbonInfoLoader::e_RibbonBar);
    if (!loader.Load(uiResID, RT_RIBBON))
        return FALSE;
    CBCGPRibbonConstructor(info).ConstructRibbonBar(*this);
    return TRUE;
}

int ZRRibbonBar::LoadFromVSRibbonEx(LPCTSTR lpszResName, BOOL bHighResolution)
{
    ZRRibbonInfo info(bHighResolution != FALSE);
    CBCGPRibbonInfoLoader loader(info, CBCGPRibbonInfoLoader::e_RibbonBar);
    if (!loader.Load(lpszResName, RT_RIBBON))
        return FALSE;
    CBCGPRibbonConstructor(info).ConstructRibbonBar(*this);
    return TRUE;
}

void ZRRibbonBar::SetPrintPreviewCategoryIndex(int nIndex)
{
    if (nIndex == -1)
        SetPrintPreviewCategory(m_pPrintPreview);
    else if (nIndex >= 0 && nIndex < GetCategoryCount())
        SetPrintPreviewCategory(GetCategory(nIndex));
}

int ZRRibbonBar::GetActiveCategoryIndex() const
{
    CBCGPRibbonCategory* active = GetActiveCategory();
    return active != nullptr ? GetCategoryIndex(active) : -1;
}

int ZRRibbonBar::SetActiveCategoryIndex(int nIndex)
{
    return SetActiveCategory(GetCategory(nIndex));
}

CBCGPRibbonCustomizationData& ZRRibbonBar::GetCustomizationData()
{
    return *CBCGPRibbonBar::GetCustomizationData();
}
