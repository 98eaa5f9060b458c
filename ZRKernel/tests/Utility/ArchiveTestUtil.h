// Helpers of the storage and archive tests: small stored object classes and raw access to the
// bytes of a stream (folders and byte helpers come from the test support).
#pragma once

#include "ByteHelpers.h"
#include "TempFolder.h"
#include "ZRBaseObject.h"
#include "ZRString.h"

#include <cstdint>
#include <string>
#include <vector>

class ZRArchive;
class ZRIOStream;

namespace zr::test
{
// The bytes of the stream at `path` of a compound file.
Bytes ReadStreamBytes(const std::string& file, const char* path);
// Writes a new compound file holding the given streams (path, bytes) and nothing else.
void WriteStreams(const std::string& file,
                  const std::vector<std::pair<std::string, Bytes>>& streams);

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
