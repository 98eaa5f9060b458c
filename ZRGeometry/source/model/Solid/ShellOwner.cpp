// The shell list of a solid body: shell creation and removal, copying, numbering, evert,
// optimisation and the point and body containment tests over all shells.
#include "ShellOwner.h"

#include "ZRException.h"
#include "ZRHalf.h"
#include "ZRLoop.h"
#include "ZRShel.h"

namespace zr
{
ShellOwner::~ShellOwner()
{
    DelChildren();
}

ZRHalf* ShellOwner::mvsfh(const ZRPoint3D& p)
{
    ZRShel* s = new ZRShel(this);
    ZRFace* f = new ZRFace(s);
    ZRLoop* l = new ZRLoop(f);
    ZRVert* v = new ZRVert(s, p);
    ZRHalf* h = new ZRHalf(l, nullptr);
    h->vert = v;
    v->half = h;
    return h;
}

ZRShel* ShellOwner::mvsf(const ZRPoint3D& p)
{
    return mvsfh(p)->pShel();
}

void ShellOwner::kvsf(ZRShel* s)
{
    if (s->faces.first != s->faces.last)
        CTX_SOLID_EULER.Signal("ZRGeoBody::kvsf [1] - More than one face.");
    if (s->verts.first != s->verts.last)
        CTX_SOLID_EULER.Signal("ZRGeoBody::kvsf [2] - More than one vert.");
    if (s->edges.first || s->edges.last)
        CTX_SOLID_EULER.Signal("ZRGeoBody::kvsf [3] - Edge list not empty.");
    if (s->faces.first && s->faces.first->loops.first != s->faces.first->loops.last)
        CTX_SOLID_EULER.Signal("ZRGeoBody::kvsf [4] - More that one loop.");
    delete s;
}

void ShellOwner::DelChildren()
{
    while (shels.first)
        delete shels.first;
}

void ShellOwner::DupChildren(const ShellOwner& source)
{
    for (ZRShel* s = source.shels.first; s; s = s->next)
        new ZRShel(this, s);
}

void ShellOwner::Index()
{
    uint32_t nv = 0, ne = 0, nf = 0;
    for (ZRShel* s = shels.first; s; s = s->next)
    {
        for (ZRVert* v = s->verts.first; v; v = v->next)
            v->id = nv++;
        for (ZREdge* e = s->edges.first; e; e = e->next)
            e->id = ne++;
        for (ZRFace* f = s->faces.first; f; f = f->next)
            f->id = nf++;
    }
}

void ShellOwner::Update()
{
    for (ZRShel* s = shels.first; s; s = s->next)
    {
        s->UpdatePlanes();
        s->CalcExtents();
    }
}

void ShellOwner::Evert()
{
    for (ZRShel* s = shels.first; s; s = s->next)
    {
        for (ZRFace* f = s->faces.first; f; f = f->next)
            f->Evert();
        for (ZRVert* v = s->verts.first; v; v = v->next)
            v->Evert();
    }
    SetDirty(true);
}

void ShellOwner::Optimize()
{
    if (IsLamina())
        return;
    // A failing pass would leave half-merged faces behind: work on copies and take them only
    // when every shell was optimised.
    ShellOwner work(m_geoParent);
    work.DupChildren(*this);
    try
    {
        for (ZRShel* s = work.shels.first; s; s = s->next)
            s->Optimize();
    }
    catch (const StructuredException& e)
    {
        if (ZRException::ExceptionFilter(e.Pointers(), &CTX_SOLID_EULER) !=
                EXCEPTION_EXECUTE_HANDLER &&
            ZRException::ExceptionFilter(e.Pointers(), &CTX_SOLID_RECOVERABLE) !=
                EXCEPTION_EXECUTE_HANDLER)
            throw;
        return;
    }
    DelChildren();
    while (work.shels.first)
        work.shels.first->Relink(this);
    SetGenerated(false);
}
} // namespace zr
