// ZRMultimediaFile, one file attached to a catalogue object, either as a plain file or as the
// streams of a catalogue file: read, copied into a catalogue, written back out and opened.
#pragma once

#include "ZRBaseObject.h"
#include "ZRCatalogMgrExport.h"
#include "ZRString.h"

#include <memory>

class ZRArchive;
class ZRCatalogMultimediaHeader;

// In a catalogue file an attachment is the header object in "Multimedia\Headers\" + stream name
// and the raw bytes in "Multimedia\Data\" + stream name; the object's help file name then is the
// stream name "catalogue path;stream name". The operations fail with false and show nothing,
// except Execute, which asks before it opens anything.
class ZRCATALOGMGR_API ZRMultimediaFile : public ZRBaseObject
{
public:
    // Message texts of Execute: the question before opening, the refusal of a program.
    static constexpr unsigned OpenQuestionText = 63501;
    static constexpr unsigned ProgramRefusedText = 63502;

    // A stream name ("catalogue path;stream") names an attachment inside a catalogue; any other
    // text is a plain path, whose stream name is its file name with every '.' made '_'.
    explicit ZRMultimediaFile(const ZRString& source);
    ~ZRMultimediaFile() override;
    ZRMultimediaFile(const ZRMultimediaFile&) = delete;
    ZRMultimediaFile& operator=(const ZRMultimediaFile&) = delete;

    const ZRString& GetStreamName() const { return m_strStreamName; }
    // "catalogue path;stream name"; empty while the attachment lies in no catalogue.
    ZRString GetHelpFileName() const;
    bool IsInArchive() const { return m_bInArchive; }
    // The header once read (null before, or when it cannot be read).
    const ZRCatalogMultimediaHeader* Header() const { return m_pHeader.get(); }

    // Writes header and bytes into the archive; with `force` false an attachment already in the
    // archive under this stream name is kept and true returned.
    bool CopyFileTo(ZRArchive& archive, bool force);
    // Writes the bytes to a file at `path` (beside it first, then in its place) and gives it the
    // stored modification time.
    bool Instanciate(const ZRString& path);
    // Opens the attachment with the program the desktop assigns to it, after the user agreed.
    // An attachment in a catalogue is first written under its stored file name (the name alone,
    // no folder) into the process's private temporary folder, unless an unchanged copy is there
    // already. Programs and scripts (by name or by content) are refused with a message.
    bool Execute();

protected:
    bool LoadHeader();
    // Reads the bytes; the stored size must match what the stream or file holds.
    bool LoadFile();
    bool SaveHeader(ZRArchive& archive);
    bool SaveFile(ZRArchive& archive);

private:
    std::unique_ptr<ZRCatalogMultimediaHeader> m_pHeader;
    std::unique_ptr<unsigned char[]> m_pData;
    ZRString m_strSourcePath;
    ZRString m_strArchivePath;
    ZRString m_strStreamName;
    bool m_bInArchive = false;
};
