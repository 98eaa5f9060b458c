// Scope: the stream records of geometry entities, groups, layers and handle collections: the
// three ways an entity stores its geometry, shared geometry written once, old record layouts,
// and the checks of damaged records (foreign classes, references into themselves, counts).
#include "GeoStreamSupport.h"
#include "ModelTestSupport.h"

#include "CException.h"
#include "CrossCheck.h"
#include "ZRGeoLayer.h"
#include "ZRGeoLine.h"
#include "ZRHandleCollection.h"
#include "ZRModmat.h"
#include "ZRPropertyColl.h"
#include "ZRStdAttribs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <sstream>
#include <string>

using zr::test::Bytes;

namespace
{

// Little-endian record bytes, built field by field.
struct Record
{
    Bytes b;
    Record& U8(uint8_t v)
    {
        b.push_back(v);
        return *this;
    }
    Record& U16(uint16_t v) { return U8(uint8_t(v)).U8(uint8_t(v >> 8)); }
    Record& U32(uint32_t v) { return U16(uint16_t(v)).U16(uint16_t(v >> 16)); }
    Record& F64(double v)
    {
        uint64_t bits;
        std::memcpy(&bits, &v, 8);
        return U32(uint32_t(bits)).U32(uint32_t(bits >> 32));
    }
    Record& Text(const std::string& s)
    {
        U8(uint8_t(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    // A new class record of the archive without class stream.
    Record& Class(const std::string& name, uint16_t schema)
    {
        U16(0xFFFF).U16(schema).U16(uint16_t(name.size()));
        b.insert(b.end(), name.begin(), name.end());
        return *this;
    }
};

ZRGeoBody* NewBox(ZREntity* parent, double size)
{
    auto* body = new ZRGeoBody(parent);
    body->BuildSolid(ZRCube(ZRPoint3D(0, 0, 0), ZRPoint3D(size, size, size)));
    body->Update();
    return body;
}

// The stream names below "Geometries" of a compound file, as olefile lists them.
std::set<std::string> GeometryStreams(const std::string& file)
{
    int status = -1;
    const std::string out = zr::test::RunProgram(
        {zr::test::Python(), "-c",
         "import sys, olefile\n"
         "ole = olefile.OleFileIO(sys.argv[1])\n"
         "for e in ole.listdir(streams=True, storages=False):\n"
         "    if e[0] == 'Geometries': print(e[1])\n",
         file},
        status);
    EXPECT_EQ(status, 0);
    std::set<std::string> names;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        names.insert(line);
    return names;
}

class ZRGeoEntityStreamTest : public zr::test::ModelTest
{
protected:
    // A container of entities under the model, written and read as the model's entity layer
    // is.
    std::unique_ptr<ZRGeoLayer> Layer(ZRModel* of = nullptr)
    {
        return std::make_unique<ZRGeoLayer>(of ? of : model.get(), ZRString());
    }
    // A second model into which files are read.
    std::unique_ptr<ZRModel> OtherModel()
    {
        auto other = std::make_unique<ZRModel>();
        other->Initialize(nullptr);
        return other;
    }
};

} // namespace

TEST_F(ZRGeoEntityStreamTest, EntityFieldsComeBackAndTheRecordIsWrittenAgainAsItWas)
{
    ZRGeoEntity entity;
    entity.InitModel(model.get());
    ZRModmat m;
    m.Translate(ZRPoint3D(1, 2, 3), false);
    entity.SetTransform(m);
    entity.SetPolygonOffset(0.25);
    entity.SetName("Stuhl \xC3\x84");
    entity.SetDllName("ZRPrimitive.dll");
    entity.SetClassName("ZRMPrimitive");
    entity.SetManufacturerName("Tavrimo");
    entity.SetMaterialName("Holz>Eiche");
    entity.SetColor(ZRColor(1.0f, 0.5f, 0.0f, 1.0f));
    entity.SetUseMaterial(false);
    entity.AddHandle(ZRPoint3D(0, 0, 1), "top");
    entity.SetInsertPoint(ZRPoint3D(4, 5, 6));
    entity.AddPropCollection("ZRMPrimitive")->Add("ObjectVersion", 3);
    entity.SetNotSelectable(true);

    zr::test::GeoStreamFile file;
    file.fileVersion = 81;
    const Bytes bytes = file.Store(entity);
    EXPECT_EQ(model->MaterialStore().count(ZRString("Holz>Eiche")), 1u);

    ZRGeoEntity back;
    back.InitModel(model.get());
    file.Load(back);
    EXPECT_EQ(back.RefGeo(), nullptr);
    EXPECT_EQ(back.GetTransform(), m);
    EXPECT_DOUBLE_EQ(back.GetPolygonOffset(), 0.25);
    EXPECT_EQ(back.Name(), ZRString("Stuhl \xC3\x84"));
    EXPECT_EQ(back.DllName(), ZRString("ZRPrimitive.dll"));
    EXPECT_EQ(back.ClassName(), ZRString("ZRMPrimitive"));
    EXPECT_EQ(back.ManufacturerName(), ZRString("Tavrimo"));
    EXPECT_EQ(back.MaterialName(), ZRString("Holz>Eiche"));
    EXPECT_EQ(back.Color(), ZRColor(1.0f, 128 / 255.0f, 0.0f, 1.0f));
    EXPECT_EQ(back.GetHandle(ZRString("top")), ZRPoint3D(0, 0, 1));
    EXPECT_EQ(back.GetInsertPoint(), ZRPoint3D(4, 5, 6));
    ASSERT_NE(back.FindPropCollection("ZRMPrimitive"), nullptr);
    int version = 0;
    EXPECT_TRUE(back.FindPropCollection("ZRMPrimitive")->Get("ObjectVersion", version));
    EXPECT_EQ(version, 3);
    EXPECT_TRUE(back.IsNotSelectable());

    zr::test::GeoStreamFile again;
    again.fileVersion = 81;
    EXPECT_EQ(again.Store(back), bytes);

    // An identity placement that was stored stays stored.
    ZRGeoEntity plain;
    const Bytes unplaced = file.Store(plain);
    EXPECT_EQ(unplaced[12], 0);
    EXPECT_EQ(unplaced[unplaced.size() - 5], 2) << "geometry kind";
}

TEST_F(ZRGeoEntityStreamTest, EntityWithoutGeometryIsKindTwo)
{
    ZRGeoEntity entity;
    zr::test::GeoStreamFile file;
    file.fileVersion = 81;
    const Bytes bytes = file.Store(entity);
    // The kind byte, then a collection count of 0.
    ASSERT_GE(bytes.size(), 5u);
    EXPECT_EQ(Bytes(bytes.end() - 5, bytes.end()), (Bytes{2, 0, 0, 0, 0}));
    ZRGeoEntity back(static_cast<ZREntity*>(nullptr));
    back = NewBox(nullptr, 1);
    file.Load(back);
    EXPECT_EQ(back.RefGeo(), nullptr);
}

TEST_F(ZRGeoEntityStreamTest, SharedGeometryIsWrittenOnceInAProjectFile)
{
    ZRGeoBody* body = NewBox(model->GeoLayer(), 2);
    auto layer = Layer();
    auto* a = new ZRGeoEntity(layer.get());
    auto* b = new ZRGeoEntity(layer.get());
    *a = body;
    *b = body;
    b->SetLocation(ZRPoint3D(5, 0, 0));

    zr::test::GeoStreamFile file;
    file.fileVersion = 81;
    file.classStream = true;
    file.Write(*layer);
    EXPECT_FALSE(body->IsDirty());
    ASSERT_FALSE(body->StreamName().IsEmpty());
    EXPECT_EQ(GeometryStreams(file.Path()),
              std::set<std::string>{std::string(static_cast<const char*>(body->StreamName()))});

    auto other = OtherModel();
    auto back = Layer(other.get());
    file.Load(*back);
    ASSERT_EQ(back->CountGeo(), 2u);
    auto* ra = static_cast<ZRGeoEntity*>(back->FirstGeo());
    auto* rb = static_cast<ZRGeoEntity*>(back->LastGeo());
    ASSERT_NE(ra->RefGeo(), nullptr);
    EXPECT_EQ(ra->RefGeo(), rb->RefGeo());
    EXPECT_EQ(ra->RefGeo()->RefCount(), 2);
    // Both records named the stream: the entities keep its name.
    EXPECT_EQ(ra->StreamName(), body->StreamName());
    EXPECT_EQ(rb->StreamName(), body->StreamName());
    EXPECT_EQ(ra->RefGeo()->ParentEnt(), other->GeoLayer());
    EXPECT_NEAR(static_cast<ZRGeoBody*>(ra->RefGeo())->Volume(), 8, 1e-12);
    EXPECT_DOUBLE_EQ(rb->GetLocation().x, 5);
}

TEST_F(ZRGeoEntityStreamTest, WithoutClassStreamSharedGeometryIsABackReference)
{
    ZRGeoBody* body = NewBox(model->GeoLayer(), 2);
    auto layer = Layer();
    auto* a = new ZRGeoEntity(layer.get());
    auto* b = new ZRGeoEntity(layer.get());
    *a = body;
    *b = body;

    zr::test::GeoStreamFile file;
    file.fileVersion = 81;
    const Bytes bytes = file.Store(*layer);
    EXPECT_TRUE(GeometryStreams(file.Path()).empty());
    // The body's record is in the stream once.
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_EQ(text.find("ZRGeoBody"), text.rfind("ZRGeoBody"));

    auto other = OtherModel();
    auto back = Layer(other.get());
    file.Load(*back);
    auto* ra = static_cast<ZRGeoEntity*>(back->FirstGeo());
    auto* rb = static_cast<ZRGeoEntity*>(back->LastGeo());
    ASSERT_NE(ra->RefGeo(), nullptr);
    EXPECT_EQ(ra->RefGeo(), rb->RefGeo());
    EXPECT_EQ(ra->RefGeo()->RefCount(), 2);
    EXPECT_TRUE(ra->StreamName().IsEmpty());
}

TEST_F(ZRGeoEntityStreamTest, UserGroupsStayInTheRecordAndTheirMembersGetStreams)
{
    auto* group = new ZRGeoGroup(model->GeoLayer());
    group->InitModel(model.get());
    auto* member = new ZRGeoEntity(group);
    *member = NewBox(model->GeoLayer(), 1);
    auto* fixed = new ZRGeoGroup(model->GeoLayer());
    fixed->SetGroupNotEditable(true);
    auto layer = Layer();
    auto* user = new ZRGeoEntity(layer.get());
    *user = group;
    auto* locked = new ZRGeoEntity(layer.get());
    *locked = fixed;

    zr::test::GeoStreamFile file;
    file.fileVersion = 81;
    file.classStream = true;
    file.Write(*layer);
    EXPECT_TRUE(group->StreamName().IsEmpty());
    EXPECT_FALSE(fixed->StreamName().IsEmpty());
    EXPECT_EQ(GeometryStreams(file.Path()).size(), 2u);

    auto other = OtherModel();
    auto back = Layer(other.get());
    file.Load(*back);
    auto* ru = static_cast<ZRGeoEntity*>(back->FirstGeo());
    auto* rl = static_cast<ZRGeoEntity*>(back->LastGeo());
    EXPECT_TRUE(ru->StreamName().IsEmpty());
    auto* rg = dynamic_cast<ZRGeoGroup*>(ru->RefGeo());
    ASSERT_NE(rg, nullptr);
    EXPECT_EQ(rg->Model(), other.get());
    ASSERT_EQ(rg->CountGeo(), 1u);
    auto* rm = static_cast<ZRGeoEntity*>(rg->FirstGeo());
    EXPECT_EQ(rm->Model(), other.get());
    EXPECT_FALSE(rm->StreamName().IsEmpty());
    ASSERT_NE(rm->RefGeo(), nullptr);
    EXPECT_NEAR(static_cast<ZRGeoBody*>(rm->RefGeo())->Volume(), 1, 1e-12);
    EXPECT_EQ(rl->StreamName(), fixed->StreamName());
    EXPECT_FALSE(rl->RefGeo()->IsUserGroup());
}

TEST_F(ZRGeoEntityStreamTest, ANameTakenByAnotherGeometryOfTheSaveIsDrawnAnew)
{
    ZRGeoBody* first = NewBox(model->GeoLayer(), 1);
    ZRGeoBody* second = NewBox(model->GeoLayer(), 2);
    first->SetStreamName("1234");
    second->SetStreamName("1234");
    auto layer = Layer();
    *new ZRGeoEntity(layer.get()) = first;
    *new ZRGeoEntity(layer.get()) = second;
    zr::test::GeoStreamFile file;
    file.fileVersion = 81;
    file.classStream = true;
    file.Write(*layer);
    EXPECT_EQ(first->StreamName(), ZRString("1234"));
    EXPECT_NE(second->StreamName(), ZRString("1234"));
    EXPECT_EQ(GeometryStreams(file.Path()).size(), 2u);

    auto other = OtherModel();
    auto back = Layer(other.get());
    file.Load(*back);
    EXPECT_NEAR(static_cast<ZRGeoBody*>(static_cast<ZRGeoEntity*>(back->FirstGeo())->RefGeo())
                    ->Volume(),
                1, 1e-12);
    EXPECT_NEAR(static_cast<ZRGeoBody*>(static_cast<ZRGeoEntity*>(back->LastGeo())->RefGeo())
                    ->Volume(),
                8, 1e-12);
}

// Records of old files: entity version 3 stored opaque colours with a full alpha byte; version 1
// has no use-material byte. The attributes' class record carries schema 2 (no box).
TEST_F(ZRGeoEntityStreamTest, OldRecordsReadAlphaAndUseMaterialByVersion)
{
    auto old = [](uint32_t version)
    {
        Record r;
        r.U32(version).U32(0).U32(0).U8(0);
        r.Class("ZRStdAttribs", 2).Text("Old");
        for (int i = 0; i < 11; ++i)
            r.Text("");
        r.Text("Standard").U32(0);
        r.Text("").U32(0xFF0000FFu);
        if (version > 1)
            r.U8(1);
        r.U16(0).F64(1).F64(2).F64(3).U8(2).U32(0);
        return r.b;
    };
    for (uint32_t version : {3u, 1u})
    {
        SCOPED_TRACE(version);
        zr::test::GeoStreamFile file;
        file.Put(old(version));
        ZRGeoEntity back;
        file.Load(back);
        EXPECT_EQ(back.Name(), ZRString("Old"));
        EXPECT_FALSE(back.ExtentsOriginal().IsSet());
        EXPECT_EQ(back.Color(), ZRColor(1.0f, 0.0f, 0.0f, 0.0f));
        EXPECT_EQ(back.IsUseMaterial(), version > 1);
        EXPECT_EQ(back.GetInsertPoint(), ZRPoint3D(1, 2, 3));
        EXPECT_EQ(back.Version(), int(version));
    }
    // The new layout keeps a full alpha.
    ZRGeoEntity opaque;
    opaque.SetColor(ZRColor(0.0f, 0.0f, 1.0f, 1.0f));
    zr::test::GeoStreamFile file;
    file.fileVersion = 81;
    file.Write(opaque);
    ZRGeoEntity back;
    file.Load(back);
    EXPECT_FLOAT_EQ(back.Color().a, 1.0f);
}

TEST(ZRHandleCollectionStream, HandlesAndNamesComeBackAndNamesOfNoHandleAreDropped)
{
    ZRHandleCollection handles;
    handles.AddHandle(ZRPoint3D(1, 0, 0), "start");
    handles.AddHandle(ZRPoint3D(2, 0, 0), nullptr);
    handles.AddHandle(ZRPoint3D(3, 0, 0), "end");
    handles.SetHandle(ZRString("End"), ZRPoint3D(4, 0, 0));
    zr::test::GeoStreamFile file;
    const Bytes bytes = file.Store(handles);
    // 4 handles, then names in byte order: "End" (3), "end" (2), "start" (0).
    Record expect;
    expect.U32(4);
    for (double x : {1, 2, 3, 4})
        expect.F64(x).F64(0).F64(0);
    expect.U32(3).U32(3).Text("End").U32(2).Text("end").U32(0).Text("start");
    EXPECT_EQ(bytes, expect.b);

    ZRHandleCollection back;
    file.Load(back);
    EXPECT_EQ(back.HandleCount(), 4);
    EXPECT_EQ(back.GetHandle(ZRString("end")), ZRPoint3D(3, 0, 0));
    EXPECT_EQ(back.GetName(1), ZRString());
    EXPECT_EQ(back.GetName(3), ZRString("End"));

    Record damaged;
    damaged.U32(1).F64(1).F64(1).F64(1).U32(3);
    damaged.U32(1).Text("beyond").U32(0xFFFFFFFFu).Text("negative").U32(0).Text("kept");
    file.Put(damaged.b);
    ZRHandleCollection partial;
    file.Load(partial);
    EXPECT_EQ(partial.HandleCount(), 1);
    EXPECT_EQ(partial.GetName(0), ZRString("kept"));
    int names = 0;
    for (auto it = partial.EnumHandleMap(); *it; ++it)
        ++names;
    EXPECT_EQ(names, 1);

    Record huge;
    huge.U32(0x10000000u);
    file.Put(huge.b);
    ZRHandleCollection none;
    EXPECT_THROW(file.Load(none), CArchiveException);
    EXPECT_EQ(none.HandleCount(), 0);
}

// Groups and entities of damaged streams: a foreign class among the children, a child that is
// a reference back, a geometry that refers into its own record, and a geometry stream that
// names itself.
TEST_F(ZRGeoEntityStreamTest, DamagedGroupAndEntityRecordsAreArchiveErrors)
{
    auto expectCause = [](auto&& read, int cause)
    {
        try
        {
            read();
            ADD_FAILURE() << "read without error";
        }
        catch (const CArchiveException& e)
        {
            EXPECT_EQ(e.m_cause, cause);
        }
    };

    // A line among the children, its class name changed into another class's of that length.
    {
        ZRGeoGroup group;
        new ZRGeoLine(&group);
        zr::test::GeoStreamFile file;
        file.fileVersion = 81;
        Bytes bytes = file.Store(group);
        const std::string text(bytes.begin(), bytes.end());
        const size_t at = text.find("ZRGeoLine");
        ASSERT_NE(at, std::string::npos);
        std::memcpy(bytes.data() + at, "ZRPHDBase", 9);
        file.Put(bytes);
        ZRGeoGroup back;
        expectCause([&] { file.Load(back); }, CArchiveException::badClass);
    }
    // A second child that refers back to the first (table entries: 1 the class, 2 the group).
    {
        Record r;
        r.U32(81).U32(0).U32(0).U32(2);
        r.Class("ZRGeoGroup", 1).U32(81).U32(0).U32(0).U32(0);
        r.U16(2);
        zr::test::GeoStreamFile file;
        file.Put(r.b);
        ZRGeoGroup back;
        expectCause([&] { file.Load(back); }, CArchiveException::badIndex);
        EXPECT_EQ(back.CountGeo(), 1u);
    }
    // An entity whose geometry is the group the entity is a child of.
    {
        auto* group = new ZRGeoGroup(model->GeoLayer());
        auto* inner = new ZRGeoEntity(group);
        ZRGeoEntity outer(static_cast<ZREntity*>(nullptr));
        outer = group;
        *inner = group;
        zr::test::GeoStreamFile file;
        file.fileVersion = 81;
        file.Write(outer);
        *inner = static_cast<ZRGeoBase*>(nullptr);
        auto other = OtherModel();
        ZRGeoEntity back;
        back.InitModel(other.get());
        expectCause([&] { file.Load(back); }, CArchiveException::badIndex);
    }
    // A geometry stream whose group holds an entity that names the same stream.
    {
        auto* group = new ZRGeoGroup(model->GeoLayer());
        group->SetGroupNotEditable(true);
        group->SetStreamName("7");
        auto* inner = new ZRGeoEntity(group);
        ZRGeoBody* body = NewBox(model->GeoLayer(), 1);
        body->SetStreamName("7");
        body->SetDirty(false);
        *inner = body;
        ZRGeoEntity outer(static_cast<ZREntity*>(nullptr));
        outer.InitModel(nullptr);
        outer = group;
        zr::test::GeoStreamFile file;
        file.fileVersion = 81;
        file.classStream = true;
        file.Write(outer);
        EXPECT_EQ(group->StreamName(), ZRString("7"));
        ZRGeoEntity back;
        expectCause([&] { file.Load(back); }, CArchiveException::badIndex);
    }
    // Property collections beyond the bytes.
    {
        ZRGeoEntity entity;
        zr::test::GeoStreamFile file;
        file.fileVersion = 81;
        Bytes bytes = file.Store(entity);
        bytes[bytes.size() - 1] = 0x10;
        file.Put(bytes);
        ZRGeoEntity back;
        expectCause([&] { file.Load(back); }, CArchiveException::endOfFile);
    }
}

TEST_F(ZRGeoEntityStreamTest, EntityLayerFilterWritesOnlyEntitiesMarkedForSaving)
{
    auto layer = Layer();
    auto* kept = new ZRGeoEntity(layer.get());
    kept->SetName("kept");
    kept->SetSaveGeoEntity(true);
    new ZRGeoEntity(layer.get());
    zr::test::GeoStreamFile file;
    file.fileVersion = 81;
    {
        ZRArchive archive(file.Path().c_str(), 0, true, false);
        archive.SetFileVersion(81);
        ZRIOStream stream("Geometry", archive, 0);
        layer->SerializeFilter(archive, stream);
    }
    const Bytes bytes = file.Written();
    EXPECT_EQ(Bytes(bytes.begin() + 12, bytes.begin() + 16), (Bytes{1, 0, 0, 0}));
    auto back = Layer();
    file.Load(*back);
    ASSERT_EQ(back->CountGeo(), 1u);
    EXPECT_EQ(static_cast<ZRGeoEntity*>(back->FirstGeo())->Name(), ZRString("kept"));
}
