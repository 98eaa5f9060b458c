// The renderer of render mode 9, which turns the scene into a hand-drawn picture: its settings
// and resources, the frame that runs its phases in order, its full-screen draws and filters,
// and the hook through which the scene's faces write the inputs of each pass.
#pragma once

#include "Gui/FrameBufferObject.h"
#include "Gui/Shader.h"
#include "PhotonEmitter.h"
#include "SampleKernel.h"
#include "ZRColor.h"
#include "ZRDisplayExport.h"
#include "ZREnumeratorEx.h"
#include "ZRPoint3D.h"
#include "ZRRandom.h"
#include "ZRString.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class ZRDisplayInterface;
class ZRNodeList;
class ZRRect;
class ZRSolidNode;
class ZRTransformNode;
class ZRViewInfo;

namespace zrdisplay
{
struct BatchPass;
struct FilterPass;
} // namespace zrdisplay

// The settings are read from "Velmora\Settings\Display\ArtisticRenderer" at the start of every
// frame. A frame is recomputed when the view, the scene or the lights changed or the view is
// rendered in tiles; otherwise it only presents the picture kept from the last frame. A
// recomputed frame prepares the scene once per tiled render (phases 0 to 2), renders N
// antialiasing samples (N = 2 to the view quality, 1 to 64) into accumulated sums with a
// progressive preview, sketches (phases 5, 11, 10) and composes the picture on the window
// (phase 9). Phases whose passes this renderer does not have yet draw nothing.
//
// Every GL member runs on the thread that owns the view's context, with the context current.
class ZRDISPLAY_API ZRArtisticEnumerator : public ZREnumeratorEx
{
public:
    // The version of the stored settings this build reads; another one wipes the key.
    static constexpr int kParameterVersion = 73000;
    static constexpr const char* kSettingsKey = "Velmora\\Settings\\Display\\ArtisticRenderer";
    // Texts of the progress bar, separated by ";": the title, the preparation, the samples and
    // the sketching.
    static constexpr unsigned kProgressTextsId = 3854;
    // Shown, formatted with the stage code, when memory runs out during a frame.
    static constexpr unsigned kFrameOutOfMemoryMessage = 4150;
    // Triangles per GL batch of the triangle display lists.
    static constexpr int kTrianglesPerBatch = 1000;

    // The 26 programs, in the order in which they are loaded and released.
    enum Program : int
    {
        ProgramBilateral5 = 0,
        ProgramGaussian3,
        ProgramGaussian5,
        ProgramGaussian9,
        ProgramMin5x5,
        ProgramMax5x5,
        ProgramUnsharpMask,
        ProgramColorMapDetail,
        ProgramColorMapAo,
        ProgramWatercolor,
        ProgramContourGradient,
        ProgramTextureGradient,
        ProgramHatchGradient,
        ProgramWorldSpacePosition,
        ProgramWorldSpaceNormal,
        ProgramDeferredMaterial,
        ProgramLightOmni,
        ProgramLightDirectional,
        ProgramLightSpot,
        ProgramLightTube,
        ProgramLightSpotTube,
        ProgramLightLed,
        ProgramLightLambert,
        ProgramDitheredShadow,
        ProgramEmission,
        ProgramHle,
        kProgramCount
    };
    // The program's name ("bilateralRGBA_rotatable5" ...); null outside the table.
    static const char* ProgramName(int program);

    // The render targets of one recomputed frame (W x H, nearest filtering, clamped), deleted
    // by CloseEnumeration.
    enum FrameTarget : int
    {
        TargetDepth = 0,         // DEPTH_COMPONENT, the framebuffer's depth attachment
        TargetMaterialColor,     // RGBA
        TargetMaterialParameter, // RGBA
        TargetWorldPosition,     // RGBA16F
        TargetWorldNormal,       // RGBA16F
        TargetLightSum,          // RGB16F
        TargetColorSum,          // RGB16F, the material colour averaged over the samples
        TargetPositionSum,       // RGB16F
        TargetNormalSum,         // RGB16F
        kFrameTargetCount
    };
    // The targets of the composition, made on demand at W x H and kept until Terminate.
    enum CompositionTarget : int
    {
        TargetLightingReference = 0, // RGB16F copy of the light sum
        TargetColorReference,        // RGB16F copy of the colour sum
        TargetOcclusionComposite,    // RGB, the smoothed occlusion map
        TargetFinalImage,            // RGBA16F, the pen layer and the picture phase 9 shows
        kCompositionTargetCount
    };

    // One watercolour layer: its mode (0 detail, 1 ambient occlusion), its two textures (made
    // by the colour-map pass, deleted by the composition) and its wash parameters.
    struct WatercolorLayer
    {
        int mode = 0;
        unsigned textures[2] = {0, 0};
        double edgeDarkening = 0.5;
        double edgeDiffusion = 0.0;
        double edgeJitter = 0.15;
        double opacity = 0.3;
        double granulation = 0.8;
        double paperGrain = 0.8;
    };

    // Sky and sun of the daylight sampler, refreshed by every recomputed frame: colours as
    // (c^2)^0.7 per channel, intensities 0 where the model's daylight or sun is off.
    struct DaylightRecord
    {
        double weight = 0.5;
        double skyIntensity = 0.0;
        ZRColor skyColor;
        double sunIntensity = 0.0;
        ZRColor sunColor;
        ZRPoint3D sunDirection;
        double sunHaze = 0.0;
        double sunVisibility = 0.0;
    };

    // The scene's triangles of phase 0 in batches of at most kTrianglesPerBatch: opaque ones
    // as x, y, z per vertex, transparent ones as x, y, z and the transparency as w.
    struct TriangleLists
    {
        std::vector<std::vector<float>> opaque;
        std::vector<std::vector<float>> transparent;
    };

    // Every member at its default (the settings at the defaults of their table), the progress
    // texts loaded, the two samplers built; no GL object.
    explicit ZRArtisticEnumerator(ZRDisplayInterface* di);
    // GL objects must have been released by Terminate.
    ~ZRArtisticEnumerator() override;

    // Nothing without support; else the base's initialisation, the programs, the white and
    // random textures, the three display lists and the framebuffer object. The pictures
    // (paper, noise, granulation, spot profiles) are loaded by the first frame.
    void Initialize() override;
    // Reads every setting (see the .cpp for the table), wiping the key first when it holds
    // another "ParameterVersion"; sets the shader log and folder of the programs.
    void ReadSettings() override;
    // Releases what Initialize made and the composition targets; every name becomes 0.
    void Terminate() override;
    // Frame start: the base's set-up, stage 200, the settings, the output resolution, and
    // when the frame is recomputed its targets, maps, background and daylight; the layer
    // records, the sample count and the stroke sizes.
    void InitEnumeration(ZR_GLDRAW_MODE mode) override;
    // Frame end: the per-frame targets go; after the last tile (or a cancelled frame) the
    // per-scene data goes too.
    void CloseEnumeration(ZR_GLDRAW_MODE mode) override;
    using ZREnumerator::Enumerate;
    // The whole frame; running out of memory shows message 4150 with the stage and ends it.
    void Enumerate() override;
    using ZREnumerator::TraverseList;
    // The pass dispatcher: phase 0 collect the scene, 1 depth of field, 2 lights, 3 occlusion,
    // 4 reflections, 5 sketch maps, 6 geometry buffer, 7 nothing, 8 light passes, 9 the final
    // composition, 10 edges, 11 strokes.
    void TraverseList(ZRNodeList* list, int phase) override;
    // The face hook: writes what the current face pass (m_nFacePass) asks of the solid's
    // faces, or nothing as the node selection says; always true.
    bool DrawSolidNodeFace(ZRSolidNode* solid, ZRViewInfo* view,
                           ZRTransformNode* placement) override;
    // min(1 + trunc(width / 90), maximum), also kept as the tile overlap.
    int GetTileRenderOverlap(const ZRRect& rect, int maximum) override;
    void SetTileRenderOverlap(int overlap) override { m_nTileOverlap = overlap; }
    bool IsVectorRenderer() override { return EnableEdges; }
    bool IsBitmapRenderer() override { return true; }
    bool IsDrawBackground() override { return true; }
    bool IsSlowRenderer() override { return true; }
    bool IsPresentationRenderer() override { return true; }
    // The per-scene data and the per-frame targets go.
    void ClearSceneCache() override;
    // The base's face pass, leaving colour writes on and face culling off afterwards.
    void DrawSceneFaces(ZRNodeList* list, int pass, const double* projection,
                        const double* modelView) override;
    // Vectors are disabled when enable is false; answers whether they are disabled.
    virtual bool EnableVectorOutput(bool enable);

    // (Re)loads the 26 programs with EnableMessages as their message flag; true when all
    // loaded. A program that fails leaves the others loading.
    bool LoadShaders();
    void ReleaseShaders();
    lumo::Shader& GetShader(Program program) { return m_shaders[program]; }

    // The full-screen draws, into the framebuffer and viewport the caller bound; each leaves
    // texture unit 0 unbound and the filters no program current.
    // The texture over the whole target in the colour (w, w, w, w).
    void DrawTexturedQuad(unsigned texture, double weight);
    // The current tile's part of a texture of the whole picture.
    void DrawTextureTile(unsigned texture);
    void DrawBilateralPass(const zrdisplay::FilterPass& pass);
    void DrawGaussianPass(const zrdisplay::FilterPass& pass);
    // The tile's part of the occlusion map smoothed along surfaces (bilateral passes at 0,
    // 45, 90 and 135 degrees over the position sum, one occlusion texel a step) into target.
    void SmoothOcclusion(unsigned occlusion, unsigned target);
    // The edges of the list's nodes into the identity map, edge pass 1.
    void DrawIdEdges(ZRNodeList* list, const double* projection, const double* modelView);

    // Phases 3 and 4 of the current frame sample: stage 207 (208), the sample's share of the
    // ray-traced map, and its upload: the occlusion map after every sample, the reflection
    // map blurred after the last; the done flag is set after the last sample.
    void TraceAmbientOcclusion();
    void TraceReflections();

    // Samples of a frame: 2 to the power of the quality clamped to 0..6.
    static int SampleCount(int antiAliasQuality);
    // Whether the preview follows sample p of n, and at which level.
    static bool IsPreviewSample(int sample, int samples);
    static int PreviewLevel(int sample, int samples);
    // Dots per inch of an output whose shorter side counts as formatCorrection x 21 cm (a
    // correction of 0 or less counts as 1).
    static double OutputDpi(int fullWidth, int fullHeight, double formatCorrection);
    // The occlusion map: 180 wide, as high as the view's shape asks (at least 1).
    static void OcclusionMapSize(int fullWidth, int fullHeight, int& width, int& height);
    // The reflection map: half a 96 dpi rendering of the output, each side at most 2048 and
    // at least 1.
    static void ReflectionMapSize(int fullWidth, int fullHeight, double dpi, int& width,
                                  int& height);
    // The triangles of the shared ray-tracing scene that cast shadows and (with
    // NotIlluminateHidden) are visible, sorted by transparency d = (1 - reflection) x
    // transparency: below 0.0005 opaque, up to 0.9995 transparent, above that in neither.
    void SelectTriangles(TriangleLists& lists) const;

    // The exposure of a frame and the keys of its colour map.
    struct ExposureKeys
    {
        double exposure = 1.0;
        double whiteKey = 1.0;
        double blackKey = 1.0;
    };
    // The estimate of the view's exposure made usable: an estimate of exactly 0 (no light
    // reaches the view) gives 1, 1, 1; any other is limited to 0.6..6, doubled to k, and gives
    // the exposure k^2 (1.44 to 144) and both keys divided by k.
    static ExposureKeys NormaliseExposure(double estimate, double whiteKey, double blackKey);
    // The elements [first, last) of a light list of count elements that sample `sample` of
    // `samples` draws: from floor(count x sample / samples) to floor(count x (sample + 1) /
    // samples), so the samples share the list without gaps or overlap.
    static void LightShare(std::size_t count, int sample, int samples, std::size_t& first,
                           std::size_t& last);
    // An index drawn uniformly from 0..bound - 1: as many 15-bit draws of the generator as the
    // bound needs are combined, and a combination that would favour the low indices is drawn
    // again. 0 without a draw when bound is 0 or 1.
    static std::size_t UniformIndex(zr::RandGenerator& generator, std::size_t bound);
    // The standard uniform shuffle: every element from the second on is exchanged with one at
    // a uniformly drawn position up to its own. The same generator state gives the same order
    // on every machine.
    template <class T> static void ShuffleList(std::vector<T>& list, zr::RandGenerator& generator)
    {
        for (std::size_t i = 1; i < list.size(); ++i)
        {
            const std::size_t j = UniformIndex(generator, i + 1);
            if (j != i)
                std::swap(list[i], list[j]);
        }
    }
    // The choices of the light passes for one light sample: the spot profile of a spot type
    // among count profiles (negative types take the first, types past the end the last; -1
    // without profiles); the shadow views of a spot (one for a cone half-angle up to pi/4,
    // else the four that cover the half-space in front of it); the distance below which a
    // Lambert light's attenuation is held (10000 for long-range samples, else 1000); and the
    // depth range of a shadow view whose origin lies `distance` from the centre of a scene
    // sphere of `radius` (near max(d - R, 1), far d + R).
    static int SpotProfileIndex(int spotType, int count);
    static int SpotShadowViewCount(double halfAngle);
    static double LambertClampDistance(bool longRange) { return longRange ? 10000.0 : 1000.0; }
    static void ShadowDepthRange(double distance, double radius, double& nearPlane,
                                 double& farPlane);
    // The seed of the light lists' shuffle, the same for every frame.
    static constexpr std::uint32_t kLightShuffleSeed = 0;
    // The reflection map (4 bytes a pixel) blurred with (1, 2, 1) / 4 along the rows and then
    // the columns, each channel apart; neighbours outside the map repeat the edge pixel and
    // each weighted sum is truncated. A buffer smaller than the map is left alone.
    static void BlurReflectionMap(std::vector<std::uint8_t>& rgba, int width, int height);

    // Phase 2, once a frame: the light samples of the captured scene, the exposure and the
    // shuffled light lists. Quality exactly 1 emits sky light, scene-light photons and the
    // photons of luminous surfaces (stored from hit 0, up to 10 hits); any other quality
    // only the sky and sun lights and the scene lights' virtual lights. Clusters are built
    // from whatever the lists hold, the view's exposure is metered and normalised, the photon
    // lists resampled (by density with 0.1, then homogeneously to 512 and 512), and the eight
    // light lists shuffled from kLightShuffleSeed. Light rays skip hidden triangles as
    // NotIlluminateHidden says, for the stage only. With EnableDebugMessages five message
    // boxes report the counts and the exposure.
    void GatherLightsAndExposure();
    const ExposureKeys& GetExposure() const { return m_exposure; }

    // The ray-traced maps, frame sample `sample` of `samples`: sample 0 resets the map (to 1.0
    // a texel for occlusion, 255 a byte for reflections) at the size the frame chose; with
    // EnableRaytracing the occlusion sampler's threaded pass then traces the texels whose
    // index modulo samples is sample. The secondary ray options are set for the pass (byte 0
    // skips hidden triangles: NotIlluminateHidden for occlusion, not ReflectHidden for
    // reflections; byte 2 on for occlusion) and restored after it. The reflection map is
    // blurred after the last sample. Both answer whether this was the last sample; a sample
    // outside 0..samples - 1 traces nothing and answers false.
    bool TraceOcclusionShare(int sample, int samples);
    bool TraceReflectionShare(int sample, int samples);
    const std::vector<float>& GetOcclusionBuffer() const { return m_occlusionBuffer; }
    const std::vector<unsigned char>& GetReflectionBuffer() const { return m_reflectionBuffer; }
    // The sampler on which both ray-traced maps run.
    SampleKernel& GetOcclusionSampler() { return m_aoSampler; }

    // The settings, at the defaults of their table until read.
    int MaxThreads;
    double Quality;
    bool TransparencyEnable;
    bool ReflectionEnable;
    bool PreviewEnable;
    bool ReflectHidden;
    bool NotIlluminateHidden;
    bool DoFEnable;
    bool DoFAutoFocus;
    double DoFAutoFocusX;
    double DoFAutoFocusY;
    double DoFFocusDistance;
    double DoFApertureSize;
    bool EnableTiming;
    bool EnableMessages;
    bool EnableDebugMessages;
    bool EnableLogging;
    bool ShaderDebug;
    bool RaytraceDebug;
    ZRString ShaderDirectory;
    int DiagnoseID;
    int ParameterVersion;
    bool EnableRaytracing;
    double RaytracingAORadius;
    bool EnableWatercolor;
    double WatercolorOpacity;
    bool WCAbstractionOn;
    int WCScheme;
    double WCEdgeDarkening;
    double WCEdgeJitter;
    double WCEdgeDiffusion;
    double WCGranulation;
    double PaperGrain;
    double ShadowOpacity;
    ZRColor ShadowColor;
    bool LineContourOn;
    bool TextureContourOn;
    int HatchingMode;
    double SketchStrokeMinDistance;
    double SketchStrokeOpacity;
    double SketchStrokeWidth;
    ZRColor SketchStrokeColor;
    double SketchStrokeMinLength;
    double SketchCrosshatchTreshold;
    double SketchCrosshatchMinDistance;
    double FormatCorrection;
    bool EnableEdges;
    bool EnablePaper;
    // As read; InitEnumeration turns it off while the view's artistic passepartout is off.
    bool EnablePassepartout;

    int GetOcclusionWidth() const { return m_nOcclusionWidth; }
    int GetOcclusionHeight() const { return m_nOcclusionHeight; }
    int GetReflectionWidth() const { return m_nReflectionWidth; }
    int GetReflectionHeight() const { return m_nReflectionHeight; }
    const std::vector<ZRString>& GetProgressTexts() const { return m_progressTexts; }
    double GetDpi() const { return m_dDpi; }

protected:
    // The face pass's batch: its placements drawn from the list's buffers in the colours the
    // hook would give them (a colour set per face pass), with the hook's texture, culling and
    // colour-mask state; textured placements, those without culling and, in face pass 5 while
    // the normal program runs, those with bump or waviness keep their own drawing.
    bool GetSceneFaceBatch(int pass, zrdisplay::BatchPass& batch,
                           std::function<void()>& beforeBatch) override;
    // Shows the picture composed so far, reduced by the level (1 to 4: by 16, 8, 4, 2; any
    // other: full size), and presents it; draws nothing yet.
    virtual void ShowPreview(int level);

    // Face values: false when the placement is never drawn (no material and node flag 1, or a
    // transparency above 0.9995); d the transparency and c the reflection that the settings
    // let count.
    bool FaceTransparency(const ZRTransformNode* placement, double& d, double& c) const;
    // Whether the node selection lets a face of transparency d and reflection c through in the
    // current face pass (always while m_bNewSample is off).
    bool PassesFaceFilters(double d, double c) const;
    // The vertex colour of the current face pass; textured: the face shows the material's
    // texture.
    ZRColor FaceColor(const ZRTransformNode* placement, double d, double c, bool textured) const;
    // The triangle transparency of phase 0 for a triangle of the placement.
    double TriangleTransparency(const ZRTransformNode* placement) const;
    // The frame record reads the view; these run the phases in order.
    void RunFrame();
    void ComposeFinalPicture();
    void AbortFrame();
    void ResetSettings();
    // GL helpers of the frame.
    void CreateFrameTargets();
    void DeleteFrameTargets();
    void CreateCompositionTargets();
    void DropSceneData();
    void BindFramebuffer(unsigned colorTexture);
    void BindWindowFramebuffer();
    void ClearTarget(unsigned texture);
    void CopyTarget(unsigned source, unsigned target);
    void BuildTriangleLists();
    void ReleaseResources();
    // The paper, noise and granulation pictures and the spot-light profiles from the
    // library's resources (0 for one that is missing).
    void LoadPictures();

    WatercolorLayer m_detailLayer;
    WatercolorLayer m_aoLayer;
    FrameBufferObject m_fbo;
    unsigned m_frameTargets[kFrameTargetCount] = {};
    unsigned m_compositionTargets[kCompositionTargetCount] = {};
    // Paper, noise, paper noise and granulation.
    unsigned m_texPaper = 0;
    unsigned m_texNoise = 0;
    unsigned m_texPaperNoise = 0;
    unsigned m_texGranulation = 0;
    unsigned m_texWhite = 0;
    unsigned m_texRandom = 0;
    // The eleven spot-light profiles by spot type.
    std::vector<unsigned> m_spotTextures;
    bool m_bPicturesLoaded = false;
    unsigned m_listQuad = 0;
    unsigned m_listOpaqueTriangles = 0;
    unsigned m_listTransparentTriangles = 0;
    lumo::Shader m_shaders[kProgramCount];
    int m_nOcclusionWidth = 180;
    int m_nOcclusionHeight = 90;
    int m_nReflectionWidth = 180;
    int m_nReflectionHeight = 90;
    unsigned m_texOcclusion = 0;
    unsigned m_texReflection = 0;
    // Per-scene results of the ray passes: occlusion (one float a texel) and reflection
    // colours (RGBA bytes).
    std::vector<float> m_occlusionBuffer;
    std::vector<unsigned char> m_reflectionBuffer;
    std::vector<ZRString> m_progressTexts;
    double m_dDpi = 96.0;
    ZRColor m_paperColor;
    double m_dStrokeWidth = 0.0;
    double m_dStrokeUnit = 0.0;
    SampleKernel m_aoSampler;
    PhotonEmitter m_daylightSampler;
    // Exposure, white key and black key of the last light gathering.
    ExposureKeys m_exposure;
    // The daylight sampler's sky and sun (the occlusion sampler keeps its radius and count).
    DaylightRecord m_daylight;

    bool m_bVectorsDisabled = false;
    bool m_bSceneCollected = false;
    bool m_bLightsGathered = false;
    bool m_bFocusDone = false;
    bool m_bOcclusionDone = false;
    bool m_bReflectionsDone = false;
    bool m_bSketchMapsDone = false;
    // Node selection: active while set, with its three filters (opaque only, transparent
    // only, reflective only).
    bool m_bNewSample = false;
    bool m_bSkipTransparent = false;
    bool m_bSkipOpaque = false;
    bool m_bReflectiveOnly = false;

    // The frame is recomputed (InitEnumeration decided), and where the window's picture is.
    bool m_bRecompute = false;
    unsigned m_nWindowFramebuffer = 0;
};
