// Structured exceptions: the exception record, RaiseException and the filter results.
#pragma once

#include "PlatformWin32Export.h"

#include <cstdint>

#define EXCEPTION_EXECUTE_HANDLER 1
#define EXCEPTION_CONTINUE_SEARCH 0
#define EXCEPTION_MAXIMUM_PARAMETERS 15
#define EXCEPTION_NONCONTINUABLE 0x1

struct EXCEPTION_RECORD
{
    std::uint32_t ExceptionCode = 0;
    std::uint32_t ExceptionFlags = 0;
    EXCEPTION_RECORD* ExceptionRecord = nullptr;
    void* ExceptionAddress = nullptr;
    std::uint32_t NumberParameters = 0;
    std::uintptr_t ExceptionInformation[EXCEPTION_MAXIMUM_PARAMETERS] = {};
};

struct CONTEXT;

struct EXCEPTION_POINTERS
{
    EXCEPTION_RECORD* ExceptionRecord;
    CONTEXT* ContextRecord;
};

namespace zr
{
// The C++ exception that RaiseException throws. A guarded block catches it and asks its filter
// whether to handle it; when the filter says EXCEPTION_CONTINUE_SEARCH the handler rethrows
// (`throw;`) so that an outer guard gets its turn:
//
//     try { risky(); }
//     catch (const zr::StructuredException& e)
//     {
//         if (Filter(e.Pointers()) != EXCEPTION_EXECUTE_HANDLER)
//             throw;
//         recover();
//     }
//
// Hardware faults (access violations, division by zero) never arrive as this exception.
class PLATFORM_WIN32_API StructuredException
{
public:
    explicit StructuredException(const EXCEPTION_RECORD& record);
    StructuredException(const StructuredException& other);
    StructuredException& operator=(const StructuredException& other);
    virtual ~StructuredException();

    const EXCEPTION_RECORD& Record() const { return m_record; }
    // The pointers a filter expression receives; valid as long as this exception lives.
    EXCEPTION_POINTERS* Pointers() const { return &m_pointers; }

private:
    EXCEPTION_RECORD m_record;
    mutable EXCEPTION_POINTERS m_pointers;
};
} // namespace zr

// Throws a zr::StructuredException with the code, the flags and up to
// EXCEPTION_MAXIMUM_PARAMETERS parameters (more are dropped). Does not return.
[[noreturn]] PLATFORM_WIN32_API void RaiseException(std::uint32_t code, std::uint32_t flags,
                                                    std::uint32_t count,
                                                    const std::uintptr_t* arguments);
