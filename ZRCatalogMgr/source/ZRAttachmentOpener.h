// ZRAttachmentOpener, the way an attachment of a catalogue object is handed to the program the
// desktop assigns to its kind of file.
#pragma once

#include "ZRCatalogMgrExport.h"

class ZRString;

class ZRCATALOGMGR_API ZRAttachmentOpener
{
public:
    virtual ~ZRAttachmentOpener();

    // Opens the file; true when the desktop took it. The desktop's opener runs xdg-open with
    // the path as its one argument (no shell), waiting at most 30 seconds for it.
    virtual bool Open(const ZRString& path);

    // The installed opener, else the desktop's.
    static ZRAttachmentOpener& Get();
    // Installs an opener (not owned; null returns to the desktop's) and returns the one it
    // replaces (null for the desktop's).
    static ZRAttachmentOpener* Set(ZRAttachmentOpener* opener);
};
