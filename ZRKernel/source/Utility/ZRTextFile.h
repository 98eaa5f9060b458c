// A text file of the framework with one-call open (and its error message) and whole-file read.
#pragma once

#include "CStdioFile.h"
#include "ZRKernelExport.h"

class ZRString;

// Text mode: CR LF line ends and Windows-1252 in the file, UTF-8 in the program.
class ZRKERNEL_API ZRTextFile : public CStdioFile
{
public:
    enum EOpenFlags
    {
        eRead = 0,   // reading
        eWrite = 1,  // create or empty the file for writing
        eAppend = 2, // open or create for writing, then move to the end
    };

    ZRTextFile();
    explicit ZRTextFile(FILE* stream);
    // Opens with framework flags; throws CFileException on failure.
    ZRTextFile(const char* fileName, UINT openFlags);
    ~ZRTextFile() override;

    using CStdioFile::Open;
    // False for a null or empty name and when the file cannot be opened; then the message
    // (string 3210 for reading, 3214 for writing, with the file name) is shown when asked.
    bool Open(const char* fileName, EOpenFlags flags, bool showError = false);
    // The rest of the file, line ends as LF, into the string.
    bool ReadFile(ZRString& text);
};
