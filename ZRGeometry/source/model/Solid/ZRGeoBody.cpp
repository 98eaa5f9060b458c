// ZRGeoBody: construction, copies, children, transforms, flags and queries of a solid body.
#include "ZRGeoBody.h"

#include "GMath.h"
#include "ZRHalf.h"
#include "ZRLoop.h"
#include "ZRModmat.h"
#include "ZRPhdScan.h"
#include "ZRPlane.h"
#include "ZRShel.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_SERIAL(ZRGeoBody, ZRGeoBase, VERSIONABLE_SCHEMA | 1)

ZRGeoBody::ZRGeoBody() : zr::ShellOwner(this) {}

ZRGeoBody::ZRGeoBody(ZREntity* parent) : ZRGeoBase(parent), zr::ShellOwner(this) {}

ZRGeoBody::ZRGeoBody(ZREntity* parent, const ZRGeoBody* other)
    : ZRGeoBase(parent, other), zr::ShellOwner(this)
{
    other->DupChildren(this);
    const_cast<ZRGeoBody*>(other)->ClearMap();
    Update();
}

ZRGeoBody::~ZRGeoBody()
{
    // The shells go before the node: their elements still reach this body while they die.
    while (shels.first)
        delete shels.first;
}

void ZRGeoBody::Init()
{
    m_topCap = nullptr;
    m_bottomCap = nullptr;
}

int ZRGeoBody::_GetSize() const
{
    int size = 0;
    for (ZRShel* s = shels.first; s; s = s->next)
        size += static_cast<int>(s->GetSize());
    return size;
}

int ZRGeoBody::GetSize() const
{
    return _GetSize() + static_cast<int>(sizeof(ZRGeoBody));
}

ZRGeoBase* ZRGeoBody::Duplicate(ZREntity* parent, bool deep) const
{
    ZREntity* p = parent ? parent : m_pParent;
    return deep ? new ZRGeoBody(p, this) : new ZRGeoBody(p);
}

const ZRCube& ZRGeoBody::CalcExtents()
{
    m_cExtents.Set();
    for (ZRShel* s = shels.first; s; s = s->next)
        m_cExtents.Update(s->CalcExtents());
    return m_cExtents;
}

void ZRGeoBody::Update()
{
    for (ZRShel* s = shels.first; s; s = s->next)
        s->UpdatePlanes();
    CalcExtents();
}

bool ZRGeoBody::XForm(const ZRModmat& m, bool)
{
    for (ZRShel* s = shels.first; s; s = s->next)
        for (ZRVert* v = s->verts.first; v; v = v->next)
            m.XFormPnt(v->point, v->point);
    SetDirty(true);
    SetGenerated(false);
    return true;
}

bool ZRGeoBody::Scale(const ZRPoint3D& f, ZRPoint3D* centre, bool flag)
{
    return Scale(f.x, f.y, f.z, centre, flag);
}

bool ZRGeoBody::Scale(double sx, double sy, double sz, ZRPoint3D* centre, bool flag)
{
    return ScaleByXForm(sx, sy, sz, centre, flag);
}

namespace
{
// After the rings of a whole shell were reversed, every vertex takes the half-edge before
// its old one, which ends at it again.
void EvertShell(ZRShel* s)
{
    for (ZRFace* f = s->faces.first; f; f = f->next)
        f->Evert();
    for (ZRVert* v = s->verts.first; v; v = v->next)
        v->Evert();
}
} // namespace

bool ZRGeoBody::Mirror(const ZRPlane& plane, ZRModmat& m, int)
{
    const ZRModmat inv(!m);
    const ZRPoint3D& n = plane.Normal();
    const double d = plane.Distance(ZRPoint3D(0, 0, 0));
    for (ZRShel* s = shels.first; s; s = s->next)
    {
        for (ZRVert* v = s->verts.first; v; v = v->next)
        {
            ZRPoint3D w;
            m.XFormPnt(v->point, w);
            const double f = -(n * w + d);
            w += n * (2 * f);
            inv.XFormPnt(w, v->point);
        }
        s->UpdatePlanes();
        s->CalcExtents();
        if (s->Volume() < 0)
            EvertShell(s);
    }
    Update();
    SetDirty(true);
    SetGenerated(false);
    return true;
}

bool ZRGeoBody::Stretch(const ZRPlane& plane, const ZRPoint3D& delta, ZRModmat& m)
{
    const ZRModmat inv(!m);
    for (ZRShel* s = shels.first; s; s = s->next)
        for (ZRVert* v = s->verts.first; v; v = v->next)
        {
            ZRPoint3D w;
            m.XFormPnt(v->point, w);
            if (plane.Distance(w) >= -GMath::Loose)
                w += delta;
            inv.XFormPnt(w, v->point);
        }
    Update();
    SetDirty(true);
    SetGenerated(false);
    return true;
}

void ZRGeoBody::DupChildren(ZRGeoBody* target) const
{
    for (ZRShel* s = shels.first; s; s = s->next)
        s->map = new ZRShel(target, s);
    target->ClearMap();
}

void ZRGeoBody::MoveChildren(ZRGeoBody* target)
{
    while (ZRShel* s = shels.first)
        s->Relink(target);
    SetDirty(true);
    target->SetDirty(true);
}

void ZRGeoBody::ClearMap()
{
    for (ZRShel* s = shels.first; s; s = s->next)
        s->ClearMap();
}

void ZRGeoBody::FlipSysFlags(unsigned short bit, bool on)
{
    ZRPHDBase::CheckBit(bit, 16);
    for (ZRShel* s = shels.first; s; s = s->next)
        s->FlipSysFlags(bit, on);
}

void ZRGeoBody::FlipUsrFlags(unsigned short bit, bool on)
{
    ZRPHDBase::CheckBit(bit, 16);
    for (ZRShel* s = shels.first; s; s = s->next)
        s->FlipUsrFlags(bit, on);
}

void ZRGeoBody::ClearAllUsrFlags()
{
    for (ZRShel* s = shels.first; s; s = s->next)
        s->ClearAllUsrFlags();
}

void ZRGeoBody::UpdatePlanes()
{
    for (ZRShel* s = shels.first; s; s = s->next)
        s->UpdatePlanes();
}

void ZRGeoBody::UpdateZPlanes(const ZRModmat& m)
{
    for (ZRShel* s = shels.first; s; s = s->next)
        s->UpdateZPlanes(m);
}

bool ZRGeoBody::IsSingleFaceBody() const
{
    int n = 0;
    for (ZRShel* s = shels.first; s; s = s->next)
        n += s->faces.count;
    return n == 1;
}

unsigned int ZRGeoBody::NumberOfTextureCoords() const
{
    unsigned int n = 0;
    for (ZRShel* s = shels.first; s; s = s->next)
        n += static_cast<unsigned int>(s->texCoords.count);
    return n;
}

ZREdge* ZRGeoBody::PickEdge(const ZRPoint3D& a, const ZRPoint3D& b)
{
    const double tol2 = GMath::Medium * GMath::Medium;
    for (ZRShel* s = shels.first; s; s = s->next)
        for (ZREdge* e = s->edges.first; e; e = e->next)
        {
            if (!e->half1 || !e->half2)
                continue;
            const ZRPoint3D& u = e->half1->vert->point;
            const ZRPoint3D& v = e->half2->vert->point;
            if ((u.DistSqr(a) <= tol2 && v.DistSqr(b) <= tol2) ||
                (u.DistSqr(b) <= tol2 && v.DistSqr(a) <= tol2))
                return e;
        }
    return nullptr;
}

void ZRGeoBody::ScanTopology(ZRPhdScan& scan) const
{
    ++scan.counts[ZRPhdScan::Body];
    for (ZRShel* s = shels.first; s; s = s->next)
    {
        s->ScanTopology(scan);
        ++scan.counts[ZRPhdScan::Shell];
    }
    scan.CalcTotals();
}

unsigned long ZRGeoBody::ScanDegenEdges() const
{
    unsigned long n = 0;
    for (ZRShel* s = shels.first; s; s = s->next)
        n += s->ScanDegenEdges();
    return n;
}

unsigned long ZRGeoBody::ScanDegenFaces() const
{
    unsigned long n = 0;
    for (ZRShel* s = shels.first; s; s = s->next)
        for (ZRFace* f = s->faces.first; f; f = f->next)
            if (std::abs(f->Area()) <= GMath::Tight)
                ++n;
    return n;
}

unsigned long ZRGeoBody::ScanDegenLoops() const
{
    unsigned long n = 0;
    for (ZRShel* s = shels.first; s; s = s->next)
        n += s->ScanDegenLoops();
    return n;
}

unsigned long ZRGeoBody::ScanCoplanarFaces() const
{
    unsigned long n = 0;
    for (ZRShel* s = shels.first; s; s = s->next)
        n += s->ScanCoplanarFaces();
    return n;
}

unsigned long ZRGeoBody::ScanNonPlanarFaces() const
{
    unsigned long n = 0;
    for (ZRShel* s = shels.first; s; s = s->next)
        for (ZRFace* f = s->faces.first; f; f = f->next)
            if (!f->IsPlanar())
                ++n;
    return n;
}

unsigned long ZRGeoBody::ScanSelfIntersect() const
{
    unsigned long n = 0;
    for (ZRShel* s = shels.first; s; s = s->next)
        for (ZRShel* t = s; t; t = t->next)
            for (ZREdge* e = t->edges.first; e; e = e->next)
                if (s->ScanIntersect(e))
                {
                    ++n;
                    break;
                }
    return n;
}

bool ZRGeoBody::IsAllFacesPlanar(double tol) const
{
    for (ZRShel* s = shels.first; s; s = s->next)
        for (ZRFace* f = s->faces.first; f; f = f->next)
            for (ZRLoop* l = f->loops.first; l; l = l->next)
                for (ZRHalf* h : l->Halves())
                    if (std::abs(f->plane.Distance(h->vert->point)) > tol)
                        return false;
    return true;
}

double ZRGeoBody::SurfaceArea() const
{
    double sum = 0;
    for (ZRShel* s = shels.first; s; s = s->next)
        for (ZRFace* f = s->faces.first; f; f = f->next)
            sum += f->Area();
    return sum;
}

double ZRGeoBody::FaceArea(ZRPoint3D direction) const
{
    double sum = 0;
    for (ZRShel* s = shels.first; s; s = s->next)
        sum += s->FaceArea(direction);
    return sum;
}

double ZRGeoBody::Volume() const
{
    double sum = 0;
    for (ZRShel* s = shels.first; s; s = s->next)
    {
        const ZRPoint3D ref = s->extents.Center();
        for (ZRFace* f = s->faces.first; f; f = f->next)
            sum += f->Volume(ref);
    }
    return sum;
}

bool ZRGeoBody::Centroid(ZRPoint3D& centroid) const
{
    ZRPoint3D moment(0, 0, 0);
    double volume = 0;
    for (ZRShel* s = shels.first; s; s = s->next)
    {
        ZRPoint3D m;
        double v = 0;
        s->Centroid(m, v);
        moment += m;
        volume += v;
    }
    // A sheet encloses nothing: there is no centroid to divide out.
    if (std::abs(volume) <= GMath::Tight)
        return false;
    centroid = moment * (1.0 / volume);
    return true;
}

void ZRGeoBody::Tile(bool splitQuads)
{
    for (ZRShel* s = shels.first; s; s = s->next)
        s->Tile(splitQuads);
    SetGenerated(false);
}
