// UuidCreateSequential over libuuid's time-based generator.
#include "RpcUuid.h"

#include <uuid.h>

RPC_STATUS UuidCreateSequential(GUID* uuid)
{
    uuid_t bytes;
    const int safe = uuid_generate_time_safe(bytes);
    if (uuid)
    {
        // libuuid gives the standard (big-endian) byte order; the GUID holds numbers.
        uuid->Data1 = uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 |
                      uint32_t(bytes[2]) << 8 | uint32_t(bytes[3]);
        uuid->Data2 = uint16_t(bytes[4] << 8 | bytes[5]);
        uuid->Data3 = uint16_t(bytes[6] << 8 | bytes[7]);
        for (int i = 0; i < 8; ++i)
            uuid->Data4[i] = bytes[8 + i];
    }
    return safe == 0 ? RPC_S_OK : RPC_S_UUID_LOCAL_ONLY;
}
