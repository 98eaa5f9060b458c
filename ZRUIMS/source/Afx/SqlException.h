// The one exception of the SQLite access layer, thrown by value for every failure.
#pragma once

#include "ZRString.h"
#include "ZRUIMSExport.h"

namespace sql
{

// Messages begin with where it failed: "Database::open: ", "RecordSet::query: " followed by
// the engine's message, or "Record::fieldByName: field 'x' not found".
class ZRUIMS_API Exception
{
public:
    explicit Exception(const ZRString& message) : m_message(message) {}

    const ZRString& message() const { return m_message; }

private:
    ZRString m_message;
};

} // namespace sql
