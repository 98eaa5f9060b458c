// File access of the picture classes: whole-file reads, safe replacement, parking files.
#pragma once

#include <string>
#include <vector>

namespace zr
{

// The files a picture name stands for: the name itself, or, for a name ending with "*", the
// matching files (sorted, directories skipped) whose extension is one of the picture
// extensions. Backslashes count as folder separators.
std::vector<std::string> PictureFileCandidates(const std::string& name);

// The whole file; false when it cannot be read or is larger than a picture file may be.
bool ReadPictureFile(const std::string& path, std::vector<unsigned char>& bytes);

// Writes beside the file and replaces it once complete; false when that fails (the old file
// then stays as it was).
bool WritePictureFile(const std::string& path, const std::vector<unsigned char>& bytes);

void RemovePictureFile(const std::string& path);

// A new, unused file name in the process's private temporary folder; empty on failure.
std::string NewTemporaryPictureFile();

} // namespace zr
