// The realistic frame: the passes once per picture and per antialiasing pass with their
// progress, cancelling and timing, the "DiagnoseID" picture, the pass dispatcher and the end of
// a frame that ran out of memory.
#include "ZRRealisticEnumerator.h"

#include "AfxMessageBox.h"
#include "CException.h"
#include "ZRNodeList.h"
#include "ZRPerformanceTimer.h"
#include "ZRProgressBar.h"
#include "ZRViewInfo.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <new>

void ZRRealisticEnumerator::Enumerate()
{
    if (!IsSupported() || m_pViewInfo == nullptr)
        return;
    try
    {
        RunFrame();
    }
    catch (const std::bad_alloc&)
    {
        AbortFrame();
    }
    catch (const CMemoryException&)
    {
        AbortFrame();
    }
}

void ZRRealisticEnumerator::ShowDebugMessage(const ZRString& text)
{
    AfxMessageBox(text.GetString(), MB_OK);
}

void ZRRealisticEnumerator::AbortFrame()
{
    try
    {
        const ZRString text(kFrameOutOfMemoryMessage, m_nStage);
        AfxMessageBox(text.GetString(), MB_OK);
    }
    catch (const std::bad_alloc&)
    {
        // Not even the message fits: the frame still ends.
    }
    // Whatever state the failing pass left: no program, no blending, colour writes on, the
    // view's picture bound.
    for (lumo::Shader& shader : m_shaders)
        if (shader.IsInUse())
            shader.Unuse();
    glUseProgram(0);
    lumo::g_currentProgram = 0;
    for (GLenum unit : {GL_TEXTURE1, GL_TEXTURE0})
    {
        glActiveTexture(unit);
        glBindTexture(GL_TEXTURE_2D, 0);
        glDisable(GL_TEXTURE_2D);
    }
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (m_pViewInfo != nullptr)
        m_pViewInfo->DisableClipPlanes();
    BindWindowFramebuffer();
    // The frame did not complete (the view counts as changed) and what it prepared may be
    // partial: the targets, the scene and the light solution go with it.
    m_bLastTile = true;
    CloseEnumeration(m_eDrawMode);
    DropLightSolution();
}

void ZRRealisticEnumerator::RunFrame()
{
    const ZR_GLDRAW_MODE mode = m_eDrawMode;
    ZRNodeList* list = m_pNodeList;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
    InitEnumeration(mode);
    if (m_nWidth < 1 || m_nHeight < 1)
    {
        // Nothing to draw into.
        CloseEnumeration(mode);
        return;
    }

    if (m_bRecompute)
    {
        ZRPerformanceTimer timeScene, timeFocus, timeLights, timeGBuffer, timeLight, timeTotal;
        const auto timed = [&](ZRPerformanceTimer& timer, int pass)
        {
            timer.Start(0);
            TraverseList(list, pass);
            timer.Stop();
        };
        ZRProgressBar bar(m_aProgressText[0], 3, 0.0, 0.1, true, false);
        const auto cancelled = [&bar] { return bar.IsCanceled(); };
        bar.SetText(m_aProgressText[1]);
        if (m_bEnableTiming)
            timeTotal.Start(0);

        if (!cancelled() && !m_bScenePrepared)
            timed(timeScene, 0);
        bar.Step(1);
        if (!cancelled() && !m_bDepthOfFieldPrepared)
            timed(timeFocus, 1);
        bar.Step(1);
        if (!cancelled() && !m_bPhotonsTraced)
            timed(timeLights, 2);
        bar.Step(1);

        BindTarget(m_texComposition);
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        glClearDepth(1.0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        BindWindowFramebuffer();

        const int passes = GetAntiAliasPasses();
        const bool offScreen = m_pViewInfo->IsRenderToPBuffer();
        const int previewEvery = std::max(1, passes / 8);
        for (int i = 0; i < passes; ++i)
        {
            SetCurrentAntiAliasPass(i);
            SetupProjection(m_dProjection, m_nWidth, m_nHeight);
            SetupModelView(m_dModelView);
            const double share = 0.9 / passes;
            bar.SetText(m_aProgressText[2]);
            bar.SetRange(0.1 + share * i, 0.1 + share * (i + 0.4));
            bar.SetSteps(1);
            if (!cancelled())
                timed(timeGBuffer, 6);
            if (m_nDiagnoseID > 0)
            {
                // A target of the first pass's G-buffer instead of the picture.
                DrawDiagnoseTarget(m_nDiagnoseID);
                CloseEnumeration(mode);
                return;
            }
            bar.Step(1);
            bar.SetText(m_aProgressText[3]);
            bar.SetRange(0.1 + share * (i + 0.4), 0.1 + share * (i + 1));
            bar.SetSteps(1);
            if (!cancelled())
                timed(timeLight, 8);
            bar.Step(1);
            if (!cancelled() && m_bEnableEdges)
                TraverseList(list, 10);
            if (!cancelled() && !offScreen && i % previewEvery == 0)
                PresentPreview(m_texComposition);
        }

        if (m_bEnableTiming)
        {
            glFinish();
            timeTotal.Stop();
            const double scene = timeScene.Elapsedms();
            const double lights = timeLights.Elapsedms();
            const double focus = timeFocus.Elapsedms();
            ZRString text;
            text.Format("prepare scene (es %f, pm %f, af %f)\n%f (ms) \n prepare lighting "
                        "(deferred shading, raytracing, etc)\n%f (ms) \n render photons\n%f "
                        "(ms)\n final time\n %f",
                        scene, lights, focus, scene + lights + focus, timeGBuffer.Elapsedms(),
                        timeLight.Elapsedms(), timeTotal.Elapsedms());
            AfxMessageBox(text.GetString(), MB_OK);
        }

        if (!cancelled())
        {
            StoreResult();
            // Complete: the next frame of an unchanged view only composes.
            m_bViewChanged = false;
            m_bSceneDirty = false;
            m_bLightDirty = false;
        }
        else
            m_bLastTile = true;
    }

    ComposeImage(m_texResult);
    CloseEnumeration(mode);
}

void ZRRealisticEnumerator::TraverseList(ZRNodeList* list, int pass)
{
    switch (pass)
    {
    case 0:
        BuildRaytraceScene(list, m_sceneBox.min, m_sceneBox.max, m_bEvaluateObjectsInWorkSpace,
                           false);
        BuildShadowLists();
        CacheRaytraceTextures(TextureCacheSideLimit(m_dQuality));
        m_bScenePrepared = true;
        break;
    case 1:
        PrepareDepthOfField();
        break;
    case 2:
        TraceLighting();
        break;
    case 6:
        DrawGBuffer(list);
        break;
    default:
        // Emission and light (8) and the edges (10) come with their passes.
        break;
    }
}

void ZRRealisticEnumerator::DrawDiagnoseTarget(int id)
{
    BindWindowFramebuffer();
    int layer = 0;
    int target = 0;
    if (!DiagnoseTarget(id, layer, target))
        return;
    glDisable(GL_BLEND);
    DrawScreenQuad(m_layerTargets[layer][target]);
}
