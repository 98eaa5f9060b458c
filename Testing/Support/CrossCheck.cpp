// The independent cross-checks of the tests: Debian's Python and the check scripts.
#include "CrossCheck.h"

#include <sys/wait.h>
#include <unistd.h>

namespace zr::test
{

std::string Python()
{
    return ZR_PYTHON3;
}

std::string Script(const std::string& name)
{
    return std::string(ZR_TEST_SCRIPTS) + "/" + name;
}

namespace
{
// Forks and executes args; when out is given, the child's standard output is read into it.
int Run(const std::vector<std::string>& args, std::string* out)
{
    int fds[2] = {-1, -1};
    if (out && ::pipe(fds) != 0)
        return -1;
    const pid_t pid = ::fork();
    if (pid < 0)
    {
        if (out)
        {
            ::close(fds[0]);
            ::close(fds[1]);
        }
        return -1;
    }
    if (pid == 0)
    {
        if (out)
        {
            ::dup2(fds[1], 1);
            ::close(fds[0]);
            ::close(fds[1]);
        }
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    if (out)
    {
        ::close(fds[1]);
        char buffer[4096];
        for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
            out->append(buffer, std::size_t(n));
        ::close(fds[0]);
    }
    int raw = 0;
    if (::waitpid(pid, &raw, 0) != pid)
        return -1;
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}
} // namespace

std::string RunProgram(const std::vector<std::string>& args, int& status)
{
    std::string out;
    status = Run(args, &out);
    return out;
}

int RunScript(const std::string& name, const std::vector<std::string>& args)
{
    std::vector<std::string> all{Python(), Script(name)};
    all.insert(all.end(), args.begin(), args.end());
    return Run(all, nullptr);
}

} // namespace zr::test
