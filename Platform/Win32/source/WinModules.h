// Modules of the process: loading libraries by their Windows file name, their symbols and files.
//
// A module handle is the address at which the module's file is mapped (as on Windows), so the
// handle of a module is the same whether it comes from LoadLibrary, GetModuleHandle or
// zr::ModuleFromAddress. Library names keep their Windows form: "ZRWall8.dll" stands for the
// file "libZRWall8.so", which is looked for in the program's own folder only, its name matched
// without regard to case. Only a bare file name is accepted; a name with a folder part, "..",
// a drive or an absolute path is refused and reported through zr::PlatformLog.
#pragma once

#include "PlatformWin32Export.h"
#include "WinTypes.h"

#include <cstdint>
#include <string>

struct HINSTANCE__;
typedef HINSTANCE__* HINSTANCE;
typedef HINSTANCE HMODULE;
typedef intptr_t (*FARPROC)();

// Loads the library (or counts one more use of a loaded one); null when the name is refused,
// no such file is in the program's folder, or the file does not load.
PLATFORM_WIN32_API HMODULE LoadLibrary(LPCSTR fileName);

// The exported symbol of that module itself (not of the libraries it uses), or null.
PLATFORM_WIN32_API FARPROC GetProcAddress(HMODULE module, LPCSTR procName);

// Ends one use counted by LoadLibrary; the library is unloaded after its last use.
// FALSE for a handle that LoadLibrary did not give out.
PLATFORM_WIN32_API BOOL FreeLibrary(HMODULE module);

// The program's module for null; otherwise the loaded module whose file matches the library
// name (same rules as LoadLibrary, without loading anything), or null.
PLATFORM_WIN32_API HMODULE GetModuleHandle(LPCSTR moduleName);

// Writes the full path of the module's file (the program's for null) into the buffer, cut to
// size - 1 characters and terminated; returns the length written, size when the path was cut,
// 0 when the module is unknown.
PLATFORM_WIN32_API DWORD GetModuleFileName(HMODULE module, LPSTR fileName, DWORD size);

// The module the framework names as the current one for resources (the program's until set).
// Resources are found in every loaded module in search order (program first), so the current
// module only records the choice for code that sets it and puts the previous one back.
PLATFORM_WIN32_API HINSTANCE AfxGetResourceHandle();
PLATFORM_WIN32_API void AfxSetResourceHandle(HINSTANCE hInstResource);

namespace zr
{
// The module in which the address lies (code or data), or null.
PLATFORM_WIN32_API HMODULE ModuleFromAddress(const void* address);

// The folder of the running program, without a trailing '/'.
PLATFORM_WIN32_API std::string ProgramFolder();

// The file name that stands for a library name ("ZRWall8.dll" -> "libZRWall8.so"), or an empty
// text when the name is refused (empty, not a bare file name, "." or "..").
PLATFORM_WIN32_API std::string LibraryFileName(const std::string& libraryName);
} // namespace zr
