// The renderer of render mode 8, the photo-like style: its settings, render targets, programs
// and resources, the frame with its progressive antialiasing passes, the preparation of scene,
// lens and light solution once per picture, and the three-layer G-buffer of every pass.
#pragma once

#include "Gui/FrameBufferObject.h"
#include "Gui/Shader.h"
#include "ZRColor.h"
#include "ZRDisplayExport.h"
#include "ZREnumeratorEx.h"
#include "ZRString.h"

#include <functional>
#include <memory>
#include <vector>

class PhotonEmitter;
class SampleKernel;
class ZRDisplayInterface;
class ZRNodeList;
class ZRSolidNode;
class ZRTransformNode;
class ZRViewInfo;
struct RaytraceTriangle;

namespace zrdisplay
{
struct BatchPass;
}

// The settings are read from "Velmora\Settings\Display\RealisticRenderer" at the start of every
// frame. A frame is recomputed when the view, the scene or the lights changed, when the view
// renders off screen or when no picture was completed yet; otherwise it only composes the
// picture kept in the result texture. A recomputed frame prepares the scene, the lens and the
// light solution once per picture (passes 0, 1, 2), then renders N antialiasing passes, each
// the G-buffer (pass 6), the light (pass 8) and the edges (pass 10), summed in the composition
// target, and keeps the sum as the new result.
//
// Layer 0 of the G-buffer is the surface seen from the eye, layer 1 the surface seen through
// it, layer 2 the surface seen in its reflection; each layer has four targets (world position
// with the layer's coefficient in w, world normal with glossiness in w, material colour,
// material parameters). Positions are stored as (p - m_ptSceneOrigin) m_vSceneInvSize.
//
// A program that cannot be loaded stays empty and its draws do nothing. When a program that
// the library carries fails to compile or link (outside the "ShaderDebug" folder), the
// renderer answers IsSupported with false, so that the view falls back to render mode 4.
//
// Every GL member runs on the thread that owns the view's context, with the context current.
class ZRDISPLAY_API ZRRealisticEnumerator : public ZREnumeratorEx
{
public:
    // The version of the stored settings this build reads; another one wipes the key.
    static constexpr int kParameterVersion = 730001;
    static constexpr const char* kSettingsKey = "Velmora\\Settings\\Display\\RealisticRenderer";
    // Texts of the progress bar, separated by ";": the caption, the preparation, the G-buffer
    // and the lighting.
    static constexpr unsigned kProgressTextsId = 3680;
    // Told (and shown over the preview) when the scene is too dark and the studio light helps.
    static constexpr unsigned kDarkSceneMessageId = 3510;
    // Shown, formatted with the stage code, when memory runs out during a frame.
    static constexpr unsigned kFrameOutOfMemoryMessage = 4150;
    // Triangles per GL batch of the shadow display lists.
    static constexpr int kTrianglesPerRun = 1000;
    // Stage codes of the frame.
    static constexpr int kStageIdle = 300;
    static constexpr int kStageShadowLists = 305;
    static constexpr int kStageLighting = 306;
    static constexpr int kStageReflectionLayer = 307;
    static constexpr int kStageTransmissionLayer = 308;

    // The 26 programs, in the order in which they are loaded and released.
    enum Program : int
    {
        ProgramWorldSpacePosition = 0,
        ProgramWorldSpaceNormal,
        ProgramMaterialColor,
        ProgramMaterialParameter,
        ProgramLightOmni,
        ProgramLightDirectional,
        ProgramLightSpot,
        ProgramLightTube,
        ProgramLightSpotTube,
        ProgramLightLed,
        ProgramLightLambert,
        ProgramVisibleLightOmni,
        ProgramVisibleLightDirectional,
        ProgramVisibleLightSpot,
        ProgramVisibleLightTube,
        ProgramVisibleLightSpotTube,
        ProgramVisibleLightLed,
        ProgramVisibleLightLambert,
        ProgramDitheredShadow,
        ProgramEmission,
        ProgramPostProcess,
        ProgramPostProcessExp,
        ProgramBloom,
        ProgramBloomExp,
        ProgramGaussian9,
        ProgramHle,
        kProgramCount
    };
    // The program's name ("realistic_deferred_worldSpacePosition" ...); null outside the table.
    static const char* ProgramName(int program);

    // The G-buffer's layers and the four targets of each.
    static constexpr int kLayerCount = 3;
    enum LayerTarget : int
    {
        TargetWorldPosition = 0,
        TargetWorldNormal,
        TargetMaterialColor,
        TargetMaterialParameter,
        kLayerTargetCount
    };
    // The G-buffer draw modes of the face hook (m_nFacePass while the scene is drawn).
    enum GBufferMode : int
    {
        ModeDepth = 1,
        ModeMaterialColor = 2,
        ModeMaterialParameter = 3,
        ModeCoefficients = 4,
        ModeNormalParameters = 5,
    };

    // Light scale (every light's energy is divided by it) and the keys of the tone mapping.
    struct ExposureState
    {
        double lightScale = 1.0;
        double whiteKey = 1.0;
        double blackKey = 0.0;
    };

    // A light glow of the final picture: distance from the eye, size, alpha, the position in
    // normalised device coordinates and the linear colour.
    struct GlowRecord
    {
        double distance = 0.0;
        double size = 0.0;
        double alpha = 0.0;
        double position[3] = {0.0, 0.0, 0.0};
        double colour[3] = {0.0, 0.0, 0.0};
    };

    // The shadow casters of pass 0 in runs of at most kTrianglesPerRun triangles: opaque ones
    // as x, y, z per vertex, partly transmitting ones as x, y, z and the transmission as w.
    struct ShadowCasterLists
    {
        std::vector<std::vector<float>> opaque;
        std::vector<std::vector<float>> transmitting;
    };

    // Every member at its default (the settings at the defaults of their table, the lighting
    // at the display interface's defaults), the progress texts loaded, the sampler and the
    // emitter built on the frame record; no GL object.
    explicit ZRRealisticEnumerator(ZRDisplayInterface* di);
    // GL objects must have been released by Terminate.
    ~ZRRealisticEnumerator() override;

    // Nothing without support; else the base's initialisation, the programs, the display
    // lists, the framebuffer object and the white, noise, glow and spot-profile textures.
    void Initialize() override;
    // Reads every setting, wiping the key first when it holds another "ParameterVersion";
    // copies the model's lighting values; sets the shader log and folder of the programs.
    void ReadSettings() override;
    // Releases what Initialize made, the result and the per-frame targets; every name
    // becomes 0.
    void Terminate() override;
    // Frame start: the base's set-up, stage 300, the settings, and when the frame is
    // recomputed its targets, background and daylight; the antialiasing pass count.
    void InitEnumeration(ZR_GLDRAW_MODE mode) override;
    // Frame end: the per-frame targets go; after the last tile (or a cancelled frame) the
    // per-picture data goes too (the light solution stays while the view records frames).
    void CloseEnumeration(ZR_GLDRAW_MODE mode) override;
    using ZREnumerator::Enumerate;
    // The whole frame; running out of memory shows message 4150 with the stage code, releases
    // the frame's GL state, targets and caches and ends the frame.
    void Enumerate() override;
    using ZREnumerator::TraverseList;
    // The pass dispatcher: 0 the scene, 1 depth of field, 2 the light solution, 6 the G-buffer,
    // 8 emission and light, 10 edges; other numbers do nothing.
    void TraverseList(ZRNodeList* list, int pass) override;
    // The face hook of the G-buffer modes (m_nFacePass): writes what the mode asks of the
    // solid's faces; always true.
    bool DrawSolidNodeFace(ZRSolidNode* solid, ZRViewInfo* view,
                           ZRTransformNode* placement) override;
    // The application's background colour with red, green and blue times 1.5.
    ZRColor GetBackgroundColor() override;
    bool IsVectorRenderer() override { return m_bEnableEdges; }
    bool IsBitmapRenderer() override { return true; }
    // The styled renderers' extensions, and no program of the library that failed.
    bool IsSupported() override;
    bool IsDrawBackground() override { return true; }
    bool IsSlowRenderer() override { return true; }
    bool IsPresentationRenderer() override { return true; }
    void EnableVectors(bool on) override { m_bVectorsDisabled = !on; }
    // The per-picture data, the per-frame targets, the shadow lists and the light solution go,
    // so that the next frame rebuilds everything.
    void ClearSceneCache() override;
    // The base's face pass, leaving colour writes on and face culling off afterwards.
    void DrawSceneFaces(ZRNodeList* list, int pass, const double* projection,
                        const double* modelView) override;

    // (Re)loads the 26 programs; true when all loaded. A failed program is left released;
    // every failure is logged.
    bool LoadShaders();
    void ReleaseShaders();
    lumo::Shader& GetShader(Program program) { return m_shaders[program]; }

    // Pass 1: the lens of depth of field (perspective views with "DoFEnable" only), focused at
    // the auto-focus distance of the screen point or at "DoFFocusDistance".
    void PrepareDepthOfField();
    // Pass 2: virtual lights, photons, clusters and the exposure, resampled and shuffled.
    void TraceLighting();

    // The G-buffer steps of pass 6, in their order.
    void DrawMaterialColorLayer(ZRNodeList* list);
    void DrawMaterialParameterLayer(ZRNodeList* list);
    void DrawWorldNormalLayer(ZRNodeList* list);
    void DrawWorldPositionLayers(ZRNodeList* list);
    void TraceReflectionLayer();
    void TraceTransmissionLayer();

    // Antialiasing passes of a quality: int(2^n 0.75), n = int(6 quality) held to 0..6; at
    // least 1.
    static int AntiAliasPassCount(double quality);
    // The side limit of the texture copies of the ray passes: int((2 quality)^4 240 + 256).
    static int TextureCacheSideLimit(double quality);
    // Step 7 of the light solution: with auto exposure the metered light scale c is held to
    // 0.6..6, the keys divided by it and the scale squared; without, the scale is 1 / exposure
    // and the keys 2 / exposure and 0.
    static void ApplyExposure(ExposureState& state, bool autoExposure, double exposure);
    // The layer and target a "DiagnoseID" shows (1-3 positions, 4-6 normals, 7-9 colours,
    // 10-12 parameters of layers 0-2); false for other values.
    static bool DiagnoseTarget(int id, int& layer, int& target);
    // The share of light a triangle lets through: s (1 - reflection) transparency, with the
    // smoothness s = ((n.a)(n.b)(n.c))^100 of its face normal against its vertex normals.
    double TriangleTransmission(const RaytraceTriangle& triangle) const;
    // The triangles of the shared scene that cast shadows (flag, visibility with
    // "NotIlluminateHidden", not lamina-offset), by transmission: below 0.0005 opaque, up to
    // 0.9995 transmitting, clearer ones in neither; with "OptPerfShadow" small ones thinned.
    void SelectShadowCasters(ShadowCasterLists& lists) const;

    // The settings, at the defaults of their table until read.
    int m_nMaxThreads;
    double m_dQuality;
    bool m_bTransparencyEnable;
    bool m_bReflectionEnable;
    bool m_bPreviewEnable;
    bool m_bEnableEdges;
    bool m_bReflectHidden;
    bool m_bNotIlluminateHidden;
    bool m_bDoFEnable;
    bool m_bDoFAutoFocus;
    double m_dDoFAutoFocusX;
    double m_dDoFAutoFocusY;
    double m_dDoFFocusDistance;
    double m_dDoFApertureSize;
    bool m_bOptPerfShadow;
    bool m_bOptPerfTransflection;
    bool m_bUse32BitFloatTextures;
    bool m_bEvaluateObjectsInWorkSpace;
    bool m_bEnableTiming;
    bool m_bEnableMessages;
    bool m_bEnableDebugMessages;
    bool m_bEnableLogging;
    bool m_bShaderDebug;
    ZRString m_strShaderDirectory;
    int m_nDiagnoseID;
    int m_nParameterVersion;

    // The model's lighting, copied from the display interface by every ReadSettings.
    bool m_bStudioLight;
    bool m_bVisibleLight;
    bool m_bExpToneMapping;
    double m_dBloomIntensity;
    double m_dIndirectLight;
    double m_dLightAttenuation;
    bool m_bAutoExposure;
    double m_dExposure;

    const ExposureState& GetExposure() const { return m_exposure; }
    const std::vector<ZRString>& GetProgressTexts() const { return m_aProgressText; }
    SampleKernel& GetSampler() { return *m_pSampler; }
    PhotonEmitter& GetEmitter() { return *m_pEmitter; }

protected:
    // The G-buffer mode's batch: its placements drawn from the list's buffers in the colours
    // the hook would give them (a colour set per mode), with the hook's white texture and
    // culling; textured placements, those drawn from both sides and, while the normal program
    // runs, those with bump or waviness keep their own drawing.
    bool GetSceneFaceBatch(int pass, zrdisplay::BatchPass& batch,
                           std::function<void()>& beforeBatch) override;
    // The light solution metered from the whole view into m_exposure, and the studio light of
    // that strength with its clusters (steps of pass 2).
    virtual void MeterExposure();
    virtual void EmitStudioLight(double strength);
    // Draws the picture of the texture into the view's framebuffer. Until the tone mapping
    // comes, the texture is shown as it is.
    virtual void ComposeImage(unsigned texture);
    // The picture so far between antialiasing passes; shows nothing yet.
    virtual void PresentPreview(unsigned texture);

    // Face values: false when the placement is never drawn (no material and node flag 1, or a
    // transparency above 0.9995); transparency and reflection as the settings let them count.
    bool FaceTransparency(const ZRTransformNode* placement, double& transparency,
                          double& reflection) const;
    // The vertex colour of a G-buffer mode; textured: the face shows its material's texture.
    ZRColor FaceColor(const ZRTransformNode* placement, int mode, double transparency,
                      double reflection, bool textured) const;
    // The daylight block of the emitter from the display interface.
    void FillDaylight();
    void ResetSettings();
    // The frame: its passes in order, the out-of-memory end, the "DiagnoseID" picture.
    void RunFrame();
    void AbortFrame();
    // Draws the target "DiagnoseID" names over the view (nothing for an id outside 1..12).
    virtual void DrawDiagnoseTarget(int id);
    // A message box of the debug messages ("EnableDebugMessages").
    void ShowDebugMessage(const ZRString& text);
    void DrawGBuffer(ZRNodeList* list);
    void StoreResult();
    // Per-picture data goes; with keepLights the light solution stays (recorded frames).
    void DropPictureData(bool keepLights);
    // The light solution goes: light lists, traced flag and the dark-scene text.
    void DropLightSolution();
    // GL helpers.
    void CreateFrameTargets();
    void DeleteFrameTargets();
    void BuildShadowLists();
    void RecordShadowLists(const ShadowCasterLists& lists);
    void BindTarget(unsigned colorTexture);
    void BindWindowFramebuffer();
    void DrawScreenQuad(unsigned texture);
    void ReleaseResources();
    // The camera uniforms of the normal and position programs.
    void SetCameraUniforms(lumo::Shader& shader);
    // Reads a layer target into the shared read-back buffer, or uploads it from there.
    void ReadTarget(unsigned texture, float* floats, unsigned char* bytes);
    void WriteTarget(unsigned texture, int target, const float* floats, const unsigned char* bytes);
    // One of the two CPU layers: mode 0 reflection (layer 2), 1 transmission (layer 1).
    void TraceLayer(int mode);

    // Objects through which the ray passes and the light solution run.
    std::unique_ptr<SampleKernel> m_pSampler;
    std::unique_ptr<PhotonEmitter> m_pEmitter;

    // GL resources.
    FrameBufferObject m_fbo;
    unsigned m_texDepth = 0;
    unsigned m_layerTargets[kLayerCount][kLayerTargetCount] = {};
    unsigned m_texComposition = 0;
    unsigned m_texResult = 0;
    int m_nResultWidth = 0;
    int m_nResultHeight = 0;
    unsigned m_texWhite = 0;
    unsigned m_texNoise = 0;
    unsigned m_texGlow = 0;
    std::vector<unsigned> m_spotTextures;
    unsigned m_listQuad = 0;
    unsigned m_listShadowCasters = 0;
    unsigned m_listTransmittingCasters = 0;
    lumo::Shader m_shaders[kProgramCount];
    // A program the library carries failed to load (outside the shader folder).
    bool m_bBuiltInProgramFailed = false;

    bool m_bVectorsDisabled = false;
    bool m_bScenePrepared = false;
    bool m_bPhotonsTraced = false;
    bool m_bDepthOfFieldPrepared = false;
    bool m_bShowMessageText = false;
    bool m_bGlowsCollected = false;
    ExposureState m_exposure;
    std::vector<GlowRecord> m_aGlowRecords;
    std::vector<ZRString> m_aProgressText;

    // The frame is recomputed (InitEnumeration decided), and where the view's picture goes.
    bool m_bRecompute = false;
    unsigned m_nWindowFramebuffer = 0;
};
