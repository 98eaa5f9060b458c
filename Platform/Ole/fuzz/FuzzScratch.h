// A private temporary folder of a fuzz program that is removed however the program ends.
#pragma once

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace zr::fuzz
{

// Makes the folder ($TMPDIR or /tmp, "<prefix>.XXXXXX") and a watcher process that removes it
// with everything in it once the program has ended. A fuzz program often ends through a crash,
// a time-out or a kill, where no destructor or exit handler runs; the watcher sees the end as
// the closing of a pipe, which the kernel does on every way out.
inline std::string MakeScratchFolder(const char* prefix)
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + prefix + ".XXXXXX";
    if (!::mkdtemp(pattern.data()))
        std::abort();
    int ends[2];
    if (::pipe(ends) != 0)
        std::abort();
    const pid_t pid = ::fork();
    if (pid < 0)
        std::abort();
    if (pid == 0)
    {
        // Its own session, so that signals meant for the program's group do not end the
        // watcher before it has cleaned up.
        ::setsid();
        std::signal(SIGINT, SIG_IGN);
        std::signal(SIGTERM, SIG_IGN);
        std::signal(SIGHUP, SIG_IGN);
        ::close(ends[1]);
        char c;
        for (ssize_t r; (r = ::read(ends[0], &c, 1)) != 0;)
            if (r < 0 && errno != EINTR)
                break;
        std::error_code ec;
        std::filesystem::remove_all(pattern, ec);
        ::_exit(0);
    }
    ::close(ends[0]);
    // The write end stays open, unseen by the program and by programs it starts, until the
    // process is gone.
    ::fcntl(ends[1], F_SETFD, FD_CLOEXEC);
    return pattern;
}

} // namespace zr::fuzz
