// The solid of a base polygon and one tip, built with the Euler operators.
#include "PrimitiveCreatorSingleTip.h"

#include "GMath.h"
#include "Solid/ZRFace.h"
#include "Solid/ZRGeoBody.h"
#include "Solid/ZRHalf.h"
#include "Solid/ZRLoop.h"
#include "Solid/ZRShel.h"
#include "ZRException.h"
#include "ZRLogManager.h"
#include "ZRModel.h"

#include <cmath>
#include <memory>

ZRPrimitiveCreatorSingleTip::ZRPrimitiveCreatorSingleTip() : m_cBasePolygon(0) {}

ZRPrimitiveCreatorSingleTip::ZRPrimitiveCreatorSingleTip(const ZRPrimitiveCreatorSingleTip&) =
    default;

ZRPrimitiveCreatorSingleTip&
ZRPrimitiveCreatorSingleTip::operator=(const ZRPrimitiveCreatorSingleTip&) = default;

ZRPrimitiveCreatorSingleTip::~ZRPrimitiveCreatorSingleTip() = default;

void ZRPrimitiveCreatorSingleTip::GetTransferElementRadius(double& radius) const
{
    double w, h, d;
    GetTransferElementExtents(w, h, d);
    radius = 0.5 * std::sqrt(w * w + h * h + d * d);
}

void ZRPrimitiveCreatorSingleTip::GetTransferElementEndAngle(double& angle) const
{
    angle = GMath::Twopi;
}

void ZRPrimitiveCreatorSingleTip::LocalSave(ZRPropertyColl& coll) const
{
    ZRPrimitiveCreatorBase::LocalSave(coll);
}

void ZRPrimitiveCreatorSingleTip::LocalRead(const ZRPropertyColl& coll, int version)
{
    ZRPrimitiveCreatorBase::LocalRead(coll, version);
}

void ZRPrimitiveCreatorSingleTip::CopyValues(ZRPrimitiveCreatorBase*) {}

void ZRPrimitiveCreatorSingleTip::InitByExtents(const ZRExtent3D&, bool) {}

void ZRPrimitiveCreatorSingleTip::ClearBasePolygon()
{
    m_cBasePolygon.RemoveAll();
}

void ZRPrimitiveCreatorSingleTip::AddVertexToBasePolygon(ZRPoint3D p)
{
    m_cBasePolygon.Add(p);
}

ZRGeoBody* ZRPrimitiveCreatorSingleTip::CreateFromBasePolygon(ZRModel* model)
{
    if (!model)
        return nullptr;
    const int n = m_cBasePolygon.QueryNoPnts();
    if (n < 3)
    {
        ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_ERROR,
                          "A base of %i points makes no solid with a tip.", n);
        return nullptr;
    }
    // Exchanging y and z mirrors the body; reversing the base keeps its faces outwards.
    if (m_eOrientation == PRIMITIVE_LYING)
        m_cBasePolygon.Reverse();

    auto body = std::make_unique<ZRGeoBody>(model->GeoLayer());
    try
    {
        // The base as a closed ring: a wire from point 0 on, then the edge back to its start,
        // which splits the one face into the base and the face opposite it (the new one, which
        // runs the way of the base polygon).
        ZRHalf* h = body->mvsfh(m_cBasePolygon[0]);
        ZRShel* s = h->pShel();
        for (int k = 1; k < n; ++k)
            h = s->mevh(h, h, m_cBasePolygon[static_cast<unsigned short>(k)]);
        ZRFace* face = s->faces.first;
        ZRHalf* opposite = s->mefh(s->verts.last->FindHalf(face), s->verts.first->FindHalf(face));

        // An edge from one corner of the opposite face up to the tip, then a triangle from
        // every further corner, walking backwards round the face: each step splits the last
        // triangle off, so the tip's half-edge in the remaining face follows the corner joined.
        ZRHalf* tip = s->mevh(opposite, opposite, m_cTipPoint);
        for (int k = 1; k < n; ++k)
        {
            ZRHalf* previous = tip->PrevHalf()->PrevHalf();
            s->mefh(tip, previous);
            tip = previous->NextHalf();
        }
        body->Update();
        // A base wound clockwise seen from the tip would leave the body inside out.
        if (body->Volume() < 0.0)
        {
            body->Evert();
            body->Update();
        }
    }
    catch (const zr::StructuredException& e)
    {
        if (!ZRException::ExceptionFilter(e.Pointers(), &CTX_SOLID))
            throw;
        ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_ERROR, "%s", ZRException::Get_Report());
        return nullptr;
    }
    body->SetDirty(true);
    body->SetGenerated(false);
    return body.release();
}
