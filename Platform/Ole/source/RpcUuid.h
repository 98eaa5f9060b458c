// UuidCreateSequential, the time-based identifiers of the RPC run time, made by libuuid.
#pragma once

#include "OleTypes.h"
#include "PlatformOleExport.h"

typedef long RPC_STATUS;
inline constexpr RPC_STATUS RPC_S_OK = 0;
// The identifier is unique on this computer only (the clock sequence could not be kept safe).
inline constexpr RPC_STATUS RPC_S_UUID_LOCAL_ONLY = 1824;
// No network address to build an identifier from; libuuid never reports it.
inline constexpr RPC_STATUS RPC_S_UUID_NO_ADDRESS = 1739;

// A new time-based (version 1) identifier in the GUID layout: the first 4, 2 and 2 bytes of the
// standard byte order become Data1, Data2 and Data3, the last 8 Data4. RPC_S_OK, or
// RPC_S_UUID_LOCAL_ONLY when libuuid could not make it in its safe mode; a value is made
// either way.
PLATFORM_OLE_API RPC_STATUS UuidCreateSequential(GUID* uuid);
