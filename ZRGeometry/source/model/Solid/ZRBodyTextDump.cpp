// The body text dump: leaves, bodies, shells, faces, edges and vertices in a fixed text layout.
#include "ZRBodyTextDump.h"

#include "RegistryInfo.h"
#include "ZREdge.h"
#include "ZRFace.h"
#include "ZRGeoBody.h"
#include "ZRGeoEntity.h"
#include "ZRHalf.h"
#include "ZRLoop.h"
#include "ZRObject.h"
#include "ZRShel.h"
#include "ZRVert.h"

#include <algorithm>
#include <clocale>
#include <locale.h>

namespace
{
ZRBodyTextDump::SaveDialogHook g_bodyDumpSaveHook = nullptr;

constexpr const char* BodyDumpRegressionKey = "Velmora\\GSS\\RegressionMode";

void CollectDumpLeaves(ZRObject* o, std::vector<ZRObject*>& leaves)
{
    if (!o->FirstChild())
    {
        leaves.push_back(o);
        return;
    }
    for (ZRObject* c = o->FirstChild(); c; c = c->NextObj())
        CollectDumpLeaves(c, leaves);
}

// Switches the calling thread to the C locale for the numbers it writes.
class BodyDumpCLocale
{
public:
    BodyDumpCLocale() : m_c(newlocale(LC_ALL_MASK, "C", nullptr))
    {
        if (m_c)
            m_old = uselocale(m_c);
    }
    ~BodyDumpCLocale()
    {
        if (m_c)
        {
            uselocale(m_old);
            freelocale(m_c);
        }
    }
    BodyDumpCLocale(const BodyDumpCLocale&) = delete;
    BodyDumpCLocale& operator=(const BodyDumpCLocale&) = delete;

private:
    locale_t m_c;
    locale_t m_old = nullptr;
};

template <class T> int DumpIndexOf(const std::vector<const T*>& list, const T* e)
{
    if (!e)
        return -1;
    auto it = std::find(list.begin(), list.end(), e);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin()) + 1;
}
} // namespace

ZRBodyTextDump::SaveDialogHook ZRBodyTextDump::SetSaveDialogHook(SaveDialogHook hook)
{
    SaveDialogHook old = g_bodyDumpSaveHook;
    g_bodyDumpSaveHook = hook;
    return old;
}

void ZRBodyTextDump::Dump(ZRObject* object)
{
    if (!object)
        return;
    bool regression = false;
    RegistryInfo().GetValue(BodyDumpRegressionKey, "RegressionMode", regression, false, true);
    if (!regression || !g_bodyDumpSaveHook)
        return;
    CString path;
    if (!g_bodyDumpSaveHook("Text Files (*.txt)|*.txt", "txt", path) || path.IsEmpty())
        return;
    FILE* file = std::fopen(static_cast<const char*>(path), "w");
    if (!file)
        return;
    Write(file, object);
    std::fclose(file);
}

void ZRBodyTextDump::Write(FILE* file, ZRObject* object)
{
    if (!file || !object)
        return;
    BodyDumpCLocale cLocale;
    std::vector<ZRObject*> leaves;
    CollectDumpLeaves(object, leaves);
    std::fprintf(file, " Body Count : %d \n", static_cast<int>(leaves.size()));
    ZRBodyTextDump dump(file);
    int k = 0;
    for (ZRObject* leaf : leaves)
    {
        ZRGeoEntity* entity = leaf->Geo();
        auto* body = entity ? dynamic_cast<ZRGeoBody*>(entity->RefGeo()) : nullptr;
        if (!body)
            continue;
        std::fprintf(file, " Body Detail : %d \n", ++k);
        std::fputs("{\n", file);
        dump.WriteBody(body);
        std::fputs("}\n", file);
    }
}

void ZRBodyTextDump::WriteBody(const ZRGeoBody* body)
{
    std::fprintf(m_file, "\tShel Count  : %d \n", static_cast<int>(body->shels.count));
    int n = 0;
    for (const ZRShel* s = body->shels.first; s; s = s->next)
    {
        std::fprintf(m_file, "\tShel Detail : %d \n", ++n);
        std::fputs("\t{\n", m_file);
        WriteShel(s);
        std::fputs("\t}\n", m_file);
    }
}

void ZRBodyTextDump::WriteShel(const ZRShel* s)
{
    m_faces.clear();
    m_edges.clear();
    m_verts.clear();
    for (const ZRFace* f = s->faces.first; f; f = f->next)
        m_faces.push_back(f);
    for (const ZREdge* e = s->edges.first; e; e = e->next)
        m_edges.push_back(e);
    for (const ZRVert* v = s->verts.first; v; v = v->next)
        m_verts.push_back(v);

    std::fputs("\t\tFaces\n\t\t{\n", m_file);
    std::fprintf(m_file, "\t\t\tFace Count : %d \n", static_cast<int>(m_faces.size()));
    int n = 0;
    for (const ZRFace* f : m_faces)
    {
        std::fprintf(m_file, "\t\t\tFace Detail: %d \n", ++n);
        std::fputs("\t\t\t{\n", m_file);
        WriteFace(f);
        std::fputs("\t\t\t}\n", m_file);
    }
    std::fputs("\t\t}\n", m_file);

    std::fputs("\t\tEdges\n\t\t{\n", m_file);
    std::fprintf(m_file, "\t\t\tEdge Count : %d \n", static_cast<int>(m_edges.size()));
    n = 0;
    for (const ZREdge* e : m_edges)
    {
        std::fprintf(m_file, "\t\t\tEdge Detail: %d \n", ++n);
        std::fputs("\t\t\t{\n", m_file);
        WriteEdge(e);
        std::fputs("\t\t\t}\n", m_file);
    }
    std::fputs("\t\t}\n", m_file);

    std::fputs("\t\tVertices\n\t\t{\n", m_file);
    std::fprintf(m_file, "\t\t\tVertex Count: %d \n", static_cast<int>(m_verts.size()));
    std::fputs("\t\t\tVertex Detail\n\t\t\t{\n", m_file);
    for (const ZRVert* v : m_verts)
        WritePoint(v);
    std::fputs("\t\t\t}\n\t\t}\n", m_file);
}

void ZRBodyTextDump::WriteFace(const ZRFace* f)
{
    std::fprintf(m_file, "\t\t\t\tLoops Count : %d \n", static_cast<int>(f->loops.count));
    for (const ZRLoop* l = f->loops.first; l; l = l->next)
    {
        const std::vector<ZRHalf*> ring = l->Halves();
        std::fprintf(m_file, "\t\t\t\tHalf Edge Count : %d \n", static_cast<int>(ring.size()));
        for (const ZRHalf* h : ring)
            WriteHalf(h);
    }
}

void ZRBodyTextDump::WriteEdge(const ZREdge* e)
{
    const ZRHalf* h1 = e->half1;
    const ZRHalf* h2 = e->half2;
    auto faceOf = [](const ZRHalf* h) { return h && h->loop ? h->loop->face : nullptr; };
    std::fprintf(m_file, "\t\t\t\tFirst  Adjacent Face Id : %d \n", FaceId(faceOf(h1)));
    std::fprintf(m_file, "\t\t\t\tSecond Adjacent Face Id : %d \n", FaceId(faceOf(h2)));
    std::fprintf(m_file, "\t\t\t\tFirst  End Vertex Id    : %d \n",
                 VertId(h1 ? h1->vert : nullptr));
    std::fprintf(m_file, "\t\t\t\tSecond End Vertex Id    : %d \n",
                 VertId(h2 ? h2->vert : nullptr));
}

void ZRBodyTextDump::WriteHalf(const ZRHalf* h)
{
    std::fprintf(m_file, "\t\t\t\tEdge Id : %d ", EdgeId(h->edge));
    if (h->vert)
        WritePoint(h->vert);
}

void ZRBodyTextDump::WritePoint(const ZRVert* v)
{
    std::fprintf(m_file, "\t\t\t\tX  = %13.6f", v->point.x);
    std::fprintf(m_file, "\t\t\t\tY  = %13.6f", v->point.y);
    std::fprintf(m_file, "\t\t\t\tZ  = %13.6f\n", v->point.z);
}

int ZRBodyTextDump::FaceId(const ZRFace* f) const
{
    return DumpIndexOf(m_faces, f);
}

int ZRBodyTextDump::EdgeId(const ZREdge* e) const
{
    return DumpIndexOf(m_edges, e);
}

int ZRBodyTextDump::VertId(const ZRVert* v) const
{
    return DumpIndexOf(m_verts, v);
}
