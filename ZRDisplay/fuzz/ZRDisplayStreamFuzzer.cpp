// libFuzzer target of the display library's project streams: after a first byte that chooses
// the record (view state, clip volume, line store, line record, view background), arbitrary
// bytes as a stream of a project file, read through the project archive.
#include "CException.h"
#include "FuzzScratch.h"
#include "FuzzSeeds.h"
#include "ZRArchive.h"
#include "ZRClipvol.h"
#include "ZRIOStream.h"
#include "ZRLineInfo.h"
#include "ZRLineStorage.h"
#include "ZRPoint2D.h"
#include "ZRViewBackground.h"
#include "ZRViewInfo.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace
{

const std::string& File()
{
    static const std::string file = zr::fuzz::MakeScratchFolder("zrdispfuzz") + "/project.t3d";
    return file;
}

// The records in the order of the first byte.
constexpr int kRecords = 5;

template <class Record> void Load(Record& record, unsigned fileVersion)
{
    ZRArchive archive(File().c_str(), 9, false, false);
    archive.SetFileVersion(fileVersion);
    ZRIOStream stream("Display", archive, 9);
    record.Serialize(archive, stream);
}

template <class Record> std::string Store(Record& record, unsigned fileVersion)
{
    {
        ZRArchive archive(File().c_str(), 0, true, false);
        archive.SetFileVersion(fileVersion);
        ZRIOStream stream("Display", archive, 0);
        record.Serialize(archive, stream);
    }
    ZRArchive archive(File().c_str(), 9, false, false);
    ZRIOStream stream("Display", archive, 9);
    std::string bytes(size_t(stream.GetLength()), '\0');
    if (!bytes.empty())
        stream.Read(bytes.data(), unsigned(bytes.size()));
    return bytes;
}

// Reads the record that the first byte names (its remainder by the number of records); the
// quotient picks the file version that the project claims.
void Read(int which, unsigned fileVersion)
{
    switch (which)
    {
    case 0:
    {
        ZRViewInfo view;
        Load(view, fileVersion);
        break;
    }
    case 1:
    {
        ZRClipvol clip;
        Load(clip, fileVersion);
        break;
    }
    case 2:
    {
        ZRLineStorage lines;
        Load(lines, fileVersion);
        break;
    }
    case 3:
    {
        ZRLineInfo line;
        Load(line, fileVersion);
        break;
    }
    default:
    {
        ZRViewBackground background;
        Load(background, fileVersion);
        break;
    }
    }
}

// Records written by their own writers, each behind its first byte.
void WriteSeeds(const std::string& folder)
{
    const unsigned version = unsigned(ZRArchive::s_nT3DFileVersionCurrent);
    const char choose[kRecords] = {0, 1, 2, 3, 4};
    {
        ZRViewInfo view;
        zr::fuzz::WriteSeed(folder, "view", std::string(1, choose[0]) + Store(view, version));
    }
    {
        ZRClipvol clip;
        zr::fuzz::WriteSeed(folder, "clip", std::string(1, choose[1]) + Store(clip, version));
    }
    {
        ZRLineStorage lines;
        lines.AddPoint(ZRPoint2D(0, 0), false, nullptr, true);
        lines.AddPoint(ZRPoint2D(10, 0), true, nullptr, true);
        lines.AddPoint(ZRPoint2D(10, 5), true, nullptr, true);
        lines.AddPoint(ZRPoint2D(2, 2), false, nullptr, false);
        lines.AddPoint(ZRPoint2D(3, 3), true, nullptr, false);
        lines.Finalize();
        zr::fuzz::WriteSeed(folder, "lines", std::string(1, choose[2]) + Store(lines, version));
    }
    {
        ZRLineInfo line;
        line.m_strLayer = "Wände";
        line.m_fWidth = 0.5f;
        line.m_nFlags = 3;
        line.AddPoint(ZRPoint2D(0, 0), false);
        line.AddPoint(ZRPoint2D(1, 2), true);
        line.AddPoint(ZRPoint2D(4, 4), false);
        line.AddPoint(ZRPoint2D(5, 1), true);
        zr::fuzz::WriteSeed(folder, "line", std::string(1, choose[3]) + Store(line, version));
    }
    {
        ZRViewBackground background;
        zr::fuzz::WriteSeed(folder, "background",
                            std::string(1, choose[4]) + Store(background, version));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zr::fuzz::WriteSeedsWhenAsked(WriteSeeds);
    File();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    try
    {
        ZRArchive archive(File().c_str(), 0, true, false);
        ZRIOStream stream("Display", archive, 0);
        if (size > 1)
            stream.Write(data + 1, unsigned(size - 1));
    }
    catch (const CException&)
    {
        return 0;
    }
    // The current file version, and one before the current form of the view state.
    const unsigned versions[] = {unsigned(ZRArchive::s_nT3DFileVersionCurrent), 79};
    const unsigned version = versions[(data[0] / kRecords) % 2];
    try
    {
        Read(data[0] % kRecords, version);
    }
    catch (const CException&)
    {
        // A damaged stream raises the archive's error: the reader's answer to bad bytes.
    }
    return 0;
}
