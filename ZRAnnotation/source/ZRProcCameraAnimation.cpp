// ZRProcCameraAnimation: the flight's set-up and clean-up, its timer ticks, the segment curves
// and the control bar's notifications.
#include "ZRProcCameraAnimation.h"

#include "AnnotationHost.h"
#include "CfxInterfaceUtility.h"
#include "CWnd.h"
#include "GMath.h"
#include "RegistryInfo.h"
#include "ZRAngle.h"
#include "ZRBaseView.h"
#include "ZRCameraObject.h"
#include "ZRDrawCameraPath.h"
#include "ZRModel.h"
#include "ZRString.h"
#include "ZRWorkSpaceObject.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kMinSpeed = 0;
constexpr int kMaxSpeed = 100;
constexpr int kDefaultSpeed = 50;
constexpr UINT kTimerElapse = 1;

// Commands of the main program that stay available during the flight.
bool IsAllowedCommand(UINT command)
{
    static const UINT single[] = {32778, 32828, 32845, 32878, 32888, 32889, 32892,
                                  32893, 32897, 33014, 33050, 33260, 33282};
    for (UINT c : single)
        if (command == c)
            return true;
    const UINT ranges[][2] = {
        {32900, 32908}, {32920, 32923}, {33009, 33012}, {33032, 33034}, {33109, 33111}};
    for (const auto& r : ranges)
        if (command >= r[0] && command <= r[1])
            return true;
    return false;
}

ZRPoint3D Angles(const ZRCameraObject* camera)
{
    return ZRPoint3D(camera->GetFovAngle().Deg(), camera->GetAlphaAngle().Deg(),
                     camera->GetTiltAngle().Deg180());
}
} // namespace

ZRProcCameraAnimation::ZRProcCameraAnimation(ZRWorkSpaceObject* workSpace, bool withControls)
    : m_pWorkSpace(workSpace), m_bWithControls(withControls)
{
    int speed = kDefaultSpeed;
    RegistryInfo().GetValue(SettingsKey, "InitialSpeed", speed, kDefaultSpeed, true);
    // A stored speed outside the slider's range would stop the flight or run it backwards.
    m_nSpeed = std::clamp(speed, kMinSpeed, kMaxSpeed);
    CalcStep();
    if (withControls)
        m_nDisplayID = ControlBarTemplate;
    SetProcAllowedViews(PROC_VIEW_ALL);
    DisableMaskState(PROC_MASK_RESTRICT_VIEW | PROC_MASK_SNAP);
}

ZRProcCameraAnimation::~ZRProcCameraAnimation()
{
    KillTimer();
    RemovePlaybackCamera();
}

void ZRProcCameraAnimation::CalcStep()
{
    m_dStep = (m_nSpeed + 1) * 0.00025;
}

void ZRProcCameraAnimation::SetSpeed(int speed)
{
    m_nSpeed = std::clamp(speed, kMinSpeed, kMaxSpeed);
    CalcStep();
}

int ZRProcCameraAnimation::Initialize()
{
    const int result = ZRProcInputBase::Initialize();
    if (m_bWithControls && GetDisplay())
    {
        int speed = m_nSpeed;
        SetValues(SpeedSlider, &speed, PROC_INT);
    }
    SetPlaying(true);
    CalcStep();
    UpdateControls();
    return result;
}

bool ZRProcCameraAnimation::GetMenuStatus(UINT command)
{
    // This tool never asks for the snap tool bar, so its commands stay off as well.
    return IsAllowedCommand(command);
}

void ZRProcCameraAnimation::BeginPlayback()
{
    if (!m_pWorkSpace)
        return;
    m_pWorkSpace->CalcCameraPath();
    m_vPath = m_pWorkSpace->GetCameraPath();
    m_pPreviousCamera =
        static_cast<ZRCameraObject*>(m_pWorkSpace->ActiveAnnotation(ZRWorkSpaceObject::CameraList));
    if (m_pPreviousCamera)
    {
        m_pPlaybackCamera = new ZRCameraObject(m_pWorkSpace, m_pPreviousCamera);
        // The flying copy is no stop of the path, whatever the copied camera was.
        m_pPlaybackCamera->SetAnimationSequence(-2);
        m_pWorkSpace->SetActiveAnnotation(ZRWorkSpaceObject::CameraList, m_pPlaybackCamera, false,
                                          false, false);
    }
    m_nSegment = 1;
    m_dParameter = 0.0;
    m_bCurvesOutdated = true;
    m_nCameraCount = int(m_vPath.size());
}

void ZRProcCameraAnimation::EndPlayback()
{
    KillTimer();
    m_bPlaying = false;
    RemovePlaybackCamera();
    if (m_pWorkSpace && m_pPreviousCamera)
        m_pWorkSpace->SetActiveAnnotation(ZRWorkSpaceObject::CameraList, m_pPreviousCamera, false,
                                          false, false);
    StoreSpeed("InitialSpeed");
}

bool ZRProcCameraAnimation::Execute()
{
    BeginPlayback();
    if (m_nCameraCount >= 2)
        ZRProcInputBase::Execute();
    EndPlayback();
    return true;
}

bool ZRProcCameraAnimation::OnEventNotify(const ZREventNotify& e)
{
    switch (e.m_nCode)
    {
    case PlayPauseButton:
        SetPlaying(!m_bPlaying);
        UpdateControls();
        return true;
    case SpeedSlider:
    {
        int speed = e.m_nValue;
        if (GetDisplay())
            GetValues(SpeedSlider, &speed, PROC_INT);
        SetSpeed(speed);
        return true;
    }
    case ExportButton:
        SetPlaying(false);
        UpdateControls();
        StoreSpeed("Speed");
        RemovePlaybackCamera();
        zranno::SendToMainWindow(ExportCommand);
        m_nState = PROC_STATE_CANCELLED;
        return true;
    case HelpButton:
        CfxHtmlHelp(nullptr, nullptr, HelpContext, HelpTopic);
        return true;
    case 1:
    case 66:
    case 67:
        if (GetState(PROC_STATE_RUNNING))
            m_nState = e.m_nCode == 67 ? PROC_STATE_CANCELLED : PROC_STATE_CONFIRMED;
        return true;
    default:
        return ZRProcInputBase::OnEventNotify(e);
    }
}

void ZRProcCameraAnimation::UpdateControls()
{
    if (!m_bWithControls || !GetDisplay())
        return;
    if (CWnd* button = GetDlgItem(PlayPauseButton))
        button->SetWindowText(ZRModel::ResourceText(m_bPlaying ? PauseText : PlayText));
}

void ZRProcCameraAnimation::RenderFrame()
{
    if (!m_pWorkSpace)
        return;
    const int n = m_nCameraCount;
    if (m_bCurvesOutdated)
    {
        int indices[4];
        const int count = ZRDrawCameraPath::ControlCameras(
            n, m_nSegment, m_pWorkSpace->IsCameraPathCyclic(), indices, m_eCurveCase);
        m_vControl.clear();
        ZRPoint3D eyes[4];
        ZRPoint3D angles[4];
        for (int j = 0; j < count; ++j)
        {
            ZRCameraObject* camera = m_vPath[size_t(indices[j])];
            m_vControl.push_back(camera);
            eyes[j] = camera->GetEyePoint();
            angles[j] = Angles(camera);
        }
        // Alpha takes the short way round: each differs from the one before by at most 180.
        for (int j = 1; j < count; ++j)
        {
            const double before = angles[j - 1].y;
            if (angles[j].y < before - 180.0)
                angles[j].y += 360.0;
            else if (angles[j].y > before + 180.0)
                angles[j].y -= 360.0;
        }
        if (count >= 2)
        {
            m_cPositionCurve.SetPoints(eyes, m_eCurveCase);
            m_cAngleCurve.SetPoints(angles, m_eCurveCase);
        }
        m_bCurvesOutdated = false;
    }
    if (m_vControl.size() < 2)
        return;
    const ZRPoint3D eye = m_cPositionCurve.InterpolatePosition(m_dParameter);
    const ZRPoint3D angles = m_cAngleCurve.InterpolatePosition(m_dParameter);
    ZRCameraObject* camera =
        static_cast<ZRCameraObject*>(m_pWorkSpace->ActiveAnnotation(ZRWorkSpaceObject::CameraList));
    if (camera)
    {
        camera->SetViewHeight(eye.z - m_pWorkSpace->GetLocation().z);
        camera->SetEyePoint(eye);
        camera->SetAlphaAngle(ZRAngle(angles.y / GMath::Deg_per_Rad));
        camera->SetTiltAngle(ZRAngle(angles.z / GMath::Deg_per_Rad));
        camera->SetFovAngle(ZRAngle(angles.x / GMath::Deg_per_Rad));
        camera->Update(false);
    }
    Invalidate(PROC_VIEW_ALL);
    FinalizeInvalidate();
}

void ZRProcCameraAnimation::OnTimer()
{
    KillTimer();
    RenderFrame();
    m_dParameter += m_dStep;
    if (m_dParameter > 1.0)
    {
        ++m_nSegment;
        m_dParameter = 0.0;
        if (m_pWorkSpace && m_pWorkSpace->IsCameraPathCyclic())
        {
            if (m_nCameraCount > 0)
                m_nSegment %= m_nCameraCount;
        }
        else if (m_nSegment >= m_nCameraCount)
        {
            m_nSegment = 1;
            m_bPlaying = false;
            UpdateControls();
        }
        m_bCurvesOutdated = true;
    }
    if (m_bPlaying)
        ArmTimer();
}

void ZRProcCameraAnimation::SetPlaying(bool playing)
{
    m_bPlaying = playing;
    if (playing)
        ArmTimer();
    else
        KillTimer();
}

CWnd* ZRProcCameraAnimation::TimerWindow() const
{
    if (m_bWithControls && GetDisplay())
        return GetDisplay();
    return m_pWorkSpace ? m_pWorkSpace->PerspView() : nullptr;
}

void ZRProcCameraAnimation::ArmTimer()
{
    KillTimer();
    m_pTimerWindow = TimerWindow();
    if (m_pTimerWindow && m_pTimerWindow->GetSafeHwnd())
        m_pTimerWindow->SetTimer(UINT_PTR(this), kTimerElapse, &TimerProc);
}

void ZRProcCameraAnimation::KillTimer()
{
    if (m_pTimerWindow && m_pTimerWindow->GetSafeHwnd())
        m_pTimerWindow->KillTimer(UINT_PTR(this));
    m_pTimerWindow = nullptr;
}

void ZRProcCameraAnimation::TimerProc(HWND, UINT, UINT_PTR id, DWORD)
{
    // The id is the tool; a tick that arrives after the tool is gone is dropped.
    auto* tool = reinterpret_cast<ZRProcCameraAnimation*>(id);
    if (ZRProcBase::IsLive(tool))
        tool->OnTimer();
}

void ZRProcCameraAnimation::RemovePlaybackCamera()
{
    if (!m_pPlaybackCamera)
        return;
    if (m_pWorkSpace)
        m_pWorkSpace->DeleteAnnotation(ZRWorkSpaceObject::CameraList, m_pPlaybackCamera);
    delete m_pPlaybackCamera;
    m_pPlaybackCamera = nullptr;
}

void ZRProcCameraAnimation::StoreSpeed(const char* name) const
{
    RegistryInfo().SetValue(SettingsKey, name, m_nSpeed);
}
