// Test helpers of the geometry stream formats: a node written to a stream of a compound file in
// a private folder, its bytes read back, bytes written as a stream, and a node read from it;
// the archive claims a file version and keeps a class stream when a test asks for them.
#pragma once

#include "ByteHelpers.h"
#include "TempFolder.h"
#include "ZRArchive.h"
#include "ZRIOStream.h"

#include <string>

namespace zr::test
{
class GeoStreamFile
{
public:
    // Writes the node as the only stream of the file.
    template <class Node> void Write(Node& node)
    {
        ZRArchive archive(m_file.c_str(), 0, true, classStream);
        Claim(archive);
        ZRIOStream stream("Geometry", archive, 0);
        node.Serialize(archive, stream);
    }
    // The bytes of the stream.
    Bytes Written() const
    {
        ZRArchive archive(m_file.c_str(), 9, false, classStream);
        ZRIOStream stream("Geometry", archive, 9);
        Bytes bytes(static_cast<size_t>(stream.GetLength()));
        if (!bytes.empty())
            stream.Read(bytes.data(), static_cast<unsigned>(bytes.size()));
        return bytes;
    }
    // Writes the node and answers its bytes.
    template <class Node> Bytes Store(Node& node)
    {
        Write(node);
        return Written();
    }
    // Replaces the file by one holding the bytes as the stream.
    void Put(const Bytes& bytes)
    {
        ZRArchive archive(m_file.c_str(), 0, true, classStream);
        ZRIOStream stream("Geometry", archive, 0);
        if (!bytes.empty())
            stream.Write(bytes.data(), static_cast<unsigned>(bytes.size()));
    }
    // Reads the node from the stream; exceptions pass on.
    template <class Node> void Load(Node& node)
    {
        ZRArchive archive(m_file.c_str(), 9, false, classStream);
        Claim(archive);
        ZRIOStream stream("Geometry", archive, 9);
        node.Serialize(archive, stream);
    }
    const std::string& Path() const { return m_file; }

    // The file version the archive claims while writing and reading (none when negative), and
    // whether it keeps its class records in a stream of their own.
    int fileVersion = -1;
    bool classStream = false;

private:
    void Claim(ZRArchive& archive) const
    {
        if (fileVersion >= 0)
            archive.SetFileVersion(unsigned(fileVersion));
    }

    TempFolder m_dir;
    std::string m_file = m_dir.File("geometry.t3d");
};
} // namespace zr::test
