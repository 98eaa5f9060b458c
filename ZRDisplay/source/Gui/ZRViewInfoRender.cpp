// Rendering a view into its picture: the three antialiasing modes, the stored picture that
// repaints an unchanged view without traversing the scene, and highlight drawing.
#include "ZRViewInfo.h"

#include "CWinThread.h"
#include "CWnd.h"
#include "ZRBaseNode.h"
#include "ZRDisplayInterface.h"
#include "ZRDesignEnumerator.h"
#include "ZREnumerator.h"
#include "ZRGLAccumBuffer.h"
#include "ZRModmat.h"
#include "ZRNodeList.h"
#include "ZRProgressBar.h"
#include "ZRViewAntiAlias.h"

#include <epoxy/gl.h>

#include <cmath>

namespace
{

// While it lives, the design renderer (when r is one) renders in its antialiased preset, if
// `antialiased`; afterwards it is back in its normal preset, also when the frame throws.
class DesignPresetScope
{
public:
    DesignPresetScope(ZREnumerator* r, bool antialiased)
        : m_pDesign(dynamic_cast<ZRDesignEnumerator*>(r))
    {
        if (m_pDesign != nullptr && antialiased)
            m_pDesign->SetPresetMode(ZRDesignEnumerator::PresetAntialiased);
    }
    ~DesignPresetScope()
    {
        if (m_pDesign != nullptr)
            m_pDesign->SetPresetMode(ZRDesignEnumerator::PresetNormal);
    }
    DesignPresetScope(const DesignPresetScope&) = delete;
    DesignPresetScope& operator=(const DesignPresetScope&) = delete;

private:
    ZRDesignEnumerator* m_pDesign;
};

// Class-wide guards against nested calls from messages pumped while rendering.
bool g_bViewInfoInRenderView = false;
bool g_bViewInfoInAntialiasTimer = false;
// The clip-plane settings BeginRender saved for EndRender.
bool g_bViewInfoHighlightSavedEnable = false;
bool g_bViewInfoHighlightClipOn = false;
bool g_bViewInfoHighlightActive = false;

// The text of the antialiasing progress.
constexpr unsigned kViewInfoAntialiasProgressText = 3408;

int ViewInfoRenderSide(double a, double b)
{
    const int n = static_cast<int>(std::fabs(b - a));
    return n > 0 ? n : 1;
}

// Allocates an RGB texture of the size into tex (generated when 0), nearest filtering.
void ViewInfoAllocBackupTexture(unsigned& tex, int width, int height)
{
    if (tex == 0)
        glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, width, height, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
}

// Runs a highlight pass of the renderer over what traverse hands it: every node drawn whatever
// its visibility, under the given placement (on top of the view matrix) when there is one.
template <class Traverse>
void ViewInfoTraverseHighlighted(ZRViewInfo& view, ZREnumerator* r, ZRModmat* m, Traverse traverse)
{
    r->SetViewInfo(&view);
    r->InitEnumeration(0);
    const bool check = r->IsVisibilityCheckOn();
    r->SetVisibilityCheck(false);
    r->SetMatrix(m);
    if (r->GetViewInfo() != nullptr && m != nullptr)
    {
        double v[16];
        m->Doubles(v);
        glLoadIdentity();
        view.InitGLViewMatrix();
        glMultMatrixd(v);
    }
    traverse();
    r->SetVisibilityCheck(check);
    r->SetMatrix(nullptr);
}

} // namespace

void ZRViewInfo::Render(const char* layer, EAntialiasingMode mode)
{
    if (m_bRenderToPBuffer)
        RenderPBuffer(layer, mode);
    else
        RenderView(layer, mode);
}

void ZRViewInfo::RenderView(const char* layer, EAntialiasingMode mode)
{
    if (g_bViewInfoInRenderView)
        return;
    g_bViewInfoInRenderView = true;
    // A plain render cancels a pending deferred antialiasing.
    if ((mode == ANTIALIAS_NONE || m_bRenderToPBuffer) && !m_bAnimationTimer)
        KillViewTimer();
    const bool antialias = mode != ANTIALIAS_NONE && m_bBmpDirty;
    if (!m_bRenderToPBuffer)
    {
        // The picture is one tile.
        m_cTotalViewArea = m_cViewArea;
        m_cTotalScreenArea = m_cScreenArea;
        m_bFirstTile = m_bLastTile = true;
    }
    ZREnumerator* r = GetRenderer();
    if (m_bSlowRendererFallback && r != nullptr && r->IsSlowRenderer())
    {
        SetRenderMode(4);
        r = GetRenderer();
        m_bSlowRendererFallback = false;
    }
    if (r != nullptr && !r->IsSupported())
    {
        if (m_eRenderMode != 4)
        {
            m_eRenderMode = 4;
            m_bBmpDirty = true;
            m_bSlowRendererFallback = false;
            NotifyRenderModeChanged();
        }
        r = GetRenderer();
    }
    bool slow = r != nullptr && r->IsSlowRenderer();
    bool presentation = r != nullptr && r->IsPresentationRenderer();

    if (!antialias)
        RenderMode(layer, ANTIALIAS_NONE);
    else if (mode == ANTIALIAS_LATER)
    {
        bool stop = false;
        if (slow)
        {
            bool cancelled = false, rethrow = false;
            {
                ZRProgressBar bar(ZRString(), 1, 0.0, 1.0, true, false);
                RenderMode(layer, ANTIALIAS_LATER);
                cancelled = bar.IsCanceled();
                if (cancelled)
                    rethrow = bar.CanReThrow();
            }
            if (cancelled && !rethrow)
            {
                SetRenderMode(4);
                r = GetRenderer();
                slow = r != nullptr && r->IsSlowRenderer();
                presentation = r != nullptr && r->IsPresentationRenderer();
            }
            stop = slow;
        }
        if (!stop)
        {
            RenderMode(layer, ANTIALIAS_NONE);
            const EAntiAliasMode aa = ZRDisplayInterface::m_eAntiAliasMode;
            if (aa == ANTIALIAS_ALL || (aa == ANTIALIAS_PRESENTATION && presentation))
                SetAntialiasTimer();
        }
    }
    else if (slow)
        RenderMode(layer, ANTIALIAS_NOW);
    else
        RenderModeAntialiased(layer, ANTIALIAS_NOW, false);
    g_bViewInfoInRenderView = false;
}

void ZRViewInfo::RenderMode(const char* layer, EAntialiasingMode aaMode)
{
    if (!m_bBmpDirty)
    {
        // Nothing changed: the stored picture is shown again.
        LoadBackGroundBmp();
        return;
    }
    ZRNodeList* list =
        m_pDisplayInterface != nullptr ? m_pDisplayInterface->GetLayer(layer) : nullptr;
    if (list != nullptr)
        list->InitFaceFlags();
    ZREnumerator* r = GetRenderer();
    if (m_pDisplayInterface == nullptr || r == nullptr)
        return;
    {
        const DesignPresetScope preset(r, aaMode != ANTIALIAS_NONE);
        r->SetViewInfo(this);
        r->Enumerate(list, 3);
    }
    // The new picture is the one later repaints show.
    StoreBackGroundBmp();
    m_bBmpDirty = false;
}

bool ZRViewInfo::RenderModeAntialiased(const char* layer, EAntialiasingMode aaMode,
                                       bool showProgress)
{
    ZREnumerator* r = GetRenderer();
    if (m_pDisplayInterface == nullptr || r == nullptr || r->IsSlowRenderer())
        return true;
    // Calls with ANTIALIAS_LATER (the window timer, printing, pictures and off-screen tiles)
    // keep the normal preset.
    const DesignPresetScope preset(r, aaMode != ANTIALIAS_LATER);
    const int passes =
        ZRDisplayInterface::GLGetAntialiasPasses(ZRDisplayInterface::m_nAntiAliasQuality);
    const ZRRect& sa = m_cScreenArea;
    zrgl::AccumBuffer accum;
    accum.Clear(static_cast<int>(std::fmin(sa.min.x, sa.max.x)),
                static_cast<int>(std::fmin(sa.min.y, sa.max.y)),
                ViewInfoRenderSide(sa.min.x, sa.max.x), ViewInfoRenderSide(sa.min.y, sa.max.y));
    ZRNodeList* list = m_pDisplayInterface->GetLayer(layer);
    if (list != nullptr)
        list->InitFaceFlags();

    bool cancelled = false;
    {
        ZRProgressBar bar(kViewInfoAntialiasProgressText, passes, 0.0, 1.0, true, showProgress);
        r->SetAntiAliasPasses(passes);
        r->SetViewInfo(this);
        m_dJitterX = m_dJitterY = 0.0;
        // The same jitter sequence for every render: equal scenes give equal pictures.
        ZRAntiAliasJitter jitter;
        const float weight = 1.0f / static_cast<float>(passes);
        for (int i = 0; i < passes; ++i)
        {
            jitter.ForPass(i, m_dJitterX, m_dJitterY);
            r->SetCurrentAntiAliasPass(i);
            r->Enumerate(list, 1);
            accum.Accumulate(weight);
            glFlush();
            if (!m_bRenderToPBuffer)
                bar.Step(1);
            if (bar.IsCanceled())
            {
                cancelled = true;
                break;
            }
        }
        m_dJitterX = m_dJitterY = 0.0;
        r->SetAntiAliasPasses(0);
        r->SetCurrentAntiAliasPass(-1);
    }
    if (cancelled)
    {
        LoadBackGroundBmp();
        m_pDisplayInterface->KillAllAntialiasTimers();
        return false;
    }
    accum.Return(1.0f);
    glFinish();
    StoreBackGroundBmp();
    return true;
}

void ZRViewInfo::OnAntialiasTimer()
{
    if (g_bViewInfoInAntialiasTimer)
        return;
    g_bViewInfoInAntialiasTimer = true;
    KillAntialiasTimer();
    const bool visible = m_pWnd != nullptr && m_pWnd->IsWindowVisible();
    CWnd* mainWnd = AfxGetMainWnd();
    // Without a main window (a view of its own) nothing blocks it.
    const bool mainEnabled = mainWnd == nullptr || mainWnd->IsWindowEnabled();
    if (visible && mainEnabled && !m_bBmpDirty && MakeCurrent())
    {
        RenderModeAntialiased(nullptr, ANTIALIAS_LATER, true);
        SwapBuffer();
        MakeNotCurrent();
        m_bRedrawSlaveViews = false;
        m_nSlaveViewMask = 0;
        InvalidateWindow();
        if (s_pfnNewPicture != nullptr)
            s_pfnNewPicture(this);
    }
    g_bViewInfoInAntialiasTimer = false;
}

// --- Stored picture

bool ZRViewInfo::CreateBackupTexture(unsigned& tex)
{
    const bool wasCurrent = s_hCurrentRC != nullptr;
    if (!wasCurrent && !MakeCurrent())
        return false;
    const int w = ViewInfoRenderSide(m_cScreenArea.min.x, m_cScreenArea.max.x);
    const int h = ViewInfoRenderSide(m_cScreenArea.min.y, m_cScreenArea.max.y);
    ViewInfoAllocBackupTexture(tex, w, h);
    if (&tex == &m_nBackupTexture)
    {
        m_nBackupWidth = w;
        m_nBackupHeight = h;
    }
    if (!wasCurrent)
        MakeNotCurrent();
    return tex != 0;
}

void ZRViewInfo::StoreBackGroundBmp()
{
    if (m_bRenderToPBuffer || s_hCurrentRC == nullptr)
        return;
    const int w = ViewInfoRenderSide(m_cScreenArea.min.x, m_cScreenArea.max.x);
    const int h = ViewInfoRenderSide(m_cScreenArea.min.y, m_cScreenArea.max.y);
    if (m_nBackupTexture == 0 || w != m_nBackupWidth || h != m_nBackupHeight)
        CreateBackupTexture(m_nBackupTexture);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, m_nBackupTexture);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, w, h);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
}

void ZRViewInfo::LoadBackGroundBmp()
{
    if (m_bRenderToPBuffer || s_hCurrentRC == nullptr || m_nBackupTexture == 0)
        return;
    InitGLViewport();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, 1, 0, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    DisableClipPlanes();
    glDepthMask(GL_FALSE);
    glDisable(GL_DEPTH_TEST);
    // Lighting, blending and the like of the last frame must not tint the copy.
    glPushAttrib(GL_ENABLE_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_COLOR_LOGIC_OP);
    glColor4d(1, 1, 1, 1);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, m_nBackupTexture);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glBegin(GL_QUADS);
    glTexCoord2d(0, 0);
    glVertex2d(0, 0);
    glTexCoord2d(1, 0);
    glVertex2d(1, 0);
    glTexCoord2d(1, 1);
    glVertex2d(1, 1);
    glTexCoord2d(0, 1);
    glVertex2d(0, 1);
    glEnd();
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glPopAttrib();
    glDisable(GL_TEXTURE_2D);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    if (m_bClipPlanesRestore)
        EnableClipPlanes();
}

void ZRViewInfo::DrawBackground(ZREnumerator* renderer, const ZRPoint2D& offset)
{
    m_cBackground.Draw(this, GL_DEPTH_BUFFER_BIT, renderer, offset);
}

// --- Highlights

ZREnumerator* ZRViewInfo::BeginHighlight(RENDER_MODE mode)
{
    g_bViewInfoHighlightActive = true;
    g_bViewInfoHighlightSavedEnable = ZRDisplayInterface::m_bEnableClipPlanes;
    ZRDisplayInterface::m_bEnableClipPlanes = false;
    ZRDisplayInterface::m_bHiLight = true;
    g_bViewInfoHighlightClipOn = m_bClipPlanesEnabled;
    DisableClipPlanes();
    ZREnumerator* r = m_pDisplayInterface->GetRenderer(mode);
    m_pDisplayInterface->m_pRenderSelection = r;
    return r;
}

void ZRViewInfo::EndHighlight(ZREnumerator* renderer)
{
    // Nothing was set up (selection mode 0): nothing to restore.
    if (!g_bViewInfoHighlightActive)
        return;
    g_bViewInfoHighlightActive = false;
    if (renderer != nullptr)
        renderer->CloseEnumeration(0);
    if (m_pDisplayInterface != nullptr)
        m_pDisplayInterface->m_pRenderSelection = nullptr;
    ZRDisplayInterface::m_bEnableClipPlanes = g_bViewInfoHighlightSavedEnable;
    if (g_bViewInfoHighlightClipOn)
        EnableClipPlanes();
    ZRDisplayInterface::m_bHiLight = false;
}

void ZRViewInfo::RenderNodeList(RENDER_MODE mode, ZRBaseNode* node, ZRModmat* m)
{
    if (m_pDisplayInterface == nullptr || m_pDisplayInterface->GetSelectionMode() == 0 ||
        node == nullptr)
        return;
    ZREnumerator* r = BeginHighlight(mode);
    if (r != nullptr)
    {
        node->Init();
        ViewInfoTraverseHighlighted(*this, r, m, [&] { r->TraverseList(node); });
    }
    EndHighlight(r);
}

void ZRViewInfo::RenderNodeList(RENDER_MODE mode, ZRNodeList* list, ZRModmat* m)
{
    if (m_pDisplayInterface == nullptr || m_pDisplayInterface->GetSelectionMode() == 0 ||
        list == nullptr)
        return;
    ZREnumerator* r = BeginHighlight(mode);
    if (r != nullptr)
    {
        list->InitFaceFlags();
        ViewInfoTraverseHighlighted(*this, r, m, [&] { r->TraverseList(list, 1); });
    }
    EndHighlight(r);
}

void ZRViewInfo::BeginRender(RENDER_MODE mode)
{
    if (m_pDisplayInterface == nullptr || m_pDisplayInterface->GetSelectionMode() == 0)
        return;
    if (ZREnumerator* r = BeginHighlight(mode))
    {
        r->SetViewInfo(this);
        r->InitEnumeration(0);
    }
}

void ZRViewInfo::EndRender()
{
    EndHighlight(m_pDisplayInterface != nullptr ? m_pDisplayInterface->GetRenderSelectionRenderer()
                                                : nullptr);
}
