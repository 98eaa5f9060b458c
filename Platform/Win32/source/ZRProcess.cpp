// Outside programs through posix_spawn: argument splitting, start, wait with a time limit, and
// starts that do not wait.
#include "ZRProcess.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace zr
{

std::vector<std::string> SplitCommandLine(std::string_view text)
{
    std::vector<std::string> args;
    size_t i = 0;
    const size_t n = text.size();
    while (true)
    {
        while (i < n && (text[i] == ' ' || text[i] == '\t'))
            ++i;
        if (i >= n)
            break;
        std::string arg;
        bool quoted = false;
        for (; i < n; ++i)
        {
            char c = text[i];
            if (c == '\\')
            {
                size_t run = 0;
                while (i < n && text[i] == '\\')
                    ++run, ++i;
                if (i < n && text[i] == '"')
                {
                    arg.append(run / 2, '\\');
                    if (run % 2)
                    {
                        arg += '"';
                        continue;
                    }
                    --i; // the quote is handled by the next round
                    continue;
                }
                arg.append(run, '\\');
                --i;
                continue;
            }
            if (c == '"')
            {
                if (quoted && i + 1 < n && text[i + 1] == '"')
                {
                    arg += '"';
                    ++i;
                    continue;
                }
                quoted = !quoted;
                continue;
            }
            if (!quoted && (c == ' ' || c == '\t'))
                break;
            arg += c;
        }
        args.push_back(std::move(arg));
    }
    return args;
}

namespace
{
// Starts the program without a shell, passing only the standard descriptors; false when it
// could not be started.
bool Spawn(const std::string& program, const std::vector<std::string>& argv, pid_t& pid)
{
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    if (args.empty())
        args.push_back(const_cast<char*>(program.c_str()));
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0;
}

// Collects the end of a process nobody waits for, so that it leaves no zombie behind.
void ReapLater(pid_t pid)
{
    std::thread(
        [pid]
        {
            int status;
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR)
            {
            }
        })
        .detach();
}
} // namespace

bool StartProcess(const std::string& program, const std::vector<std::string>& argv)
{
    pid_t pid = 0;
    if (!Spawn(program, argv, pid))
        return false;
    ReapLater(pid);
    return true;
}

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& argv,
                         unsigned seconds)
{
    ProcessResult result;
    pid_t pid = 0;
    if (!Spawn(program, argv, pid))
        return result;

    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::seconds(seconds);
    auto pause = std::chrono::milliseconds(1);
    while (true)
    {
        int status = 0;
        pid_t done = waitpid(pid, &status, seconds ? WNOHANG : 0);
        if (done == pid)
        {
            if (WIFEXITED(status))
                result = {ProcessOutcome::Exited, WEXITSTATUS(status)};
            else
                result = {ProcessOutcome::Signalled, WIFSIGNALED(status) ? WTERMSIG(status) : -1};
            return result;
        }
        if (done < 0 && errno != EINTR)
            return {ProcessOutcome::Exited, -1};
        if (seconds && Clock::now() >= deadline)
        {
            // Left running as the caller asked only to wait so long; reaped when it ends.
            ReapLater(pid);
            return {ProcessOutcome::TimedOut, -1};
        }
        if (seconds)
        {
            std::this_thread::sleep_for(pause);
            pause = std::min(pause * 2, std::chrono::milliseconds(50));
        }
    }
}

} // namespace zr
