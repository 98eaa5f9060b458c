// The scalar types that the Win32 stand-in functions are declared with (the same definitions as
// the framework's AfxTypes.h, which may include this header or repeat them).
#pragma once

#include <cstdint>

typedef int32_t BOOL;
typedef uint32_t DWORD;
typedef const char* LPCSTR;
typedef char* LPSTR;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
