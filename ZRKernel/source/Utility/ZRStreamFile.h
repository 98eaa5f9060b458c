// Stream names ("file path;stream path") and ZRStreamFile, which holds the bytes of a plain
// file or of a named stream in memory and copies them to a file or into an archive.
#pragma once

#include "ZRBaseObject.h"
#include "ZRKernelExport.h"
#include "ZRString.h"

#include <memory>

class ZRArchive;

class ZRKERNEL_API ZRStreamFile : public ZRBaseObject
{
public:
    // Remembers a file path or a stream name; nothing is read yet.
    explicit ZRStreamFile(const ZRString& name);
    ~ZRStreamFile() override;

    // Loads, then writes all bytes into a new file at `path` (created or truncated).
    bool Instanciate(const ZRString& path);
    // Copies the bytes into the stream `stream` of the archive; with `overwrite` false an
    // existing stream of that name is left as it is (and the result is true).
    bool CopyFileToArchive(ZRArchive& archive, const ZRString& stream, bool overwrite);

protected:
    // Reads all bytes of the named file or stream into memory, once.
    bool LoadFile();

private:
    // Shows a message box with the step and the names while "StreamFileDebug" is not 0.
    static void Report(const char* step, const ZRString& first, const ZRString& second);

    ZRString m_strName;
    std::unique_ptr<unsigned char[]> m_pData;
    unsigned m_nSize = 0;
};

// True when `name` holds a ';' with non-empty trimmed parts around the first one.
ZRKERNEL_API bool CfxIsStreamName(const ZRString& name);
// Splits at the first ';' and trims both parts; true when both are non-empty. When a ';' is
// there but a part is empty both outputs become empty; without ';' they are not touched.
ZRKERNEL_API bool CfxParseStreamName(const ZRString& name, ZRString& file, ZRString& stream);
// Sets `name` to file;stream (both trimmed) when both are non-empty; else leaves it.
ZRKERNEL_API bool CfxMakeStreamName(ZRString& name, const ZRString& file, const ZRString& stream);
// Puts "Bitmaps\" in front of the stream part of a stream name that lacks it; always true.
ZRKERNEL_API bool CfxVerifyBitmapStreamName(ZRString& name);
// Copies a stream or a file to the file `to`, creating its folder.
ZRKERNEL_API bool CfxCopyStreamFile(const ZRString& from, const ZRString& to);
// Whether a file may be written at `path`; with tryCreate a missing file is created and
// removed again to find out. An existing file is never changed.
ZRKERNEL_API bool CfxIsFileWritable(const ZRString& path, bool tryCreate);
