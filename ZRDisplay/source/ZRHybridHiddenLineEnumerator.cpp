// The hybrid hidden-line renderer without GL: settings, the frame and its passes, segments from
// extracted edges, crossings, cutting, visibility and the output into the line storage.
#include "ZRHybridHiddenLineEnumerator.h"

#include "AfxMessageBox.h"
#include "CException.h"
#include "GMath.h"
#include "ParallelPixelLoops.h"
#include "RayPassGuard.h"
#include "RegistryInfo.h"
#include "SampleStore.h"
#include "SegmentCrossings.h"
#include "ZRBaseNode.h"
#include "ZRLineStorage.h"
#include "ZRLooseLineNode.h"
#include "ZRNodeList.h"
#include "ZRPoint2D.h"
#include "ZRPoint4D.h"
#include "ZRProgressBar.h"
#include "ZRRect.h"
#include "ZRString.h"
#include "ZRTransformNode.h"
#include "ZRViewInfo.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <new>
#include <set>
#include <utility>

namespace
{

// The inverse by Gauss-Jordan elimination with partial pivoting. Unlike the kernel's inverse,
// which refuses every matrix whose determinant lies within 1e-11 of 0, this one takes the
// projection of a large parallel view (2 / width times 2 / height times 2 / depth is tiny in
// centimetres); false only for a matrix with no pivot at all.
bool HiddenLineInvertScaled(const ZRModmat& m, ZRModmat& out)
{
    double a[4][8];
    for (unsigned short r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
        {
            a[r][c] = m.RowPtr(r)[c];
            a[r][c + 4] = r == c ? 1.0 : 0.0;
        }
    for (int col = 0; col < 4; ++col)
    {
        int pivot = col;
        for (int r = col + 1; r < 4; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col]))
                pivot = r;
        if (a[pivot][col] == 0.0 || !std::isfinite(a[pivot][col]))
            return false;
        if (pivot != col)
            std::swap(a[pivot], a[col]);
        const double f = 1.0 / a[col][col];
        for (double& v : a[col])
            v *= f;
        for (int r = 0; r < 4; ++r)
        {
            if (r == col || a[r][col] == 0.0)
                continue;
            const double g = a[r][col];
            for (int c = 0; c < 8; ++c)
                a[r][c] -= g * a[col][c];
        }
    }
    for (unsigned short r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out.RowPtr(r)[c] = a[r][c + 4];
    return true;
}

} // namespace

ZRHybridHiddenLineEnumerator::ZRHybridHiddenLineEnumerator(ZRDisplayInterface* di)
    : ZREnumeratorEx(di)
{
}

ZRHybridHiddenLineEnumerator::~ZRHybridHiddenLineEnumerator() = default;

void ZRHybridHiddenLineEnumerator::Initialize()
{
    ZREnumeratorEx::Initialize();
}

void ZRHybridHiddenLineEnumerator::Terminate()
{
    ZREnumeratorEx::Terminate();
}

void ZRHybridHiddenLineEnumerator::ReadSettings()
{
    RegistryInfo reg;
    int version = 0;
    reg.GetValue(kSettingsKey, "ParameterVersion", version, 0, false);
    if (version != kParameterVersion)
    {
        // Settings of another layout mean nothing to this one.
        reg.DeleteKey(kSettingsKey, true);
        reg.SetValue(kSettingsKey, "ParameterVersion", kParameterVersion);
    }
    m_nParameterVersion = kParameterVersion;

    bool enable = m_bCappingEnable;
    reg.GetValue(kDisplayKey, "CappingEnable", enable, m_bCappingEnable, true);
    m_bCappingEnable = enable;
    ZRColor color = m_CappingLineColor;
    reg.GetValue(kDisplayKey, "CappingLineColor", color, m_CappingLineColor, true);
    m_CappingLineColor = color;
    double width = m_dCappingLineWidth;
    reg.GetValue(kDisplayKey, "CappingLineWidth", width, m_dCappingLineWidth, true);
    m_dCappingLineWidth = width;
}

void ZRHybridHiddenLineEnumerator::InitEnumeration(ZR_GLDRAW_MODE mode)
{
    ZREnumeratorEx::InitEnumeration(mode);
    ReadSettings();
    if (m_pViewInfo == nullptr)
        return;
    m_nStage = StageSetUp;
    const bool changed = m_bViewChanged || m_bSceneDirty || m_bLightDirty ||
                         m_pViewInfo->IsRenderToPBuffer();
    if (changed && m_pViewInfo->IsDiscardResultAtStart())
        m_bResultValid = false;
    // A computation always starts from nothing: what an earlier, cancelled or failed one left
    // would otherwise be counted twice.
    if (!m_bResultValid)
    {
        ResetResult();
        PrepareFrame();
    }
    SetViewRenderMode(m_bAllEdges ? 0 : 1);
}

void ZRHybridHiddenLineEnumerator::CloseEnumeration(ZR_GLDRAW_MODE mode)
{
    ZREnumeratorEx::CloseEnumeration(mode);
    if (m_pViewInfo != nullptr && m_pViewInfo->IsDiscardResultAtEnd())
        ResetResult();
    SetViewRenderMode(15);
}

void ZRHybridHiddenLineEnumerator::Enumerate()
{
    // While the workers of a ray pass read the scene store, it cannot be rebuilt.
    if (m_pViewInfo == nullptr || zrdisplay::IsRayPassRunning())
        return;
    const ZR_GLDRAW_MODE mode = m_eDrawMode;
    ZRNodeList* list = m_pNodeList;
    try
    {
        InitEnumeration(mode);
        if (!m_bResultValid)
        {
            ZRProgressBar bar(kProgressText, 3, 0.0, 1.0, true, false);
            m_bCancelled = false;
            const auto cancelled = [&] { return m_bCancelled || bar.IsCanceled(); };
            TraverseList(list, PassScene);
            bar.Step(1);
            if (!cancelled())
            {
                TraverseList(list, PassLines);
                bar.Step(1);
            }
            if (!cancelled())
            {
                TraverseList(list, PassOutput);
                bar.Step(1);
                m_bResultValid = true;
                // Complete: an unchanged view keeps this result.
                m_bViewChanged = false;
                m_bSceneDirty = false;
                m_bLightDirty = false;
            }
        }
        CloseEnumeration(mode);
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

void ZRHybridHiddenLineEnumerator::AbortFrame()
{
    const int stage = m_nStage;
    // What was computed is dropped: it is incomplete and holds the memory that ran out.
    ResetResult();
    m_nEdgePass = EdgesDraw;
    try
    {
        const ZRString text(kOutOfMemoryMessage, stage);
        AfxMessageBox(text.GetString(), MB_OK);
    }
    catch (const std::bad_alloc&)
    {
        // Not even the message fits: the frame still ends.
    }
    m_nStage = 0;
    SetViewRenderMode(15);
}

void ZRHybridHiddenLineEnumerator::TraverseList(ZRNodeList* list, int pass)
{
    switch (pass)
    {
    case PassScene:
        if (!BuildRaytraceScene(list, m_sceneBox.min, m_sceneBox.max, false, false))
            m_bCancelled = true;
        break;
    case PassLines:
        m_nStage = StageSections;
        AddSectionsAndCaps(list);
        m_nStage = StageExtraction;
        if (!ExtractEdges(list))
        {
            m_bCancelled = true;
            break;
        }
        if (!m_bNoHiddenLineRemoval)
        {
            m_nStage = StageCrossings;
            ComputeCrossings();
            m_nStage = StageSplitting;
            SplitSegments();
        }
        m_nStage = StageVisibility;
        ComputeVisibility();
        break;
    case PassOutput:
        m_nStage = StageOutput;
        OutputSegments();
        break;
    default:
        break;
    }
}

void ZRHybridHiddenLineEnumerator::ClearSceneCache()
{
    ResetResult();
}

void ZRHybridHiddenLineEnumerator::ResetResult()
{
    ClearSampleCaches();
    m_Grid.Clear();
    std::vector<lumo::HLRSegment>().swap(m_WorkSegments);
    std::deque<lumo::HLRSegment>().swap(m_Segments);
    m_TrianglesByNode.clear();
    m_bTrianglesGathered = false;
    m_bResultValid = false;
}

void ZRHybridHiddenLineEnumerator::PrepareFrame()
{
    int nx = 0;
    int ny = 0;
    SegmentGrid::RootCells(m_nWidth, m_nHeight, nx, ny);
    m_Grid.Resize(nx, ny);
    m_ModelView = ZRModmat(m_dModelView);
    m_Projection = ZRModmat(m_dProjection);
    m_ViewProjection = m_ModelView * m_Projection;
}

bool ZRHybridHiddenLineEnumerator::ExtractEdges(ZRNodeList* list)
{
    if (list == nullptr || m_pViewInfo == nullptr)
        return true;
    bool cancelled = false;
    {
        ZRProgressBar bar(ZRString(), static_cast<int>(std::min<std::size_t>(list->size(), 1u << 30)),
                          0.0, 1.0, true, false);
        m_nEdgePass = EdgesExtract;
        // The edge pass goes back to drawing on every way out.
        struct Restore
        {
            int& pass;
            ~Restore() { pass = EdgesDraw; }
        } restore{m_nEdgePass};
        for (ZRBaseNode* node : *list)
        {
            if (node != nullptr && CheckNodeVisibility(node))
                node->DrawEdge(2, m_pViewInfo, nullptr, this);
            bar.Step(1);
            if (bar.IsCanceled())
            {
                cancelled = true;
                break;
            }
        }
    }
    return !cancelled;
}

void ZRHybridHiddenLineEnumerator::AddExtractedSegments(ZRTransformNode* placement)
{
    const bool clip = m_bClipPlanes && (placement == nullptr || !placement->IsFlag(5));
    for (const lumo::HLRSegment& edge : m_WorkSegments)
    {
        ZRPoint3D a = edge.m_Start;
        ZRPoint3D b = edge.m_End;
        if (placement != nullptr)
        {
            placement->Mat().XFormPnt(a, a);
            placement->Mat().XFormPnt(b, b);
        }
        AddWorldSegment(a, b, edge.m_nId, placement, clip, true);
    }
}

void ZRHybridHiddenLineEnumerator::AddWorldSegment(const ZRPoint3D& a, const ZRPoint3D& b,
                                                   unsigned id, ZRTransformNode* node, bool clip,
                                                   bool lengthTest)
{
    ZRPoint4D p0(a.x, a.y, a.z, 1.0);
    ZRPoint4D p1(b.x, b.y, b.z, 1.0);
    if (clip && !CustomPlaneClipping(p0, p1))
        return;
    p0 = p0 * m_ViewProjection;
    p1 = p1 * m_ViewProjection;
    if (!ViewVolumeClipping(p0, p1))
        return;
    if (p0.w == 0.0 || p1.w == 0.0)
        return;
    const ZRPoint3D s(p0.x / p0.w, p0.y / p0.w, p0.z / p0.w);
    const ZRPoint3D e(p1.x / p1.w, p1.y / p1.w, p1.z / p1.w);
    if (lengthTest && std::hypot(e.x - s.x, e.y - s.y) <= GMath::Medium)
        return;
    lumo::HLRSegment& segment = m_Segments.emplace_back();
    segment.m_Start = s;
    segment.m_End = e;
    segment.m_nId = id;
    segment.m_nFlags = lumo::HLRSegment::Active;
    segment.m_pNode = node;
    m_Grid.Insert(&segment);
}

void ZRHybridHiddenLineEnumerator::ComputeCrossings()
{
    constexpr unsigned char kActive = lumo::HLRSegment::Active;
    m_Grid.ForEachLeaf(
        [](std::vector<lumo::HLRSegment*>& cell)
        {
            if (cell.size() < 2)
                return;
            for (lumo::HLRSegment* r : cell)
            {
                if ((r->m_nFlags & kActive) == 0)
                    continue;
                for (const lumo::HLRSegment* p : cell)
                    if (p != r && (p->m_nFlags & kActive) != 0 &&
                        zrdisplay::ResolveDuplicate(*r, *p))
                        break;
            }
            // Each pair once, in address order, so that a pair met again in another cell
            // gives the very same parameters.
            for (std::size_t i = 0; i < cell.size(); ++i)
            {
                if ((cell[i]->m_nFlags & kActive) == 0)
                    continue;
                for (std::size_t j = i + 1; j < cell.size(); ++j)
                    if ((cell[j]->m_nFlags & kActive) != 0)
                        zrdisplay::CrossSegments(*cell[i], *cell[j]);
            }
        });
}

void ZRHybridHiddenLineEnumerator::SplitSegments()
{
    constexpr unsigned char kActive = lumo::HLRSegment::Active;
    // Pieces go to the end of the deque; the loop stops before them.
    const std::size_t count = m_Segments.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        lumo::HLRSegment& s = m_Segments[i];
        if ((s.m_nFlags & kActive) == 0 || s.m_Splits.empty())
            continue;
        zrdisplay::PruneSplits(s);
        if (s.m_Splits.empty())
            continue;
        zrdisplay::SplitSegment(s, [this](const lumo::HLRSegment& piece)
                                { m_Segments.push_back(piece); });
        // The cut segment leaves the result; it stays in the deque only because the grid
        // still points at it.
        s.m_nFlags &= static_cast<unsigned char>(~kActive);
        std::set<float>().swap(s.m_Splits);
    }
}

void ZRHybridHiddenLineEnumerator::ComputeVisibility()
{
    std::vector<lumo::HLRSegment*> records;
    records.reserve(m_Segments.size());
    for (lumo::HLRSegment& s : m_Segments)
        if ((s.m_nFlags & lumo::HLRSegment::Active) != 0)
            records.push_back(&s);
    ZRModmat inverse;
    if (!HiddenLineInvertScaled(m_ViewProjection, inverse))
        inverse = ZRModmat(!m_ViewProjection);
    m_nVisibleCount = 0;
    TestEdgeVisibility(records, inverse, *this);
}

ZRPoint2D ZRHybridHiddenLineEnumerator::ToReferenceWindow(double x, double y) const
{
    if (m_pViewInfo == nullptr)
        return ZRPoint2D(x, y);
    const ZRRect& window = m_pViewInfo->GetReferenceWindow();
    const ZRPoint2D corner = window.BottomLeft();
    return ZRPoint2D((x * 0.5 + 0.5) * window.Width() + corner.x,
                     (y * 0.5 + 0.5) * window.Height() + corner.y);
}

void ZRHybridHiddenLineEnumerator::OutputSegments()
{
    if (m_pLineStorage == nullptr)
        return;
    // The section lines' stand-in object: the capping colour and width as its line colour and
    // width (flags 18 and 19), key 0. The storage copies them into its records.
    auto* sectionLines = new ZRLooseLineNode();
    sectionLines->SetKey(0);
    sectionLines->SetLineColor(m_CappingLineColor);
    sectionLines->SetLineWidth(static_cast<float>(m_dCappingLineWidth));
    sectionLines->SetFlag(18, true);
    sectionLines->SetFlag(19, true);
    ZRTransformNode sections(0, ZRModmat(), 0.0, sectionLines, nullptr,
                             ZRColor(0.0f, 0.0f, 0.0f, 0.0f));

    for (lumo::HLRSegment& s : m_Segments)
    {
        if ((s.m_nFlags & lumo::HLRSegment::Active) == 0)
            continue;
        if (m_bNoHiddenLineRemoval)
            s.m_nFlags |= lumo::HLRSegment::Visible;
        const bool visible = (s.m_nFlags & lumo::HLRSegment::Visible) != 0;
        if (m_bVisibleOnly && !visible)
            continue;
        ZRTransformNode* node = s.m_pNode;
        if (node == nullptr)
        {
            if (!m_bCappingEnable)
                continue;
            node = &sections;
        }
        m_pLineStorage->AddPoint(ToReferenceWindow(s.m_Start.x, s.m_Start.y), false, node,
                                 visible);
        m_pLineStorage->AddPoint(ToReferenceWindow(s.m_End.x, s.m_End.y), true, node, visible);
    }
}

void ZRHybridHiddenLineEnumerator::SetViewRenderMode(int mode)
{
    if (m_pViewInfo != nullptr && m_pViewInfo->GetRenderMode() != mode)
        m_pViewInfo->SetRenderMode(mode);
}
