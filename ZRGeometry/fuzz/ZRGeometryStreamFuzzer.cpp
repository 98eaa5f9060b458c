// libFuzzer target of the geometry library's project streams: after a first byte that chooses
// the reading, arbitrary bytes as a stream of a project file, read through the project archive
// as one geometry entity or the standard attributes of an object, or as a stream of objects
// created by their stored class names, as a project loads them.
#include "CException.h"
#include "FuzzScratch.h"
#include "FuzzSeeds.h"
#include "RegistryInfo.h"
#include "ZRArchive.h"
#include "ZRBaseObject.h"
#include "ZRCube.h"
#include "ZRGeoArc.h"
#include "ZRGeoCircle.h"
#include "ZRGeoEllipse.h"
#include "ZRGeoLine.h"
#include "ZRGeoPlanarSurface.h"
#include "ZRGeoPoint.h"
#include "ZRGeoSpline.h"
#include "ZRGeoSplineSurface.h"
#include "ZRIOStream.h"
#include "ZRPoint3D.h"
#include "ZRRegistry.h"
#include "ZRStdAttribs.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

const std::string& Folder()
{
    static const std::string folder = zr::fuzz::MakeScratchFolder("zrgeofuzz");
    return folder;
}

std::string File()
{
    return Folder() + "/project.t3d";
}

// The readings in the order of the first byte: the entity types, the standard attributes, and
// a stream of objects.
enum Reading
{
    kPoint,
    kLine,
    kArc,
    kCircle,
    kEllipse,
    kSpline,
    kPlanarSurface,
    kSplineSurface,
    kAttributes,
    kObjects,
    kReadings
};

template <class Record> void Load(Record& record, unsigned schema)
{
    ZRArchive archive(File().c_str(), 9, false, false);
    ZRIOStream stream("Geometry", archive, 9);
    archive.SetObjectSchema(schema);
    record.Serialize(archive, stream);
}

// Objects as a project holds them: class records and objects in one stream; an object met
// again is a reference to the one read before.
void LoadObjects()
{
    std::set<ZRBaseObject*> read;
    try
    {
        ZRArchive archive(File().c_str(), 9, false, false);
        ZRIOStream stream("Geometry", archive, 9);
        for (int i = 0; i < 64 && stream.GetRemaining() > 0; ++i)
            if (ZRBaseObject* object = stream.ReadObject(nullptr))
                read.insert(object);
    }
    catch (const CException&)
    {
        for (ZRBaseObject* object : read)
            delete object;
        throw;
    }
    for (ZRBaseObject* object : read)
        delete object;
}

void Read(int which, unsigned schema)
{
    switch (which)
    {
    case kPoint:
    {
        ZRGeoPoint point;
        Load(point, schema);
        break;
    }
    case kLine:
    {
        ZRGeoLine line;
        Load(line, schema);
        break;
    }
    case kArc:
    {
        ZRGeoArc arc;
        Load(arc, schema);
        break;
    }
    case kCircle:
    {
        ZRGeoCircle circle;
        Load(circle, schema);
        break;
    }
    case kEllipse:
    {
        ZRGeoEllipse ellipse;
        Load(ellipse, schema);
        break;
    }
    case kSpline:
    {
        ZRGeoSpline spline;
        Load(spline, schema);
        break;
    }
    case kPlanarSurface:
    {
        ZRGeoPlanarSurface surface;
        Load(surface, schema);
        break;
    }
    case kSplineSurface:
    {
        ZRGeoSplineSurface surface;
        Load(surface, schema);
        break;
    }
    case kAttributes:
    {
        ZRStdAttribs attributes;
        Load(attributes, schema);
        break;
    }
    default:
        LoadObjects();
        break;
    }
}

// The stream of a record written by its own writer.
template <class Write> std::string Stored(Write write)
{
    {
        ZRArchive archive(File().c_str(), 0, true, false);
        ZRIOStream stream("Geometry", archive, 0);
        write(archive, stream);
    }
    ZRArchive archive(File().c_str(), 9, false, false);
    ZRIOStream stream("Geometry", archive, 9);
    std::string bytes(size_t(stream.GetLength()), '\0');
    if (!bytes.empty())
        stream.Read(bytes.data(), unsigned(bytes.size()));
    return bytes;
}

template <class Record> void Seed(const std::string& folder, const char* name, int which,
                                  Record& record)
{
    zr::fuzz::WriteSeed(folder, name,
                        std::string(1, char(which)) +
                            Stored([&record](ZRArchive& a, ZRIOStream& s) { record.Serialize(a, s); }));
}

// Every entity type and the attributes written by their own writers, and a stream of objects.
void WriteSeeds(const std::string& folder)
{
    const ZRPoint3D p(1, 2, 3);
    ZRGeoPoint point(nullptr, &p, nullptr);
    Seed(folder, "point", kPoint, point);
    ZRGeoLine line;
    const ZRPoint3D five[5] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 1}, {-7, 3, 2}};
    line.AddPolyLine(5, five, true);
    line.AddPolyLine(2, five, false);
    Seed(folder, "line", kLine, line);
    ZRGeoArc arc(nullptr, nullptr, 2.0, 0.5, 2.5, false, nullptr);
    Seed(folder, "arc", kArc, arc);
    const ZRPoint3D centre(1, 1, 0), rim(4, 3, 0);
    ZRGeoEllipse ellipse(nullptr, &centre, &rim, ZRPoint3D(2, 0, 0), true, nullptr);
    Seed(folder, "ellipse", kEllipse, ellipse);
    static double knots[9] = {0, 0, 0, 0, 0.5, 1, 1, 1, 1};
    static double pts[5][3] = {{0, 0, 0}, {1, 0, 2}, {2, 0, -1}, {3, 0, 1}, {4, 0, 0}};
    static double* rows[5] = {pts[0], pts[1], pts[2], pts[3], pts[4]};
    ZRGeoSpline spline(nullptr, short(3), 9, 5, knots, rows);
    Seed(folder, "spline", kSpline, spline);
    ZRPoint3D corners[4] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    int four[4] = {1, 2, 3, 4};
    ZRGeoPlanarSurface planar(nullptr, 2, 2, four, corners, 7);
    Seed(folder, "planar", kPlanarSurface, planar);
    std::vector<ZRPoint3D> grid;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j)
            grid.emplace_back(i, j, i * j);
    ZRGeoSplineSurface surface(nullptr, 2, 3, grid.data());
    Seed(folder, "surface", kSplineSurface, surface);
    ZRStdAttribs attributes("Stuhl");
    attributes.SetDllName("ZRPrimitive.dll");
    attributes.SetClassName("ZRMPrimitive");
    attributes.SetExtentsOriginal(ZRCube(ZRPoint3D(0, 0, 0), ZRPoint3D(40, 50, 90)));
    attributes.SetManufacturerName("Tavrimo");
    Seed(folder, "attributes", kAttributes, attributes);
    zr::fuzz::WriteSeed(folder, "objects",
                        std::string(1, char(kObjects)) +
                            Stored(
                                [&](ZRArchive&, ZRIOStream& s)
                                {
                                    s.WriteObject(&point);
                                    s.WriteObject(&line);
                                    s.WriteObject(&arc);
                                    s.WriteObject(&spline);
                                    s.WriteObject(&point);
                                    s.WriteObject(&attributes);
                                }));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ::setenv(zr::RegistryFileVariable, (Folder() + "/registry.db").c_str(), 1);
    RegistryInfo::SetBaseKey("Software\\TavrimoCAD");
    zr::fuzz::WriteSeedsWhenAsked(WriteSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    try
    {
        ZRArchive archive(File().c_str(), 0, true, false);
        ZRIOStream stream("Geometry", archive, 0);
        if (size > 1)
            stream.Write(data + 1, unsigned(size - 1));
    }
    catch (const CException&)
    {
        return 0;
    }
    // The quotient of the first byte picks the schema that the object's class record claims.
    const unsigned schemas[] = {0xFFFFFFFFu, 1, 2, 3};
    try
    {
        Read(data[0] % kReadings, schemas[(data[0] / kReadings) % 4]);
    }
    catch (const CException&)
    {
        // A damaged stream raises the archive's error: the reader's answer to bad bytes.
    }
    return 0;
}
