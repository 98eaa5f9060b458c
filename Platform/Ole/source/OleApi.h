// Opening and creating compound files: the entry points that hand out root storages.
//
// Files are written as version 3 (512-byte sectors) unless StgCreateStorageEx asks for
// 4096-byte sectors (version 4); both versions are read. A file is never rewritten in place:
// every save writes a complete new file beside the old one and renames it over the old one
// once it is complete, so a failed save leaves the previous file as it was.
//
// Sharing between openers (processes or objects of one process): a reader with
// STGM_SHARE_DENY_WRITE or STGM_SHARE_DENY_NONE shares the file with other such readers;
// any opener with write access, and a reader asking for STGM_SHARE_EXCLUSIVE or
// STGM_SHARE_DENY_READ, has the file alone. A conflicting open gives STG_E_SHAREVIOLATION.
//
// Direct mode: changes are written to the file by Commit() of the root and by the root's
// last Release(). Transacted mode: only Commit() of the root writes; releasing the root
// without it drops the changes. Streams changed since the file was opened are held in memory
// until the file is written; untouched streams are copied from the old file when it is.
//
// An open file and everything opened from it are used by one thread at a time; different
// files may be used by different threads.
#pragma once

#include "OleInterfaces.h"
#include "PlatformOleExport.h"

// Creates a new compound file (version 3) and opens its root for writing. grfMode needs
// STGM_WRITE or STGM_READWRITE; an existing file gives STG_E_FILEALREADYEXISTS unless
// STGM_CREATE is set, in which case it is replaced by the first save.
PLATFORM_OLE_API HRESULT StgCreateDocfile(const char* pwcsName, DWORD grfMode, DWORD reserved,
                                          IStorage** ppstgOpen);

// As StgCreateDocfile, with the format chosen by stgfmt (STGFMT_DOCFILE or STGFMT_STORAGE)
// and pStgOptions (null, or ulSectorSize 512 or 4096).
PLATFORM_OLE_API HRESULT StgCreateStorageEx(const char* pwcsName, DWORD grfMode, DWORD stgfmt,
                                            DWORD grfAttrs, STGOPTIONS* pStgOptions, void* reserved,
                                            IStorage** ppstgOpen);

// Opens an existing compound file. pstgPriority and snbExclude must be null. Errors:
// STG_E_FILENOTFOUND, STG_E_ACCESSDENIED, STG_E_SHAREVIOLATION, STG_E_FILEALREADYEXISTS (not
// a compound file), STG_E_INVALIDHEADER, STG_E_DOCFILECORRUPT (damaged structure).
PLATFORM_OLE_API HRESULT StgOpenStorage(const char* pwcsName, IStorage* pstgPriority, DWORD grfMode,
                                        SNB snbExclude, DWORD reserved, IStorage** ppstgOpen);

// S_OK when the file begins with the compound file signature, S_FALSE when it does not,
// STG_E_FILENOTFOUND (or another open error) when it cannot be read.
PLATFORM_OLE_API HRESULT StgIsStorageFile(const char* pwcsName);
