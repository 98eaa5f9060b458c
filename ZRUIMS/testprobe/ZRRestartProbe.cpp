// A program for the restart handshake's tests: as "old" it activates a restart (which starts
// this program again with "--Restart"), holds on for a while and ends; otherwise it is a new
// instance that checks its switch and waits for its predecessor. Each instance appends one line
// to the file named by ZR_PROBE_OUT: "old <started> <end ms>" or
// "new <switch> <marker> <told> <ms after the wait>", times in milliseconds of the system clock.
#include "AfxMessageBox.h"
#include "ZRRestart.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace
{
int g_told = 0;

int Tell(const char*, UINT)
{
    ++g_told;
    return IDOK;
}

long long Now()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void Write(const std::string& line)
{
    const char* out = std::getenv("ZR_PROBE_OUT");
    if (out != nullptr)
        std::ofstream(out, std::ios::app) << line << "\n";
}

int Setting(const char* name, int fallback)
{
    const char* value = std::getenv(name);
    return value != nullptr ? std::atoi(value) : fallback;
}
} // namespace

int main(int argc, char** argv)
{
    zr::SetMessageBoxHandler(&Tell);
    zr::SetRestartWaitLimit(unsigned(Setting("ZR_PROBE_WAIT_LIMIT", 30)));
    if (argc > 1 && std::strcmp(argv[1], "old") == 0)
    {
        const int started = RA_ActivateRestartProcess();
        std::this_thread::sleep_for(std::chrono::milliseconds(Setting("ZR_PROBE_HOLD_MS", 500)));
        RA_DoRestartProcessFinish();
        Write("old " + std::to_string(started) + " " + std::to_string(Now()));
        return 0;
    }
    const int restartSwitch = RA_CheckForRestartProcessStart();
    if (restartSwitch == 1)
        RA_WaitForPreviousProcessFinish();
    Write("new " + std::to_string(restartSwitch) + " " +
          std::to_string(RA_CheckProcessWasRestarted()) + " " + std::to_string(g_told) + " " +
          std::to_string(Now()));
    return 0;
}
