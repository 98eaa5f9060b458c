// Error contexts, their codes, the report and the filter of guarded blocks.
#include "ZRException.h"

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_set>

namespace
{
constexpr DWORD kCodeBits = 0xE0000000; // severity error and the customer bit
constexpr size_t kReportSize = 256;

// The contexts alive in the process and every code in use. The filter reads the one parameter
// of a record as a context only when it is one of these, so a foreign record with one parameter
// is never dereferenced. The list exists from the library's start-up to its unload.
struct Registry
{
    std::mutex lock;
    std::unordered_set<const ZRException*> contexts;
    std::unordered_set<DWORD> codes;
};

constinit Registry* g_registry = nullptr;

bool IsRegistered(const ZRException* ctx)
{
    Registry* r = g_registry;
    if (r == nullptr)
        return false;
    std::lock_guard<std::mutex> guard(r->lock);
    return r->contexts.count(ctx) != 0;
}

// One report per thread: a Signal on another thread cannot overwrite the text that a handler
// on this thread is reading.
thread_local char t_report[kReportSize] = "Unknown Exception";
} // namespace

ZRException::ZRException(const char* name, const char* description, const ZRException* parent,
                         DWORD code)
    : m_name(name ? name : ""), m_description(description ? description : ""), m_code(code),
      m_parent(parent)
{
    Registry* r = g_registry;
    if (r == nullptr)
        return;
    std::lock_guard<std::mutex> guard(r->lock);
    r->contexts.insert(this);
    r->codes.insert(code);
}

ZRException::~ZRException()
{
    Registry* r = g_registry;
    if (r == nullptr)
        return;
    std::lock_guard<std::mutex> guard(r->lock);
    r->contexts.erase(this);
}

DWORD ZRException::NewCode()
{
    // The low 15 bits come from rand() as the codes always have; a drawn code that is already
    // taken moves on to the next free one, so two contexts can never be mistaken for each other.
    const DWORD start = static_cast<DWORD>(std::rand()) & 0x7FFF;
    Registry* r = g_registry;
    if (r == nullptr)
        return kCodeBits | start;
    std::lock_guard<std::mutex> guard(r->lock);
    for (DWORD i = 0; i <= 0x7FFF; ++i)
    {
        const DWORD code = kCodeBits | ((start + i) & 0x7FFF);
        if (r->codes.insert(code).second)
            return code;
    }
    for (DWORD low = 0x8000; low < ~kCodeBits; ++low)
    {
        if (r->codes.insert(kCodeBits | low).second)
            return kCodeBits | low;
    }
    return kCodeBits;
}

void ZRException::Signal(const char* format, ...) const
{
    char message[kReportSize] = "";
    if (format != nullptr)
    {
        va_list args;
        va_start(args, format);
        std::vsnprintf(message, sizeof message, format, args);
        va_end(args);
    }

    int used =
        std::snprintf(t_report, kReportSize, "<<< VELDOR OBJECT Developer Exception >>>\n%s\n%s\n",
                      m_name, m_description);
    if (used < 0)
        used = 0;
    if (used > static_cast<int>(kReportSize) - 1)
        used = kReportSize - 1;
    const size_t room = kReportSize - 1 - used;
    const size_t length = std::min(std::strlen(message), room);
    std::memcpy(t_report + used, message, length);
    t_report[used + length] = '\0';

    const std::uintptr_t argument = reinterpret_cast<std::uintptr_t>(this);
    RaiseException(m_code, 0, 1, &argument);
}

LONG ZRException::ExceptionFilter(EXCEPTION_POINTERS* pointers, const ZRException* ctx)
{
    if (pointers == nullptr || pointers->ExceptionRecord == nullptr || ctx == nullptr)
        return EXCEPTION_CONTINUE_SEARCH;
    const EXCEPTION_RECORD& record = *pointers->ExceptionRecord;
    if (record.NumberParameters != 1)
        return EXCEPTION_CONTINUE_SEARCH;
    const auto* raised = reinterpret_cast<const ZRException*>(record.ExceptionInformation[0]);
    if (raised == nullptr || !IsRegistered(raised) || raised->m_code != record.ExceptionCode)
        return EXCEPTION_CONTINUE_SEARCH;
    if (raised->m_code == ctx->m_code)
        return EXCEPTION_EXECUTE_HANDLER;
    for (const ZRException* p = raised->m_parent; p != nullptr; p = p->m_parent)
    {
        if (p == ctx)
            return EXCEPTION_EXECUTE_HANDLER;
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

const char* ZRException::Get_Report()
{
    return t_report;
}

bool ZRException::IsKindOf(const ZRException* other) const
{
    if (other == nullptr)
        return false;
    return other->m_code == m_code || IsAncestorOf(other);
}

bool ZRException::IsAncestorOf(const ZRException* other) const
{
    if (other == nullptr)
        return false;
    for (const ZRException* p = other->m_parent; p != nullptr; p = p->m_parent)
    {
        if (p == this)
            return true;
    }
    return false;
}

// The tree of the kernel's contexts, in the order in which their codes are drawn: the root
// first, each context after its parent.
#define ZR_KERNEL_CONTEXTS(X)                                                                      \
    X(CTX, "ct_base", nullptr)                                                                     \
    X(CTX_OBJECT_INVALID, "object invalid", &CTX)                                                  \
    X(CTX_INTERNAL, "an internal exception occurred", &CTX)                                        \
    X(CTX_NO_MEMORY, "out of memory", &CTX)                                                        \
    X(CTX_FILE_NOT_FOUND, "file not found", &CTX)                                                  \
    X(CTX_STACK_EMPTY, "stack empty", &CTX)                                                        \
    X(CTX_MACRO, "macro processor", &CTX)                                                          \
    X(CTX_MACRO_INTERNAL, "unrecoverable macro error", &CTX_MACRO)                                 \
    X(CTX_MACRO_RECOVERABLE, "recoverable macro error", &CTX_MACRO)                                \
    X(CTX_MACRO_FUNCTION_NOT_FOUND, "function name not found", &CTX_MACRO_RECOVERABLE)             \
    X(CTX_MACRO_FUNCTION_EXPECTED, "function name expected", &CTX_MACRO_RECOVERABLE)               \
    X(CTX_MACRO_NOT_LVALUE, "not an lvalue", &CTX_MACRO_RECOVERABLE)                               \
    X(CTX_MACRO_FILE_NOT_FOUND, "file not found", &CTX_MACRO_RECOVERABLE)                          \
    X(CTX_MACRO_SYNTAX, "syntax error", &CTX_MACRO_RECOVERABLE)                                    \
    X(CTX_MACRO_VARIABLE_NOT_FOUND, "variable not found", &CTX_MACRO_RECOVERABLE)                  \
    X(CTX_MACRO_ARGUMENT_ERROR, "incorrect argument type", &CTX_MACRO_RECOVERABLE)                 \
    X(CTX_MENULOAD, "menu loader", &CTX)                                                           \
    X(CTX_MENULOAD_SYNTAX, "menu loader syntax error", &CTX_MENULOAD)                              \
    X(CTX_MENULOAD_FILE_NOT_FOUND, "menu loader file not found", &CTX_MENULOAD)                    \
    X(CTX_MENULOAD_FILE_TOO_LARGE, "menu loader file exceed 64K", &CTX_MENULOAD)                   \
    X(CTX_MENULOAD_MEMORY, "menu loader memory allocation error", &CTX_MENULOAD)                   \
    X(CTX_MENULOAD_READ_ERROR, "menu loader read error", &CTX_MENULOAD)                            \
    X(CTX_SOLID, "Solids Modeler", &CTX)                                                           \
    X(CTX_SOLID_INTERNAL, "Unrecoverable Solids Modeler Error", &CTX_SOLID)                        \
    X(CTX_SOLID_RECOVERABLE, "Recoverable Solids Modeler Error", &CTX_SOLID)                       \
    X(CTX_SOLID_EULER, "Euler Operator Solids Modeler Error", &CTX_SOLID)                          \
    X(CTX_SOLID_BOOLEAN, "Boolean Operation Modeler Error", &CTX_SOLID)                            \
    X(CTX_SOLID_DECOMPOSE, "Decompose Operation Solids Modeler Error", &CTX_SOLID)                 \
    X(CTX_SOLID_GENERATE, "Generator Solids Modeler Error", &CTX_SOLID)                            \
    X(CTX_HLR, "HLR Error", &CTX)                                                                  \
    X(CTX_HLR_PASS1, "HLR Pass1 Error", &CTX_HLR)                                                  \
    X(CTX_HLR_PASS2, "HLR Pass2 Error", &CTX_HLR)                                                  \
    X(CTX_XLATE, "Translator error", &CTX)                                                         \
    X(CTX_XLATE_IMPORT, "Import error", &CTX_XLATE)                                                \
    X(CTX_XLATE_EXPORT, "Export error", &CTX_XLATE)                                                \
    X(CTX_XLATE_META_READ, "metafile read error", &CTX_XLATE)                                      \
    X(CTX_XLATE_META_READ_SYNTAX, "metafile read syntax error", &CTX_XLATE_META_READ)              \
    X(CTX_XLATE_CODE4LYR_WRITE, "Quillant layer write", &CTX_XLATE)                                \
    X(CTX_XLATE_DXFIN, "DXF/DWG read error:", &CTX_XLATE)                                          \
    X(CTX_XLATE_DXFOUT, "DXF/DWG write error:", &CTX_XLATE)                                        \
    X(CTX_XLATE_DC3READ, "DC3 read error:", &CTX_XLATE)                                            \
    X(CTX_CODE4_MEM, "Internal Quillant4 Memory Manager", &CTX)                                    \
    X(CTX_TEST, "Tester exception", nullptr)

// Constant data: names, descriptions and parents are fixed before any code runs; only the codes
// wait for Initialise.
#define ZR_DEFINE_CONTEXT(name, description, parent)                                               \
    constinit const ZRException name(#name, description, parent);
ZR_KERNEL_CONTEXTS(ZR_DEFINE_CONTEXT)

namespace
{
#define ZR_LIST_CONTEXT(name, description, parent) &name,
const ZRException* const kKernelContexts[] = {ZR_KERNEL_CONTEXTS(ZR_LIST_CONTEXT)};
} // namespace

void ZRException::Initialise()
{
    if (g_registry == nullptr)
        g_registry = new Registry;
    for (const ZRException* ctx : kKernelContexts)
    {
        ctx->m_code = NewCode();
        std::lock_guard<std::mutex> guard(g_registry->lock);
        g_registry->contexts.insert(ctx);
    }
}

void ZRException::Release()
{
    delete g_registry;
    g_registry = nullptr;
}
