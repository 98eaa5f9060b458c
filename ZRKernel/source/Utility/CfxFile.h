// File and folder functions of every deliverable: standard folders, names and extensions,
// tests, deleting, renaming and creating, outside programs, code pages and line breaks.
//
// Paths are stored paths: '\' and '/' both separate wherever a path is split, new paths are
// built with '/', and where a path reaches the file system its components are found without
// regard to case (zr::NativePath). Nothing here throws; failures are false or empty results.
#pragma once

#include "ZRKernelExport.h"

class ZRString;

// Standard folders. The temporary folder is private to the process (made once, removed at
// exit) below the "Temp" setting, $TEMP, $TMPDIR or /tmp. Cache and project folders come from
// the settings "Cache" and "Scene" of "Common\Directories", whose defaults (written back) are
// $XDG_CACHE_HOME/TavrimoCAD and $XDG_DATA_HOME/TavrimoCAD/Projects. The installation folder
// is the folder of the running program; a test run (ZR_TEST set) may point it elsewhere with
// ZR_INSTALLATION.
ZRKERNEL_API ZRString CfxGetMainInstallationPath();
ZRKERNEL_API ZRString CfxGetTempPath();
ZRKERNEL_API ZRString CfxGetCachePath();
ZRKERNEL_API ZRString CfxGetProjectPath();
// A new, empty file "TMP..." in the temporary folder; empty when it cannot be made.
ZRKERNEL_API ZRString CfxGetTempFileName();
ZRKERNEL_API ZRString CfxGetExeFileName();

// Removes an extension of one to three characters: the first '.' among the last four
// characters of a text of at least five ends it ("abc.txt" -> "abc").
ZRKERNEL_API void ZRRemoveFileExt(char* text);
ZRKERNEL_API void ZRRemoveFileExt(ZRString& text);
// The same, with '_' as the separator for a stream name ("file;stream"); true when
// something was removed.
ZRKERNEL_API bool CfxRemoveFileExt(ZRString& text);
// The text after that separator; empty when there is none.
ZRKERNEL_API ZRString CfxGetFileExtension(const ZRString& name);
// The text before / after the last separator; empty when there is none.
ZRKERNEL_API ZRString CfxExtractDirName(const ZRString& path);
ZRKERNEL_API ZRString CfxExtractFileName(const ZRString& path);
ZRKERNEL_API ZRString CfxRemoveLastSlash(const ZRString& path);
// Appends the path's own separator ('/' for a path without one) unless it ends with one.
ZRKERNEL_API ZRString CfxAddLastSlash(const ZRString& path);
// Not empty and none of \ / : * ? " < > |.
ZRKERNEL_API bool CfxCheckForValidFilename(const ZRString& name);

// A file or folder of that name exists (wildcards * and ? in the last component match).
ZRKERNEL_API bool CfxFileExists(const ZRString& path);
ZRKERNEL_API bool CfxIsDirectory(const ZRString& path);
// No entry in the folder; a folder that cannot be read counts as empty.
ZRKERNEL_API bool CfxIsDirectoryEmpty(const ZRString& path);

// A read-only file is deleted only when clearReadOnly allows it.
ZRKERNEL_API bool CfxDeleteFile(const ZRString& path, bool clearReadOnly);
// Fails when the target exists.
ZRKERNEL_API bool CfxRenameFile(const ZRString& from, const ZRString& to, bool clearReadOnly);
// Moves source over target in one step (the target is never lost when the move fails) and
// gives it the target's former attributes.
ZRKERNEL_API bool CfxReplaceFile(const ZRString& target, const ZRString& source);
// Adds (set) or removes the attribute bits (FILE_ATTRIBUTE_*), recursively if asked.
ZRKERNEL_API bool CfxSetFileAttributes(const ZRString& path, bool recursive, bool set,
                                       bool foldersOnly, unsigned long attributes);
// Deletes the folder's entries (subfolders too when asked) and then the folder, unless
// contentsOnly. Symbolic links are removed, never followed.
ZRKERNEL_API bool CfxDeleteDirectory(const ZRString& path, bool withSubfolders, bool clearReadOnly,
                                     bool contentsOnly);
// Removes an empty folder, then tries its parent (which goes only if now empty).
ZRKERNEL_API bool CfxRemoveDirectory(const ZRString& path);
// Creates the folder with every missing folder above it; an existing file of that name
// gives false with the last error ERROR_FILE_EXISTS.
ZRKERNEL_API bool CfxCreateDirectory(const ZRString& path);

// Starts the program file with the argument text (split by the Windows rules, never given to
// a shell) and waits at most seconds (0: without limit). True when the program ended within
// the time with exit status 0. exitStatus (when given) receives the exit status, or -1 when
// the program did not start, was ended by a signal or is still running; a time-out sets the
// last error to WAIT_TIMEOUT.
ZRKERNEL_API bool CfxExecuteProcess(ZRString program, ZRString arguments, unsigned int seconds,
                                    int* exitStatus = nullptr);

// Code pages: 0 (the program's own text) and 65001 are UTF-8, 1252 is Windows-1252; any other
// code page fails. wchar_t text is UTF-32. The arrays are new[] and freed by the caller; a
// null text gives null.
ZRKERNEL_API char* CfxUnicodeToCodePage(int codePage, const wchar_t* text);
ZRKERNEL_API wchar_t* CfxCodePageToUnicode(int codePage, const char* text);
// True for a byte-order mark or text with at least one valid multi-byte sequence and no
// invalid one (a sequence cut off by the end counts as valid).
ZRKERNEL_API bool CfxCheckForUTF8(const char* text, bool& hasByteOrderMark);
// Text from a file in UTF-8 (or, when it is not UTF-8, Windows-1252) into the program's text;
// with onlyWhenUTF8 a text that CfxCheckForUTF8 rejects is taken as it is.
ZRKERNEL_API bool CfxUTF8ToANSI(const char* text, ZRString& out, bool onlyWhenUTF8);
// The program's text as UTF-8 for a file, with a byte-order mark if asked. Stray Windows-1252
// bytes are converted (a euro sign becomes three bytes).
ZRKERNEL_API bool CfxANSIToUTF8(const char* text, ZRString& out, bool withByteOrderMark);

// CR LF and LF become the two characters \n; and back, \n becomes CR LF.
ZRKERNEL_API void ZRConvertFromNewline(const ZRString& in, ZRString& out);
ZRKERNEL_API void ZRConvertToNewline(const ZRString& in, ZRString& out);
