// A point in time of the SQLite access layer, as seconds since 1970-01-01 00:00 UTC.
#pragma once

#include "ZRString.h"
#include "ZRUIMSExport.h"

#include <cstdint>

namespace sql
{

class ZRUIMS_API Timestamp
{
public:
    // The pattern of the default text: "05-03-2014 14:07, Wed".
    static constexpr const char* DefaultPattern = "%d-%m-%Y %H:%M, %a";

    explicit Timestamp(int64_t seconds) : m_seconds(seconds) {}

    int64_t seconds() const { return m_seconds; }
    // The local time by the strftime pattern in the C locale; empty when the time cannot be
    // converted or the text takes more than 127 bytes.
    ZRString format(const char* pattern) const;
    ZRString text() const { return format(DefaultPattern); }

private:
    int64_t m_seconds;
};

} // namespace sql
