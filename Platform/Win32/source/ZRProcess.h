// Starting an outside program with an argument vector and waiting for it with a time limit.
#pragma once

#include "PlatformWin32Export.h"

#include <string>
#include <string_view>
#include <vector>

namespace zr
{

// Splits an argument text the way Windows programs split their command line: blanks and tabs
// separate, double quotes group, 2n backslashes before a quote give n backslashes and the
// quote groups, 2n+1 give n backslashes and a literal quote, "" inside quotes is a quote.
PLATFORM_WIN32_API std::vector<std::string> SplitCommandLine(std::string_view text);

enum class ProcessOutcome
{
    NotStarted, // the program could not be started
    Exited,     // it ended; status is its exit status
    Signalled,  // a signal ended it; status is the signal number
    TimedOut,   // it still runs after the time limit and is left running
};

struct ProcessResult
{
    ProcessOutcome outcome = ProcessOutcome::NotStarted;
    int status = -1;
};

// Starts the program file (no search along PATH, no shell) with the argument vector (argv[0]
// included) and the process's environment; no file descriptor other than the standard three
// is passed on. Waits until it ends, at most the given seconds (0: without limit). A program
// still running after the limit is left to run and reaped when it ends.
PLATFORM_WIN32_API ProcessResult RunProcess(const std::string& program,
                                            const std::vector<std::string>& argv, unsigned seconds);

// Starts the program as RunProcess does and returns at once: true when it was started. The
// process runs on by itself (it may outlive the caller) and is reaped when it ends.
PLATFORM_WIN32_API bool StartProcess(const std::string& program,
                                     const std::vector<std::string>& argv);

} // namespace zr
