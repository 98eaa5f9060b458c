// The records of a printer selection: the device mode (printer name and page orientation) and
// the device-names block's header, as the print dialogs and the framework's printing hand them
// around in global memory blocks.
#pragma once

#include "WinTypes.h"

#define CCHDEVICENAME 32

// dmFields bits and the orientation codes of dmOrientation.
#define DM_ORIENTATION 0x00000001u
#define DMORIENT_PORTRAIT 1
#define DMORIENT_LANDSCAPE 2

// The device mode of a printer: its name (cut to 31 bytes and terminated) and the settings the
// program uses. It lives in memory only and is never stored as it stands.
struct DEVMODE
{
    char dmDeviceName[CCHDEVICENAME];
    WORD dmSpecVersion;
    WORD dmDriverVersion;
    WORD dmSize;
    WORD dmDriverExtra;
    DWORD dmFields;
    short dmOrientation;
};

// The header of a device-names block: byte offsets of the driver, device and port names (each
// ending with a zero byte) from the block's start, and the default flag.
struct DEVNAMES
{
    WORD wDriverOffset;
    WORD wDeviceOffset;
    WORD wOutputOffset;
    WORD wDefault;
};

#define DN_DEFAULTPRN 0x0001
