// The artistic frame: its phases in order with their progress, cancelling and timing, the
// accumulation of the samples, the previews, the pass dispatcher and the final composition.
#include "ZRArtisticEnumerator.h"

#include "AfxMessageBox.h"
#include "CException.h"
#include "ZRNodeList.h"
#include "ZRPerformanceTimer.h"
#include "ZRProgressBar.h"
#include "ZRRandom.h"
#include "ZRViewInfo.h"

#include <epoxy/gl.h>

#include <cmath>
#include <new>

void ZRArtisticEnumerator::Enumerate()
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

void ZRArtisticEnumerator::AbortFrame()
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
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    BindWindowFramebuffer();
    m_bNewSample = false;
    // The frame did not complete (the view counts as changed) and what it collected may be
    // partial: the per-scene data goes with it.
    m_bLastTile = true;
    CloseEnumeration(m_eDrawMode);
}

void ZRArtisticEnumerator::RunFrame()
{
    const ZR_GLDRAW_MODE mode = m_eDrawMode;
    ZRNodeList* list = m_pNodeList;
    InitEnumeration(mode);
    if (m_nWidth < 1 || m_nHeight < 1)
    {
        // Nothing to draw into.
        CloseEnumeration(mode);
        return;
    }
    if (!m_bRecompute)
    {
        TraverseList(list, 9);
        CloseEnumeration(mode);
        return;
    }

    ZRPerformanceTimer timeScene, timeFocus, timeLights, timeGeometry, timeLight, timeOcclusion,
        timeReflections, timeSketch;
    const auto timed = [&](ZRPerformanceTimer& timer, int phase)
    {
        timer.Start(0);
        TraverseList(list, phase);
        timer.Stop();
    };
    ZRProgressBar bar(m_progressTexts[0], 5, 0.0, 1.0, true, false);
    const auto cancelled = [&bar] { return bar.IsCanceled(); };
    bar.SetText(m_progressTexts[1]);
    bar.SetRange(0.0, 0.4);
    bar.SetSteps(5);

    // Preparation, once per scene and tiled render.
    if (!cancelled())
    {
        if (!m_bSceneCollected)
            timed(timeScene, 0);
        bar.Step(1);
    }
    if (!cancelled())
    {
        if (!m_bFocusDone)
            timed(timeFocus, 1);
        bar.Step(1);
    }
    if (!cancelled())
    {
        if (!m_bLightsGathered)
            timed(timeLights, 2);
        bar.Step(1);
    }

    CreateCompositionTargets();
    for (int target : {TargetLightSum, TargetColorSum, TargetPositionSum, TargetNormalSum})
        ClearTarget(m_frameTargets[target]);
    ClearTarget(m_compositionTargets[TargetFinalImage]);
    BindWindowFramebuffer();
    bar.Step(1);

    const int samples = GetAntiAliasPasses();
    timeReflections.Start(0);
    for (int sample = 0; sample < samples; ++sample)
    {
        SetCurrentAntiAliasPass(sample);
        SetupProjection(m_dFullProjection, m_nReflectionWidth, m_nReflectionHeight);
        SetupModelView(m_dFullModelView);
        if (!m_bReflectionsDone && !cancelled())
            TraverseList(list, 4);
    }
    timeReflections.Stop();

    const bool offScreen = m_pViewInfo->IsRenderToPBuffer();
    for (int sample = 0; sample < samples; ++sample)
    {
        bar.SetText(m_progressTexts[2]);
        bar.SetRange(0.4 + 0.4 * sample / samples, 0.4 + 0.4 * (sample + 1) / samples);
        bar.SetSteps(3);
        SetCurrentAntiAliasPass(sample);
        SetupProjection(m_dProjection, m_nWidth, m_nHeight);
        SetupModelView(m_dModelView);
        if (!m_bOcclusionDone && !cancelled())
            timed(timeOcclusion, 3);
        bar.Step(1);

        m_bNewSample = true;
        timeGeometry.Start(0);
        if (!cancelled())
            TraverseList(list, 6);
        // Each sample adds its share to the averages.
        const double weight = 1.0 / samples;
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE);
        BindFramebuffer(m_frameTargets[TargetColorSum]);
        DrawTexturedQuad(m_frameTargets[TargetMaterialColor], weight);
        BindFramebuffer(m_frameTargets[TargetPositionSum]);
        DrawTexturedQuad(m_frameTargets[TargetWorldPosition], weight);
        BindFramebuffer(m_frameTargets[TargetNormalSum]);
        DrawTexturedQuad(m_frameTargets[TargetWorldNormal], weight);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_BLEND);
        BindWindowFramebuffer();
        timeGeometry.Stop();

        if (!cancelled())
            timed(timeLight, 8);
        bar.Step(1);

        if (DiagnoseID == 1 || DiagnoseID == 2)
        {
            // An intermediate target instead of the picture, after the first sample.
            BindWindowFramebuffer();
            DrawTexturedQuad(m_frameTargets[DiagnoseID == 1 ? TargetColorSum : TargetLightSum],
                             1.0);
            m_bNewSample = false;
            CloseEnumeration(mode);
            return;
        }

        if (!cancelled() && !offScreen && IsPreviewSample(sample, samples))
        {
            CopyTarget(m_frameTargets[TargetLightSum],
                       m_compositionTargets[TargetLightingReference]);
            CopyTarget(m_frameTargets[TargetColorSum], m_compositionTargets[TargetColorReference]);
            BindWindowFramebuffer();
            SmoothOcclusion(m_texOcclusion, m_compositionTargets[TargetOcclusionComposite]);
            ShowPreview(PreviewLevel(sample, samples));
            BindWindowFramebuffer();
        }
        bar.Step(1);
    }

    BindWindowFramebuffer();
    if (m_bOcclusionDone)
        SmoothOcclusion(m_texOcclusion, m_compositionTargets[TargetOcclusionComposite]);
    CopyTarget(m_frameTargets[TargetLightSum], m_compositionTargets[TargetLightingReference]);
    CopyTarget(m_frameTargets[TargetColorSum], m_compositionTargets[TargetColorReference]);
    BindWindowFramebuffer();
    if (!cancelled() && !offScreen)
        ShowPreview(0);

    // Sketching.
    bar.SetText(m_progressTexts[3]);
    bar.SetRange(0.8, 1.0);
    bar.SetSteps(2);
    timeSketch.Start(0);
    if (!m_bSketchMapsDone && !cancelled())
        TraverseList(list, 5);
    bar.Step(1);
    ClearTarget(m_compositionTargets[TargetFinalImage]);
    BindWindowFramebuffer();
    if (!cancelled())
        TraverseList(list, 11);
    if (!cancelled() && EnableEdges)
        TraverseList(list, 10);
    bar.Step(1);
    timeSketch.Stop();
    m_bNewSample = false;

    if (EnableTiming)
    {
        glFinish();
        const double scene = timeScene.Elapsedms();
        const double lights = timeLights.Elapsedms();
        const double focus = timeFocus.Elapsedms();
        const double geometry = timeGeometry.Elapsedms();
        const double light = timeLight.Elapsedms();
        const double occlusion = timeOcclusion.Elapsedms();
        const double reflections = timeReflections.Elapsedms();
        ZRString text;
        text.Format("prepare scene (es %f, pm %f, af %f)\n%f (ms) \n rendering (ds %f, il %f, ao "
                    "%f, re %f)\n%f (ms) \n sketching \n%f (ms)",
                    scene, lights, focus, scene + lights + focus, geometry, light, occlusion,
                    reflections, geometry + light + occlusion + reflections,
                    timeSketch.Elapsedms());
        AfxMessageBox(text.GetString(), MB_OK);
    }

    if (!cancelled())
    {
        // Complete: the next frame of an unchanged view only presents.
        m_bViewChanged = false;
        m_bLightDirty = false;
        m_bSceneDirty = false;
    }
    else
        m_bLastTile = true;
    TraverseList(list, 9);
    CloseEnumeration(mode);
}

void ZRArtisticEnumerator::TraverseList(ZRNodeList* list, int phase)
{
    switch (phase)
    {
    case 0:
        BuildRaytraceScene(list, m_sceneBox.min, m_sceneBox.max, false, false);
        BuildTriangleLists();
        CacheRaytraceTextures(static_cast<int>(std::pow(2.0 * Quality, 4.0) * 240.0 + 256.0));
        m_bSceneCollected = true;
        break;
    case 1:
        // Depth of field; a focus measured at a screen point needs the auto-focus probe of
        // the light solution, without which the picture stays sharp.
        m_bDepthOfField = DoFEnable && m_bPerspective && !DoFAutoFocus;
        if (m_bDepthOfField)
        {
            m_dApertureSize = DoFApertureSize;
            m_dFocusDistance = DoFFocusDistance;
        }
        m_bFocusDone = true;
        break;
    case 2:
        GatherLightsAndExposure();
        break;
    case 3:
        TraceAmbientOcclusion();
        break;
    case 4:
        TraceReflections();
        break;
    case 9:
        ComposeFinalPicture();
        break;
    default:
        // Sketch maps (5), the geometry buffer (6), the light passes
        // (8), edges (10) and strokes (11) draw nothing yet.
        break;
    }
}

void ZRArtisticEnumerator::ComposeFinalPicture()
{
    zr::SRand(0);
    BindWindowFramebuffer();
    glClearColor(1.0f, 1.0f, 1.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    if (m_pViewInfo != nullptr && m_pViewInfo->IsScissorEnabled() && !EnablePassepartout)
        glEnable(GL_SCISSOR_TEST);
    if (m_compositionTargets[TargetFinalImage] != 0)
    {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        DrawTexturedQuad(m_compositionTargets[TargetFinalImage], 1.0);
    }
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    for (WatercolorLayer* layer : {&m_detailLayer, &m_aoLayer})
    {
        for (unsigned& texture : layer->textures)
        {
            if (texture != 0)
                glDeleteTextures(1, &texture);
            texture = 0;
        }
    }
}

void ZRArtisticEnumerator::TraceAmbientOcclusion()
{
    m_nStage = 207;
    const bool last = TraceOcclusionShare(GetCurrentAntiAliasPass(), GetAntiAliasPasses());
    if (m_texOcclusion != 0 && !m_occlusionBuffer.empty())
    {
        glBindTexture(GL_TEXTURE_2D, m_texOcclusion);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_nOcclusionWidth, m_nOcclusionHeight, 0,
                     GL_LUMINANCE, GL_FLOAT, m_occlusionBuffer.data());
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    m_nStage = 200;
    if (last)
        m_bOcclusionDone = true;
}

void ZRArtisticEnumerator::TraceReflections()
{
    m_nStage = 208;
    if (TraceReflectionShare(GetCurrentAntiAliasPass(), GetAntiAliasPasses()))
    {
        if (m_texReflection != 0 && !m_reflectionBuffer.empty())
        {
            glBindTexture(GL_TEXTURE_2D, m_texReflection);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_nReflectionWidth, m_nReflectionHeight, 0,
                         GL_RGBA, GL_UNSIGNED_BYTE, m_reflectionBuffer.data());
            glBindTexture(GL_TEXTURE_2D, 0);
        }
        m_bReflectionsDone = true;
    }
    m_nStage = 200;
}
