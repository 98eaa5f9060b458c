// Helpers of the storage and archive tests.
#include "ArchiveTestUtil.h"

#include "CRect.h"
#include "OleApi.h"
#include "ZRArchive.h"
#include "ZRIOStream.h"

#include <memory>
#include <set>
#include <stdexcept>

using namespace zr::test;

IMPLEMENT_SERIAL(ArchiveTestNode, ZRBaseObject, 1)
IMPLEMENT_SERIAL(ArchiveTestLeaf, ZRBaseObject, VERSIONABLE_SCHEMA | 2)

namespace
{
std::set<ZRBaseObject*>& Instances()
{
    static std::set<ZRBaseObject*> instances;
    return instances;
}

struct Release
{
    template <class T> void operator()(T* p) const
    {
        if (p)
            p->Release();
    }
};
} // namespace

Bytes zr::test::ReadStreamBytes(const std::string& file, const char* path)
{
    IStorage* root = nullptr;
    if (FAILED(StgOpenStorage(file.c_str(), nullptr, STGM_READ | STGM_SHARE_DENY_WRITE, nullptr, 0,
                              &root)))
        throw std::runtime_error("cannot open " + file);
    std::unique_ptr<IStorage, Release> rootRef(root);
    std::string rest = path;
    std::vector<std::unique_ptr<IStorage, Release>> chain;
    IStorage* storage = root;
    for (size_t sep; (sep = rest.find('\\')) != std::string::npos;)
    {
        IStorage* child = nullptr;
        if (FAILED(storage->OpenStorage(rest.substr(0, sep).c_str(), nullptr,
                                        STGM_READ | STGM_SHARE_EXCLUSIVE, nullptr, 0, &child)))
            throw std::runtime_error("no storage in " + std::string(path));
        chain.emplace_back(child);
        storage = child;
        rest = rest.substr(sep + 1);
    }
    IStream* stream = nullptr;
    if (FAILED(storage->OpenStream(rest.c_str(), nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0,
                                   &stream)))
        throw std::runtime_error("no stream " + std::string(path));
    std::unique_ptr<IStream, Release> streamRef(stream);
    Bytes bytes;
    uint8_t buffer[4096];
    for (;;)
    {
        ULONG got = 0;
        stream->Read(buffer, sizeof buffer, &got);
        if (!got)
            break;
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    while (!chain.empty())
        chain.pop_back();
    return bytes;
}

void zr::test::WriteStreams(const std::string& file,
                            const std::vector<std::pair<std::string, Bytes>>& streams)
{
    IStorage* root = nullptr;
    if (FAILED(StgCreateDocfile(file.c_str(), STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE,
                                0, &root)))
        throw std::runtime_error("cannot create " + file);
    for (const auto& [name, bytes] : streams)
    {
        IStream* stream = nullptr;
        if (FAILED(root->CreateStream(name.c_str(), STGM_CREATE | STGM_WRITE | STGM_SHARE_EXCLUSIVE,
                                      0, 0, &stream)))
            throw std::runtime_error("cannot create stream " + name);
        ULONG written = 0;
        stream->Write(bytes.data(), ULONG(bytes.size()), &written);
        stream->Release();
    }
    root->Commit(STGC_DEFAULT);
    root->Release();
}

ArchiveTestNode::ArchiveTestNode()
{
    Instances().insert(this);
}

ArchiveTestNode::~ArchiveTestNode()
{
    Instances().erase(this);
}

void ArchiveTestNode::Serialize(ZRArchive& archive, ZRIOStream& stream)
{
    if (archive.IsStoring())
    {
        stream << name << value << weight << CRect(value, 1, 2, 3);
        stream.WriteCount(children.size());
        for (ZRBaseObject* child : children)
            stream << child;
        stream << partner;
        return;
    }
    CRect rect;
    stream >> name >> value >> weight >> rect;
    // Each child takes at least its two-byte tag.
    const unsigned long count = stream.ReadCount(2);
    children.clear();
    for (unsigned long i = 0; i < count; ++i)
        children.push_back(stream.ReadObject(nullptr));
    stream >> partner;
}

void ArchiveTestNode::DeleteAll()
{
    while (!Instances().empty())
        delete *Instances().begin();
}

size_t ArchiveTestNode::Count()
{
    return Instances().size();
}

ArchiveTestLeaf::ArchiveTestLeaf()
{
    Instances().insert(this);
}

ArchiveTestLeaf::~ArchiveTestLeaf()
{
    Instances().erase(this);
}

void ArchiveTestLeaf::Serialize(ZRArchive& archive, ZRIOStream& stream)
{
    if (archive.IsStoring())
        stream << number;
    else
        stream >> number;
}
