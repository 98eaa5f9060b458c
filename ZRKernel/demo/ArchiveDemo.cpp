// The demonstration's archive mode: a small project file with storages, streams, objects with
// class records and back references, written and read back, with what was found printed.
#include "ArchiveDemo.h"

#include "CException.h"
#include "OleApi.h"
#include "ZRArchive.h"
#include "ZREntity.h"
#include "ZRIOStream.h"
#include "ZRStream.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
// A material that walls refer to.
class DemoMaterial : public ZRBaseObject
{
    DECLARE_SERIAL(DemoMaterial)

public:
    using ZRBaseObject::Serialize;
    void Serialize(ZRArchive& archive, ZRIOStream& stream) override
    {
        if (archive.IsStoring())
            stream << name;
        else
            stream >> name;
    }
    ZRString name;
};

class DemoWall : public ZREntity
{
    DECLARE_SERIAL(DemoWall)

public:
    using ZREntity::Serialize;
    void Serialize(ZRArchive& archive, ZRIOStream& stream) override
    {
        ZREntity::Serialize(archive, stream);
        if (archive.IsStoring())
            stream << length << material;
        else
        {
            stream >> length;
            material = dynamic_cast<DemoMaterial*>(stream.ReadObject(RUNTIME_CLASS(DemoMaterial)));
        }
    }
    double length = 0;
    DemoMaterial* material = nullptr;
};

class DemoRoom : public ZREntity
{
    DECLARE_SERIAL(DemoRoom)

public:
    using ZREntity::Serialize;
    void Serialize(ZRArchive& archive, ZRIOStream& stream) override
    {
        ZREntity::Serialize(archive, stream);
        if (archive.IsStoring())
        {
            stream << name;
            stream.WriteCount(walls.size());
            for (DemoWall* wall : walls)
                stream << wall;
            return;
        }
        stream >> name;
        const unsigned long count = stream.ReadCount(2);
        for (unsigned long i = 0; i < count; ++i)
            walls.push_back(dynamic_cast<DemoWall*>(stream.ReadObject(RUNTIME_CLASS(DemoWall))));
    }
    ZRString name;
    std::vector<DemoWall*> walls;
};

IMPLEMENT_SERIAL(DemoMaterial, ZRBaseObject, 1)
IMPLEMENT_SERIAL(DemoWall, ZREntity, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(DemoRoom, ZREntity, VERSIONABLE_SCHEMA | 1)

void Write(const std::string& file)
{
    DemoMaterial plaster, tiles;
    plaster.name = "Putz weiß";
    tiles.name = "Fliesen 30×30";
    DemoWall walls[4];
    const double lengths[] = {420, 315.5, 420, 315.5};
    for (int i = 0; i < 4; ++i)
    {
        walls[i].length = lengths[i];
        walls[i].material = i == 1 ? &tiles : &plaster;
    }
    DemoRoom kitchen, hall;
    kitchen.name = "Küche";
    kitchen.walls = {&walls[0], &walls[1]};
    hall.name = "Flur";
    hall.walls = {&walls[2], &walls[3]};

    ZRArchive archive(file.c_str(), 0, true, true);
    archive.SetFileVersion(unsigned(ZRArchive::s_nT3DFileVersionCurrent));
    {
        ZRIOStream info("\\ModelInfo", archive, 0);
        info << ZRString("Demo-Projekt") << int(ZRArchive::s_nT3DFileVersionCurrent);
    }
    {
        ZRIOStream materials("\\Materials", archive, 0);
        materials.WriteCount(2);
        materials << &plaster << &tiles;
        ZRIOStream objects("\\GDMObjects", archive, 0);
        objects.WriteCount(2);
        objects << &kitchen << &hall;
        // The materials again: written as numbers of the materials stream, not as copies.
        ZRIOStream links("PlotInfos\\Summary", archive, 0);
        links.WriteReference(materials, &tiles);
        links.WriteReference(materials, &plaster);
    }
    if (!archive.Close())
        throw std::runtime_error("the project could not be saved");
}

void Read(const std::string& file)
{
    ZRArchive archive(file.c_str(), 9, false, true);
    ZRIOStream info("\\ModelInfo", archive, 9);
    ZRString title;
    int version = 0;
    info >> title >> version;
    std::printf("ModelInfo: \"%s\", archive version %d\n", static_cast<const char*>(title),
                version);

    ZRIOStream classes("Classes", archive, 9);
    std::printf("Classes (%llu bytes):", static_cast<unsigned long long>(classes.GetLength()));
    for (int i = 1; i < classes.GetStream()->GetTableCount(); ++i)
        std::printf(" %d=%s", i, classes.GetStream()->LoadedClass(uint32_t(i))->m_lpszClassName);
    std::printf("\n");

    std::vector<std::unique_ptr<ZRBaseObject>> owned;
    ZRIOStream materials("\\Materials", archive, 9);
    const unsigned long materialCount = materials.ReadCount(2);
    for (unsigned long i = 0; i < materialCount; ++i)
        owned.emplace_back(materials.ReadObject(RUNTIME_CLASS(DemoMaterial)));
    std::printf("Materials (%llu bytes): %lu\n",
                static_cast<unsigned long long>(materials.GetLength()), materialCount);

    ZRIOStream objects("\\GDMObjects", archive, 9);
    const unsigned long roomCount = objects.ReadCount(2);
    std::printf("GDMObjects (%llu bytes): %lu rooms\n",
                static_cast<unsigned long long>(objects.GetLength()), roomCount);
    for (unsigned long i = 0; i < roomCount; ++i)
    {
        auto* room = dynamic_cast<DemoRoom*>(objects.ReadObject(RUNTIME_CLASS(DemoRoom)));
        owned.emplace_back(room);
        std::printf("  %s (version %d)\n", static_cast<const char*>(room->name), room->Version());
        for (DemoWall* wall : room->walls)
        {
            owned.emplace_back(wall);
            std::printf("    wall %.1f cm, %s\n", wall->length,
                        static_cast<const char*>(wall->material->name));
        }
    }
    // The walls' materials were written into the objects stream too, once each.
    std::set<ZRBaseObject*> wallMaterials;
    for (auto& object : owned)
        if (auto* wall = dynamic_cast<DemoWall*>(object.get()))
            wallMaterials.insert(wall->material);
    for (ZRBaseObject* material : wallMaterials)
        owned.emplace_back(material);
    std::printf("File version after reading: %u\n", archive.GetFileVersion());

    ZRIOStream links("PlotInfos\\Summary", archive, 9);
    for (int i = 0; i < 2; ++i)
    {
        ZRBaseObject* target = nullptr;
        links.ReadReference(materials, target, true);
        std::printf("PlotInfos\\Summary refers to %s\n",
                    static_cast<const char*>(static_cast<DemoMaterial*>(target)->name));
    }
}
} // namespace

int RunArchiveDemo()
{
    std::string folder = (std::filesystem::temp_directory_path() / "zrdemoXXXXXX").string();
    if (!mkdtemp(folder.data()))
    {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string file = folder + "/Demo.t3d";
    int status = 0;
    try
    {
        Write(file);
        std::printf("Wrote %s (%llu bytes)\n", file.c_str(),
                    static_cast<unsigned long long>(std::filesystem::file_size(file)));
        Read(file);
    }
    catch (const CArchiveException& e)
    {
        std::printf("Archive error %d in %s\n", e.m_cause, e.m_strFileName.c_str());
        status = 1;
    }
    catch (const std::exception& e)
    {
        std::printf("Error: %s\n", e.what());
        status = 1;
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return status;
}
