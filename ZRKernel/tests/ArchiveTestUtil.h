// Helpers of the storage and archive tests: a private folder, small stored object classes and
// raw access to the bytes of a stream.
#pragma once

#include "ZRBaseObject.h"
#include "ZRString.h"

#include <cstdint>
#include <string>
#include <vector>

class ZRArchive;
class ZRIOStream;

namespace zr::test
{
// A folder made for one test (mkdtemp) and removed with everything in it afterwards.
class ArchiveTempDir
{
public:
    ArchiveTempDir();
    ~ArchiveTempDir();
    std::string File(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

using Bytes = std::vector<uint8_t>;

// The bytes of the stream at `path` of a compound file.
Bytes ReadStreamBytes(const std::string& file, const char* path);
// Writes a new compound file holding the given streams (path, bytes) and nothing else.
void WriteStreams(const std::string& file,
                  const std::vector<std::pair<std::string, Bytes>>& streams);
Bytes FileBytes(const std::string& file);
void WriteFileBytes(const std::string& file, const Bytes& bytes);
Bytes Concat(std::initializer_list<Bytes> parts);
Bytes Text(const std::string& text);

// Stored test objects: every instance is listed, so that tests can free what a failed read
// left behind even when the objects refer to one another in cycles.
class ArchiveTestNode : public ZRBaseObject
{
    DECLARE_SERIAL(ArchiveTestNode)

public:
    ArchiveTestNode();
    ~ArchiveTestNode() override;
    using ZRBaseObject::Serialize;
    // Name, value, a rectangle, the children (count and objects) and a partner object.
    void Serialize(ZRArchive& archive, ZRIOStream& stream) override;

    ZRString name;
    int value = 0;
    double weight = 0;
    std::vector<ZRBaseObject*> children;
    ZRBaseObject* partner = nullptr;

    // Deletes every instance that still exists.
    static void DeleteAll();
    static size_t Count();
};

// A leaf with one number.
class ArchiveTestLeaf : public ZRBaseObject
{
    DECLARE_SERIAL(ArchiveTestLeaf)

public:
    ArchiveTestLeaf();
    ~ArchiveTestLeaf() override;
    using ZRBaseObject::Serialize;
    void Serialize(ZRArchive& archive, ZRIOStream& stream) override;

    int number = 0;
};
} // namespace zr::test
