// Shared helpers of the picture tests: a log capture, temporary folders and test pictures.
#pragma once

#include "ZRBitmap.h"

#include <string>
#include <vector>

namespace zrtest
{

// A log file of its own (in a private settings store and folder) for the errors the picture
// code logs while it lives.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    // The message lines written so far.
    std::vector<std::string> Lines() const;
    // How many lines contain the text.
    int Count(const std::string& text) const;

private:
    std::string m_root;
};

// A fresh private folder, removed with its content at the end.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    std::string Path(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// A w x h picture from 24-bit rows (bottom row first) where each pixel differs: blue = 10 x,
// green = 20 y, red = 7 (x + y) + 30 (scaled to stay below 256).
ZRBitmap MakePicture(int w, int h);

std::vector<unsigned char> FileBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes);

} // namespace zrtest
