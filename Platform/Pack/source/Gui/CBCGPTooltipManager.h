// CBCGPTooltipManager: which tooltip control class and parameters each kind of the UI pack's
// tooltips takes; CBCGPToolTipParams and CBCGPToolTipCtrl.
#pragma once

#include "CObject.h"
#include "PlatformPackExport.h"
#include "WinTypes.h"

#include <map>

// Kinds of tooltips, as bits of a mask.
#define BCGP_TOOLTIP_TYPE_DEFAULT 0x0001u
#define BCGP_TOOLTIP_TYPE_TOOLBAR 0x0002u
#define BCGP_TOOLTIP_TYPE_TAB 0x0004u
#define BCGP_TOOLTIP_TYPE_MINIFRAME 0x0008u
#define BCGP_TOOLTIP_TYPE_DOCKBAR 0x0010u
#define BCGP_TOOLTIP_TYPE_EDIT 0x0020u
#define BCGP_TOOLTIP_TYPE_BUTTON 0x0040u
#define BCGP_TOOLTIP_TYPE_RIBBON 0x0200u
#define BCGP_TOOLTIP_TYPE_ALL 0xFFFFu

// How tooltips look. The toolkit draws tooltips in the desktop's way, so the balloon form is
// kept only; whether a tooltip shows the element's description below its text is honoured.
struct PLATFORM_PACK_API CBCGPToolTipParams
{
    BOOL m_bBalloonTooltip = FALSE;
    BOOL m_bDrawDescription = TRUE;
};

// The pack's tooltip control class, named where tooltip kinds are set up.
class PLATFORM_PACK_API CBCGPToolTipCtrl : public CObject
{
    DECLARE_DYNCREATE(CBCGPToolTipCtrl)

public:
    CBCGPToolTipCtrl() = default;
};

// Made by the application's workspace (g_pTooltipManager while it lives).
class PLATFORM_PACK_API CBCGPTooltipManager
{
public:
    CBCGPTooltipManager();
    ~CBCGPTooltipManager();
    CBCGPTooltipManager(const CBCGPTooltipManager&) = delete;
    CBCGPTooltipManager& operator=(const CBCGPTooltipManager&) = delete;

    // Every kind in the mask takes the class and a copy of the parameters (null: the defaults).
    void SetTooltipParams(UINT nTypes, CRuntimeClass* pRTC = nullptr,
                          const CBCGPToolTipParams* pParams = nullptr);
    // The class and parameters of one kind (a single bit); null class and the defaults when
    // the kind was not set up.
    CRuntimeClass* GetTooltipClass(UINT nType) const;
    CBCGPToolTipParams GetTooltipParams(UINT nType) const;
    // Whether tooltips of the kind show descriptions (the defaults when there is no manager).
    static BOOL IsDescriptionShown(UINT nType);

private:
    struct Kind
    {
        CRuntimeClass* runtimeClass = nullptr;
        CBCGPToolTipParams params;
    };
    std::map<UINT, Kind> m_kinds;
};

PLATFORM_PACK_API extern CBCGPTooltipManager* g_pTooltipManager;
