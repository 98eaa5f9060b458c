// Error contexts: the fixed tree of contexts with which the kernels raise structured exceptions.
#pragma once

#include "AfxTypes.h"
#include "StructuredException.h"
#include "ZRKernelExport.h"

// A static error context: name, English description, code and parent. `Signal` raises a
// structured exception (a zr::StructuredException) that carries the context; a guarded block
// catches it and asks `ExceptionFilter` whether the context is the one it handles or lies below
// it in the tree, and rethrows otherwise:
//
//     try { ... CTX_SOLID_EULER.Signal("MEV failed at step %d", step); ... }
//     catch (const zr::StructuredException& e)
//     {
//         if (!ZRException::ExceptionFilter(e.Pointers(), &CTX_SOLID))
//             throw;
//         ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_ERROR, "%s", ZRException::Get_Report());
//     }
//
// Every context made with `NewCode` has a code of its own, with the top three bits set.
class ZRKERNEL_API ZRException
{
public:
    ZRException(const char* name, const char* description, const ZRException* parent, DWORD code);
    // A context of the kernel's fixed tree: constant data whose code `Initialise` draws when the
    // library loads.
    constexpr ZRException(const char* name, const char* description, const ZRException* parent)
        : m_name(name), m_description(description), m_code(0), m_parent(parent)
    {
    }
    ~ZRException();
    ZRException(const ZRException&) = delete;
    ZRException& operator=(const ZRException&) = delete;

    // Builds the report from this context and the formatted message and raises the exception;
    // never returns.
    [[noreturn]] void Signal(const char* format, ...) const __attribute__((format(printf, 2, 3)));

    // EXCEPTION_EXECUTE_HANDLER when the exception was raised by `Signal` with `ctx` or with a
    // context below it; EXCEPTION_CONTINUE_SEARCH otherwise.
    static LONG ExceptionFilter(EXCEPTION_POINTERS* pointers, const ZRException* ctx);

    // The report of the latest `Signal` on the calling thread ("Unknown Exception" before the
    // first); at most 255 characters.
    static const char* Get_Report();

    // True when `other` is this context or lies below it.
    bool IsKindOf(const ZRException* other) const;

    const char* GetName() const { return m_name; }
    const char* GetDescription() const { return m_description; }

    // A fresh code: a pseudo-random number with the top three bits set, different from every
    // code handed out before in this process.
    static DWORD NewCode();

    // Draws the codes of the kernel's contexts, the root "CTX" first and each context after its
    // parent, and enters them in the process's list of contexts. Called once by the library's
    // start-up; `Release` empties the list when the library unloads.
    static void Initialise();
    static void Release();

private:
    bool IsAncestorOf(const ZRException* other) const;
    DWORD Get_Code() const { return m_code; }
    const ZRException* Get_Parent() const { return m_parent; }

    const char* m_name;
    const char* m_description;
    // Set once by `Initialise` for the kernel's own contexts, which are const objects.
    mutable DWORD m_code;
    const ZRException* m_parent;
};

extern ZRKERNEL_API const ZRException CTX;
extern ZRKERNEL_API const ZRException CTX_OBJECT_INVALID;
extern ZRKERNEL_API const ZRException CTX_INTERNAL;
extern ZRKERNEL_API const ZRException CTX_NO_MEMORY;
extern ZRKERNEL_API const ZRException CTX_FILE_NOT_FOUND;
extern ZRKERNEL_API const ZRException CTX_STACK_EMPTY;
extern ZRKERNEL_API const ZRException CTX_MACRO;
extern ZRKERNEL_API const ZRException CTX_MACRO_INTERNAL;
extern ZRKERNEL_API const ZRException CTX_MACRO_RECOVERABLE;
extern ZRKERNEL_API const ZRException CTX_MACRO_FUNCTION_NOT_FOUND;
extern ZRKERNEL_API const ZRException CTX_MACRO_FUNCTION_EXPECTED;
extern ZRKERNEL_API const ZRException CTX_MACRO_NOT_LVALUE;
extern ZRKERNEL_API const ZRException CTX_MACRO_FILE_NOT_FOUND;
extern ZRKERNEL_API const ZRException CTX_MACRO_SYNTAX;
extern ZRKERNEL_API const ZRException CTX_MACRO_VARIABLE_NOT_FOUND;
extern ZRKERNEL_API const ZRException CTX_MACRO_ARGUMENT_ERROR;
extern ZRKERNEL_API const ZRException CTX_MENULOAD;
extern ZRKERNEL_API const ZRException CTX_MENULOAD_SYNTAX;
extern ZRKERNEL_API const ZRException CTX_MENULOAD_FILE_NOT_FOUND;
extern ZRKERNEL_API const ZRException CTX_MENULOAD_FILE_TOO_LARGE;
extern ZRKERNEL_API const ZRException CTX_MENULOAD_MEMORY;
extern ZRKERNEL_API const ZRException CTX_MENULOAD_READ_ERROR;
extern ZRKERNEL_API const ZRException CTX_SOLID;
extern ZRKERNEL_API const ZRException CTX_SOLID_INTERNAL;
extern ZRKERNEL_API const ZRException CTX_SOLID_RECOVERABLE;
extern ZRKERNEL_API const ZRException CTX_SOLID_EULER;
extern ZRKERNEL_API const ZRException CTX_SOLID_BOOLEAN;
extern ZRKERNEL_API const ZRException CTX_SOLID_DECOMPOSE;
extern ZRKERNEL_API const ZRException CTX_SOLID_GENERATE;
extern ZRKERNEL_API const ZRException CTX_HLR;
extern ZRKERNEL_API const ZRException CTX_HLR_PASS1;
extern ZRKERNEL_API const ZRException CTX_HLR_PASS2;
extern ZRKERNEL_API const ZRException CTX_XLATE;
extern ZRKERNEL_API const ZRException CTX_XLATE_IMPORT;
extern ZRKERNEL_API const ZRException CTX_XLATE_EXPORT;
extern ZRKERNEL_API const ZRException CTX_XLATE_META_READ;
extern ZRKERNEL_API const ZRException CTX_XLATE_META_READ_SYNTAX;
extern ZRKERNEL_API const ZRException CTX_XLATE_CODE4LYR_WRITE;
extern ZRKERNEL_API const ZRException CTX_XLATE_DXFIN;
extern ZRKERNEL_API const ZRException CTX_XLATE_DXFOUT;
extern ZRKERNEL_API const ZRException CTX_XLATE_DC3READ;
extern ZRKERNEL_API const ZRException CTX_CODE4_MEM;
extern ZRKERNEL_API const ZRException CTX_TEST;
