// Scope: the camera route playback without its control bar: steps per speed and the stored
// speed, segments and curve cases on open and cyclic paths, the short turn of alpha and the
// clamped cone, pause, export, and the camera restored at the end.
#include "FakeSceneDocument.h"

#include "GMath.h"
#include "RegistryInfo.h"
#include "ZREvent.h"
#include "ZRProcCameraAnimation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
using zranno::test::SceneTest;

constexpr const char* kKey = ZRProcCameraAnimation::SettingsKey;

double Rad(double degrees)
{
    return degrees / GMath::Deg_per_Rad;
}

class ProcCameraAnimationTest : public SceneTest
{
protected:
    ZRWorkSpaceObject* Ws() { return Doc().workSpace; }

    // Cameras on the path in order: eye (x, y), alpha and cone in degrees.
    std::vector<ZRCameraObject*> Path(const std::vector<std::vector<double>>& values, bool cyclic)
    {
        std::vector<ZRCameraObject*> cameras;
        for (const auto& v : values)
            cameras.push_back(new ZRCameraObject(Ws(), ZRPoint3D(v[0], v[1], 160), 160, 10, 10000,
                                                 ZRAngle(Rad(v[2])), ZRAngle(0),
                                                 ZRAngle(Rad(v.size() > 3 ? v[3] : 60))));
        Ws()->SetCameraPath(cameras);
        Ws()->SetCameraPathCyclic(cyclic);
        // The fixture's own camera stays the active one.
        Ws()->SetActiveAnnotation(ZRWorkSpaceObject::CameraList, Doc().camera, false, false, false);
        return cameras;
    }
    std::unique_ptr<ZRProcCameraAnimation> Started()
    {
        auto tool = std::make_unique<ZRProcCameraAnimation>(Ws(), false);
        tool->BeginPlayback();
        tool->SetPlaying(true);
        return tool;
    }
    // Ticks until the segment changes or playing stops; how many ticks that took.
    static int TicksOfSegment(ZRProcCameraAnimation& tool)
    {
        const int segment = tool.Segment();
        int ticks = 0;
        while (tool.IsPlaying() && tool.Segment() == segment && ticks < 100000)
        {
            tool.OnTimer();
            ++ticks;
        }
        return ticks;
    }
    static double StoredSpeed(const char* name)
    {
        int speed = -1000;
        RegistryInfo().GetValue(kKey, name, speed, -1000, false);
        return speed;
    }
};

TEST_F(ProcCameraAnimationTest, StepAndTicksPerSegmentFollowTheStoredSpeed)
{
    Path({{0, 0, 0}, {500, 0, 0}, {500, 400, 0}}, true);
    const struct
    {
        int stored, speed;
        double step;
        int ticks;
    } cases[] = {{50, 50, 0.01275, 79},  {0, 0, 0.00025, 4001},   {100, 100, 0.02525, 40},
                 {-1, 0, 0.00025, 4001}, {-40, 0, 0.00025, 4001}, {250, 100, 0.02525, 40}};
    for (const auto& c : cases)
    {
        RegistryInfo().SetValue(kKey, "InitialSpeed", c.stored);
        auto tool = Started();
        EXPECT_EQ(tool->Speed(), c.speed) << c.stored;
        EXPECT_DOUBLE_EQ(tool->Step(), c.step) << c.stored;
        EXPECT_EQ(TicksOfSegment(*tool), c.ticks) << c.stored;
        tool->EndPlayback();
    }
}

TEST_F(ProcCameraAnimationTest, MissingInitialSpeedIsWrittenBackAsFifty)
{
    auto tool = std::make_unique<ZRProcCameraAnimation>(Ws(), false);
    EXPECT_EQ(tool->Speed(), 50);
    EXPECT_EQ(StoredSpeed("InitialSpeed"), 50);
}

TEST_F(ProcCameraAnimationTest, OpenPathPlaysBothSegmentsThenStops)
{
    const auto cameras = Path({{0, 0, 0}, {500, 0, 0}, {500, 400, 0}}, false);
    auto tool = Started();
    EXPECT_EQ(tool->CameraCount(), 3);
    EXPECT_EQ(tool->Segment(), 1);
    tool->OnTimer();
    EXPECT_EQ(tool->CurveCase(), ZRCurveCatmull::eAfter);
    EXPECT_EQ(tool->ControlCameras(), cameras);
    EXPECT_EQ(tool->PlaybackCamera()->GetEyePoint(), ZRPoint3D(0, 0, 160));

    TicksOfSegment(*tool);
    EXPECT_EQ(tool->Segment(), 2);
    tool->OnTimer();
    EXPECT_EQ(tool->CurveCase(), ZRCurveCatmull::eBefore);
    EXPECT_EQ(tool->ControlCameras(), cameras);

    TicksOfSegment(*tool);
    EXPECT_FALSE(tool->IsPlaying());
    EXPECT_EQ(tool->Segment(), 1);
    EXPECT_DOUBLE_EQ(tool->Parameter(), 0.0);
    tool->EndPlayback();
}

TEST_F(ProcCameraAnimationTest, CyclicPathReturnsThroughSegmentZero)
{
    const auto c = Path({{0, 0, 0}, {500, 0, 0}, {500, 400, 0}}, true);
    auto tool = Started();
    std::vector<int> segments;
    for (int i = 0; i < 4; ++i)
    {
        segments.push_back(tool->Segment());
        TicksOfSegment(*tool);
    }
    EXPECT_EQ(segments, (std::vector<int>{1, 2, 0, 1}));
    // Segment 0 ran from the last camera to the first.
    tool->EndPlayback();
    tool.reset();
    tool = Started();
    while (tool->Segment() != 0)
        TicksOfSegment(*tool);
    tool->OnTimer();
    EXPECT_EQ(tool->CurveCase(), ZRCurveCatmull::eBoth);
    EXPECT_EQ(tool->ControlCameras(), (std::vector<ZRCameraObject*>{c[1], c[2], c[0], c[1]}));
    EXPECT_TRUE(tool->IsPlaying());
}

TEST_F(ProcCameraAnimationTest, AlphaTurnsTheShortWayAndTheConeIsClamped)
{
    Path({{0, 0, 350, 170}, {500, 0, 10, 170}}, false);
    auto tool = Started();
    double largestTurn = 0.0;
    while (tool->IsPlaying())
    {
        tool->OnTimer();
        const ZRCameraObject* camera = tool->PlaybackCamera();
        const double alpha = camera->GetAlphaAngle().Deg();
        // Within 350 .. 370 degrees, however the angle is written.
        const double fromStart = std::remainder(alpha - 350.0, 360.0);
        EXPECT_GE(fromStart, -1e-9);
        EXPECT_LE(fromStart, 20.0 + 1e-9);
        largestTurn = std::max(largestTurn, fromStart);
        EXPECT_NEAR(camera->GetFovAngle().Deg(), 160.0, 1e-9);
    }
    EXPECT_GT(largestTurn, 19.0);
    tool->EndPlayback();
}

TEST_F(ProcCameraAnimationTest, PauseKeepsParameterAndSegment)
{
    Path({{0, 0, 0}, {500, 0, 0}, {500, 400, 0}}, true);
    auto tool = Started();
    TicksOfSegment(*tool);
    for (int i = 0; i < 10; ++i)
        tool->OnTimer();
    const double t = tool->Parameter();
    const int segment = tool->Segment();

    tool->OnEventNotify(ZREventNotify(ZRProcCameraAnimation::PlayPauseButton, 0));
    EXPECT_FALSE(tool->IsPlaying());
    EXPECT_DOUBLE_EQ(tool->Parameter(), t);
    EXPECT_EQ(tool->Segment(), segment);

    tool->OnEventNotify(ZREventNotify(ZRProcCameraAnimation::PlayPauseButton, 0));
    EXPECT_TRUE(tool->IsPlaying());
    tool->OnTimer();
    EXPECT_DOUBLE_EQ(tool->Parameter(), t + tool->Step());
    EXPECT_EQ(tool->Segment(), segment);

    tool->OnEventNotify(ZREventNotify(ZRProcCameraAnimation::SpeedSlider, 100));
    EXPECT_DOUBLE_EQ(tool->Step(), 0.02525);
}

TEST_F(ProcCameraAnimationTest, EndRemovesThePlaybackCameraAndRestoresTheActiveOne)
{
    Path({{0, 0, 0}, {500, 0, 0}}, false);
    const int before = Ws()->CountAnnotation(ZRWorkSpaceObject::CameraList);
    auto tool = Started();
    ZRCameraObject* playback = tool->PlaybackCamera();
    ASSERT_NE(playback, nullptr);
    EXPECT_EQ(Ws()->ActiveAnnotation(ZRWorkSpaceObject::CameraList), playback);
    EXPECT_EQ(Ws()->CountAnnotation(ZRWorkSpaceObject::CameraList), before + 1);
    // The copy is not a stop of the path.
    Ws()->CalcCameraPath();
    EXPECT_EQ(Ws()->GetCameraPath().size(), 2u);

    tool->SetSpeed(30);
    tool->EndPlayback();
    EXPECT_EQ(tool->PlaybackCamera(), nullptr);
    EXPECT_EQ(Ws()->ActiveAnnotation(ZRWorkSpaceObject::CameraList), Doc().camera);
    EXPECT_EQ(Ws()->CountAnnotation(ZRWorkSpaceObject::CameraList), before);
    EXPECT_EQ(StoredSpeed("InitialSpeed"), 30);
}

TEST_F(ProcCameraAnimationTest, ExportStoresTheSpeedAndAsksTheMainWindow)
{
    Path({{0, 0, 0}, {500, 0, 0}}, false);
    auto tool = Started();
    tool->SetState(PROC_STATE_RUNNING);
    tool->SetSpeed(70);
    tool->OnEventNotify(ZREventNotify(ZRProcCameraAnimation::ExportButton, 0));
    EXPECT_FALSE(tool->IsPlaying());
    EXPECT_EQ(StoredSpeed("Speed"), 70);
    EXPECT_EQ(tool->PlaybackCamera(), nullptr);
    EXPECT_EQ(host->window.Count(ZRProcCameraAnimation::ExportCommand), 1);
    EXPECT_FALSE(tool->GetState(PROC_STATE_RUNNING));
    tool->EndPlayback();
    EXPECT_EQ(Ws()->ActiveAnnotation(ZRWorkSpaceObject::CameraList), Doc().camera);
}

TEST_F(ProcCameraAnimationTest, NotificationsEndTheRunningTool)
{
    for (UINT code : {1u, 66u, 67u})
    {
        ZRProcCameraAnimation tool(Ws(), false);
        tool.SetState(PROC_STATE_RUNNING);
        tool.OnEventNotify(ZREventNotify(code, 0));
        EXPECT_FALSE(tool.GetState(PROC_STATE_RUNNING)) << code;
    }
}

TEST_F(ProcCameraAnimationTest, WithoutWorkSpaceNothingPlaysAndNothingBreaks)
{
    ZRProcCameraAnimation tool(nullptr, false);
    tool.BeginPlayback();
    EXPECT_EQ(tool.CameraCount(), 0);
    tool.SetPlaying(true);
    tool.OnTimer();
    tool.EndPlayback();
    EXPECT_EQ(tool.PlaybackCamera(), nullptr);
}

TEST_F(ProcCameraAnimationTest, MenuCommandsDuringTheFlight)
{
    ZRProcCameraAnimation tool(Ws(), false);
    for (UINT command : {32778u, 32900u, 32908u, 32923u, 33010u, 33033u, 33110u, 33282u})
        EXPECT_TRUE(tool.GetMenuStatus(command)) << command;
    for (UINT command : {32779u, 32862u, 32874u, 32909u, 33013u, 33283u})
        EXPECT_FALSE(tool.GetMenuStatus(command)) << command;
}
} // namespace
