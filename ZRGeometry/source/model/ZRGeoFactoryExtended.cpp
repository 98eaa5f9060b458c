// The extended geometry factory: edge records by vertex pair and edges with a smoothing angle.
#include "ZRGeoFactoryExtended.h"

#include "Solid/ZREdge.h"
#include "Solid/ZRFace.h"
#include "Solid/ZRHalf.h"
#include "Solid/ZRLoop.h"
#include "Solid/ZRShel.h"
#include "Solid/ZRVert.h"
#include "ZRAngle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

ZRGeoFactoryExtended::ZRGeoFactoryExtended() = default;

ZRGeoFactoryExtended::~ZRGeoFactoryExtended()
{
    ClearEdgeRelatedData();
    ClearFaceIndexMap();
}

int64_t ZRGeoFactoryExtended::MakeHashKey(int a, int b)
{
    const int lo = std::max(a, b);
    const int hi = std::min(a, b);
    // The high word is the smaller number or'ed with the sign extension of the larger.
    const uint64_t high = static_cast<uint64_t>(static_cast<uint32_t>(hi)) |
                          static_cast<uint64_t>(static_cast<int64_t>(lo) >> 32);
    const uint64_t key = (high << 32) | static_cast<uint32_t>(lo);
    return static_cast<int64_t>(key);
}

int64_t ZRGeoFactoryExtended::MakeHashKey(int a, int b, int c)
{
    const uint64_t ua = static_cast<uint64_t>(static_cast<int64_t>(a));
    const uint64_t ub = static_cast<uint64_t>(static_cast<int64_t>(b));
    const uint64_t uc = static_cast<uint64_t>(static_cast<int64_t>(c));
    return static_cast<int64_t>((((ua << 21) | ub) << 21) | uc);
}

void ZRGeoFactoryExtended::AddEdgeRecord(int va, int vb, int face)
{
    const int64_t key = MakeHashKey(va, vb);
    auto it = m_edgeMap.find(key);
    if (it == m_edgeMap.end())
    {
        m_edgeRecs.push_back(GeoEdgeRec{va, vb, face, -1});
        m_edgeMap.emplace(key, m_edgeRecs.size() - 1);
        return;
    }
    GeoEdgeRec& r = m_edgeRecs[it->second];
    if (face != r.face1)
        r.face2 = face;
}

void ZRGeoFactoryExtended::ClearEdgeRelatedData()
{
    m_edgeRecs.clear();
    m_edgeRecs.shrink_to_fit();
    m_edgeMap.clear();
}

void ZRGeoFactoryExtended::AddFaceInMap(unsigned index, ZRFace* face)
{
    m_faceByIndex[index] = face;
    m_indexByFace[face] = index;
}

void ZRGeoFactoryExtended::ClearFaceIndexMap()
{
    m_faceByIndex.clear();
    m_indexByFace.clear();
}

ZRFace* ZRGeoFactoryExtended::MappedFace(unsigned index) const
{
    auto it = m_faceByIndex.find(index);
    return it == m_faceByIndex.end() ? nullptr : it->second;
}

bool ZRGeoFactoryExtended::AddEdge(unsigned va, unsigned vb, unsigned fa, unsigned fb,
                                   ZRAngle smoothAngle)
{
    constexpr unsigned none = ~0u;
    if (fa == none)
        return false;
    if (fb == none)
    {
        ZRFace* face = MappedFace(fa);
        if (!face || !m_pShel || face->shel != m_pShel)
            return false;
        for (ZRLoop* l = face->loops.first; l; l = l->next)
            for (ZRHalf* h : l->Halves())
                if (h->vert && h->vert->id == vb)
                {
                    if (h->edge)
                        return false;
                    ZREdge* e = new ZREdge(m_pShel);
                    m_pEdge = e;
                    e->half1 = h;
                    h->edge = e;
                    return true;
                }
        return true;
    }
    ZRFace* fA = MappedFace(fa);
    ZRFace* fB = MappedFace(fb);
    if (!fA || !fB)
        return false;
    const bool r = ZRGeoFactory::AddEdge(va, vb, fa, fb);
    if (!r)
        return false;
    m_pEdge->ClearEdgeAttrib();
    if (fA->loops.first && fB->loops.first)
    {
        ZRPoint3D nA, nB;
        fA->loops.first->CalcPlaneNormal(nA);
        fB->loops.first->CalcPlaneNormal(nB);
        nA.Unitize();
        nB.Unitize();
        const double x = nA * nB;
        double phi;
        if (x > 1.0)
            phi = 0.0;
        else if (x < -1.0)
            phi = std::numbers::pi;
        else if (x == 0.0)
            phi = std::numbers::pi / 2;
        else
            phi = std::acos(x);
        if (smoothAngle.Rad() > phi)
        {
            m_pEdge->ClearEdgeAttrib();
            m_pEdge->SetEdgeProfile();
        }
    }
    return r;
}

void ZRGeoFactoryExtended::AddEdgesFromCollectedGroupInfo(ZRAngle smoothAngle)
{
    const size_t count = m_edgeRecs.size();
    for (size_t i = 0; i < count; ++i)
    {
        const GeoEdgeRec r = m_edgeRecs[i];
        ZREdge* before = m_pEdge;
        const bool made =
            AddEdge(static_cast<unsigned>(r.va), static_cast<unsigned>(r.vb),
                    static_cast<unsigned>(r.face1), static_cast<unsigned>(r.face2), smoothAngle);
        // Only an edge this record made takes its number.
        if (made && m_pEdge && m_pEdge != before)
            m_pEdge->id = static_cast<uint32_t>(i);
    }
}
