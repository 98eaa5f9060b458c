// The guards of the geometry readers against damaged streams.
#include "GeoStreamRead.h"

#include "CException.h"
#include "ZRArchive.h"
#include "ZRBaseObject.h"
#include "ZRIOStream.h"
#include "ZRString.h"

#include <algorithm>
#include <vector>

namespace
{
// Everything here runs on the thread that reads the file; each thread has its own chains.
thread_local std::vector<const ZRBaseObject*> t_openRecords;
thread_local std::vector<std::string> t_openStreams;

std::string StreamNameOf(const ZRIOStream& stream)
{
    return std::string(static_cast<const char*>(stream.GetName()));
}
} // namespace

void zr::ThrowDamaged(const ZRIOStream& stream, int cause)
{
    throw CArchiveException(cause, StreamNameOf(stream));
}

zr::GeoReadScope::GeoReadScope(const ZRIOStream& stream, const ZRBaseObject* record)
{
    if (t_openRecords.size() >= MaxDepth)
        ThrowDamaged(stream, CArchiveException::genericException);
    t_openRecords.push_back(record);
}

zr::GeoReadScope::~GeoReadScope()
{
    t_openRecords.pop_back();
}

bool zr::GeoReadScope::IsOpen(const ZRBaseObject* record)
{
    return std::find(t_openRecords.begin(), t_openRecords.end(), record) != t_openRecords.end();
}

zr::GeoStreamLoadScope::GeoStreamLoadScope(const ZRString& name)
    : m_name(static_cast<const char*>(name))
{
    if (std::find(t_openStreams.begin(), t_openStreams.end(), m_name) != t_openStreams.end() ||
        t_openStreams.size() >= GeoReadScope::MaxDepth)
        throw CArchiveException(CArchiveException::badIndex, m_name);
    t_openStreams.push_back(m_name);
}

zr::GeoStreamLoadScope::~GeoStreamLoadScope()
{
    t_openStreams.pop_back();
}

ZRBaseObject* zr::ReadNewObject(ZRIOStream& stream, const CRuntimeClass* required,
                                unsigned& schema)
{
    bool created = false;
    ZRBaseObject* object = stream.ReadCreateObject(required, created, schema);
    if (object && !created)
        ThrowDamaged(stream, CArchiveException::badIndex);
    return object;
}

ZRBaseObject* zr::ReadBackReference(ZRIOStream& stream, const CRuntimeClass* required)
{
    bool created = false;
    unsigned schema = 0;
    ZRBaseObject* object = stream.ReadCreateObject(required, created, schema);
    if (object && created)
    {
        // Its record follows unread, so nothing after it can be read either; the stream's
        // table keeps the address, but the reading ends here with the error.
        delete object;
        ThrowDamaged(stream, CArchiveException::badIndex);
    }
    return object;
}

bool zr::IsNewGeoLayout(const ZRArchive& archive)
{
    return archive.IsFileVersionValid() && archive.GetFileVersion() >= 80;
}
