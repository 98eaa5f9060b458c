// ZRPrintSpooler: the installed print system.
#include "ZRPrintSpooler.h"

#include "ZRCupsPrintSpooler.h"

#include <atomic>

namespace
{
std::atomic<zr::PrintSpooler*> g_spooler{nullptr};
} // namespace

namespace zr
{
PrintSpooler::~PrintSpooler() = default;

PrintSpooler& GetPrintSpooler()
{
    if (PrintSpooler* installed = g_spooler.load())
        return *installed;
    static CupsPrintSpooler system;
    return system;
}

PrintSpooler* SetPrintSpooler(PrintSpooler* spooler)
{
    return g_spooler.exchange(spooler);
}
} // namespace zr
