// A path split into drive, folder, name and extension, held in fixed character arrays.
#pragma once

#include "CString.h"
#include "ZRKernelExport.h"

// Parts as the C runtime splits them: drive with its colon, folder with its separators,
// name, extension with its dot. Each part is cut to its array; joined paths are at most 259
// characters. Both '\' and '/' separate.
class ZRKERNEL_API ZRPath
{
public:
    ZRPath();
    ZRPath(const char* path);
    ZRPath(const CString& path);
    ZRPath(const ZRPath& other);
    ZRPath& operator=(const ZRPath& other);
    ZRPath& operator=(const CString& path);
    virtual ~ZRPath();

    // Clears the parts and splits the path; a null path changes nothing.
    void SetPath(const char* path);
    void Init();

    // All four parts joined (a separator after the folder and a dot before the extension are
    // added when missing).
    void GetPath(CString& path) const;
    void GetDirPath(CString& path) const;
    void GetFullFileName(CString& name) const;
    void GetFileName(CString& name) const;
    void GetFileExtension(CString& ext) const;
    // The extension with its dot; a text longer than 255 characters is ignored.
    void SetFileExtension(const CString& ext);

    char m_drive[3];
    char m_dir[256];
    char m_fname[256];
    char m_ext[256];
};
