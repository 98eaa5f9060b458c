// The stream records of solids: the body with its shells, and the vertices, texture
// coordinates, faces, loops, half-edges and edges of each shell.
#include "ZRGeoBody.h"

#include "CException.h"
#include "GeoStreamCheck.h"
#include "GeoStreamRead.h"
#include "ZRArchive.h"
#include "ZREdge.h"
#include "ZRFace.h"
#include "ZRHalf.h"
#include "ZRIOStream.h"
#include "ZRLoop.h"
#include "ZRPhdScan.h"
#include "ZRShel.h"
#include "ZRTexCoord.h"
#include "ZRVert.h"

#include <cstdint>
#include <vector>

namespace
{
constexpr unsigned kNoSchema = 0xFFFFFFFFu;

// The least number of bytes one new element of each kind takes: its class tag and its fields.
constexpr uint64_t kShellBytes = 2 + 12;
constexpr uint64_t kVertBytes = 2 + 24;
constexpr uint64_t kTexCoordBytes = 2 + 16;
constexpr uint64_t kFaceBytes = 2 + 4;
constexpr uint64_t kEdgeBytes = 2 + 2 + 2 + 4;
constexpr uint64_t kLoopBytes = 2 + 4;
constexpr uint64_t kHalfBytes = 2 + 2;

// The format version travels as the schema of the topology classes' class records: a writer
// gives the classes it writes its own version.
unsigned WrittenVersion(const CRuntimeClass* c)
{
    return c->m_wSchema & 0xFFFFu;
}

void GiveVersion(CRuntimeClass* c, unsigned version)
{
    c->m_wSchema = VERSIONABLE_SCHEMA | version;
}

// The version of the record being read: the stored schema of its class, none counting as 1.
unsigned ReadVersion(ZRArchive& archive)
{
    const unsigned schema = archive.GetObjectSchema();
    return schema == kNoSchema ? 1u : schema;
}

template <class T> int32_t CountList(const T* first)
{
    int32_t n = 0;
    for (const T* e = first; e; e = e->next)
        ++n;
    return n;
}

int32_t ReadListCount(ZRIOStream& stream, uint64_t bytesEach)
{
    int32_t n = 0;
    stream >> n;
    zr::CheckStreamCount(stream, n, bytesEach);
    return n;
}

// The next element of an owner's list: stored in full here, never null.
template <class T> T* ReadElement(ZRIOStream& stream, unsigned& schema)
{
    auto* e = static_cast<T*>(zr::ReadNewObject(stream, RUNTIME_CLASS(T), schema));
    if (!e)
        zr::ThrowDamaged(stream, CArchiveException::badIndex);
    return e;
}

// An element reads its record once it is linked to its owner, so that whatever happens while
// it reads, the owner deletes it.
template <class T> void ReadRecord(ZRArchive& archive, ZRIOStream& stream, T* e, unsigned schema)
{
    archive.SetObjectSchema(schema);
    e->Serialize(archive, stream);
}

// Edges read from a damaged stream may claim a half-edge that a later edge claimed as well,
// or one half-edge for both sides. Such a side is dropped, so that every half-edge an edge
// names names that edge back; answers the number of sides dropped.
unsigned long DropForeignSides(ZRShel* s)
{
    unsigned long dropped = 0;
    for (ZREdge* e = s->edges.first; e; e = e->next)
    {
        if (e->half2 && e->half2 == e->half1)
        {
            e->half2 = nullptr;
            ++dropped;
        }
        if (e->half1 && e->half1->edge != e)
        {
            e->half1 = nullptr;
            ++dropped;
        }
        if (e->half2 && e->half2->edge != e)
        {
            e->half2 = nullptr;
            ++dropped;
        }
    }
    return dropped;
}
} // namespace

void ZRGeoBody::Serialize(ZRArchive& archive, ZRIOStream& stream)
{
    ZRGeoBase::Serialize(archive, stream);
    if (!stream.GetStream())
        return;
    if (archive.IsStoring())
    {
        GiveVersion(RUNTIME_CLASS(ZRShel), zr::IsNewGeoLayout(archive) ? 2u : 1u);
        stream << CountList(shels.first);
        for (ZRShel* s = shels.first; s; s = s->next)
            stream.WriteObject(s);
        return;
    }
    // The record replaces what the body held.
    DelChildren();
    Init();
    try
    {
        const int32_t n = ReadListCount(stream, kShellBytes);
        for (int32_t i = 0; i < n; ++i)
        {
            unsigned schema = kNoSchema;
            ZRShel* s = ReadElement<ZRShel>(stream, schema);
            s->Set(this);
            ReadRecord(archive, stream, s, schema);
        }
    }
    catch (...)
    {
        // A body read in part is no solid: it stays empty, marked broken.
        DelChildren();
        m_flags.set(FlagBroken);
        throw;
    }
    // The reader built every ring itself, so rings close and their half-edges belong to them;
    // what the stream decides is which edges and vertices the half-edges meet. A body whose
    // scan finds faults there is marked broken, and the operations that need sound topology
    // refuse it.
    unsigned long faults = 0;
    for (ZRShel* s = shels.first; s; s = s->next)
        faults += DropForeignSides(s);
    ZRPhdScan scan;
    ScanTopology(scan);
    if (faults || scan.totalErrors)
        m_flags.set(FlagBroken);
    Update();
}

void ZRShel::Serialize(ZRArchive& archive, ZRIOStream& stream)
{
    if (!stream.GetStream())
        return;
    if (archive.IsStoring())
    {
        const unsigned version = WrittenVersion(GetRuntimeClass());
        GiveVersion(RUNTIME_CLASS(ZRVert), version);
        stream << CountList(verts.first);
        for (ZRVert* v = verts.first; v; v = v->next)
            stream.WriteObject(v);
        GiveVersion(RUNTIME_CLASS(ZRTexCoord), version);
        if (version >= 2)
        {
            stream << CountList(texCoords.first);
            for (ZRTexCoord* t = texCoords.first; t; t = t->next)
                stream.WriteObject(t);
        }
        GiveVersion(RUNTIME_CLASS(ZRFace), version);
        stream << CountList(faces.first);
        for (ZRFace* f = faces.first; f; f = f->next)
            stream.WriteObject(f);
        GiveVersion(RUNTIME_CLASS(ZREdge), version);
        stream << CountList(edges.first);
        for (ZREdge* e = edges.first; e; e = e->next)
            stream.WriteObject(e);
        return;
    }
    const unsigned version = ReadVersion(archive);
    unsigned schema = kNoSchema;
    for (int32_t i = 0, n = ReadListCount(stream, kVertBytes); i < n; ++i)
    {
        ZRVert* v = ReadElement<ZRVert>(stream, schema);
        v->Set(this);
        ReadRecord(archive, stream, v, schema);
    }
    if (version >= 2)
        for (int32_t i = 0, n = ReadListCount(stream, kTexCoordBytes); i < n; ++i)
        {
            ZRTexCoord* t = ReadElement<ZRTexCoord>(stream, schema);
            t->Set(this);
            ReadRecord(archive, stream, t, schema);
        }
    for (int32_t i = 0, n = ReadListCount(stream, kFaceBytes); i < n; ++i)
    {
        ZRFace* f = ReadElement<ZRFace>(stream, schema);
        f->Set(this);
        ReadRecord(archive, stream, f, schema);
    }
    for (int32_t i = 0, n = ReadListCount(stream, kEdgeBytes); i < n; ++i)
    {
        ZREdge* e = ReadElement<ZREdge>(stream, schema);
        e->Set(this);
        ReadRecord(archive, stream, e, schema);
    }
}

void ZRFace::Serialize(ZRArchive& archive, ZRIOStream& stream)
{
    if (!stream.GetStream())
        return;
    if (archive.IsStoring())
    {
        GiveVersion(RUNTIME_CLASS(ZRLoop), WrittenVersion(GetRuntimeClass()));
        stream << CountList(loops.first);
        for (ZRLoop* l = loops.first; l; l = l->next)
            stream.WriteObject(l);
        return;
    }
    archive.GetObjectSchema();
    unsigned schema = kNoSchema;
    for (int32_t i = 0, n = ReadListCount(stream, kLoopBytes); i < n; ++i)
    {
        ZRLoop* l = ReadElement<ZRLoop>(stream, schema);
        l->Set(this);
        ReadRecord(archive, stream, l, schema);
    }
}

void ZRLoop::Serialize(ZRArchive& archive, ZRIOStream& stream)
{
    if (!stream.GetStream())
        return;
    if (archive.IsStoring())
    {
        const std::vector<ZRHalf*> ring = Halves();
        GiveVersion(RUNTIME_CLASS(ZRHalf), WrittenVersion(GetRuntimeClass()));
        stream << int32_t(ring.size());
        for (ZRHalf* h : ring)
            stream.WriteObject(h);
        return;
    }
    archive.GetObjectSchema();
    unsigned schema = kNoSchema;
    for (int32_t i = 0, n = ReadListCount(stream, kHalfBytes); i < n; ++i)
    {
        ZRHalf* h = ReadElement<ZRHalf>(stream, schema);
        // At the end of the ring; the first one read is the first half-edge.
        h->Set(this, nullptr);
        ReadRecord(archive, stream, h, schema);
    }
}

void ZRHalf::Serialize(ZRArchive& archive, ZRIOStream& stream)
{
    if (!stream.GetStream())
        return;
    if (archive.IsStoring())
    {
        const unsigned version = WrittenVersion(GetRuntimeClass());
        GiveVersion(RUNTIME_CLASS(ZRVert), version);
        stream.WriteObject(vert);
        if (version >= 2)
        {
            GiveVersion(RUNTIME_CLASS(ZRTexCoord), version);
            stream.WriteObject(texCoord);
        }
        return;
    }
    const unsigned version = ReadVersion(archive);
    // Vertices and texture coordinates were read with the shell's lists: a half-edge refers to
    // those of its own shell. Every half-edge ends at a vertex.
    const ZRShel* own = pShel();
    auto* v = static_cast<ZRVert*>(zr::ReadBackReference(stream, RUNTIME_CLASS(ZRVert)));
    if (!v || !own || v->shel != own)
        zr::ThrowDamaged(stream, CArchiveException::badIndex);
    vert = v;
    v->half = this;
    if (version < 2)
        return;
    auto* t = static_cast<ZRTexCoord*>(zr::ReadBackReference(stream, RUNTIME_CLASS(ZRTexCoord)));
    if (t && t->shel != own)
        zr::ThrowDamaged(stream, CArchiveException::badIndex);
    texCoord = t;
    if (t)
        t->half = this;
}

void ZREdge::Serialize(ZRArchive& archive, ZRIOStream& stream)
{
    if (!stream.GetStream())
        return;
    if (archive.IsStoring())
    {
        stream.WriteObject(half1);
        stream.WriteObject(half2);
        stream << static_cast<unsigned long>(attribs.to_ulong());
        return;
    }
    // Half-edges were read with the loops of this shell's faces.
    for (ZRHalf** side : {&half1, &half2})
    {
        auto* h = static_cast<ZRHalf*>(zr::ReadBackReference(stream, RUNTIME_CLASS(ZRHalf)));
        if (h && h->pShel() != shel)
            zr::ThrowDamaged(stream, CArchiveException::badIndex);
        *side = h;
        if (h)
            h->edge = this;
    }
    unsigned long bits = 0;
    stream >> bits;
    attribs = Attribs(bits & 0xFFFFFFFFul);
}

void ZRVert::Serialize(ZRArchive& archive, ZRIOStream& stream)
{
    if (archive.IsStoring())
        stream << point;
    else
        stream >> point;
}

void ZRTexCoord::Serialize(ZRArchive& archive, ZRIOStream& stream)
{
    if (archive.IsStoring())
        stream << uv;
    else
        stream >> uv;
}
