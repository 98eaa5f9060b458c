// A path string that splits itself into drive, folder, name and extension.
#pragma once

#include "ZRKernelExport.h"
#include "ZRString.h"

// The whole text is the string itself; the four parts are split from it afresh before every
// read. Both '\' and '/' separate; separators this class adds are the path's own ('/' for a
// path that has none yet). Parts: drive "C:", folder without its closing separator ("\a"),
// name, extension without its dot.
class ZRKERNEL_API ZRFileString : public ZRString
{
public:
    ZRFileString();
    ZRFileString(const ZRString& text);
    ZRFileString(char ch, int repeat);
    ZRFileString(const char* text);
    ZRFileString(const char* text, int length);
    ZRFileString(const unsigned char* text);
    ZRFileString(const wchar_t* text);
    ZRFileString(const ZRFileString& other);
    ZRFileString& operator=(const ZRFileString& other);
    ~ZRFileString();

    ZRString GetDrive() const;
    ZRString GetPath() const;
    ZRString GetFile() const;
    ZRString GetExt() const;
    // drive + folder; + separator; + separator + name; name + "." + extension; "." + extension.
    ZRString GetDrivePath() const;
    ZRString GetDrivePathSlash() const;
    ZRString GetDrivePathFile() const;
    ZRString GetFileDotExt() const;
    ZRString GetDotExt() const;

    // Replace one part and rebuild the whole text as drive + folder + separator + name + "." +
    // extension (both separators always written). Folder, name and extension are trimmed.
    void SetDrive(ZRString drive);
    void SetPath(ZRString path);
    void SetFile(ZRString file);
    void SetExt(ZRString ext);

    // Appends one separator and the text, without doubling separators at the joint.
    ZRFileString& operator+=(const ZRString& text);
    ZRFileString& operator+=(const ZRFileString& text);

protected:
    void SplitPath() const;
    void MergePath();

private:
    char Separator() const;

    mutable ZRString m_drive;
    mutable ZRString m_path;
    mutable ZRString m_file;
    mutable ZRString m_ext;
};
