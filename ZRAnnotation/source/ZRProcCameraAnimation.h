// ZRProcCameraAnimation, the tool that flies the perspective view along a work space's camera
// path, with or without its control bar (play and pause, speed, export, help, close).
#pragma once

#include "ZRAnnotationExport.h"
#include "ZRCurve.h"
#include "ZRProcInputBase.h"
#include "ZRProcValues.h"

#include <vector>

class ZRCameraObject;
class ZRWorkSpaceObject;

// A temporary playback camera copied from the active camera flies the path while the tool
// runs; afterwards it is removed and the earlier camera is active again. Segment k runs from
// path camera k - 1 to path camera k (segment 0 of a cyclic path from the last camera back to
// the first). A one-shot timer of 1 ms, armed again after each tick, drives the flight.
class ZRANNOTATION_API ZRProcCameraAnimation : public ZRProcInputBase
{
public:
    static constexpr UINT ControlBarTemplate = 2859;
    static constexpr int ExportButton = 1627;
    static constexpr int SpeedSlider = 1628;
    static constexpr int PlayPauseButton = 1629;
    static constexpr int HelpButton = 9;
    // Texts of the play and pause button while paused and while playing.
    static constexpr UINT PlayText = 3006;
    static constexpr UINT PauseText = 3007;
    // Command to the main window: export the camera animation.
    static constexpr unsigned ExportCommand = 33282;
    static constexpr unsigned long HelpTopic = 65613;
    static constexpr unsigned HelpContext = 15;
    static constexpr const char* SettingsKey = "Velmora\\Settings\\Views\\Camera";

    // Reads "InitialSpeed" (50, written back when missing), kept within the slider's 0 to
    // 100, and computes the step. Allowed in every view, without grey-out and snapping.
    ZRProcCameraAnimation(ZRWorkSpaceObject* workSpace, bool withControls);
    // Kills the timer and deletes a playback camera that is still there.
    ~ZRProcCameraAnimation() override;
    ZRProcCameraAnimation(const ZRProcCameraAnimation&) = delete;
    ZRProcCameraAnimation& operator=(const ZRProcCameraAnimation&) = delete;

    // With controls: the control bar's slider shows the speed; then playing starts.
    int Initialize() override;
    bool GetMenuStatus(UINT command) override;
    // Plays the path (at least two cameras) until the tool ends, then restores the camera
    // and stores the speed as "InitialSpeed"; true.
    bool Execute() override;
    bool OnEventNotify(const ZREventNotify& e) override;

    // step = (speed + 1) x 0.00025.
    void CalcStep();
    // With controls: the play and pause button's text.
    void UpdateControls();
    // Moves the playback camera to the point of the flight at the current parameter.
    void RenderFrame();
    // One tick: frame, step, next segment; armed again while playing.
    void OnTimer();

    // Execute's steps around the run: the path and the playback camera before, the camera
    // restored and the speed stored after.
    void BeginPlayback();
    void EndPlayback();
    // Arms (true) or kills the timer and sets the playing flag.
    void SetPlaying(bool playing);

    bool IsPlaying() const { return m_bPlaying; }
    int Speed() const { return m_nSpeed; }
    // Kept within 0 to 100; the step follows.
    void SetSpeed(int speed);
    double Step() const { return m_dStep; }
    int Segment() const { return m_nSegment; }
    double Parameter() const { return m_dParameter; }
    int CameraCount() const { return m_nCameraCount; }
    ZRCameraObject* PlaybackCamera() const { return m_pPlaybackCamera; }
    ZRCameraObject* PreviousCamera() const { return m_pPreviousCamera; }
    const ZRCurveCatmull& PositionCurve() const { return m_cPositionCurve; }
    const ZRCurveCatmull& AngleCurve() const { return m_cAngleCurve; }
    // The curve case of the current segment (valid after a frame).
    ZRCurveCatmull::ECase CurveCase() const { return m_eCurveCase; }
    // The path cameras of the current segment's curves, in order.
    const std::vector<ZRCameraObject*>& ControlCameras() const { return m_vControl; }

private:
    CWnd* TimerWindow() const;
    void ArmTimer();
    void KillTimer();
    void RemovePlaybackCamera();
    void StoreSpeed(const char* name) const;
    static void TimerProc(HWND window, UINT message, UINT_PTR id, DWORD time);

    ZRWorkSpaceObject* m_pWorkSpace;
    std::vector<ZRCameraObject*> m_vPath;
    int m_nCameraCount = 0;
    int m_nSegment = 1;
    bool m_bCurvesOutdated = true;
    bool m_bPlaying = false;
    double m_dParameter = 0.0;
    ZRCurveCatmull m_cPositionCurve;
    ZRCurveCatmull m_cAngleCurve;
    ZRCurveCatmull::ECase m_eCurveCase = ZRCurveCatmull::eNone;
    std::vector<ZRCameraObject*> m_vControl;
    double m_dStep = 0.0;
    int m_nSpeed = 50;
    bool m_bWithControls;
    CWnd* m_pTimerWindow = nullptr;
    ZRCameraObject* m_pPlaybackCamera = nullptr;
    ZRCameraObject* m_pPreviousCamera = nullptr;
};
