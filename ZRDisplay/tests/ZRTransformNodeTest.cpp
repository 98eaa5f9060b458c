// Scope: placed instances without a GL context: material and colour with their flags and
// references, flags forwarded to the geometry, geometry references, the back-facing cache,
// plane queries in the geometry's frame and the two fades with the view that runs them.
#include "ZRTransformNode.h"

#include "NodeDrawState.h"
#include "ZRMaterial.h"
#include "ZRNodeTestSupport.h"
#include "ZRPlane.h"
#include "ZRSolidNode.h"
#include "ZRViewInfo.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

// A solid that reports its deletion.
class ProbeNode : public ZRSolidNode
{
public:
    explicit ProbeNode(bool* deleted) : m_pDeleted(deleted) {}
    ~ProbeNode() override { *m_pDeleted = true; }

private:
    bool* m_pDeleted;
};

// A view without context whose type and camera the test chooses.
struct TestView : ZRViewInfo
{
    explicit TestView(EViewType type) { m_eViewType = type; }
    void LookFrom(const ZRPoint3D& eye, const ZRPoint3D& up = ZRPoint3D(0.0, 1.0, 0.0))
    {
        SetView(eye, ZRPoint3D(), up, 1.0, 1000.0);
    }
};

ZRModmat Translation(double x, double y, double z)
{
    return ZRModmat(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1);
}

TEST(ZRTransformNode, MaterialSetsColourFlagsAndOpacity)
{
    struct Case
    {
        double transparency;
        double reflect;
        bool transparent;
    };
    const Case cases[] = {{0.3, 0.0, false}, {0.6, 0.2, true}, {0.0, 0.0, false}};
    for (const Case& c : cases)
    {
        ZRMaterial material(ZRString("m"), ZRColor(0.2f, 0.4f, 0.6f, 0.0f));
        material.SetTransparency(c.transparency);
        material.SetReflect(c.reflect);
        ZRTransformNode node(1, ZRModmat(), 0.0, nullptr, &material, ZRColor());
        EXPECT_EQ(node.IsFlag(4), c.transparency > 0.0) << c.transparency;
        EXPECT_EQ(node.IsFlag(6), c.reflect > 0.0) << c.transparency;
        EXPECT_EQ(node.IsTransparent(), c.transparent) << c.transparency;
        EXPECT_FLOAT_EQ(node.GetColor().b, 0.6f);
        EXPECT_FLOAT_EQ(node.GetColor().a, static_cast<float>(c.transparency));
        double fade = 0.0;
        double opacity = 0.0;
        node.GetTransparencyAlpha(fade, opacity);
        EXPECT_EQ(fade, 1.0);
        EXPECT_DOUBLE_EQ(opacity, 1.0 - c.transparency);
    }
}

TEST(ZRTransformNode, WithoutMaterialTheColourAndFlagOneDecide)
{
    ZRTransformNode node(1, ZRModmat(), 0.0, nullptr, nullptr, ZRColor(1.0f, 0.0f, 0.0f, 0.25f));
    EXPECT_TRUE(node.IsFlag(4));
    EXPECT_FALSE(node.IsTransparent());
    node.SetFlag(1, true);
    EXPECT_TRUE(node.IsTransparent());
    node.SetColor(ZRColor(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_FALSE(node.IsFlag(4));
    // A null material keeps colour and flags.
    node.SetMaterial(nullptr);
    EXPECT_FLOAT_EQ(node.GetColor().r, 1.0f);
}

TEST(ZRTransformNode, HoldsOneMaterialReferencePerNode)
{
    ZRMaterial material(ZRString("m"), ZRColor());
    ZRMaterial other(ZRString("o"), ZRColor());
    {
        ZRTransformNode node(1, ZRModmat(), 0.0, nullptr, &material, ZRColor());
        EXPECT_EQ(material.RefCount(), 1u);
        {
            ZRTransformNode copy(node);
            EXPECT_EQ(material.RefCount(), 2u);
            copy.SetMaterial(&other);
            EXPECT_EQ(material.RefCount(), 1u);
            EXPECT_EQ(other.RefCount(), 1u);
            copy = node;
            EXPECT_EQ(material.RefCount(), 2u);
            EXPECT_EQ(other.RefCount(), 0u);
        }
        EXPECT_EQ(material.RefCount(), 1u);
        node.SetMaterial(&material);
        EXPECT_EQ(material.RefCount(), 1u);
    }
    EXPECT_EQ(material.RefCount(), 0u);
}

TEST(ZRTransformNode, HighFlagsLiveInTheGeometryNode)
{
    ZRSolidNode* solid = new ZRSolidNode;
    ZRTransformNode node(1, ZRModmat(), 0.0, solid, nullptr, ZRColor());
    node.SetFlag(16, true);
    EXPECT_TRUE(solid->IsFlag(16));
    EXPECT_TRUE(node.IsFlag(16));
    EXPECT_EQ(node.GetFlags(), 0);
    node.SetFlag(3, true);
    EXPECT_FALSE(solid->IsFlag(3));
    EXPECT_EQ(node.GetFlags(), 8);
}

TEST(ZRTransformNode, GeometryReferencesAndDeletion)
{
    bool firstDeleted = false;
    bool secondDeleted = false;
    auto* first = new ProbeNode(&firstDeleted);
    auto* second = new ProbeNode(&secondDeleted);
    {
        ZRTransformNode node(1, ZRModmat(), 0.0, first, nullptr, ZRColor());
        EXPECT_EQ(first->RefCount(), 1);
        node.SetRefGeoNode(first);
        EXPECT_EQ(first->RefCount(), 1);
        {
            ZRTransformNode copy(node);
            EXPECT_EQ(first->RefCount(), 2);
        }
        EXPECT_FALSE(firstDeleted);
        node.SetRefGeoNode(second);
        EXPECT_TRUE(firstDeleted);
        EXPECT_EQ(second->RefCount(), 1);
        EXPECT_EQ(node.RefGeoNode(), second);
    }
    EXPECT_TRUE(secondDeleted);
}

TEST(ZRTransformNode, ExtentsArePlacedAndPlanesMeetTheGeometryInItsFrame)
{
    auto solid = zrdisplaytest::BuildFaceNode(
        {{ZRPoint3D(0, 0, 0), ZRPoint3D(1, 0, 0), ZRPoint3D(1, 1, 0)}}, ZRPoint3D(0, 0, 1));
    ZRTransformNode node(1, Translation(10, 0, 0), 0.0, solid.release(), nullptr, ZRColor());
    EXPECT_DOUBLE_EQ(node.Extents().min.x, 10.0);
    EXPECT_DOUBLE_EQ(node.Extents().max.x, 11.0);
    // x = 5 lies below the placed triangle, x = 10.5 cuts it.
    EXPECT_EQ(node.Contain(ZRPlane(1, 0, 0, -5)), 1);
    EXPECT_EQ(node.Contain(ZRPlane(1, 0, 0, -10.5)), 0);
    ZRPoint3D at;
    EXPECT_DOUBLE_EQ(node.GetMaxDist(ZRPlane(1, 0, 0, -5), at, false), 6.0);
    EXPECT_DOUBLE_EQ(at.x, 1.0); // in the geometry's own frame
    node.SetFlag(3, true);
    EXPECT_EQ(node.GetMaxDist(ZRPlane(1, 0, 0, -5), at, false), 0.0);
    EXPECT_EQ(node.GetMinDist(ZRPlane(1, 0, 0, -5), at, false), 1.7976931348623157e308);
    EXPECT_EQ(node.XForm(ZRPoint3D(1, 2, 3)).x, 11.0);
    EXPECT_EQ(node.XFormVector(ZRPoint3Df(1.0f, 2.0f, 3.0f)).x, 1.0f);
}

TEST(ZRTransformNode, BackFacingIsCachedUntilInit)
{
    auto solid = zrdisplaytest::BuildFaceNode(
        {{ZRPoint3D(0, 0, 0), ZRPoint3D(1, 0, 0), ZRPoint3D(1, 1, 0)}}, ZRPoint3D(0, 0, 1));
    ZRTransformNode node(1, ZRModmat(), 0.0, solid.release(), nullptr, ZRColor());
    TestView view(ZRViewInfo::VIEW_AXONO);
    view.LookFrom(ZRPoint3D(0, 0, 100));
    node.Init();
    EXPECT_FALSE(node.IsBackFacing(0, &view));
    view.LookFrom(ZRPoint3D(0, 0, -100));
    EXPECT_FALSE(node.IsBackFacing(0, &view)) << "answer cached until Init";
    node.Init();
    EXPECT_TRUE(node.IsBackFacing(0, &view));
    // Node drawing asks through the drawing state, for the geometry the instance places only.
    const auto* geo = static_cast<const ZRBaseGeoNode*>(node.RefGeoNode());
    EXPECT_TRUE(zrdisplay::NodeDrawState::IsBackFacing(&node, &view, geo, 0));
    ZRSolidNode other;
    EXPECT_FALSE(zrdisplay::NodeDrawState::IsBackFacing(&node, &view, &other, 0));
    EXPECT_EQ(zrdisplay::NodeDrawState::Matrix(&node), &node.Mat());
}

TEST(ZRTransformNode, AFaceSeenEdgeOnIsBackFacing)
{
    struct Case
    {
        ZRPoint3D normal;
        bool back;
    };
    // The eye looks along -x: a normal's depth is its x component.
    const Case cases[] = {{ZRPoint3D(0, 0, 1), true},
                          {ZRPoint3D(5e-8, 0, 1), true},
                          {ZRPoint3D(1e-6, 0, 1), false},
                          {ZRPoint3D(-1, 0, 0), true}};
    for (const Case& c : cases)
    {
        auto solid = zrdisplaytest::BuildFaceNode(
            {{ZRPoint3D(0, 0, 0), ZRPoint3D(1, 0, 0), ZRPoint3D(1, 1, 0)}}, c.normal);
        ZRTransformNode node(1, ZRModmat(), 0.0, solid.release(), nullptr, ZRColor());
        TestView view(ZRViewInfo::VIEW_AXONO);
        view.LookFrom(ZRPoint3D(100, 0, 0), ZRPoint3D(0, 0, 1));
        EXPECT_EQ(node.IsBackFacing(0, &view), c.back) << c.normal.x;
    }
}

TEST(ZRTransformNode, PerspectiveViewsMeasureFromTheEye)
{
    // The face lies at z = 10 after placement: an eye at z = 5 sees its back.
    auto solid = zrdisplaytest::BuildFaceNode(
        {{ZRPoint3D(0, 0, 0), ZRPoint3D(1, 0, 0), ZRPoint3D(1, 1, 0)}}, ZRPoint3D(0, 0, 1));
    ZRTransformNode node(1, Translation(0, 0, 10), 0.0, solid.release(), nullptr, ZRColor());
    TestView view(ZRViewInfo::VIEW_PERSP);
    view.LookFrom(ZRPoint3D(0, 0, 5));
    EXPECT_TRUE(node.IsBackFacing(0, &view));
    node.Init();
    view.LookFrom(ZRPoint3D(0, 0, 50));
    EXPECT_FALSE(node.IsBackFacing(0, &view));
}

class TransformFadeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = ZRViewInfo::s_eAnimationMode;
        ZRViewInfo::s_eAnimationMode = ZRViewInfo::ANIMATION_ALWAYS;
    }
    void TearDown() override { ZRViewInfo::s_eAnimationMode = saved; }
    ZRViewInfo::EAnimationMode saved = ZRViewInfo::ANIMATION_ADAPTIVE;
};

TEST_F(TransformFadeTest, HideUnhideStepsToExactlyZero)
{
    TestView view(ZRViewInfo::VIEW_PLAN);
    auto node = std::make_unique<ZRTransformNode>(1, ZRModmat(), 0.0, nullptr, nullptr, ZRColor());
    node->FadeOutHideUnhide(&view, 0.5);
    ZRAnimationHideUnhideObject& fade = node->AnimatorHideUnhide();
    ASSERT_TRUE(view.FindAnimation(&fade));
    for (double expected : {0.5, 0.25, 0.125, 0.0625})
    {
        fade.Animate();
        EXPECT_EQ(fade.GetAlpha(), expected);
        EXPECT_FALSE(node->IsFinishedHideUnhide());
    }
    fade.Animate();
    EXPECT_TRUE(node->IsFinishedHideUnhide());
    double alpha = -1.0;
    double opacity = -1.0;
    node->GetAlphaHideUnhide(alpha, opacity);
    EXPECT_EQ(alpha, 0.0);
    EXPECT_EQ(opacity, 1.0);

    // A decay outside 0..1 steps as 0.5.
    node->FadeInHideUnhide(&view, 1.5);
    fade.Animate();
    EXPECT_EQ(fade.GetAlpha(), 0.5);
    // Deleting the node takes its fades out of the view.
    node->FadeOutAutoHideWalls(&view, 0.5);
    EXPECT_EQ(view.GetAnimationCount(), 2u);
    node.reset();
    EXPECT_EQ(view.GetAnimationCount(), 0u);
}

TEST_F(TransformFadeTest, AutoHideWallsFadeIsTheBase)
{
    TestView view(ZRViewInfo::VIEW_AXONO);
    ZRTransformNode node(1, ZRModmat(), 0.0, nullptr, nullptr, ZRColor());
    EXPECT_TRUE(node.IsFinishedAutoHideWalls());
    node.FadeOutAutoHideWalls(&view, 0.5);
    EXPECT_FALSE(node.IsFinishedAutoHideWalls());
    node.Animate();
    double alpha = 0.0;
    double opacity = 0.0;
    node.GetTransparencyAlpha(alpha, opacity);
    EXPECT_EQ(alpha, 0.5);
    // A copy does not run in the source's view.
    ZRTransformNode copy(node);
    EXPECT_EQ(copy.GetAnimationView(), nullptr);
    node.StopAnimation();
    EXPECT_EQ(view.GetAnimationCount(), 0u);
}

TEST(ZRTransformNode, TextureSeedStaysWithTheInstance)
{
    ZRTransformNode a(1, ZRModmat(), 0.0, nullptr, nullptr, ZRColor());
    ZRTransformNode b(2, ZRModmat(), 0.0, nullptr, nullptr, ZRColor());
    EXPECT_NE(a.TextureSeed(), 0u);
    EXPECT_EQ(a.TextureSeed(), a.TextureSeed());
    EXPECT_NE(a.TextureSeed(), b.TextureSeed());
}

} // namespace
