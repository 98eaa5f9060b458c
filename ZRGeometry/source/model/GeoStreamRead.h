// The guards of the geometry readers against damaged streams: the nesting of records, cycles
// through records and geometry streams still being read, and objects that a stream must hold
// in full or must have held before.
#pragma once

#include "ZRGeometryExport.h"

#include <cstddef>
#include <string>

class ZRArchive;
class ZRBaseObject;
class ZRIOStream;
class ZRString;
struct CRuntimeClass;

namespace zr
{

// A geometry record being read on this thread, for the time of its reading. Records nest
// (entities in groups in entities ...) and each level takes stack: beyond MaxDepth the record
// is refused with CArchiveException genericException.
class ZRGEOMETRY_API GeoReadScope
{
public:
    static constexpr std::size_t MaxDepth = 200;

    GeoReadScope(const ZRIOStream& stream, const ZRBaseObject* record);
    ~GeoReadScope();
    GeoReadScope(const GeoReadScope&) = delete;
    GeoReadScope& operator=(const GeoReadScope&) = delete;

    // Whether the record is being read on this thread (it is an ancestor of what is read now).
    static bool IsOpen(const ZRBaseObject* record);
};

// A geometry stream being read on this thread, named as an entity names it. A stream that is
// reached again while it is read refers to itself: CArchiveException badIndex (naming the
// stream). Streams open inside one another up to GeoReadScope::MaxDepth.
class ZRGEOMETRY_API GeoStreamLoadScope
{
public:
    explicit GeoStreamLoadScope(const ZRString& name);
    ~GeoStreamLoadScope();
    GeoStreamLoadScope(const GeoStreamLoadScope&) = delete;
    GeoStreamLoadScope& operator=(const GeoStreamLoadScope&) = delete;

private:
    std::string m_name;
};

// Raises CArchiveException of `cause` naming the stream.
[[noreturn]] ZRGEOMETRY_API void ThrowDamaged(const ZRIOStream& stream, int cause);

// Reads the tag of an object that the stream holds in full at this place (an element of an
// owner's list): null for the null tag; a back reference raises badIndex. The caller links
// the new object to its owner, sets the archive's object schema to `schema` and lets the
// object read its record.
ZRGEOMETRY_API ZRBaseObject* ReadNewObject(ZRIOStream& stream, const CRuntimeClass* required,
                                           unsigned& schema);

// Reads a reference to an object that the stream held before (a back reference): null for
// the null tag. An object stored in full here has no owner: it is deleted unread and badIndex
// is raised.
ZRGEOMETRY_API ZRBaseObject* ReadBackReference(ZRIOStream& stream, const CRuntimeClass* required);

// Whether records at this point of the archive use the layout of file version 80 and later
// (a valid file version of 80 or more), as the entity header written here tells a reader.
ZRGEOMETRY_API bool IsNewGeoLayout(const ZRArchive& archive);

} // namespace zr
