// Scope: frames of the hybrid hidden-line renderer (render mode 15) on the off-screen context:
// edges of boxes cut where they pass behind others, coincident edges of neighbouring solids,
// the three flags and the always-visible node flags, section lines and caps of a clip plane,
// the render mode during extraction with its notifications, a kept result, running out of
// memory, and cross-checks against the hidden-line picture of mode 2 and against ezdxf.
#include "ViewRenderFixture.h"

#include "AfxMessageBox.h"
#include "CrossCheck.h"
#include "DxfFile.h"
#include "RegistryInfo.h"
#include "SampleStore.h"
#include "TempFolder.h"
#include "ZRHybridHiddenLineEnumerator.h"
#include "ZRLine2D.h"
#include "ZRLineInfo.h"
#include "ZRLineStorage.h"
#include "ZRModmat.h"
#include "ZRNodeList.h"
#include "ZRNodeTestSupport.h"
#include "ZRPoint4D.h"
#include "ZRSolidNode.h"
#include "ZRString.h"
#include "ZRTransformNode.h"

#include <omp.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{

constexpr int kSide = 200;

std::vector<std::string>& Messages()
{
    static std::vector<std::string> messages;
    return messages;
}

int RecordMessage(const char* text, UINT)
{
    Messages().emplace_back(text);
    return IDOK;
}

// Records the view's render mode whenever a solid hands its edges over, and can fail there.
class RecordingRenderer : public ZRHybridHiddenLineEnumerator
{
public:
    using ZRHybridHiddenLineEnumerator::ZRHybridHiddenLineEnumerator;

    bool DrawSolidNodeEdge(ZRSolidNode* solid, ZRViewInfo* view,
                           ZRTransformNode* placement) override
    {
        if (m_nEdgePass == EdgesExtract)
        {
            modes.push_back(view->GetRenderMode());
            if (failures > 0)
            {
                --failures;
                throw std::bad_alloc();
            }
        }
        return ZRHybridHiddenLineEnumerator::DrawSolidNodeEdge(solid, view, placement);
    }

    std::vector<int> modes;
    int failures = 0;
};

struct Line
{
    ZRPoint2D a, b;
    double Length() const { return std::hypot(b.x - a.x, b.y - a.y); }
    ZRPoint2D Mid() const { return ZRPoint2D((a.x + b.x) / 2, (a.y + b.y) / 2); }
    // Distance of p from the line's segment.
    double Distance(const ZRPoint2D& p) const
    {
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double l2 = dx * dx + dy * dy;
        double t = l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0.0;
        t = std::clamp(t, 0.0, 1.0);
        return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
    }
};

// The drawn lines of the records with the key.
std::vector<Line> LinesOf(const std::vector<ZRLineInfo*>& records, unsigned key)
{
    std::vector<Line> lines;
    for (const ZRLineInfo* record : records)
    {
        if (record->m_nKey != key)
            continue;
        ZRLine2D line;
        unsigned i = 0;
        while (record->GetNextLine(line, i))
            lines.push_back({line.start, line.end});
    }
    return lines;
}

const ZRLineInfo* RecordOf(const std::vector<ZRLineInfo*>& records, unsigned key)
{
    for (const ZRLineInfo* record : records)
        if (record->m_nKey == key)
            return record;
    return nullptr;
}

bool Covers(const std::vector<Line>& lines, const ZRPoint2D& p)
{
    return std::any_of(lines.begin(), lines.end(),
                       [&](const Line& l) { return l.Distance(p) < 1e-6; });
}

class HybridFrameTest : public viewrendertest::ViewRenderTest
{
protected:
    void SetUp() override
    {
        ViewRenderTest::SetUp();
        Messages().clear();
        m_previousBox = zr::SetMessageBoxHandler(&RecordMessage);
        m_foreground = ZRColorValues::m_Foreground;
        ZRColorValues::m_Foreground = ZRColor(1.0f, 1.0f, 1.0f, 0.0f);
        m_threads = omp_get_max_threads();
        omp_set_num_threads(4);
        ClearSampleCaches();
        m_view->SetScreenArea(ZRRect(0, 0, kSide, kSide));
        m_view->SetReferenceWindow(ZRRect(0, 0, kSide, kSide));
        m_view->m_eRenderMode = 15;
        ASSERT_TRUE(m_view->MakeCurrent());
        m_renderer = std::make_unique<RecordingRenderer>(m_di.get());
        m_renderer->Initialize();
        m_renderer->SetViewInfo(m_view.get());
    }
    void TearDown() override
    {
        m_renderer.reset();
        m_list.Clear(false);
        m_nodes.clear();
        ClearSampleCaches();
        omp_set_num_threads(m_threads);
        ZRColorValues::m_Foreground = m_foreground;
        zr::SetMessageBoxHandler(m_previousBox);
        ViewRenderTest::TearDown();
    }

    // A plan view looking down the z axis, or a parallel view from the direction.
    void LookFrom(const ZRPoint3D& direction)
    {
        m_view->SetView(direction * 5.0, ZRPoint3D(0, 0, 0),
                        std::fabs(direction.x) + std::fabs(direction.y) > 0
                            ? ZRPoint3D(0, 0, 1)
                            : ZRPoint3D(0, 1, 0),
                        -10.0, 10.0);
        m_view->SetViewArea(ZRRect(-1.5, -1.5, 1.5, 1.5), false);
    }

    ZRTransformNode* Box(unsigned key, const ZRPoint3D& min, const ZRPoint3D& max)
    {
        m_nodes.push_back(std::make_unique<ZRTransformNode>(
            key, ZRModmat(), 0.0, zrdisplaytest::BuildBoxNode(min, max).release(), nullptr,
            ZRColor(0.6f, 0.6f, 0.6f, 0.0f)));
        m_list.Append(m_nodes.back().get());
        return m_nodes.back().get();
    }

    // One frame into a fresh storage, finalised.
    void Frame(ZRLineStorage& storage)
    {
        m_view->m_cTotalViewArea = m_view->m_cViewArea;
        m_view->m_cTotalScreenArea = m_view->m_cScreenArea;
        m_renderer->m_pLineStorage = &storage;
        m_renderer->Enumerate(&m_list, 3);
        m_renderer->m_pLineStorage = nullptr;
        storage.Finalize();
    }

    // A world point in the reference window (pixels) through the frame's matrices.
    ZRPoint2D Project(const ZRPoint3D& p) const
    {
        ZRPoint4D q(p.x, p.y, p.z, 1.0);
        q = q * m_renderer->GetViewProjection();
        return ZRPoint2D((q.x / q.w * 0.5 + 0.5) * kSide, (q.y / q.w * 0.5 + 0.5) * kSide);
    }

    size_t Messages1054() const
    {
        return static_cast<size_t>(std::count(m_di->frame.messages.begin(),
                                              m_di->frame.messages.end(),
                                              ZRViewInfo::WM_RENDERMODE_CHANGED));
    }

    // Two bars crossing in the plan: bar 1 along x above, bar 2 along y below.
    void CrossingBars()
    {
        m_bar1 = Box(1, ZRPoint3D(-0.5, -0.1, 0.4), ZRPoint3D(0.5, 0.1, 0.6));
        m_bar2 = Box(2, ZRPoint3D(-0.1, -0.5, -0.6), ZRPoint3D(0.1, 0.5, -0.4));
    }

    std::unique_ptr<RecordingRenderer> m_renderer;
    ZRNodeList m_list;
    std::vector<std::unique_ptr<ZRTransformNode>> m_nodes;
    ZRTransformNode* m_bar1 = nullptr;
    ZRTransformNode* m_bar2 = nullptr;
    zr::MessageBoxHandler m_previousBox = nullptr;
    ZRColor m_foreground;
    int m_threads = 1;
};

TEST_F(HybridFrameTest, OnlyTheFartherOfTwoCrossingEdgesIsCutAndEachPieceGoesItsOwnWay)
{
    EXPECT_NE(nullptr, dynamic_cast<ZRHybridHiddenLineEnumerator*>(m_di->GetRenderer(15)));
    CrossingBars();
    ZRLineStorage storage;
    Frame(storage);
    ASSERT_TRUE(m_renderer->IsResultValid());

    // The upper bar's four top edges, whole; its lower edges lie under them, farther.
    const auto upper = LinesOf(storage.m_VisibleLines, 1);
    EXPECT_EQ(4u, upper.size());
    EXPECT_TRUE(LinesOf(storage.m_HiddenLines, 1).empty());
    // The lower bar's long edges are cut where they pass under the upper bar's edges: the
    // ends show, the middles are hidden; its short edges are whole.
    const auto lowerShown = LinesOf(storage.m_VisibleLines, 2);
    const auto lowerHidden = LinesOf(storage.m_HiddenLines, 2);
    EXPECT_EQ(6u, lowerShown.size());
    ASSERT_EQ(2u, lowerHidden.size());
    // The cuts are kept as single-precision parameters along the segment.
    for (const Line& l : lowerHidden)
    {
        EXPECT_NEAR(20.0, l.Length(), 1e-4);
        EXPECT_NEAR(100.0, l.Mid().y, 1e-4);
        EXPECT_NEAR(10.0, std::fabs(l.Mid().x - 100.0), 1e-4);
    }
    for (const Line& l : lowerShown)
        EXPECT_FALSE(Covers(lowerHidden, l.Mid()));
}

TEST_F(HybridFrameTest, TheViewExtractsInModeOneOrZeroAndReturnsToFifteen)
{
    CrossingBars();
    m_di->frame.messages.clear();
    ZRLineStorage first;
    Frame(first);
    EXPECT_EQ(15, m_view->GetRenderMode());
    ASSERT_FALSE(m_renderer->modes.empty());
    for (int mode : m_renderer->modes)
        EXPECT_EQ(1, mode);
    // To 1 and back, each with its message to the frame.
    EXPECT_EQ(2u, Messages1054());

    // A valid result is kept: the next frame computes nothing and outputs nothing.
    m_renderer->modes.clear();
    ZRLineStorage second;
    Frame(second);
    EXPECT_TRUE(second.IsEmpty());
    EXPECT_TRUE(m_renderer->modes.empty());
    EXPECT_TRUE(m_renderer->IsResultValid());

    // Asked to drop it at every frame's end, the view gets a new result from the next frame
    // on, with all edges extracted in mode 0; the frame that asks still finds it valid.
    m_view->SetDiscardResultAtEnd(true);
    m_renderer->m_bAllEdges = true;
    for (int round = 0; round < 3; ++round)
    {
        ZRLineStorage again;
        Frame(again);
        EXPECT_EQ(round == 0 ? 0u : 4u, LinesOf(again.m_VisibleLines, 1).size()) << round;
        EXPECT_FALSE(m_renderer->IsResultValid());
    }
    ASSERT_FALSE(m_renderer->modes.empty());
    for (int mode : m_renderer->modes)
        EXPECT_EQ(0, mode);
    EXPECT_EQ(15, m_view->GetRenderMode());
}

TEST_F(HybridFrameTest, TheFlagsDecideWhatIsRemovedAndWhatIsOutput)
{
    CrossingBars();
    struct Case
    {
        const char* what;
        bool noRemoval, visibleOnly;
        int nodeFlag;
        size_t upperShown, lowerShown, lowerHidden;
    };
    // Without removal neither crossings nor coincident edges are looked for: the bottom
    // edges come out too, under the top ones.
    for (const Case c : {Case{"no hidden-line removal", true, false, -1, 8, 8, 0},
                         Case{"visible only", false, true, -1, 4, 6, 0},
                         Case{"node flag 10", false, false, 10, 4, 8, 0},
                         Case{"node flag 5", false, false, 5, 4, 8, 0},
                         Case{"plain", false, false, -1, 4, 6, 2}})
    {
        m_renderer->m_bNoHiddenLineRemoval = c.noRemoval;
        m_renderer->m_bVisibleOnly = c.visibleOnly;
        for (int flag : {5, 10})
            m_bar2->SetFlag(flag, flag == c.nodeFlag);
        m_view->SetDiscardResultAtEnd(true);
        ZRLineStorage storage;
        Frame(storage);
        EXPECT_EQ(c.upperShown, LinesOf(storage.m_VisibleLines, 1).size()) << c.what;
        EXPECT_EQ(c.lowerShown, LinesOf(storage.m_VisibleLines, 2).size()) << c.what;
        EXPECT_EQ(c.lowerHidden, LinesOf(storage.m_HiddenLines, 2).size()) << c.what;
    }
}

TEST_F(HybridFrameTest, CoincidentEdgesOfNeighbouringSolidsComeOutOnceUnlessAtOneDepth)
{
    // Two boxes side by side share the edge x = 0 on their tops.
    ZRTransformNode* left = Box(1, ZRPoint3D(-0.5, -0.3, -0.2), ZRPoint3D(0.0, 0.3, 0.2));
    Box(2, ZRPoint3D(0.0, -0.3, -0.2), ZRPoint3D(0.5, 0.3, 0.2));
    const auto onSeam = [](const std::vector<Line>& lines)
    {
        return std::count_if(lines.begin(), lines.end(),
                             [](const Line& l)
                             {
                                 return std::fabs(l.a.x - 100.0) < 1e-6 &&
                                        std::fabs(l.b.x - 100.0) < 1e-6;
                             });
    };
    m_view->SetDiscardResultAtEnd(true);
    ZRLineStorage level;
    Frame(level);
    EXPECT_EQ(1, onSeam(LinesOf(level.m_VisibleLines, 1)));
    EXPECT_EQ(1, onSeam(LinesOf(level.m_VisibleLines, 2)));

    // The right box lowered: its seam edge lies behind the left one's and goes.
    m_list.Clear(false);
    m_nodes.pop_back();
    m_list.Append(left);
    Box(2, ZRPoint3D(0.0, -0.3, -0.4), ZRPoint3D(0.5, 0.3, 0.0));
    ZRLineStorage stepped;
    Frame(stepped);
    EXPECT_EQ(1, onSeam(LinesOf(stepped.m_VisibleLines, 1)));
    EXPECT_EQ(0, onSeam(LinesOf(stepped.m_VisibleLines, 2)));
    EXPECT_EQ(0, onSeam(LinesOf(stepped.m_HiddenLines, 2)));
}

TEST_F(HybridFrameTest, AClipPlaneGivesSectionLinesAndCapsThatHideWhatLiesBehind)
{
    // Looking steeply down into a box whose top is cut away above z = 0.3.
    const ZRPoint3D from(1.0, -1.0, 6.0);
    LookFrom(from * (1.0 / from.Length()));
    Box(5, ZRPoint3D(-0.5, -0.5, -0.5), ZRPoint3D(0.5, 0.5, 0.5));
    const ZRPoint4D keepBelow(0, 0, -1, 0.3);
    m_view->SetClipPlanes(&keepBelow, 1);
    m_view->SetDiscardResultAtEnd(true);

    for (bool capping : {true, false})
    {
        RegistryInfo().SetValue(ZRHybridHiddenLineEnumerator::kDisplayKey, "CappingEnable",
                                capping);
        ZRLineStorage storage;
        Frame(storage);
        const ZRLineInfo* section = RecordOf(storage.m_VisibleLines, 0);
        EXPECT_EQ(capping, section != nullptr);
        EXPECT_EQ(nullptr, RecordOf(storage.m_HiddenLines, 0));
        if (section != nullptr)
        {
            EXPECT_EQ(ZRColor(1.0f, 0.0f, 0.0f, 0.0f), section->m_Color);
            EXPECT_EQ(5.0f, section->m_fWidth);
            // The cut runs round the box at z = 0.3.
            const ZRPoint3D cut[4] = {
                {-0.5, -0.5, 0.3}, {0.5, -0.5, 0.3}, {0.5, 0.5, 0.3}, {-0.5, 0.5, 0.3}};
            double perimeter = 0.0;
            for (int i = 0; i < 4; ++i)
            {
                const Line side{Project(cut[i]), Project(cut[(i + 1) % 4])};
                perimeter += side.Length();
                EXPECT_TRUE(Covers(LinesOf(storage.m_VisibleLines, 0), side.Mid())) << i;
            }
            double length = 0.0;
            for (const Line& l : LinesOf(storage.m_VisibleLines, 0))
                length += l.Length();
            EXPECT_NEAR(perimeter, length, 1e-6);
        }
        // Nothing of the box above the cut.
        const auto shown = LinesOf(storage.m_VisibleLines, 5);
        const auto hidden = LinesOf(storage.m_HiddenLines, 5);
        for (const ZRPoint3D& top : {ZRPoint3D(0.5, 0.0, 0.5), ZRPoint3D(0.0, 0.5, 0.5)})
        {
            EXPECT_FALSE(Covers(shown, Project(top)));
            EXPECT_FALSE(Covers(hidden, Project(top)));
        }
        // The far bottom edges are seen through the opening only without the cap.
        for (const ZRPoint3D& far : {ZRPoint3D(0.0, 0.5, -0.5), ZRPoint3D(-0.5, 0.0, -0.5)})
        {
            EXPECT_EQ(capping, Covers(hidden, Project(far))) << capping;
            EXPECT_EQ(!capping, Covers(shown, Project(far))) << capping;
        }
        // The near ones are in front of everything.
        EXPECT_TRUE(Covers(shown, Project({0.5, 0.0, -0.5})));
        EXPECT_TRUE(Covers(shown, Project({0.0, -0.5, -0.5})));
    }
}

TEST_F(HybridFrameTest, RunningOutOfMemoryShowsTheStageAndLeavesTheViewInModeFifteen)
{
    CrossingBars();
    m_renderer->failures = 1;
    m_di->frame.messages.clear();
    ZRLineStorage failed;
    Frame(failed);
    ASSERT_EQ(1u, Messages().size());
    EXPECT_NE(std::string::npos, Messages()[0].find("202")) << Messages()[0];
    EXPECT_EQ(15, m_view->GetRenderMode());
    EXPECT_EQ(2u, Messages1054());
    EXPECT_FALSE(m_renderer->IsResultValid());
    EXPECT_TRUE(m_renderer->GetSegments().empty());
    EXPECT_TRUE(g_sampleTriangles.empty());
    EXPECT_TRUE(failed.IsEmpty());
    EXPECT_EQ(0, m_renderer->GetStage());

    // The next frame computes afresh.
    ZRLineStorage next;
    Frame(next);
    EXPECT_TRUE(m_renderer->IsResultValid());
    EXPECT_EQ(6u, LinesOf(next.m_VisibleLines, 2).size());
    EXPECT_EQ(1u, Messages().size());
}

TEST_F(HybridFrameTest, VisibleLinesAreEdgesOfTheHiddenLinePictureAndOpenInEzdxf)
{
    // Boxes apart from each other, overlapping on screen in a parallel view from an oblique
    // direction.
    const ZRPoint3D from(0.6, -1.0, 0.8);
    LookFrom(from * (1.0 / from.Length()));
    unsigned key = 1;
    for (const auto& [min, max] :
         {std::pair{ZRPoint3D(-0.9, -0.9, -0.5), ZRPoint3D(-0.3, -0.3, 0.1)},
          std::pair{ZRPoint3D(-0.2, -0.6, 0.2), ZRPoint3D(0.5, 0.1, 0.8)},
          std::pair{ZRPoint3D(0.0, 0.2, -0.8), ZRPoint3D(0.8, 0.9, -0.1)},
          std::pair{ZRPoint3D(-0.8, 0.15, 0.3), ZRPoint3D(-0.1, 0.8, 0.7)}})
        Box(key++, min, max);
    ZRLineStorage storage;
    Frame(storage);

    // The same view in render mode 2: white edges over faces in the background colour.
    m_view->m_eRenderMode = 2;
    ZREnumerator* hiddenLine = m_di->GetRenderer(2);
    ASSERT_NE(hiddenLine, nullptr);
    hiddenLine->SetViewInfo(m_view.get());
    hiddenLine->Enumerate(&m_list, 3);
    const std::vector<unsigned char> picture = ReadRGB(0, 0, kSide, kSide);
    const auto lit = [&](int x, int y)
    {
        if (x < 0 || y < 0 || x >= kSide || y >= kSide)
            return false;
        const unsigned char* p = &picture[(static_cast<size_t>(y) * kSide + x) * 3];
        return p[0] + p[1] + p[2] > 3 * 128;
    };
    const auto litNear = [&](const ZRPoint2D& p)
    {
        const int x = static_cast<int>(std::floor(p.x));
        const int y = static_cast<int>(std::floor(p.y));
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (lit(x + dx, y + dy))
                    return true;
        return false;
    };

    std::vector<Line> shown, hidden;
    for (unsigned k = 1; k < key; ++k)
    {
        const auto s = LinesOf(storage.m_VisibleLines, k);
        const auto h = LinesOf(storage.m_HiddenLines, k);
        shown.insert(shown.end(), s.begin(), s.end());
        hidden.insert(hidden.end(), h.begin(), h.end());
    }
    int checkedShown = 0, checkedHidden = 0;
    for (const Line& l : shown)
    {
        if (l.Length() < 8.0)
            continue;
        ++checkedShown;
        EXPECT_TRUE(litNear(l.Mid())) << l.Mid().x << ", " << l.Mid().y;
    }
    for (const Line& l : hidden)
    {
        // A hidden piece whose middle lies near a shown line would meet that line's pixels.
        if (l.Length() < 8.0 || std::any_of(shown.begin(), shown.end(), [&](const Line& s)
                                            { return s.Distance(l.Mid()) < 3.0; }))
            continue;
        ++checkedHidden;
        EXPECT_FALSE(litNear(l.Mid())) << l.Mid().x << ", " << l.Mid().y;
    }
    EXPECT_GE(checkedShown, 12);
    EXPECT_GE(checkedHidden, 3);

    // The visible lines as a DXF file: ezdxf reads as many lines as were written.
    zr::test::TempFolder folder;
    const std::string path = folder.File("hidden.dxf");
    size_t written = 0;
    {
        DxfFile dxf(ZRString(path.c_str()));
        for (const ZRLineInfo* record : storage.m_VisibleLines)
        {
            ZRLine2D line;
            unsigned i = 0;
            while (record->GetNextLine(line, i))
            {
                dxf.WriteLine(line, 7, ZRString("HIDDENLINES"), ZRString());
                ++written;
            }
        }
    }
    int status = -1;
    const std::string out = zr::test::RunProgram(
        {zr::test::Python(), zr::test::Script("dxf_check.py"), path}, status);
    ASSERT_EQ(0, status) << out;
    std::istringstream rows(out);
    size_t read = 0;
    for (std::string row; std::getline(rows, row);)
        if (row.rfind("HIDDENLINES\t", 0) == 0)
            ++read;
    EXPECT_EQ(written, read);
    EXPECT_GE(written, 12u);
}

} // namespace
