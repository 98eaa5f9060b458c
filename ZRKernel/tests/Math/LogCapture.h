// Collects the lines the geometry writes to the log while a test runs.
#pragma once

#include "PlatformLog.h"

#include <algorithm>
#include <string>
#include <vector>

class LogCapture
{
public:
    LogCapture()
    {
        Lines().clear();
        zr::SetPlatformLogSink(&Collect);
    }
    ~LogCapture() { zr::SetPlatformLogSink(nullptr); }

    const std::vector<std::string>& lines() const { return Lines(); }
    // The number of lines that contain text.
    size_t Count(const std::string& text) const
    {
        return std::count_if(Lines().begin(), Lines().end(),
                             [&](const std::string& l)
                             { return l.find(text) != std::string::npos; });
    }

private:
    static std::vector<std::string>& Lines()
    {
        static std::vector<std::string> lines;
        return lines;
    }
    static void Collect(const std::string& line) { Lines().push_back(line); }
};
