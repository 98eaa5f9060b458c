// The per-user settings store behind the Windows registry interface: keys, typed values,
// enumeration by index and tree delete.
//
// Keys are found without regard to case and keep the spelling they were created with. Subkeys
// are listed in the order of their names (compared without regard to case), values in the order
// they were first written. Every function returns a Windows status code (ERROR_SUCCESS, ...).
// The store is one SQLite file shared by all programs of the user; see zr::RegistryFilePath.
#pragma once

#include "PlatformWin32Export.h"
#include "ZRWinError.h"

#include <cstdint>
#include <string>

typedef struct HKEY__* HKEY;
typedef HKEY* PHKEY;
typedef DWORD REGSAM;
struct _FILETIME;
struct _SECURITY_ATTRIBUTES;

#define HKEY_CLASSES_ROOT ((HKEY)(uintptr_t)0x80000000u)
#define HKEY_CURRENT_USER ((HKEY)(uintptr_t)0x80000001u)
#define HKEY_LOCAL_MACHINE ((HKEY)(uintptr_t)0x80000002u)
#define HKEY_USERS ((HKEY)(uintptr_t)0x80000003u)
#define HKEY_PERFORMANCE_DATA ((HKEY)(uintptr_t)0x80000004u)
#define HKEY_CURRENT_CONFIG ((HKEY)(uintptr_t)0x80000005u)
#define HKEY_DYN_DATA ((HKEY)(uintptr_t)0x80000006u)

#define REG_NONE 0
#define REG_SZ 1
#define REG_EXPAND_SZ 2
#define REG_BINARY 3
#define REG_DWORD 4
#define REG_DWORD_LITTLE_ENDIAN 4
#define REG_DWORD_BIG_ENDIAN 5
#define REG_LINK 6
#define REG_MULTI_SZ 7
#define REG_RESOURCE_LIST 8
#define REG_FULL_RESOURCE_DESCRIPTOR 9
#define REG_RESOURCE_REQUIREMENTS_LIST 10
#define REG_QWORD 11

#define KEY_QUERY_VALUE 0x0001
#define KEY_SET_VALUE 0x0002
#define KEY_CREATE_SUB_KEY 0x0004
#define KEY_ENUMERATE_SUB_KEYS 0x0008
#define KEY_NOTIFY 0x0010
#define KEY_CREATE_LINK 0x0020
#define KEY_WOW64_64KEY 0x0100
#define KEY_WOW64_32KEY 0x0200
#define KEY_READ 0x20019
#define KEY_WRITE 0x20006
#define KEY_EXECUTE 0x20019
#define KEY_ALL_ACCESS 0xF003F

#define REG_OPTION_NON_VOLATILE 0
#define REG_OPTION_VOLATILE 1
#define REG_CREATED_NEW_KEY 1
#define REG_OPENED_EXISTING_KEY 2

// Types accepted by RegGetValue.
#define RRF_RT_REG_NONE 0x00000001
#define RRF_RT_REG_SZ 0x00000002
#define RRF_RT_REG_EXPAND_SZ 0x00000004
#define RRF_RT_REG_BINARY 0x00000008
#define RRF_RT_REG_DWORD 0x00000010
#define RRF_RT_REG_MULTI_SZ 0x00000020
#define RRF_RT_REG_QWORD 0x00000040
#define RRF_RT_ANY 0x0000ffff

// Opens an existing key below an open key. An empty or null subkey opens the key itself. A
// handle opened for reading refuses writes with ERROR_ACCESS_DENIED.
PLATFORM_WIN32_API LONG RegOpenKeyEx(HKEY key, const char* subKey, DWORD options, REGSAM access,
                                     PHKEY result);
// Opens or creates a key with all missing keys on its path; disposition (optional) tells
// REG_CREATED_NEW_KEY or REG_OPENED_EXISTING_KEY. Class and security are not kept.
PLATFORM_WIN32_API LONG RegCreateKeyEx(HKEY key, const char* subKey, DWORD reserved,
                                       char* className, DWORD options, REGSAM access,
                                       const _SECURITY_ATTRIBUTES* security, PHKEY result,
                                       DWORD* disposition);
PLATFORM_WIN32_API LONG RegCloseKey(HKEY key);

// Reads a value (null or empty name: the key's default value). With null data only the type and
// size are returned; a buffer that is too small gives ERROR_MORE_DATA and the needed size.
PLATFORM_WIN32_API LONG RegQueryValueEx(HKEY key, const char* name, DWORD* reserved, DWORD* type,
                                        BYTE* data, DWORD* size);
// Reads a value of a subkey (null or empty: of the key itself) without opening the subkey, as
// RegOpenKeyEx with RegQueryValueEx would, in one query of the store. flags names the types
// accepted (RRF_RT_*; RRF_RT_ANY takes every type): another type gives
// ERROR_UNSUPPORTED_TYPE with the type and size set. A missing key or value gives
// ERROR_FILE_NOT_FOUND; data and size work as for RegQueryValueEx (the bytes as stored, no
// terminator added).
PLATFORM_WIN32_API LONG RegGetValue(HKEY key, const char* subKey, const char* name, DWORD flags,
                                    DWORD* type, void* data, DWORD* size);
// Writes a value with the given type; the bytes are stored as given.
PLATFORM_WIN32_API LONG RegSetValueEx(HKEY key, const char* name, DWORD reserved, DWORD type,
                                      const BYTE* data, DWORD size);
PLATFORM_WIN32_API LONG RegDeleteValue(HKEY key, const char* name);

// Deletes one key without subkeys (ERROR_ACCESS_DENIED while it has any). An empty name
// deletes the key itself; the predefined keys cannot be deleted.
PLATFORM_WIN32_API LONG RegDeleteKey(HKEY key, const char* subKey);
// Deletes a key with all its subkeys and values; with a null or empty subkey the key itself
// stays and only its values and subkeys go.
PLATFORM_WIN32_API LONG RegDeleteTree(HKEY key, const char* subKey);

// The subkey at an index: name and its length in characters (without the terminator; the
// buffer size in, including it). ERROR_NO_MORE_ITEMS past the end. Class texts are empty; the
// write time is not kept and is left untouched.
PLATFORM_WIN32_API LONG RegEnumKeyEx(HKEY key, DWORD index, char* name, DWORD* nameChars,
                                     DWORD* reserved, char* className, DWORD* classChars,
                                     _FILETIME* lastWrite);
// The value at an index: name as for RegEnumKeyEx, then type and data as for RegQueryValueEx.
PLATFORM_WIN32_API LONG RegEnumValue(HKEY key, DWORD index, char* name, DWORD* nameChars,
                                     DWORD* reserved, DWORD* type, BYTE* data, DWORD* size);
// Counts and the longest names (in characters, without terminator) and data (in bytes).
PLATFORM_WIN32_API LONG RegQueryInfoKey(HKEY key, char* className, DWORD* classChars,
                                        DWORD* reserved, DWORD* subKeys, DWORD* maxSubKeyLen,
                                        DWORD* maxClassLen, DWORD* values, DWORD* maxValueNameLen,
                                        DWORD* maxValueLen, DWORD* securityDescriptor,
                                        _FILETIME* lastWrite);

namespace zr
{
// The name of the environment variable that points the store at another file.
inline constexpr const char* RegistryFileVariable = "ZR_REGISTRY";

// The file of the store: $ZR_REGISTRY when set, else $XDG_CONFIG_HOME/TavrimoCAD/registry.db
// (~/.config when XDG_CONFIG_HOME is unset). A test run (ZR_TEST set) without ZR_REGISTRY
// gets a private temporary store instead, never the user's. The variable is looked at on every
// call, so a test may point each case at a fresh file; handles of the old store then go invalid.
PLATFORM_WIN32_API std::string RegistryFilePath();
} // namespace zr
