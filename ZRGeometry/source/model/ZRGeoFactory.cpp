// The base geometry factory: building state, index tables and edge linking.
#include "ZRGeoFactory.h"

#include "GMath.h"
#include "Solid/ZREdge.h"
#include "Solid/ZRFace.h"
#include "Solid/ZRGeoBody.h"
#include "Solid/ZRHalf.h"
#include "Solid/ZRLoop.h"
#include "Solid/ZRShel.h"
#include "Solid/ZRTexCoord.h"
#include "Solid/ZRVert.h"
#include "ZRGeoEntity.h"
#include "ZRGeoGroup.h"
#include "ZRGeoLayer.h"
#include "ZRModel.h"
#include "ZRPoint2D.h"

IMPLEMENT_SERIAL(ZRGeoFactory, CObject, VERSIONABLE_SCHEMA | 1)

ZRGeoFactory::ZRGeoFactory()
{
    ZRGeoFactory::InitObject();
}

ZRGeoFactory::~ZRGeoFactory() = default;

bool ZRGeoFactory::InitFactory()
{
    m_pModel = nullptr;
    return InitObject();
}

bool ZRGeoFactory::InitObject()
{
    m_entities.clear();
    m_groups.clear();
    ClearIndexTables();
    m_pBody = nullptr;
    m_pShel = nullptr;
    m_pFace = nullptr;
    m_pLoop = nullptr;
    m_pEdge = nullptr;
    m_pLastVert = nullptr;
    m_pHalf = nullptr;
    m_pLastTexCoord = nullptr;
    m_pRootObject = nullptr;
    m_cObjectSize.Reset();
    return true;
}

void ZRGeoFactory::TerminateObject()
{
    m_entities.clear();
    m_groups.clear();
    ClearIndexTables();
}

void ZRGeoFactory::ClearIndexTables()
{
    m_verts.clear();
    m_faces.clear();
    m_texCoords.clear();
}

ZRGeoEntity* ZRGeoFactory::CurrentEntity() const
{
    return m_entities.empty() ? nullptr : m_entities.back();
}

ZRGeoGroup* ZRGeoFactory::CurrentGroup() const
{
    return m_groups.empty() ? nullptr : m_groups.back();
}

bool ZRGeoFactory::SetOption(const CString&, const CString&)
{
    return false;
}

bool ZRGeoFactory::SetOption(const CString&, double)
{
    return false;
}

bool ZRGeoFactory::SetOption(const CString&, int)
{
    return false;
}

bool ZRGeoFactory::SetOption(const CString&, bool)
{
    return false;
}

bool ZRGeoFactory::BuildGeometry(const char*)
{
    return false;
}

bool ZRGeoFactory::OpenBrowser()
{
    return false;
}

bool ZRGeoFactory::AnalyzeFile(const char*)
{
    return false;
}

void ZRGeoFactory::BeginGeoEntity(ZRGeoEntity* entity)
{
    if (!entity)
    {
        if (!CurrentGroup())
            return;
        entity = new ZRGeoEntity(CurrentGroup());
    }
    m_entities.push_back(entity);
}

void ZRGeoFactory::EndGeoEntity()
{
    if (m_entities.empty())
        return;
    m_entities.back()->Update();
    m_entities.pop_back();
}

void ZRGeoFactory::BeginGeoGroup(ZRGeoGroup* group)
{
    if (!group)
    {
        ZRGeoEntity* entity = CurrentEntity();
        // An entity takes its geometry once: replacing it would delete what the factory is
        // still filling.
        if (!m_pModel || !entity || entity->RefGeo())
            return;
        group = new ZRGeoGroup(m_pModel->GeoLayer());
        *entity = group;
    }
    m_groups.push_back(group);
}

void ZRGeoFactory::EndGeoGroup()
{
    if (m_groups.empty())
        return;
    m_groups.back()->Update();
    m_groups.pop_back();
}

void ZRGeoFactory::BeginGeoBody(ZRGeoBody* body)
{
    ZRGeoEntity* entity = CurrentEntity();
    // An entity takes its geometry once: replacing it would delete what the factory is still
    // filling.
    if (entity && entity->RefGeo() && entity->RefGeo() != body)
        return;
    if (!body)
    {
        if (!m_pModel || !entity)
            return;
        body = new ZRGeoBody(m_pModel->GeoLayer());
    }
    CloseOpenLoop();
    // A given body without an open entity is only filled: it stays where its owner keeps it.
    if (entity)
        *entity = body;
    m_pBody = body;
    m_pShel = nullptr;
    m_pFace = nullptr;
    ClearIndexTables();
}

void ZRGeoFactory::EndGeoBody()
{
    if (!m_pBody)
        return;
    CloseOpenLoop();
    m_pBody->Update();
    m_pBody = nullptr;
    m_pShel = nullptr;
    m_pFace = nullptr;
}

void ZRGeoFactory::BeginShel(ZRShel* shell)
{
    if (!shell)
    {
        if (!m_pBody)
            return;
        shell = new ZRShel(m_pBody);
    }
    CloseOpenLoop();
    m_pShel = shell;
    m_pFace = nullptr;
}

void ZRGeoFactory::EndShel()
{
    CloseOpenLoop();
    m_pShel = nullptr;
    m_pFace = nullptr;
}

void ZRGeoFactory::BeginFace(ZRFace* face)
{
    if (!face)
    {
        if (!m_pShel)
            return;
        face = new ZRFace(m_pShel);
    }
    CloseOpenLoop();
    m_pFace = face;
    m_faces.push_back(face);
}

void ZRGeoFactory::EndFace()
{
    CloseOpenLoop();
    m_pFace = nullptr;
}

void ZRGeoFactory::BeginLoop(ZRLoop* loop)
{
    if (!loop)
    {
        if (!m_pFace)
            return;
        loop = new ZRLoop(m_pFace);
    }
    if (loop != m_pLoop)
        CloseOpenLoop();
    m_pLoop = loop;
}

void ZRGeoFactory::EndLoop()
{
    if (!m_pLoop)
        return;
    if (!m_pLoop->firstHalf && m_pLoop->face)
    {
        // Taken out of its face; nothing else refers to it, so it goes.
        ZRLoop* empty = m_pLoop;
        m_pLoop = nullptr;
        delete empty;
    }
    m_pLoop = nullptr;
    m_pHalf = nullptr;
}

void ZRGeoFactory::CloseOpenLoop()
{
    // A loop left open when a face, shell or body ends is ended as EndLoop would, so that no
    // empty loop stays in a face.
    if (m_pLoop)
        EndLoop();
    m_pHalf = nullptr;
}

ZRHalf* ZRGeoFactory::AppendHalf(ZRVert* v)
{
    ZRHalf* h = new ZRHalf(m_pLoop, nullptr);
    h->vert = v;
    return h;
}

bool ZRGeoFactory::AddVert(const ZRPoint3D& p)
{
    if (!m_pShel)
        return false;
    ZRVert* v = new ZRVert(m_pShel, p);
    m_pLastVert = v;
    m_verts.push_back(v);
    if (m_pLoop)
    {
        m_pHalf = AppendHalf(v);
        v->half = m_pHalf;
    }
    return true;
}

ZRVert* ZRGeoFactory::TableVert(unsigned index) const
{
    return index < m_verts.size() ? m_verts[index] : nullptr;
}

ZRFace* ZRGeoFactory::TableFace(unsigned index) const
{
    return index < m_faces.size() ? m_faces[index] : nullptr;
}

bool ZRGeoFactory::AddVert(unsigned index)
{
    ZRVert* v = TableVert(index);
    if (!v)
        return false;
    if (m_pLoop)
    {
        // A ring may only run through vertices of the shell its loop lies in.
        if (m_pLoop->face && m_pLoop->face->shel && v->shel != m_pLoop->face->shel)
            return false;
        m_pHalf = AppendHalf(v);
        v->half = m_pHalf;
    }
    return true;
}

bool ZRGeoFactory::AddTexCoord(const ZRPoint2D& uv)
{
    if (!m_pShel)
        return false;
    ZRTexCoord* t = new ZRTexCoord(m_pShel, uv);
    m_pLastTexCoord = t;
    m_texCoords.push_back(t);
    if (m_pLoop && m_pHalf)
    {
        m_pHalf->texCoord = t;
        t->half = m_pHalf;
    }
    return true;
}

bool ZRGeoFactory::AddTexCoord(unsigned index)
{
    if (index >= m_texCoords.size())
        return false;
    ZRTexCoord* t = m_texCoords[index];
    if (!t)
        return false;
    if (m_pLoop && m_pHalf)
    {
        m_pHalf->texCoord = t;
        if (!t->half)
            t->half = m_pHalf;
    }
    return true;
}

bool ZRGeoFactory::LinkEdge(const ZRPoint3D& p, const ZRPoint3D& q, ZRFace* a, ZRFace* b)
{
    if (!m_pShel || !a || !b || a->shel != m_pShel || b->shel != m_pShel)
        return false;
    ZRHalf* ha = a->FindHalf(p);
    ZRHalf* hb = b->FindHalf(q);
    if (!ha || !hb)
        return false;
    // A half-edge runs from its predecessor's vertex to its own: when the predecessors do not
    // give the two sides of the edge, the sides start at p and q instead.
    if (!(ha->prev->vert == hb->vert && hb->prev->vert == ha->vert))
    {
        ha = ha->next;
        hb = hb->next;
    }
    if (ha == hb || ha->edge || hb->edge)
        return false;
    ZREdge* e = new ZREdge(m_pShel);
    m_pEdge = e;
    e->half1 = ha;
    e->half2 = hb;
    ha->edge = e;
    hb->edge = e;
    return true;
}

bool ZRGeoFactory::AddEdge(unsigned va, unsigned vb, unsigned fa, unsigned fb)
{
    ZRVert* a = TableVert(va);
    ZRVert* b = TableVert(vb);
    ZRFace* fA = TableFace(fa);
    ZRFace* fB = TableFace(fb);
    if (!a || !b || !fA || !fB)
        return false;
    return LinkEdge(a->point, b->point, fA, fB);
}

bool ZRGeoFactory::AddEdge(const ZRPoint3D& p, const ZRPoint3D& q, unsigned fA, unsigned fB)
{
    if (!m_pShel)
        return false;
    ZRFace* a = m_pShel->FindFace(fA);
    ZRFace* b = m_pShel->FindFace(fB);
    if (!a || !b)
        return false;
    for (const ZRPoint3D* pt : {&p, &q})
        if (!m_pShel->FindVert(*pt))
            new ZRVert(m_pShel, *pt);
    return LinkEdge(p, q, a, b);
}
