// The texts through which a tool exchanges typed values with the controls of its dialog bar:
// the value types and the reading and writing of one value as a control's text.
#pragma once

#include "ZRString.h"
#include "ZRUIMSExport.h"

enum PROC_DATA_TYPE
{
    PROC_CHAR = 0,   // one char
    PROC_INT = 1,    // int
    PROC_DOUBLE = 2, // double
    PROC_STRING = 3, // zero-terminated text; the caller's buffer holds the control's text
    PROC_BOOL = 4    // bool
};

// Reads the control text as the type into out: PROC_CHAR the first character (0 for an empty
// text), PROC_STRING the text with its terminator, PROC_INT and PROC_DOUBLE the number with
// thousands commas left out, PROC_BOOL true for a text that is neither empty nor "0". A
// PROC_DOUBLE text whose only separator is one comma takes that comma as the decimal sign
// ("1,5" is 1.5), as German users type it; "1,250.5" stays 1250.5.
ZRUIMS_API void ZRProcTextToValue(const char* text, void* out, PROC_DATA_TYPE type);
// The value as a control text: PROC_CHAR "%c", PROC_INT "%d", PROC_DOUBLE with `precision`
// decimals, PROC_BOOL "1" or "0", PROC_STRING the text itself.
ZRUIMS_API ZRString ZRProcValueToText(const void* in, PROC_DATA_TYPE type, int precision);
// The setting "Precision" under "Velmora\Settings\Units" (2, written back, when missing).
ZRUIMS_API int ZRProcValuePrecision();
