// Scope: the stream records of solids: the two format versions, shared texture coordinates,
// free edges and vertex loops, list and ring orders and identifiers after reading, and the
// checks of damaged records (counts, references, topology that scans with faults).
#include "BodyFixture.h"
#include "GeoStreamSupport.h"

#include "CException.h"
#include "Solid/ZREdge.h"
#include "Solid/ZRFace.h"
#include "Solid/ZRTexCoord.h"
#include "Solid/ZRVert.h"
#include "ZRCube.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

using namespace solidtest;
using zr::test::Bytes;

namespace
{

template <class T> int IndexIn(const T* first, const T* e)
{
    int i = 0;
    for (const T* x = first; x; x = x->next, ++i)
        if (x == e)
            return i;
    return -1;
}

// Everything the stream decides about a body, as positions in its lists: per shell the
// points, texture pairs, each face's loops as rings of (vertex, texture, edge, side), and each
// edge's two sides as (face, loop, position in the ring) with its attributes.
std::string Signature(const ZRGeoBody& body)
{
    std::string out;
    auto put = [&out](const std::string& s) { out += s + ";"; };
    for (const ZRShel* s = body.shels.first; s; s = s->next)
    {
        put("shell");
        for (const ZRVert* v = s->verts.first; v; v = v->next)
            put("v" + std::to_string(v->point.x) + "," + std::to_string(v->point.y) + "," +
                std::to_string(v->point.z));
        for (const ZRTexCoord* t = s->texCoords.first; t; t = t->next)
            put("t" + std::to_string(t->uv.x) + "," + std::to_string(t->uv.y));
        std::map<const ZRHalf*, std::string> where;
        int fi = 0;
        for (const ZRFace* f = s->faces.first; f; f = f->next, ++fi)
        {
            int li = 0;
            for (const ZRLoop* l = f->loops.first; l; l = l->next, ++li)
            {
                std::string ring = "ring";
                int hi = 0;
                for (const ZRHalf* h : l->Halves())
                {
                    where[h] = std::to_string(fi) + "/" + std::to_string(li) + "/" +
                               std::to_string(hi++);
                    ring += " " + std::to_string(IndexIn(s->verts.first, h->vert)) + ":" +
                            std::to_string(IndexIn(s->texCoords.first, h->texCoord)) + ":" +
                            std::to_string(IndexIn(s->edges.first, h->edge)) + ":" +
                            std::to_string(h->edge ? (h->edge->half1 == h ? 0 : 1) : -1);
                }
                put(ring);
            }
        }
        for (const ZREdge* e = s->edges.first; e; e = e->next)
            put("e" + (e->half1 ? where[e->half1] : std::string("-")) + " " +
                (e->half2 ? where[e->half2] : std::string("-")) + " " +
                std::to_string(e->attribs.to_ulong()));
    }
    return out;
}

std::unique_ptr<ZRGeoBody> Box()
{
    auto body = std::make_unique<ZRGeoBody>(static_cast<ZREntity*>(nullptr));
    body->BuildSolid(ZRCube(ZRPoint3D(0, 0, 0), ZRPoint3D(2, 3, 4)));
    body->Update();
    return body;
}

// Gives the half-edges of every face's first loop texture coordinates; the corners of one
// vertex share one pair.
void AddSharedTexCoords(ZRGeoBody& body)
{
    ZRShel* s = body.shels.first;
    std::map<ZRVert*, ZRTexCoord*> byVertex;
    for (ZRVert* v = s->verts.first; v; v = v->next)
        byVertex[v] = new ZRTexCoord(s, ZRPoint2D(v->point.x / 2, v->point.y / 3));
    for (ZRFace* f = s->faces.first; f; f = f->next)
        for (ZRHalf* h : f->loops.first->Halves())
        {
            h->texCoord = byVertex[h->vert];
            h->texCoord->half = h;
        }
}

std::unique_ptr<ZRGeoBody> ReadBack(zr::test::GeoStreamFile& file)
{
    auto back = std::make_unique<ZRGeoBody>(static_cast<ZREntity*>(nullptr));
    file.Load(*back);
    return back;
}

} // namespace

TEST(ZRGeoBodyStream, BodyOfVersionTwoComesBackAsWrittenWithSharedTexCoords)
{
    auto box = Box();
    box->shels.first->edges.first->SetEdgeProfile();
    box->shels.first->edges.last->SetEdgeAttrib(ZREdge::Attribs(0x80000005u));
    AddSharedTexCoords(*box);
    // An edited history: identifiers with gaps.
    box->shels.first->verts.first->next->id = 77;
    box->shels.first->faces.last->id = 40;

    zr::test::GeoStreamFile file;
    file.fileVersion = 81;
    const Bytes bytes = file.Store(*box);
    auto back = ReadBack(file);

    EXPECT_EQ(Signature(*back), Signature(*box));
    EXPECT_FALSE(back->IsBroken());
    EXPECT_FALSE(back->IsGenerated());
    EXPECT_NEAR(back->Volume(), 24, 1e-12);
    EXPECT_EQ(back->Extents().min, ZRPoint3D(0, 0, 0));
    EXPECT_EQ(back->Extents().max, ZRPoint3D(2, 3, 4));
    ExpectSound(*back);
    const ZRShel* s = back->shels.first;
    EXPECT_EQ(s->texCoords.count, s->verts.count);
    // Identifiers run in stored order; loops, half-edges and shells have none.
    uint32_t expect = 0;
    for (ZRVert* v = s->verts.first; v; v = v->next)
        EXPECT_EQ(v->id, expect++);
    expect = 0;
    for (ZRFace* f = s->faces.first; f; f = f->next)
    {
        EXPECT_EQ(f->id, expect++);
        EXPECT_EQ(f->loops.first->id, ZRPHDBase::NoId);
        EXPECT_EQ(f->loops.first->firstHalf->id, ZRPHDBase::NoId);
    }
    expect = 0;
    for (ZREdge* e = s->edges.first; e; e = e->next)
        EXPECT_EQ(e->id, expect++);
    EXPECT_EQ(s->id, ZRPHDBase::NoId);
    // A vertex's half-edge is the last one read that ends at it.
    for (ZRVert* v = s->verts.first; v; v = v->next)
        EXPECT_EQ(v->half->vert, v);

    zr::test::GeoStreamFile again;
    again.fileVersion = 81;
    EXPECT_EQ(again.Store(*back), bytes);
    // The shell's class record carries the version.
    EXPECT_EQ(RUNTIME_CLASS(ZRShel)->m_wSchema, VERSIONABLE_SCHEMA | 2u);
}

TEST(ZRGeoBodyStream, VersionOneHasNoTextureCoordinates)
{
    auto plain = Box();
    auto textured = Box();
    AddSharedTexCoords(*textured);
    zr::test::GeoStreamFile a, b;
    a.fileVersion = b.fileVersion = 79;
    const Bytes plainBytes = a.Store(*plain);
    EXPECT_EQ(b.Store(*textured), plainBytes);
    auto back = ReadBack(b);
    EXPECT_EQ(back->shels.first->texCoords.count, 0);
    for (ZRFace* f = back->shels.first->faces.first; f; f = f->next)
        for (ZRHalf* h : f->loops.first->Halves())
            EXPECT_EQ(h->texCoord, nullptr);
    EXPECT_EQ(Signature(*back), Signature(*plain));
    EXPECT_EQ(RUNTIME_CLASS(ZRShel)->m_wSchema, VERSIONABLE_SCHEMA | 1u);
}

TEST(ZRGeoBodyStream, FreeEdgesAndVertexLoopsKeepTheirShape)
{
    ZRGeoBody sheet(static_cast<ZREntity*>(nullptr));
    sheet.BuildSingleFaceBody(Rect(0, 0, 1, 1));
    for (ZREdge* e = sheet.shels.first->edges.first; e; e = e->next)
        ASSERT_TRUE(e->half1 && !e->half2);
    // A shell of one vertex loop beside it: one half-edge with a vertex and no edge.
    sheet.mvsf(ZRPoint3D(5, 5, 5));

    zr::test::GeoStreamFile file;
    file.fileVersion = 81;
    file.Write(sheet);
    auto back = ReadBack(file);
    EXPECT_EQ(Signature(*back), Signature(sheet));
    for (ZREdge* e = back->shels.first->edges.first; e; e = e->next)
    {
        EXPECT_TRUE(e->IsFree());
        EXPECT_EQ(e->half2, nullptr);
    }
    const ZRShel* point = back->shels.last;
    ASSERT_NE(point, back->shels.first);
    EXPECT_EQ(point->edges.count, 0);
    const ZRLoop* l = point->faces.first->loops.first;
    EXPECT_EQ(l->NumHalf(), 1u);
    EXPECT_EQ(l->firstHalf->vert, point->verts.first);
    EXPECT_EQ(l->firstHalf->edge, nullptr);
    EXPECT_TRUE(l->IsPointLoop());
    EXPECT_FALSE(back->IsBroken());
}

TEST(ZRGeoBodyStream, ReadingReplacesWhatTheBodyHeld)
{
    auto box = Box();
    zr::test::GeoStreamFile file;
    file.fileVersion = 81;
    file.Write(*box);
    ZRGeoBody target(static_cast<ZREntity*>(nullptr));
    target.BuildSolid(ZRCube(ZRPoint3D(10, 10, 10), ZRPoint3D(11, 11, 11)));
    file.Load(target);
    EXPECT_EQ(target.shels.count, 1);
    EXPECT_EQ(Signature(target), Signature(*box));
}

// Damaged topology that a stream can describe: references the reader refuses, and edges and
// vertices that do not fit together, which the reader takes and marks broken.
TEST(ZRGeoBodyStream, DamagedRecordsAreRefusedOrMarkedBroken)
{
    struct Case
    {
        const char* what;
        void (*spoil)(ZRGeoBody&);
        int cause; // 0: read, marked broken
    } cases[] = {
        {"a half-edge without a vertex",
         [](ZRGeoBody& b) { b.shels.first->faces.first->loops.first->firstHalf->vert = nullptr; },
         CArchiveException::badIndex},
        {"a vertex of another shell",
         [](ZRGeoBody& b)
         {
             ZRShel* other = b.mvsf(ZRPoint3D(9, 9, 9));
             b.shels.first->faces.first->loops.first->firstHalf->vert = other->verts.first;
         },
         CArchiveException::badIndex},
        {"a vertex in no list",
         [](ZRGeoBody& b)
         {
             static ZRVert loose;
             b.shels.first->faces.first->loops.first->firstHalf->vert = &loose;
         },
         CArchiveException::badIndex},
        {"an edge with a half-edge of another shell",
         [](ZRGeoBody& b)
         {
             ZRShel* other = b.mvsf(ZRPoint3D(9, 9, 9));
             b.shels.first->edges.first->half1 = other->faces.first->loops.first->firstHalf;
         },
         CArchiveException::badIndex},
        {"one half-edge claimed by two edges",
         [](ZRGeoBody& b)
         {
             ZRShel* s = b.shels.first;
             s->edges.last->half1 = s->edges.first->half1;
         },
         0},
        {"one half-edge on both sides of an edge",
         [](ZRGeoBody& b)
         {
             ZREdge* e = b.shels.first->edges.first;
             e->half2 = e->half1;
         },
         0},
        {"a corner that ends at the wrong vertex",
         [](ZRGeoBody& b)
         {
             ZRShel* s = b.shels.first;
             ZRHalf* h = s->faces.first->loops.first->firstHalf;
             h->vert = h->next->vert;
         },
         0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The spoiled body is only written; its broken links are not followed again.
        auto spoilt = Box();
        c.spoil(*spoilt);
        zr::test::GeoStreamFile file;
        file.fileVersion = 81;
        file.Write(*spoilt);
        for (ZRShel* s = spoilt->shels.first; s; s = s->next)
            for (ZREdge* e = s->edges.first; e; e = e->next)
                e->half1 = e->half2 = nullptr;
        for (ZRShel* s = spoilt->shels.first; s; s = s->next)
            for (ZRFace* f = s->faces.first; f; f = f->next)
                for (ZRLoop* l = f->loops.first; l; l = l->next)
                    for (ZRHalf* h : l->Halves())
                        h->edge = nullptr;

        ZRGeoBody back(static_cast<ZREntity*>(nullptr));
        if (c.cause)
        {
            try
            {
                file.Load(back);
                ADD_FAILURE() << "read without error";
            }
            catch (const CArchiveException& e)
            {
                EXPECT_EQ(e.m_cause, c.cause);
            }
            // Nothing of a body read in part stays.
            EXPECT_EQ(back.shels.count, 0);
            EXPECT_TRUE(back.IsBroken());
            continue;
        }
        ASSERT_NO_THROW(file.Load(back));
        EXPECT_TRUE(back.IsBroken());
        // Every side an edge keeps names that edge back.
        for (ZREdge* e = back.shels.first->edges.first; e; e = e->next)
        {
            if (e->half1)
            {
                EXPECT_EQ(e->half1->edge, e);
            }
            if (e->half2)
            {
                EXPECT_EQ(e->half2->edge, e);
            }
            EXPECT_TRUE(e->half1 != e->half2 || !e->half1);
        }
        // A broken body still copies and goes.
        std::unique_ptr<ZRGeoBase> copy(back.Duplicate(nullptr, true));
        EXPECT_EQ(static_cast<ZRGeoBody*>(copy.get())->shels.count, back.shels.count);
    }
}

TEST(ZRGeoBodyStream, CountsBeyondTheStreamAndMissingElementsAreRefused)
{
    auto box = Box();
    zr::test::GeoStreamFile file;
    file.fileVersion = 81;
    const Bytes good = file.Store(*box);
    // Header 8, reserved 4, then the shell count.
    struct Case
    {
        const char* what;
        Bytes bytes;
        int cause;
    } cases[] = {
        {"shell count beyond the bytes",
         [&]
         {
             Bytes b = good;
             b[12] = 0xFF;
             b[13] = 0xFF;
             b[14] = 0xFF;
             b[15] = 0x0F;
             return b;
         }(),
         CArchiveException::endOfFile},
        {"negative shell count",
         [&]
         {
             Bytes b = good;
             b[15] = 0x80;
             return b;
         }(),
         CArchiveException::genericException},
        {"a null shell",
         [&]
         {
             // Count 1, the null tag, and bytes enough for a shell after it.
             Bytes b(good.begin(), good.begin() + 16);
             b.insert(b.end(), 14, 0);
             return b;
         }(),
         CArchiveException::badIndex},
        {"the record cut short", Bytes(good.begin(), good.end() - 3), CArchiveException::endOfFile},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        file.Put(c.bytes);
        ZRGeoBody back(static_cast<ZREntity*>(nullptr));
        try
        {
            file.Load(back);
            ADD_FAILURE() << "read without error";
        }
        catch (const CArchiveException& e)
        {
            EXPECT_EQ(e.m_cause, c.cause);
        }
        EXPECT_EQ(back.shels.count, 0);
    }
}
