// Geometry nodes: arrays, the building protocol and distances to planes.
#include "ZRBaseGeoNode.h"

#include "DisplayHandles.h"
#include "GMath.h"
#include "GeoBuildBuffers.h"
#include "ZRDisplayInterface.h"
#include "ZRNodeInfo.h"
#include "ZRPlane.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{

constexpr double kGeoNodeFarAway = 1.7976931348623157e308;

template <class T> T* CopyGeoArray(const T* source, unsigned count)
{
    if (!source || !count)
        return nullptr;
    T* out = new T[count];
    std::copy(source, source + count, out);
    return out;
}

} // namespace

ZRBaseGeoNode::ZRBaseGeoNode() = default;

ZRBaseGeoNode::ZRBaseGeoNode(const ZRNodeInfo* info) : m_nKey(info ? info->m_nKey : 0xFFFFFFFFu) {}

ZRBaseGeoNode::ZRBaseGeoNode(const ZRBaseGeoNode* source)
{
    m_nKey = source->Key();
    SetViewFilter(source->ViewFilter());
    m_cLineColor = source->m_cLineColor;
    m_fLineWidth = source->m_fLineWidth;
    m_cExtents = source->m_cExtents;
    CopyArraysFrom(*source);
}

ZRBaseGeoNode::ZRBaseGeoNode(const ZRBaseGeoNode& other)
    : ZRBaseReferencedNode(other), m_cExtents(other.m_cExtents), m_nKey(other.m_nKey),
      m_cLineColor(other.m_cLineColor), m_fLineWidth(other.m_fLineWidth)
{
    CopyArraysFrom(other);
}

ZRBaseGeoNode& ZRBaseGeoNode::operator=(const ZRBaseGeoNode& other)
{
    if (this == &other)
        return *this;
    ZRBaseReferencedNode::operator=(other);
    FreeArrays();
    m_cExtents = other.m_cExtents;
    m_nKey = other.m_nKey;
    m_cLineColor = other.m_cLineColor;
    m_fLineWidth = other.m_fLineWidth;
    CopyArraysFrom(other);
    return *this;
}

ZRBaseGeoNode::~ZRBaseGeoNode()
{
    FreeArrays();
}

void ZRBaseGeoNode::CopyArraysFrom(const ZRBaseGeoNode& source)
{
    m_pVerts = CopyGeoArray(source.m_pVerts, source.m_nNoVerts);
    m_nNoVerts = m_pVerts ? source.m_nNoVerts : 0;
    m_pNormals = CopyGeoArray(source.m_pNormals, source.m_nNoNormals);
    m_nNoNormals = m_pNormals ? source.m_nNoNormals : 0;
    m_pTexCoords = CopyGeoArray(source.m_pTexCoords, source.m_nNoTexCoords);
    m_nNoTexCoords = m_pTexCoords ? source.m_nNoTexCoords : 0;
}

void ZRBaseGeoNode::FreeArrays()
{
    if (m_pVerts)
        zrdisplay::DisplayHandles::ReleaseRange(m_pVerts, m_pVerts + m_nNoVerts);
    delete[] m_pVerts;
    delete[] m_pNormals;
    delete[] m_pTexCoords;
    m_pVerts = nullptr;
    m_pNormals = nullptr;
    m_pTexCoords = nullptr;
    m_nNoVerts = m_nNoNormals = m_nNoTexCoords = 0;
}

unsigned ZRBaseGeoNode::SetKey(unsigned key)
{
    unsigned previous = m_nKey;
    m_nKey = key;
    return previous;
}

void ZRBaseGeoNode::DrawFace(unsigned, ZRViewInfo*, ZRTransformNode*, ZREnumerator*) {}

void ZRBaseGeoNode::DrawEdge(unsigned, ZRViewInfo*, ZRTransformNode*, ZREnumerator*) {}

int ZRBaseGeoNode::Contain(const ZRPlane& plane) const
{
    bool positive = false;
    bool negative = false;
    for (unsigned i = 0; i < m_nNoVerts; ++i)
    {
        double d = plane.Distance(m_pVerts[i]);
        if (d > GMath::Tight)
            positive = true;
        else if (d < -GMath::Tight)
            negative = true;
    }
    if (positive == negative)
        return 0;
    return positive ? 1 : -1;
}

double ZRBaseGeoNode::GetMaxDist(const ZRPlane& plane, ZRPoint3D& point, bool absolute) const
{
    if (IsFlag(3) || !m_nNoVerts)
        return 0.0;
    auto dist = [&](const ZRPoint3D& p)
    {
        double d = plane.Distance(p);
        return absolute ? std::fabs(d) : d;
    };
    unsigned best = 0;
    double bestDist = dist(m_pVerts[0]);
    for (unsigned i = 1; i < m_nNoVerts; ++i)
    {
        double d = dist(m_pVerts[i]);
        if (d > bestDist)
        {
            bestDist = d;
            best = i;
        }
    }
    point = m_pVerts[best];
    return bestDist;
}

double ZRBaseGeoNode::GetMinDist(const ZRPlane& plane, ZRPoint3D& point, bool absolute) const
{
    if (IsFlag(3) || !m_nNoVerts)
        return kGeoNodeFarAway;
    auto dist = [&](const ZRPoint3D& p)
    {
        double d = plane.Distance(p);
        return absolute ? std::fabs(d) : d;
    };
    unsigned best = 0;
    double bestDist = dist(m_pVerts[0]);
    for (unsigned i = 1; i < m_nNoVerts; ++i)
    {
        double d = dist(m_pVerts[i]);
        if (d < bestDist)
        {
            bestDist = d;
            best = i;
        }
    }
    point = m_pVerts[best];
    return bestDist;
}

void ZRBaseGeoNode::SetExtents(const ZRCube& extents)
{
    m_cExtents = extents;
}

void ZRBaseGeoNode::ResetExtents()
{
    m_cExtents.Set();
}

void ZRBaseGeoNode::BeginNode()
{
    zrdisplay::GeoBuildBuffers::Get().vertices.Empty();
    ResetExtents();
}

void ZRBaseGeoNode::EndNode()
{
    auto& buffer = zrdisplay::GeoBuildBuffers::Get().vertices;
    if (m_pVerts)
        zrdisplay::DisplayHandles::ReleaseRange(m_pVerts, m_pVerts + m_nNoVerts);
    delete[] m_pVerts;
    m_pVerts = buffer.CopyExact();
    m_nNoVerts = buffer.Count();
    buffer.Empty();
    MarkChanged();
}

void ZRBaseGeoNode::BeginVertList() {}

void ZRBaseGeoNode::EndVertList()
{
    const auto& buffer = zrdisplay::GeoBuildBuffers::Get().vertices;
    for (unsigned i = 0; i < buffer.Count(); ++i)
        m_cExtents.Update(buffer[i]);
    MarkChanged();
}

void ZRBaseGeoNode::Update(const ZRModmat*) {}

bool ZRBaseGeoNode::DrawsFromEdgeList() const
{
    return (m_bEdgeListValid && m_nEdgeList != 0) ||
           (ZRDisplayInterface::m_bUseDisplayLists &&
            !ZRDisplayInterface::m_bDisplayListRecordInProgress);
}

ZRBaseFace* ZRBaseGeoNode::GetFace(unsigned face) const
{
    return face < m_nNoFaces ? m_ppFaces[face] : nullptr;
}

unsigned ZRBaseGeoNode::AddVert(const ZRPoint3D& point)
{
    return zrdisplay::GeoBuildBuffers::Get().vertices.Add(point);
}

unsigned ZRBaseGeoNode::GetVertIndex(unsigned index, ZRPoint3D** vertex) const
{
    auto& buffer = zrdisplay::GeoBuildBuffers::Get().vertices;
    if (index >= buffer.Count())
        return 0xFFFFFFFFu;
    if (vertex)
        *vertex = &buffer[index];
    return index;
}

void ZRBaseGeoNode::AddEdge(ZRBaseEdge* edge)
{
    zrdisplay::GeoBuildBuffers::Get().edges.Add(edge);
}

void ZRBaseGeoNode::AddFace(ZRBaseFace* face)
{
    zrdisplay::GeoBuildBuffers::Get().faces.Add(face);
}
