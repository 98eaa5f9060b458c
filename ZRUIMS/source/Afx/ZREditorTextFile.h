// Reading and writing the code editor's files: the editor holds UTF-8, a file keeps its own
// encoding (UTF-8 is saved with the byte-order mark, anything else is Windows-1252).
#pragma once

#include "ZRString.h"
#include "ZRUIMSExport.h"

#include <string>
#include <string_view>

class ZRUIMS_API ZREditorTextFile
{
public:
    // The editor's text from a file's bytes. utf8 tells whether the bytes were UTF-8 (with the
    // byte-order mark, or valid multi-byte sequences); other bytes are Windows-1252.
    static ZRString Decode(std::string_view bytes, bool& utf8);
    // The bytes for a file: UTF-8 with the byte-order mark when utf8 is set, else Windows-1252.
    // A text that Windows-1252 cannot hold is written as UTF-8 instead, and utf8 is set, so
    // that no character is lost. An empty text gives no bytes at all.
    static std::string Encode(const ZRString& text, bool& utf8);

    // Reads the whole file; false (with errno in error) when it cannot be read, and with
    // EILSEQ for a file holding a zero byte, whose text would end there.
    static bool Read(const ZRString& path, ZRString& text, bool& utf8, int* error = nullptr);
    // Writes a new file beside the target and puts it in the target's place only when it is
    // complete, so a failed save leaves the old file as it was. The target keeps its
    // permissions. False (with errno in error) when anything fails.
    static bool Write(const ZRString& path, const ZRString& text, bool& utf8,
                      int* error = nullptr);
};
