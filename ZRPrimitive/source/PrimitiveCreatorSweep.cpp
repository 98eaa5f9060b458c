// The body of stacked rings built with the Euler operators, and the family's shared answers.
#include "PrimitiveCreatorSweep.h"

#include "GMath.h"
#include "Solid/ZREdge.h"
#include "Solid/ZRFace.h"
#include "Solid/ZRGeoBody.h"
#include "Solid/ZRHalf.h"
#include "Solid/ZRLoop.h"
#include "Solid/ZRShel.h"
#include "ZRException.h"
#include "ZRExtent3D.h"
#include "ZRGeoEntity.h"
#include "ZRLogManager.h"
#include "ZRModel.h"

#include <cmath>
#include <memory>

ZRPrimitiveCreatorSweep::~ZRPrimitiveCreatorSweep() = default;

void ZRPrimitiveCreatorSweep::GetTransferElementRadius(double& radius) const
{
    double w, h, d;
    GetTransferElementExtents(w, h, d);
    radius = 0.5 * std::sqrt(w * w + h * h + d * d);
}

void ZRPrimitiveCreatorSweep::GetTransferElementOffsetTop(double& x, double& y) const
{
    x = 0.0;
    y = 0.0;
}

void ZRPrimitiveCreatorSweep::GetTransferElementEndAngle(double& angle) const
{
    angle = GMath::Twopi;
}

void ZRPrimitiveCreatorSweep::LocalSave(ZRPropertyColl& coll) const
{
    ZRPrimitiveCreatorBase::LocalSave(coll);
}

void ZRPrimitiveCreatorSweep::LocalRead(const ZRPropertyColl& coll, int version)
{
    ZRPrimitiveCreatorBase::LocalRead(coll, version);
}

void ZRPrimitiveCreatorSweep::CopyValues(ZRPrimitiveCreatorBase*) {}

void ZRPrimitiveCreatorSweep::InitByExtents(const ZRExtent3D&, bool) {}

namespace
{
// The half-edge of the face's first loop that ends at the vertex (half-edges name the vertex
// they lead to); null when the loop does not pass it.
ZRHalf* HalfEndingAt(ZRFace* face, const ZRVert* vert)
{
    ZRHalf* first = face->loops.first->firstHalf;
    ZRHalf* h = first;
    do
    {
        if (h->vert == vert)
            return h;
        h = h->NextHalf();
    } while (h != first);
    return nullptr;
}
} // namespace

ZRGeoBody* ZRPrimitiveCreatorSweep::CreateFromSweepDisks(ZRModel* model, int disks, int points)
{
    if (!model)
        return nullptr;
    m_pFirstDiskFace = nullptr;
    m_pLastDiskFace = nullptr;
    if (disks < 1 || points < 3 ||
        m_aDiskPoints.size() < static_cast<size_t>(disks) * static_cast<size_t>(points))
        return nullptr;

    auto body = std::make_unique<ZRGeoBody>(model->GeoLayer());
    try
    {
        // Ring 0 as a wire closed by its last edge, which splits the one face into the first
        // disk face and the face that is swept ring by ring.
        std::vector<ZRVert*> ring(static_cast<size_t>(points));
        ZRHalf* h = body->mvsfh(m_aDiskPoints[0]);
        ZRShel* s = h->pShel();
        ring[0] = h->vert;
        for (int k = 1; k < points; ++k)
        {
            h = s->mevh(h, h, m_aDiskPoints[static_cast<size_t>(k)]);
            ring[static_cast<size_t>(k)] = h->vert;
        }
        ZRFace* first = s->faces.first;
        ZRHalf* top = s->mefh(HalfEndingAt(first, ring.back()), HalfEndingAt(first, ring[0]));
        ZRFace* face = top->Face();

        // Every further ring: a strut from each vertex of the face's loop to its point of the
        // new ring, and after each strut beyond the first the edge between the tops of the last
        // two struts, which splits the side quadrilateral off; the face keeps the new ring.
        for (int j = 1; j < disks; ++j)
        {
            const ZRPoint3D* next = &m_aDiskPoints[static_cast<size_t>(j) * points];
            ZRHalf* start = HalfEndingAt(face, ring[0]);
            // The loop may run either way round the ring.
            const bool forward = start->NextHalf()->vert == ring[1];
            ZRHalf* firstStrut = s->mevh(start, start, next[0]);
            ZRHalf* previous = firstStrut;
            ZRHalf* at = firstStrut->NextHalf()->NextHalf();
            ring[0] = firstStrut->vert;
            for (int i = 1; i < points; ++i)
            {
                const int k = forward ? i : points - i;
                ZRHalf* strut = s->mevh(at, at, next[k]);
                ring[static_cast<size_t>(k)] = strut->vert;
                at = strut->NextHalf()->NextHalf();
                previous = s->mefh(strut, previous)->OtherHalf();
            }
            s->mefh(firstStrut, previous);
        }
        m_pFirstDiskFace = first;
        m_pLastDiskFace = face;
    }
    catch (const zr::StructuredException& e)
    {
        if (!ZRException::ExceptionFilter(e.Pointers(), &CTX_SOLID))
            throw;
        ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_ERROR, "%s", ZRException::Get_Report());
        return nullptr;
    }
    return body.release();
}

bool ZRPrimitiveCreatorSweep::CloseDiskFaceWithPole(ZRFace* face, const ZRPoint3D& pole)
{
    if (!face)
        return false;
    try
    {
        ZRHalf* start = face->loops.first->firstHalf;
        ZRShel* s = start->pShel();
        int corners = 0;
        ZRHalf* h = start;
        do
        {
            ++corners;
            h = h->NextHalf();
        } while (h != start);
        // An edge from one corner up to the pole, then a triangle from every further corner,
        // walking backwards round the face; the pole's half-edge in the remaining face follows
        // the corner just joined.
        ZRHalf* tip = s->mevh(start, start, pole);
        for (int k = 1; k < corners; ++k)
        {
            ZRHalf* previous = tip->PrevHalf()->PrevHalf();
            s->mefh(tip, previous);
            tip = previous->NextHalf();
        }
    }
    catch (const zr::StructuredException& e)
    {
        if (!ZRException::ExceptionFilter(e.Pointers(), &CTX_SOLID))
            throw;
        ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_ERROR, "%s", ZRException::Get_Report());
        return false;
    }
    return true;
}

ZRGeoEntity* ZRPrimitiveCreatorSweep::CreateEntityFromSweepBody(ZRModel* model, ZRGeoBody* body)
{
    if (!model || !body)
        return nullptr;
    body->Update();
    // The rings may run either way round; the body must not be left inside out.
    if (body->Volume() < 0.0)
    {
        body->Evert();
        body->Update();
    }
    // Resetting the edge flags leaves the planes and the box as they are.
    SetEdgeFlag(body, ZREdgeFlags(-1));
    body->SetDirty(true);
    body->SetGenerated(false);
    return CreateEntityFromGeoBody(model, body);
}

ZRGeoEntity* ZRPrimitiveCreatorSweep::CreatePoledEllipsoid(ZRModel* model, double a, double b,
                                                         double c, int n)
{
    m_cObjectCenter = ZRPoint3D(0.0, 0.0, c);
    ClearHandles();
    m_aDiskPoints.resize(static_cast<size_t>(n) * static_cast<size_t>(n - 1));
    for (int j = 0; j < n - 1; ++j)
    {
        const double theta = (j + 1) * GMath::Pi / n;
        for (int k = 0; k < n; ++k)
        {
            const double phi = k * GMath::Twopi / n;
            m_aDiskPoints[static_cast<size_t>(j) * n + k] =
                ZRPoint3D(a * std::sin(theta) * std::cos(phi), b * std::sin(theta) * std::sin(phi),
                          c + c * std::cos(theta));
        }
    }
    std::unique_ptr<ZRGeoBody> body(CreateFromSweepDisks(model, n - 1, n));
    if (!body || !CloseDiskFaceWithPole(m_pLastDiskFace, ZRPoint3D(0.0, 0.0, 0.0)) ||
        !CloseDiskFaceWithPole(m_pFirstDiskFace, ZRPoint3D(0.0, 0.0, 2.0 * c)))
        return nullptr;
    ZRGeoEntity* entity = CreateEntityFromSweepBody(model, body.get());
    ZRGeoBody* built = body.release();
    InsertHandle(ZRPoint3D(0.0, 0.0, 0.0));
    InsertBoundingBoxBottomAsHandles(ZRExtent3D(built->CalcExtents()));
    return entity;
}
