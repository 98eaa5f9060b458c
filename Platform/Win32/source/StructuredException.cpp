// Structured exceptions carried by C++ exceptions.
#include "StructuredException.h"

namespace zr
{
StructuredException::StructuredException(const EXCEPTION_RECORD& record)
    : m_record(record), m_pointers{&m_record, nullptr}
{
    // The record is copied by value; a chained record would point into the raiser's frame.
    m_record.ExceptionRecord = nullptr;
}

// The pointers must refer to this object's own record, never to the one copied from.
StructuredException::StructuredException(const StructuredException& other)
    : m_record(other.m_record), m_pointers{&m_record, nullptr}
{
}

StructuredException& StructuredException::operator=(const StructuredException& other)
{
    m_record = other.m_record;
    m_pointers = {&m_record, nullptr};
    return *this;
}

StructuredException::~StructuredException() = default;
} // namespace zr

void RaiseException(std::uint32_t code, std::uint32_t flags, std::uint32_t count,
                    const std::uintptr_t* arguments)
{
    EXCEPTION_RECORD record;
    record.ExceptionCode = code;
    record.ExceptionFlags = flags;
    if (count > EXCEPTION_MAXIMUM_PARAMETERS)
        count = EXCEPTION_MAXIMUM_PARAMETERS;
    if (arguments == nullptr)
        count = 0;
    record.NumberParameters = count;
    for (std::uint32_t i = 0; i < count; ++i)
        record.ExceptionInformation[i] = arguments[i];
    throw zr::StructuredException(record);
}
