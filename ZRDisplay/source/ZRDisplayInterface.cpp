// The document's display interface: settings, the mode table, renderer and selector maps,
// views, dirty flags, antialiasing timers and slave views.
#include "ZRDisplayInterface.h"

#include "CWnd.h"
#include "MsgApi.h"
#include "ZRAnimation.h"
#include "ZRBaseNode.h"
#include "ZREnumerator.h"
#include "ZRMaterial.h"
#include "ZRNodeList.h"
#include "ZRViewCanvasLink.h"
#include "ZRViewInfo.h"

#include <cmath>

bool ZRDisplayInterface::m_bSmoothShading = true;
int ZRDisplayInterface::m_nDefAperture = 5;
bool ZRDisplayInterface::m_bFaceBasedSelection = true;
double ZRDisplayInterface::m_dLaminaOffset = 0.1;
double ZRDisplayInterface::m_dPolygonOffset = 1.0;
double ZRDisplayInterface::m_dConstructionDiffuseLight = 0.3;
double ZRDisplayInterface::m_dConstructionAmbientLight = 0.7;
bool ZRDisplayInterface::m_bTextureOn = true;
bool ZRDisplayInterface::m_bUseDisplayLists = true;
bool ZRDisplayInterface::m_bUseEdgeAttribs = true;
bool ZRDisplayInterface::m_bUseSelfColor = false;
int ZRDisplayInterface::m_nAntiAliasQuality = 3;
EAntiAliasMode ZRDisplayInterface::m_eAntiAliasMode = ANTIALIAS_PRESENTATION;
bool ZRDisplayInterface::m_bHardwareAcceleration = true;
bool ZRDisplayInterface::m_bSelectionDisplayBBox = true;
double ZRDisplayInterface::m_dBBoxGapSize = 3.0;
int ZRDisplayInterface::m_nHandleSize = 2;
int ZRDisplayInterface::m_nHandleSizeThreshold = 20;
bool ZRDisplayInterface::m_bDrawCrossHairCursor = true;
bool ZRDisplayInterface::m_bDragDimDisplay = true;
double ZRDisplayInterface::m_dDragDimFontSize = 4.0;
bool ZRDisplayInterface::m_bDrawWorkSpaceInAxono = true;
bool ZRDisplayInterface::m_bDrawPCS = false;
bool ZRDisplayInterface::m_bDisplayInsertPoint = false;
bool ZRDisplayInterface::m_bAutoHideWalls = false;
bool ZRDisplayInterface::m_bAutoHide_WallsOnly = false;
bool ZRDisplayInterface::m_bDrawOnlyFonts = false;
bool ZRDisplayInterface::m_bForceUVCoords = false;
bool ZRDisplayInterface::m_bDrawDynamicEdges = true;
bool ZRDisplayInterface::m_bEnableClipPlanes = true;
bool ZRDisplayInterface::m_bHiLight = false;
bool ZRDisplayInterface::m_bDisplayListRecordInProgress = false;
bool ZRDisplayInterface::s_bDefaultStudioLightEnable = true;
bool ZRDisplayInterface::s_bDefaultVisibleLightEnable = false;
bool ZRDisplayInterface::s_bDefaultExpToneMappingEnable = true;
double ZRDisplayInterface::s_dDefaultBloomIntensity = 0.0;
double ZRDisplayInterface::s_dDefaultIndirectLight = 0.5;
double ZRDisplayInterface::s_dDefaultLightAttenuation = 0.25;
bool ZRDisplayInterface::s_bDefaultAutoExposureEnable = true;
double ZRDisplayInterface::s_dDefaultExposure = 1.0;
bool ZRDisplayInterface::s_bDefaultModelDayLightEnable = true;
double ZRDisplayInterface::s_dDefaultModelDayLightIntensity = 0.3;
ZRColor ZRDisplayInterface::s_cDefaultModelDayLightColor(1.0f, 1.0f, 1.0f, 1.0f);
bool ZRDisplayInterface::s_bDefaultModelDayLightSunEnable = false;
double ZRDisplayInterface::s_dDefaultModelDayLightSunIntensity = 0.5;
ZRColor ZRDisplayInterface::s_cDefaultModelDayLightSunColor(242.0f / 255.0f, 220.0f / 255.0f,
                                                            170.0f / 255.0f, 0.0f);
double ZRDisplayInterface::s_dDefaultModelDayLightSunHaze = 0.1;
double ZRDisplayInterface::s_dDefaultModelDayLightSunVisible = 0.0;
ZRAngle ZRDisplayInterface::s_cDefaultModelDayLightSunNorthAngle(0.75 * 3.14159265358979323846);
ZRAngle ZRDisplayInterface::s_cDefaultModelDayLightSunAltitudeAngle(0.25 * 3.14159265358979323846);
ZRAngle ZRDisplayInterface::s_cDefaultModelDayLightSunAzimuthAngle(0.0);
bool ZRDisplayInterface::s_bDefaultModelDayLightWhiteBalance = false;
double ZRDisplayInterface::s_dDefaultModelBrightness = 0.0;
double ZRDisplayInterface::s_dDefaultModelContrast = 0.0;
double ZRDisplayInterface::s_dDefaultModelSaturation = 0.0;
int ZRDisplayInterface::m_nInstanceCount = 0;
void* ZRDisplayInterface::s_pTessallationObj = nullptr;
ZRPoint3D ZRDisplayInterface::s_cBBScale(1.0, 1.0, 1.0);
ZRGLFontMap ZRDisplayInterface::m_cFontMap;
ZRParFileManager ZRDisplayInterface::m_cParFileManager;
ZRString ZRDisplayInterface::m_strShaderPath;
ZRString ZRDisplayInterface::m_strShaderLog;

namespace
{
// The mode table. A renderer's or selector's row is filled by its class's library when the
// class exists; an empty row means the mode has none.
ZRDisplayInterface::RendererClass g_aRendererClasses[ZRDisplayInterface::kRenderModeCount] = {};
ZRDisplayInterface::SelectorClass g_aSelectorClasses[ZRDisplayInterface::kSelectionModeCount] = {};

// The order in which a new interface makes its renderers.
const int kRendererOrder[] = {0, 1, 2, 3, 4, 5, 12, 8, 9, 13, 10, 11, 14, 15};

unsigned ViewTypeBit(const ZRViewInfo* view)
{
    switch (view->GetViewType())
    {
    case ZRViewInfo::VIEW_PLAN:
        return ZRAnimation::ViewBitPlan;
    case ZRViewInfo::VIEW_FRONT:
        return ZRAnimation::ViewBitFront;
    case ZRViewInfo::VIEW_AXONO:
        return ZRAnimation::ViewBitAxono;
    case ZRViewInfo::VIEW_PERSP:
        return ZRAnimation::ViewBitPersp;
    }
    return 0;
}

bool HasWindow(const ZRViewInfo* view)
{
    return view->GetWnd() != nullptr && view->GetWnd()->GetSafeHwnd() != nullptr;
}

bool IsAnimating(const ZRViewInfo* view)
{
    return view->IsAnimationTimer() || view->GetAnimationCount() != 0;
}

} // namespace

ZRDisplayInterface::ZRDisplayInterface()
    : m_bStudioLightEnable(s_bDefaultStudioLightEnable),
      m_bVisibleLightEnable(s_bDefaultVisibleLightEnable),
      m_bExpToneMappingEnable(s_bDefaultExpToneMappingEnable),
      m_dBloomIntensity(s_dDefaultBloomIntensity), m_dIndirectLight(s_dDefaultIndirectLight),
      m_dLightAttenuation(s_dDefaultLightAttenuation),
      m_bAutoExposureEnable(s_bDefaultAutoExposureEnable), m_dExposure(s_dDefaultExposure),
      m_bDayLightEnable(s_bDefaultModelDayLightEnable),
      m_dDayLightIntensity(s_dDefaultModelDayLightIntensity),
      m_cDayLightColor(s_cDefaultModelDayLightColor),
      m_bSunEnable(s_bDefaultModelDayLightSunEnable),
      m_dSunIntensity(s_dDefaultModelDayLightSunIntensity),
      m_cSunColor(s_cDefaultModelDayLightSunColor), m_dSunHaze(s_dDefaultModelDayLightSunHaze),
      m_dSunVisible(s_dDefaultModelDayLightSunVisible),
      m_cSunNorthAngle(s_cDefaultModelDayLightSunNorthAngle),
      m_cSunAltitudeAngle(s_cDefaultModelDayLightSunAltitudeAngle),
      m_cSunAzimuthAngle(s_cDefaultModelDayLightSunAzimuthAngle),
      m_bDayLightWhiteBalance(s_bDefaultModelDayLightWhiteBalance)
{
    for (int mode : kRendererOrder)
        CreateRenderer(mode);
    // Selectors in the order of the table: points, edges, faces, then objects by edges, by
    // faces, by faces and edges.
    const int selectorModes[] = {7, 6, 5, 2, 3, 4};
    for (int mode : selectorModes)
    {
        SelectorClass cls = g_aSelectorClasses[mode];
        if (cls == nullptr)
            continue;
        const int kind = mode >= 2 && mode <= 4 ? mode - 2 : 0;
        if (ZREnumerator* selector = cls(this, kind))
            m_cSelectorMap.Set(mode, selector);
    }
    ++m_nInstanceCount;
}

ZRDisplayInterface::~ZRDisplayInterface()
{
    --m_nInstanceCount;
    GLTerminate();
}

ZRDisplayInterface::RendererClass ZRDisplayInterface::SetRendererClass(RENDER_MODE mode,
                                                                       RendererClass cls)
{
    if (mode < 0 || mode >= kRenderModeCount)
        return nullptr;
    RendererClass former = g_aRendererClasses[mode];
    g_aRendererClasses[mode] = cls;
    return former;
}

ZRDisplayInterface::RendererClass ZRDisplayInterface::GetRendererClass(RENDER_MODE mode)
{
    return mode >= 0 && mode < kRenderModeCount ? g_aRendererClasses[mode] : nullptr;
}

ZRDisplayInterface::SelectorClass ZRDisplayInterface::SetSelectorClass(SELECTION_MODE mode,
                                                                       SelectorClass cls)
{
    if (mode < 0 || mode >= kSelectionModeCount)
        return nullptr;
    SelectorClass former = g_aSelectorClasses[mode];
    g_aSelectorClasses[mode] = cls;
    return former;
}

ZRDisplayInterface::SelectorClass ZRDisplayInterface::GetSelectorClass(SELECTION_MODE mode)
{
    return mode >= 0 && mode < kSelectionModeCount ? g_aSelectorClasses[mode] : nullptr;
}

// --- Life cycle

void ZRDisplayInterface::GLInitialize()
{
    m_pCurrentFactory = nullptr;
    m_pCurrentNode = nullptr;
    m_pCurrentFace = nullptr;
    m_eSelectionMode = 0;
    m_pCurrentSelector = nullptr;
    m_pRenderSelection = nullptr;
    m_cLayers.CreateDefaultLayer();
    if (m_pSelectionBuffer == nullptr)
        m_pSelectionBuffer = new unsigned[kSelectionBufferSize]();
    CreateTessellator();
}

void ZRDisplayInterface::GLTerminate()
{
    const bool context = GLEnsureActiveContextBegin(nullptr);
    m_cLayers.DeleteAll();
    m_pCurrentSelector = nullptr;
    delete[] m_pSelectionBuffer;
    m_pSelectionBuffer = nullptr;
    for (const auto& entry : m_cRendererMap)
        if (entry.second != nullptr)
            entry.second->Terminate();
    for (const auto& entry : m_cSelectorMap)
        if (entry.second != nullptr)
            entry.second->Terminate();
    if (context)
        GLEnsureActiveContextEnd();
}

bool ZRDisplayInterface::GLEnsureActiveContextBegin(CWnd* except)
{
    if (ZRViewInfo::s_hCurrentRC != nullptr)
        return true;
    for (const auto& entry : m_cViewInfoMap)
    {
        CWnd* wnd = entry.first;
        ZRViewInfo* view = entry.second;
        if (wnd == nullptr || wnd == except || view == nullptr || !::IsWindow(wnd->GetSafeHwnd()))
            continue;
        if (view->MakeCurrent())
        {
            m_pContextView = view;
            return true;
        }
    }
    return false;
}

void ZRDisplayInterface::GLEnsureActiveContextEnd()
{
    if (m_pContextView == nullptr)
        return;
    for (const auto& entry : m_cViewInfoMap)
        if (entry.second == m_pContextView)
        {
            m_pContextView->MakeNotCurrent();
            break;
        }
    m_pContextView = nullptr;
}

void ZRDisplayInterface::GLSetViewVolume(const ZRPoint3D& min, const ZRPoint3D& max)
{
    m_cViewVolume = ZRCube(min, max);
}

ZRMaterial* ZRDisplayInterface::GetMaterial(const ZRString& path)
{
    ZRMaterial* material = nullptr;
    if (!m_cMaterialServer.GetMaterial(&material, path, false, false))
        return nullptr;
    return material;
}

int ZRDisplayInterface::GLGetAntialiasPasses(int quality)
{
    if (quality < 0)
        return 1;
    return 1 << (quality > 6 ? 6 : quality);
}

// --- Views

ZRViewInfo* ZRDisplayInterface::GetViewInfo(CWnd* wnd) const
{
    auto it = m_cViewInfoMap.find(wnd);
    return it != m_cViewInfoMap.end() ? it->second : nullptr;
}

ZRViewInfo* ZRDisplayInterface::FirstViewOfType(int type) const
{
    for (const auto& entry : m_cViewInfoMap)
        if (entry.second != nullptr && entry.second->GetViewType() == type)
            return entry.second;
    return nullptr;
}

ZRViewInfo* ZRDisplayInterface::GetPlanViewInfo() const
{
    return FirstViewOfType(ZRViewInfo::VIEW_PLAN);
}

ZRViewInfo* ZRDisplayInterface::GetFrontViewInfo() const
{
    return FirstViewOfType(ZRViewInfo::VIEW_FRONT);
}

ZRViewInfo* ZRDisplayInterface::GetAxonoViewInfo() const
{
    return FirstViewOfType(ZRViewInfo::VIEW_AXONO);
}

ZRViewInfo* ZRDisplayInterface::GetPerspViewInfo() const
{
    return FirstViewOfType(ZRViewInfo::VIEW_PERSP);
}

void ZRDisplayInterface::DrawSlaveViews(ZRViewInfo* master)
{
    if (master == nullptr || !master->m_bRedrawSlaveViews)
        return;
    const unsigned mask = master->m_nSlaveViewMask;
    for (const auto& entry : m_cViewInfoMap)
    {
        ZRViewInfo* view = entry.second;
        if (view == nullptr || view == master || (ViewTypeBit(view) & mask) == 0 ||
            IsAnimating(view))
            continue;
        view->m_bRedrawSlaveViews = false;
        view->m_nSlaveViewMask = 0;
        RedrawViewWindow(view);
    }
}

void ZRDisplayInterface::SetAllBmpDirtyFlags(bool dirty, bool second)
{
    for (auto& entry : m_cViewInfoMap)
    {
        ZRViewInfo* view = entry.second;
        if (view == nullptr)
            continue;
        view->SetBmpDirtyFlag(dirty, dirty ? second : view->IsSlowRendererFallback());
    }
}

void ZRDisplayInterface::SetAllSceneDirtyFlags(bool dirty)
{
    for (const auto& entry : m_cRendererMap)
        if (entry.second != nullptr)
            entry.second->SetSceneDirtyFlag(dirty);
}

void ZRDisplayInterface::SetAllLightDirtyFlags(bool dirty)
{
    for (const auto& entry : m_cRendererMap)
        if (entry.second != nullptr)
            entry.second->SetLightDirtyFlag(dirty);
}

void ZRDisplayInterface::SetAllAntialiasTimers()
{
    if (m_eAntiAliasMode != ANTIALIAS_PRESENTATION && m_eAntiAliasMode != ANTIALIAS_ALL)
        return;
    for (const auto& entry : m_cViewInfoMap)
    {
        ZRViewInfo* view = entry.second;
        if (view == nullptr || !HasWindow(view) || IsAnimating(view))
            continue;
        const RENDER_MODE mode = view->GetRenderMode();
        const bool styled = mode == 8 || mode == 9 || mode == 12 || mode == 13;
        if (m_eAntiAliasMode == ANTIALIAS_ALL || styled)
            ::SetTimer(view->GetWnd()->GetSafeHwnd(), reinterpret_cast<UINT_PTR>(view),
                       kAntialiasTimerPeriod, &ZRViewInfo::AntialiasingTimerProc);
    }
}

void ZRDisplayInterface::KillAllAntialiasTimers()
{
    // An animating view's timer has the same id and must keep running.
    for (const auto& entry : m_cViewInfoMap)
    {
        ZRViewInfo* view = entry.second;
        if (view != nullptr && HasWindow(view) && !IsAnimating(view))
            ::KillTimer(view->GetWnd()->GetSafeHwnd(), reinterpret_cast<UINT_PTR>(view));
    }
}

void ZRDisplayInterface::StoreAllRenderModes()
{
    for (const auto& entry : m_cViewInfoMap)
        if (entry.second != nullptr)
            entry.second->StoreRenderMode();
}

void ZRDisplayInterface::RestoreAllRenderModes()
{
    for (const auto& entry : m_cViewInfoMap)
    {
        ZRViewInfo* view = entry.second;
        if (view == nullptr)
            continue;
        const RENDER_MODE stored = view->GetStoredRenderMode();
        if (stored != -1 && stored != view->GetRenderMode())
        {
            view->m_eRenderMode = stored;
            view->SetBmpDirtyFlag(true, false);
            if (CWnd* frame = GetViewFrame(view->GetWnd()))
                ::SendMessage(frame->GetSafeHwnd(), ZRViewInfo::WM_RENDERMODE_CHANGED, 0, 0);
        }
        view->m_eStoredRenderMode = -1;
    }
}

// --- Renderers and selectors

ZREnumerator* ZRDisplayInterface::CreateRenderer(RENDER_MODE mode)
{
    RendererClass cls = GetRendererClass(mode);
    if (cls == nullptr)
        return nullptr;
    ZREnumerator* renderer = cls(this);
    if (renderer != nullptr)
        m_cRendererMap.Set(mode, renderer);
    return renderer;
}

void ZRDisplayInterface::ReadAllRendererSettings()
{
    for (const auto& entry : m_cRendererMap)
        if (entry.second != nullptr)
            entry.second->ReadSettings();
}

bool ZRDisplayInterface::GLIsRenderModeSupported(RENDER_MODE mode) const
{
    ZREnumerator* renderer = GetRenderer(mode);
    return renderer != nullptr && renderer->IsSupported();
}

ZREnumerator* ZRDisplayInterface::CreateSelector(SELECTION_MODE mode)
{
    if (mode < 2 || mode > 7)
        return nullptr;
    SelectorClass cls = GetSelectorClass(mode);
    if (cls == nullptr)
        return nullptr;
    ZREnumerator* selector = cls(this, mode <= 4 ? mode - 2 : 0);
    if (selector != nullptr)
        m_cSelectorMap.Set(mode, selector);
    return selector;
}
