// String and typed binary resources compiled into the modules of the program, found by number.
#pragma once

#include "PlatformWin32Export.h"

#include <cstddef>
#include <string>

namespace zr
{

struct StringResource
{
    unsigned id;
    const char* text; // UTF-8
};

// Registers one module's string table for as long as the module is loaded. Generated
// sources create one of these per module (see cmake/ZRStringTable.cmake).
class PLATFORM_WIN32_API StringTableRegistration
{
public:
    StringTableRegistration(const char* module, const StringResource* entries, std::size_t count,
                            bool program = false);
    ~StringTableRegistration();
    StringTableRegistration(const StringTableRegistration&) = delete;
    StringTableRegistration& operator=(const StringTableRegistration&) = delete;
};

// Looks a string up through the resource modules in search order: the program's own
// module first, then the libraries in the order they were loaded. Returns false when no
// module has the number.
PLATFORM_WIN32_API bool FindStringResource(unsigned id, std::string& text);

// Looks a string up in one module's table only (the module's target name, "ZRKernel").
PLATFORM_WIN32_API bool FindModuleStringResource(const char* module, unsigned id,
                                                 std::string& text);

// A binary resource: its type name ("DIALOG" a dialog layout in XRC, "BITMAP", "AVI" an
// animation, "CURSOR", "SHADER" a GLSL source), its number and its bytes. A resource named by
// text ("DESIGN_LIGHTOMNI.VERT") has a name and the number 0; a numbered one has no name.
struct BinaryResource
{
    const char* type;
    unsigned id;
    const unsigned char* data;
    std::size_t size;
    const char* name = nullptr;
};

// Registers one module's binary resources for as long as the module is loaded (see
// cmake/ZRBinaryResources.cmake).
class PLATFORM_WIN32_API BinaryResourceRegistration
{
public:
    BinaryResourceRegistration(const char* module, const BinaryResource* entries, std::size_t count,
                               bool program = false);
    ~BinaryResourceRegistration();
    BinaryResourceRegistration(const BinaryResourceRegistration&) = delete;
    BinaryResourceRegistration& operator=(const BinaryResourceRegistration&) = delete;
};

// Looks a binary resource of a type (compared without regard to case) up through the resource
// modules in the same search order as the strings. Null when no module has it; module, when
// given, receives the name of the module that holds it.
PLATFORM_WIN32_API const BinaryResource* FindBinaryResource(const char* type, unsigned id,
                                                            std::string* module = nullptr);
// The same for a resource named by text; type and name are both compared without regard to
// case, as resource names are.
PLATFORM_WIN32_API const BinaryResource* FindNamedBinaryResource(const char* type, const char* name,
                                                                 std::string* module = nullptr);

} // namespace zr
