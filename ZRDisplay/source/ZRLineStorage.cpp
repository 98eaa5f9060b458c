// The line store: collecting, closing, copying, moving and the document record.
#include "ZRLineStorage.h"

#include "CException.h"
#include "ZRArchive.h"
#include "ZRIOStream.h"

ZRLineStorage::ZRLineStorage(const ZRLineStorage& other)
{
    Copy(other);
}

ZRLineStorage& ZRLineStorage::operator=(const ZRLineStorage& other)
{
    if (this != &other)
        Copy(other);
    return *this;
}

ZRLineStorage::~ZRLineStorage()
{
    Clear();
}

void ZRLineStorage::AddPoint(const ZRPoint2D& point, bool draw, ZRTransformNode* placement,
                             bool visible)
{
    auto& collection = visible ? m_VisibleByNode : m_HiddenByNode;
    ZRLineInfo*& line = collection[placement];
    if (!line)
        line = new ZRLineInfo(placement);
    line->AddPoint(point, draw);
}

void ZRLineStorage::Finalize()
{
    for (auto& [node, line] : m_VisibleByNode)
        m_VisibleLines.push_back(line);
    m_VisibleByNode.clear();
    for (auto& [node, line] : m_HiddenByNode)
        m_HiddenLines.push_back(line);
    m_HiddenByNode.clear();
}

void ZRLineStorage::Clear()
{
    for (ZRLineInfo* line : m_VisibleLines)
        delete line;
    for (ZRLineInfo* line : m_HiddenLines)
        delete line;
    for (auto& entry : m_VisibleByNode)
        delete entry.second;
    for (auto& entry : m_HiddenByNode)
        delete entry.second;
    m_VisibleLines.clear();
    m_HiddenLines.clear();
    m_VisibleByNode.clear();
    m_HiddenByNode.clear();
}

void ZRLineStorage::Copy(const ZRLineStorage& other)
{
    if (this == &other)
        return;
    Clear();
    for (const ZRLineInfo* line : other.m_VisibleLines)
        m_VisibleLines.push_back(new ZRLineInfo(line));
    for (const ZRLineInfo* line : other.m_HiddenLines)
        m_HiddenLines.push_back(new ZRLineInfo(line));
}

void ZRLineStorage::MoveContent(ZRLineStorage& other)
{
    if (this == &other)
        return;
    m_HiddenLines.insert(m_HiddenLines.end(), other.m_HiddenLines.begin(),
                         other.m_HiddenLines.end());
    m_VisibleLines.insert(m_VisibleLines.end(), other.m_VisibleLines.begin(),
                          other.m_VisibleLines.end());
    other.m_HiddenLines.clear();
    other.m_VisibleLines.clear();
}

namespace
{

void ReadLineStorageList(ZRArchive& archive, ZRIOStream& stream, std::vector<ZRLineInfo*>& list)
{
    unsigned count = 0;
    stream >> count;
    // A polyline record takes at least 25 bytes.
    if (uint64_t(count) * 25 > stream.GetRemaining())
        throw CArchiveException(CArchiveException::endOfFile, std::string(stream.GetName()));
    for (unsigned i = 0; i < count; ++i)
    {
        auto* line = new ZRLineInfo;
        list.push_back(line);
        line->Serialize(archive, stream);
    }
}

} // namespace

void ZRLineStorage::Serialize(ZRArchive& archive, ZRIOStream& stream)
{
    if (!archive.IsLoading())
    {
        stream << int(1) << unsigned(m_HiddenLines.size());
        for (ZRLineInfo* line : m_HiddenLines)
            line->Serialize(archive, stream);
        stream << unsigned(m_VisibleLines.size());
        for (ZRLineInfo* line : m_VisibleLines)
            line->Serialize(archive, stream);
        return;
    }
    Clear();
    try
    {
        int version = 0;
        stream >> version;
        ReadLineStorageList(archive, stream, m_HiddenLines);
        ReadLineStorageList(archive, stream, m_VisibleLines);
    }
    catch (...)
    {
        Clear();
        throw;
    }
}
