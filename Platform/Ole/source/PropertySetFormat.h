// The property-set stream format: one stream holds a header and one or more sections, each a
// table of typed properties with an optional dictionary of names.
#pragma once

#include "PropertySet.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zr::propset
{
// The code pages the format names: UTF-16 (the default of new sets) and Windows-1252.
inline constexpr int kUnicode = 1200;
inline constexpr int kAnsi = 1252;

// The content of one section: its code page, its properties and the names of their ids.
struct PLATFORM_OLE_API Section
{
    int codepage = kUnicode;
    std::map<PROPID, PROPVARIANT> properties; // owns what the variants hold
    std::map<PROPID, std::string> names;      // UTF-8

    Section() = default;
    Section(const Section& other);
    Section& operator=(const Section& other);
    ~Section();
    void Clear();
};

// A stream: its class id and its sections in order, each kept as bytes.
struct Stream
{
    CLSID clsid;
    std::vector<std::pair<FMTID, std::vector<uint8_t>>> sections;
};

// False when the bytes are not a property-set stream (every offset and size is checked).
PLATFORM_OLE_API bool ParseStream(const std::vector<uint8_t>& bytes, Stream& out);
PLATFORM_OLE_API std::vector<uint8_t> WriteStream(const Stream& stream);

// False when the section is damaged. Properties of types this reader does not know are left
// out.
PLATFORM_OLE_API bool ParseSection(const std::vector<uint8_t>& bytes, Section& out);
PLATFORM_OLE_API std::vector<uint8_t> WriteSection(const Section& section);

// Whether values of the type can be stored.
PLATFORM_OLE_API bool IsStorableType(VARTYPE vt);
} // namespace zr::propset
