// File access of the picture classes: whole-file reads, safe replacement, parking files.
#pragma once

#include <string>
#include <vector>

class CFile;
class ZRIOStream;

namespace zr
{

// The files a picture name stands for: the name itself, or, for a name ending with "*", the
// matching files (sorted, directories skipped) whose extension is one of the picture
// extensions. Backslashes count as folder separators.
std::vector<std::string> PictureFileCandidates(const std::string& name);

// The whole file; false when it cannot be read or is larger than a picture file may be.
bool ReadPictureFile(const std::string& path, std::vector<unsigned char>& bytes);

// Reads as many bytes as the file reports as its length (from its current position); a
// framework exception leaves no bytes.
bool ReadPictureFile(CFile& file, std::vector<unsigned char>& bytes);
// Writes the bytes at the file's position; false on a framework exception.
bool WritePictureFile(CFile& file, const std::vector<unsigned char>& bytes);

// Writes beside the file and replaces it once complete; false when that fails (the old file
// then stays as it was).
bool WritePictureFile(const std::string& path, const std::vector<unsigned char>& bytes);

void RemovePictureFile(const std::string& path);

// The whole content of a picture named by a stream name ("file;stream") in a project or
// catalogue file. False when the name is no stream name, the file or stream is missing, the
// stream is empty or too large, or reading fails. `isStreamName` tells whether the name was
// one whose file exists (then no plain file of that name is tried).
bool ReadPictureStream(const std::string& name, std::vector<unsigned char>& bytes,
                       bool& isStreamName);

// The whole remaining content of an open stream (its reported length); false when it is
// empty, too large or reading fails.
bool ReadPictureStream(ZRIOStream& stream, std::vector<unsigned char>& bytes);
// Hands the bytes to the stream; false on a framework error.
bool WritePictureStream(ZRIOStream& stream, const std::vector<unsigned char>& bytes);

} // namespace zr
