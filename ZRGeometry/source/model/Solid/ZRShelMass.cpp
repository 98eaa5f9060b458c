// Mass properties of loops, faces and shells: perimeters, signed areas, volumes, centroids.
#include "ZRShel.h"

#include "GMath.h"
#include "ZRHalf.h"
#include "ZRLoop.h"
#include "ZRTetrahedron.h"

#include <cmath>

double ZRLoop::Perimeter() const
{
    double sum = 0;
    for (ZRHalf* h : Halves())
        if (h->prev && h->prev->vert && h->vert)
            sum += h->prev->vert->point.DistSqr(h->vert->point);
    return std::sqrt(sum);
}

double ZRLoop::Area() const
{
    if (!face || !firstHalf || !firstHalf->vert)
        return 0;
    const ZRPoint3D& n = face->plane.Normal();
    const ZRPoint3D o = firstHalf->vert->point;
    double sum = 0;
    for (ZRHalf* h : Halves())
        if (h->next && h->vert && h->next->vert)
            sum += n * GMath::Cross(h->vert->point - o, h->next->vert->point - o);
    return sum / 2;
}

double ZRLoop::Volume(const ZRPoint3D& reference) const
{
    if (!firstHalf || !firstHalf->vert)
        return 0;
    const ZRPoint3D o = firstHalf->vert->point;
    double sum = 0;
    for (ZRHalf* h : Halves())
        if (h->next && h->vert && h->next->vert)
            sum += ZRTetrahedron(o, h->vert->point, h->next->vert->point, reference).Determ();
    return sum;
}

void ZRLoop::Centroid(const ZRPoint3D& reference, ZRPoint3D& moment, double& volume) const
{
    moment = ZRPoint3D(0, 0, 0);
    volume = 0;
    if (!firstHalf || !firstHalf->vert)
        return;
    const ZRPoint3D o = firstHalf->vert->point;
    for (ZRHalf* h : Halves())
    {
        if (!h->next || !h->vert || !h->next->vert)
            continue;
        const ZRTetrahedron t(o, h->vert->point, h->next->vert->point, reference);
        const double d = t.Determ();
        volume += d;
        moment += ZRPoint3D(t.MomentxCoef(), t.MomentyCoef(), t.MomentzCoef()) * d;
    }
}

double ZRFace::Perimeter() const
{
    double sum = 0;
    for (ZRLoop* l = loops.first; l; l = l->next)
        sum += l->Perimeter();
    return sum;
}

double ZRFace::Area() const
{
    double sum = 0;
    for (ZRLoop* l = loops.first; l; l = l->next)
        sum += l->Area();
    return sum;
}

double ZRFace::Volume(const ZRPoint3D& reference) const
{
    double sum = 0;
    for (ZRLoop* l = loops.first; l; l = l->next)
        sum += l->Volume(reference);
    return sum;
}

void ZRFace::Centroid(const ZRPoint3D& reference, ZRPoint3D& moment, double& volume) const
{
    moment = ZRPoint3D(0, 0, 0);
    volume = 0;
    for (ZRLoop* l = loops.first; l; l = l->next)
    {
        ZRPoint3D m;
        double v = 0;
        l->Centroid(reference, m, v);
        moment += m;
        volume += v;
    }
}

double ZRShel::SurfaceArea() const
{
    double sum = 0;
    for (ZRFace* f = faces.first; f; f = f->next)
        sum += f->Area();
    return sum;
}

double ZRShel::FaceArea(ZRPoint3D direction) const
{
    const double tol2 = GMath::Loose * GMath::Loose;
    double sum = 0;
    for (ZRFace* f = faces.first; f; f = f->next)
        if (f->plane.Normal().DistSqr(direction) <= tol2)
            sum += f->Area();
    return sum;
}

double ZRShel::Volume() const
{
    const ZRPoint3D ref = extents.Center();
    double sum = 0;
    for (ZRFace* f = faces.first; f; f = f->next)
        sum += f->Volume(ref);
    return sum;
}

void ZRShel::Centroid(ZRPoint3D& moment, double& volume) const
{
    const ZRPoint3D ref = extents.Center();
    moment = ZRPoint3D(0, 0, 0);
    volume = 0;
    for (ZRFace* f = faces.first; f; f = f->next)
    {
        ZRPoint3D m;
        double v = 0;
        f->Centroid(ref, m, v);
        moment += m;
        volume += v;
    }
}
