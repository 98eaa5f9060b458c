// The renderer of render mode 12, the interactive presentation style: its settings, preset
// modes, the daylight it forces and gives back, and the small answers it gives views and print
// code.
#pragma once

#include "ZRColor.h"
#include "ZRDisplayExport.h"
#include "ZREnumeratorEx.h"
#include "ZRString.h"

#include <memory>

class PhotonEmitter;
class SampleKernel;
class ZRDisplayInterface;
class ZRRect;

// A deferred renderer whose scene, light samples and environment map are cached between
// frames, so that camera moves stay fast. The settings are read from
// "Velmora\Settings\Display\DesignRenderer" at the start of every frame; the preset mode, set
// by the views, dialogs and catalogue previews that render through it, then forces some of
// them:
// - 0 and 1: no ray-traced reflections (the environment map reflects);
// - 2, the daylight preset of dialogs and previews: fixed quality, switches and a daylight
//   of its own that follows the view; the display interface's daylight comes back at the end
//   of the frame;
// - 3 (antialiased renders) and others: the settings as read.
//
// Every GL member runs on the thread that owns the view's context, with the context current.
class ZRDISPLAY_API ZRDesignEnumerator : public ZREnumeratorEx
{
public:
    // The version of the stored settings this build reads; another one wipes the key.
    static constexpr int kParameterVersion = 820001;
    static constexpr const char* kSettingsKey = "Velmora\\Settings\\Display\\DesignRenderer";
    // Shown, formatted with the stage code, when memory runs out during a frame.
    static constexpr unsigned kFrameOutOfMemoryMessage = 4150;
    // Stage code of the frame set-up.
    static constexpr int kStageIdle = 300;

    // The preset modes of SetPresetMode.
    enum PresetMode : int
    {
        PresetNormal = 0,
        PresetInitial = 1,
        PresetDaylight = 2,
        PresetAntialiased = 3,
    };

    // The display interface's daylight that the daylight preset replaces for one frame.
    struct DaylightValues
    {
        bool dayLight = false;
        double dayLightIntensity = 0.0;
        ZRColor dayLightColor;
        bool sun = false;
        double sunIntensity = 0.0;
        ZRColor sunColor;
        double sunHaze = 0.0;
        double sunVisible = 0.0;
        double sunNorthAngle = 0.0;
        double sunAltitudeAngle = 0.0;
        double sunAzimuthAngle = 0.0;
        bool whiteBalance = false;
        double brightness = 0.0;
        double contrast = 0.0;
        double saturation = 0.0;
    };

    // Every setting at its default, preset mode 1, the caches invalid, the sampler and the
    // emitter built on the frame record; no GL object.
    explicit ZRDesignEnumerator(ZRDisplayInterface* di);
    ~ZRDesignEnumerator() override;

    // Reads every setting, wiping the key first when it holds another "ParameterVersion"
    // (or none); fixes auto exposure, exponential tone mapping and the light attenuation; sets
    // the shader log and folder of the programs.
    void ReadSettings() override;

    // A changed mode marks the lights and scenes of every renderer dirty (this one's too) and
    // invalidates the environment map; the same mode again changes nothing.
    void SetPresetMode(int mode);
    int GetPresetMode() const { return m_nPresetMode; }

    // Forces the settings of the current preset mode (after ReadSettings); the daylight preset
    // also replaces the display interface's daylight, which RestoreDaylight gives back.
    void ApplyPresetMode();
    // The display interface's daylight saved for the frame, and written back at its end.
    void SaveDaylight();
    void RestoreDaylight();
    const DaylightValues& GetSavedDaylight() const { return m_SavedDaylight; }

    // 1 + a tenth of the tile's width, at most `maximum`; kept as the frame's tile overlap.
    int GetTileRenderOverlap(const ZRRect& tile, int maximum) override;
    void SetTileRenderOverlap(int overlap) override { m_nTileOverlap = overlap; }
    // The application's background colour with red, green and blue times 1.5.
    ZRColor GetBackgroundColor() override;
    bool IsVectorRenderer() override { return m_bEnableEdges; }
    bool IsBitmapRenderer() override { return true; }
    bool IsDrawBackground() override { return true; }
    bool IsPresentationRenderer() override { return true; }
    void EnableVectors(bool on) override { m_bVectorsDisabled = !on; }

    // The settings, at the defaults of their table until read.
    int m_nParameterVersion;
    bool m_bEnableTiming;
    bool m_bEnableLogging;
    bool m_bEnableMessages;
    bool m_bEnableDebugMessages;
    bool m_bShaderDebug;
    ZRString m_strShaderDirectory;
    int m_nDiagnoseID;
    double m_dQuality;
    bool m_bEnableTransparency;
    bool m_bEnableReflection;
    bool m_bEnableShadow;
    bool m_bEnableAmbientOcclusion;
    bool m_bEnableEdges;
    double m_dEdgesIntensity;
    double m_dAmbientOcclusionIntensity;
    bool m_bReflectHidden;
    bool m_bNotIlluminateHidden;
    bool m_bOptPerfShadow;
    bool m_bUse32BitFloatTextures;
    bool m_bEvaluateObjectsInWorkSpace;
    bool m_bUseDrawBuffers;
    int m_nEnvironmentMapSize;
    bool m_bRaytraceReflections;

    // Fixed by ReadSettings, not stored.
    bool m_bAutoExposure = true;
    bool m_bExpToneMapping;
    double m_dLightAttenuation;

    // The environment map has been filled; the main program clears it in its idle time so
    // that the next frame fills it again.
    bool m_bEnvironmentValid = false;

    SampleKernel& GetSampler() { return *m_pSampler; }
    PhotonEmitter& GetEmitter() { return *m_pEmitter; }
    bool IsPresetEnvironment() const { return m_bPresetEnvironment; }
    bool IsVectorsDisabled() const { return m_bVectorsDisabled; }
    double GetExposureOffset() const { return m_dExposureOffset; }

protected:
    void ResetSettings();

    std::unique_ptr<SampleKernel> m_pSampler;
    std::unique_ptr<PhotonEmitter> m_pEmitter;

    int m_nPresetMode = PresetInitial;
    // The environment map comes from a picture, not from the scene (daylight preset).
    bool m_bPresetEnvironment = false;
    bool m_bVectorsDisabled = false;
    bool m_bScenePrepared = false;
    bool m_bPhotonsTraced = false;
    // The edge length with which the cube faces were last specified.
    int m_nEnvironmentMapAllocated = 1024;
    // The exposure correction the composition keeps between frames.
    double m_dExposureOffset = 0.0;
    DaylightValues m_SavedDaylight;
};
