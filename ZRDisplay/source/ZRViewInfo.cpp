// The view's construction, copying, destruction and its record in the document stream.
#include "ZRViewInfo.h"

#include "CException.h"
#include "CWnd.h"
#include "GMath.h"
#include "ZRArchive.h"
#include "ZRBitmap.h"
#include "ZRBitmapDIB.h"
#include "ZRClipvol.h"
#include "ZRDisplayInterface.h"
#include "ZRIOStream.h"
#include "ZRMaterial.h"
#include "ZRViewCanvasLink.h"

#include <string>

void* ZRViewInfo::s_hRC = nullptr;
void* ZRViewInfo::s_hCurrentRC = nullptr;
ZRGLFont ZRViewInfo::s_cFont;
bool ZRViewInfo::s_bFontCreated = false;
ZRViewInfo::NewPictureHook ZRViewInfo::s_pfnNewPicture = nullptr;
ZRGLFont* ZRViewInfo::s_pCurrentFont = nullptr;
int ZRViewInfo::s_nNumViews = 0;
ZRViewInfo::EAnimationMode ZRViewInfo::s_eAnimationMode = ZRViewInfo::ANIMATION_ADAPTIVE;
double ZRViewInfo::s_dMaxFrameTime = 50.0;
double ZRViewInfo::s_dGridSpacing = 10.0;

namespace
{

// The GL extensions a hardware view needs; pbuffers count as present with framebuffer
// objects, which replace them here.
const char* const kViewInfoRequiredExtensions[] = {
    "GL_ARB_fragment_shader",          "GL_ARB_vertex_shader",      "GL_ARB_shader_objects",
    "GL_ARB_shading_language_100",     "GL_EXT_framebuffer_object", "GL_ARB_multitexture",
    "GL_ARB_texture_non_power_of_two", "GL_ARB_texture_float",
};

} // namespace

// Defined with the context functions: whether the current context has the extension.
bool ZRViewInfoHasGLExtension(const char* name);

ZRViewInfo::ZRViewInfo() = default;

ZRViewInfo::ZRViewInfo(CWnd* wnd, ZRDisplayInterface* di, EViewType type, RENDER_MODE mode)
    : m_pWnd(wnd), m_pDisplayInterface(di), m_eViewType(type), m_eRenderMode(mode)
{
    const bool persp = type == VIEW_PERSP;
    m_dNear = persp ? 10.0 : -5000.0;
    m_dFar = persp ? 10000.0 : 5000.0;
    m_bSoftwareEmulation = !ZRDisplayInterface::m_bHardwareAcceleration;

    ++s_nNumViews;
    m_bCounted = true;

    if (di != nullptr && wnd != nullptr)
        di->GetViewInfoMap()[wnd] = this;

    // Views without a window draw too (documents rendered off screen, tests): both paths run
    // on the shared context either way.
    if (!m_bSoftwareEmulation)
    {
        bool ok = ApplyPixelFormat(PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER) &&
                  CreateRenderingContext() && MakeCurrent();
        if (ok)
        {
            for (const char* ext : kViewInfoRequiredExtensions)
                ok = ok && ZRViewInfoHasGLExtension(ext);
            if (ok)
            {
                if (di != nullptr)
                    di->GLInitInterface();
                if (!s_bFontCreated)
                {
                    s_cFont.CreateFontA(ZRGLFont::ScreenDC(), "Arial", 0);
                    s_bFontCreated = true;
                    s_pCurrentFont = &s_cFont;
                }
            }
            MakeNotCurrent();
        }
        if (!ok)
            m_bSoftwareEmulation = true;
    }
    if (m_bSoftwareEmulation)
    {
        CreateSoftwareGLDib();
        if (ApplyPixelFormat(PFD_DRAW_TO_BITMAP | PFD_SUPPORT_OPENGL | PFD_GENERIC_FORMAT) &&
            CreateRenderingContext() && MakeCurrent())
        {
            if (di != nullptr)
                di->GLInitInterface();
            if (!s_bFontCreated)
            {
                s_cFont.CreateFontA(ZRGLFont::ScreenDC(), "Arial", 0);
                s_bFontCreated = true;
                s_pCurrentFont = &s_cFont;
            }
            MakeNotCurrent();
        }
    }
    ZRMaterial::s_bSoftwareEmulation = m_bSoftwareEmulation;
}

ZRViewInfo::~ZRViewInfo()
{
    // Only views that counted themselves count down: a default-made view going away must not
    // take the shared context from the views still alive.
    const bool counted = m_bCounted;
    if (counted)
        --s_nNumViews;
    ClearAnimation();
    KillViewTimer();
    // The picture store is released in the view's own binding, not the off-screen buffer's.
    m_bRenderToPBuffer = false;
    if (m_pImage != nullptr && s_hRC != nullptr)
    {
        if (MakeCurrent())
        {
            ReleasePicture();
            MakeNotCurrent();
        }
    }
    m_vClipPlanes.clear();
    if (counted && s_nNumViews == 0)
        DeleteSharedContext();
    delete m_pSoftwareDib;
    m_pSoftwareDib = nullptr;
    if (m_bOwnsPBufferBitmap)
        delete m_pPBufferBitmap;
    m_pPBufferBitmap = nullptr;
    delete m_pPrintBitmap;
    m_pPrintBitmap = nullptr;
    if (m_pDisplayInterface != nullptr && m_pWnd != nullptr)
    {
        auto& map = m_pDisplayInterface->GetViewInfoMap();
        auto it = map.find(m_pWnd);
        if (it != map.end() && it->second == this)
            map.erase(it);
    }
    m_cViewAreaAnimation.StopAnimation();
    if (m_pCanvasLink != nullptr)
        m_pCanvasLink->ViewGone();
    m_pCanvasLink = nullptr;
}

void ZRViewInfo::CopyAttributes(const ZRViewInfo* other)
{
    if (other == nullptr || other == this)
        return;
    // The stored picture belongs to the old camera.
    if (m_pImage != nullptr && MakeCurrent())
    {
        ReleasePicture();
        MakeNotCurrent();
    }
    m_eViewType = other->m_eViewType;
    m_eRenderMode = other->m_eRenderMode;
    m_nColorBits = other->m_nColorBits;
    m_nViewID = other->m_nViewID;
    m_cViewArea = other->m_cViewArea;
    m_cTotalViewArea = other->m_cTotalViewArea;
    m_cScreenArea = other->m_cScreenArea;
    m_cTotalScreenArea = other->m_cTotalScreenArea;
    m_cScissorRect = other->m_cScissorRect;
    m_cScissorArea = other->m_cScissorArea;
    m_bScissor = other->m_bScissor;
    m_dNear = other->m_dNear;
    m_dFar = other->m_dFar;
    m_cEyePoint = other->m_cEyePoint;
    m_cTargetPoint = other->m_cTargetPoint;
    m_cUpVector = other->m_cUpVector;
    m_cPerspMaxViewArea = other->m_cPerspMaxViewArea;
    m_cViewMatrix = other->m_cViewMatrix;
    for (int i = 0; i < 16; ++i)
        m_adGLViewMatrix[i] = other->m_adGLViewMatrix[i];
    m_bClipPlanesEnabled = other->m_bClipPlanesEnabled;
    m_bClipPlanesRestore = other->m_bClipPlanesRestore;
    m_vClipPlanes = other->m_vClipPlanes;
    m_cMatWorld2View = other->m_cMatWorld2View;
    m_bMatWorld2View = other->m_bMatWorld2View;
    m_cMatView2World = other->m_cMatView2World;
    m_bMatView2World = other->m_bMatView2World;
    m_cMatWldCst = other->m_cMatWldCst;
    m_bMatWldCst = other->m_bMatWldCst;
    m_cMatCstWld = other->m_cMatCstWld;
    m_bMatCstWld = other->m_bMatCstWld;
    m_cMatCstViw = other->m_cMatCstViw;
    m_bMatCstViw = other->m_bMatCstViw;
    m_cMatViwCst = other->m_cMatViwCst;
    m_bMatViwCst = other->m_bMatViwCst;
    m_cCPlane = other->m_cCPlane;
    m_cCPlaneMat = other->m_cCPlaneMat;
    m_bCPlaneEnabled = other->m_bCPlaneEnabled;
    m_cBackground = other->m_cBackground;
    m_bBmpDirty = true;
    m_bSlowRendererFallback = false;
}

double ZRViewInfo::GetViewXformedPnt(const ZRPoint3D& p) const
{
    return m_cMatWorld2View.XFormZ(p) - m_adGLViewMatrix[14];
}

// --- Record

void ZRViewInfo::Serialize(ZRArchive& archive, ZRIOStream& stream)
{
    const bool current =
        !archive.IsFileVersionValid() || static_cast<int>(archive.GetFileVersion()) >= 80;
    if (current)
        SerializeCurrent(archive, stream);
    else
        SerializeOld(archive, stream);
    m_bBmpDirty = true;
    m_bSlowRendererFallback = false;
}

void ZRViewInfo::ReadClipPlanes(ZRIOStream& stream)
{
    unsigned n = 0;
    stream >> n;
    // The count comes from the file: a damaged one must not make a huge list.
    const uint64_t need = uint64_t(n) * 32u;
    if (need > stream.GetRemaining())
        throw CArchiveException(CArchiveException::endOfFile, std::string(stream.GetName()));
    m_vClipPlanes.resize(n);
    for (ZRPoint4D& p : m_vClipPlanes)
        stream >> p;
}

void ZRViewInfo::SerializeCurrent(ZRArchive& archive, ZRIOStream& stream)
{
    ZRModmat* const cached[6] = {&m_cMatWorld2View, &m_cMatView2World, &m_cMatWldCst,
                                 &m_cMatCstWld,     &m_cMatCstViw,     &m_cMatViwCst};
    bool* const flags[6] = {&m_bMatWorld2View, &m_bMatView2World, &m_bMatWldCst,
                            &m_bMatCstWld,     &m_bMatCstViw,     &m_bMatViwCst};
    if (archive.IsLoading())
    {
        int mark = 0, type = 0, mode = 0;
        bool software = false;
        ZRRect reserved;
        stream >> mark >> type >> mode >> software >> m_nColorBits >> m_nViewID;
        m_eViewType = static_cast<EViewType>(type);
        m_eRenderMode = mode;
        stream >> m_cViewArea >> m_cTotalViewArea >> m_cScreenArea >> m_cTotalScreenArea >>
            m_cScissorRect >> m_cScissorArea >> m_bScissor >> m_dNear >> m_dFar >> m_cEyePoint >>
            m_cTargetPoint >> m_cUpVector >> m_cViewMatrix;
        for (double& d : m_adGLViewMatrix)
            stream >> d;
        stream >> reserved >> m_bClipPlanesEnabled;
        ReadClipPlanes(stream);
        for (int i = 0; i < 6; ++i)
            stream >> *cached[i] >> *flags[i];
        stream >> m_cCPlaneMat >> m_bCPlaneEnabled;
        m_cBackground.Serialize(archive, stream);
        return;
    }
    stream << 1 << static_cast<int>(m_eViewType) << static_cast<int>(m_eRenderMode)
           << m_bSoftwareEmulation << m_nColorBits << m_nViewID;
    stream << m_cViewArea << m_cTotalViewArea << m_cScreenArea << m_cTotalScreenArea
           << m_cScissorRect << m_cScissorArea << m_bScissor << m_dNear << m_dFar << m_cEyePoint
           << m_cTargetPoint << m_cUpVector << m_cViewMatrix;
    for (double d : m_adGLViewMatrix)
        stream << d;
    stream << ZRRect() << m_bClipPlanesEnabled << static_cast<unsigned>(m_vClipPlanes.size());
    for (const ZRPoint4D& p : m_vClipPlanes)
        stream << p;
    for (int i = 0; i < 6; ++i)
        stream << *cached[i] << *flags[i];
    stream << m_cCPlaneMat << m_bCPlaneEnabled;
    m_cCPlane.Set(m_cCPlaneMat);
    m_cBackground.Serialize(archive, stream);
}

void ZRViewInfo::SerializeOld(ZRArchive& archive, ZRIOStream& stream)
{
    const bool persp = m_eViewType == VIEW_PERSP;
    ZRModmat identity;
    if (archive.IsLoading())
    {
        int mark = 0, type = 0, mode = 0, reservedInt = 0;
        bool b = false;
        double d = 0.0;
        ZRRect r, v;
        ZRModmat m;
        stream >> mark >> r >> m_cViewMatrix >> v >> r >> b >> d >> d >> d >> b;
        stream >> m_cMatWorld2View >> m_bMatWorld2View >> m_cMatView2World >> m_bMatView2World;
        stream >> m >> b >> m >> b;
        stream >> m_cCPlaneMat >> m_bCPlaneEnabled;
        stream >> m_cMatWldCst >> m_bMatWldCst >> m_cMatCstWld >> m_bMatCstWld >> m_cMatCstViw >>
            m_bMatCstViw >> m_cMatViwCst >> m_bMatViwCst;
        for (int i = 0; i < 8; ++i)
            stream >> d;
        ZRClipvol dropped;
        dropped.Serialize(archive, stream);
        stream >> mark >> type >> b >> b;
        m_eViewType = static_cast<EViewType>(type);
        stream >> v >> m_cScreenArea >> m_cTotalViewArea >> m_cTotalScreenArea >> b >>
            m_cScissorRect >> m_cScissorArea >> m_bScissor >> m_dNear >> m_dFar >> b >>
            m_cEyePoint >> m_cTargetPoint >> m_cUpVector;
        for (int i = 0; i < 16; ++i)
            stream >> d;
        stream >> m >> mode;
        m_eRenderMode = mode == 7 ? 12 : mode;
        stream >> r;
        ReadClipPlanes(stream);
        stream >> m_bClipPlanesEnabled >> m_nColorBits >> b >> reservedInt >> b >> m_nViewID;
        m_cBackground.Serialize(archive, stream);
        // Old records keep a perspective area at unit distance.
        if (m_eViewType == VIEW_PERSP)
            v = ZRRect(v.min.x * m_dNear, v.min.y * m_dNear, v.max.x * m_dNear, v.max.y * m_dNear);
        m_cViewArea = v;
        m_cViewMatrix.Doubles(m_adGLViewMatrix);
        return;
    }
    ZRRect v = m_cViewArea;
    if (persp)
        v = ZRRect(v.min.x / m_dNear, v.min.y / m_dNear, v.max.x / m_dNear, v.max.y / m_dNear);
    stream << 1 << ZRRect() << m_cViewMatrix << v << ZRRect() << false << 1.0 << GMath::Tight
           << GMath::Infinity << persp;
    stream << m_cMatWorld2View << m_bMatWorld2View << m_cMatView2World << m_bMatView2World;
    stream << identity << false << identity << false;
    stream << m_cCPlaneMat << m_bCPlaneEnabled;
    m_cCPlane.Set(m_cCPlaneMat);
    stream << m_cMatWldCst << m_bMatWldCst << m_cMatCstWld << m_bMatCstWld << m_cMatCstViw
           << m_bMatCstViw << m_cMatViwCst << m_bMatViwCst;
    stream << 1.0 << 1.0 << 0.0 << 0.0 << 1.0 << 1.0 << 0.0 << 0.0;
    ZRClipvol fresh;
    fresh.Serialize(archive, stream);
    stream << 1 << static_cast<int>(m_eViewType) << false << m_bSoftwareEmulation;
    stream << v << m_cScreenArea << m_cTotalViewArea << m_cTotalScreenArea << false
           << m_cScissorRect << m_cScissorArea << m_bScissor << m_dNear << m_dFar << false
           << m_cEyePoint << m_cTargetPoint << m_cUpVector;
    for (double d : m_adGLViewMatrix)
        stream << d;
    stream << m_cViewMatrix << static_cast<int>(m_eRenderMode) << ZRRect()
           << static_cast<unsigned>(m_vClipPlanes.size());
    for (const ZRPoint4D& p : m_vClipPlanes)
        stream << p;
    stream << m_bClipPlanesEnabled << m_nColorBits << false << 0 << persp << m_nViewID;
    m_cBackground.Serialize(archive, stream);
}

void ZRViewInfo::SetScreenAreaToClientRect()
{
    RECT rc{};
    if (m_pWnd == nullptr || !m_pWnd->GetClientRect(&rc))
        return;
    SetScreenArea(ZRRect(rc.left, rc.top, rc.right, rc.bottom));
}

void ZRViewInfo::InvalidateWindow()
{
    ++m_nInvalidateCount;
    // The window repaints from the stored picture; a view shown in a canvas without a window
    // object of its own reaches the canvas directly.
    if (m_pWnd != nullptr && m_pWnd->m_pWxWindow != nullptr)
        m_pWnd->Invalidate(TRUE);
    else if (m_pCanvasLink != nullptr)
        m_pCanvasLink->Invalidate();
}
