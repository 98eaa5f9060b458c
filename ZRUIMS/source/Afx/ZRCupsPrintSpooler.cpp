// ZRCupsPrintSpooler: CUPS destinations as printers.
#include "ZRCupsPrintSpooler.h"

#include <cups/cups.h>

#include <cstdlib>

namespace
{
std::string Option(const cups_dest_t& dest, const char* name)
{
    const char* value = cupsGetOption(name, dest.num_options, dest.options);
    return value != nullptr ? value : "";
}

zr::PrinterInfo InfoOf(const cups_dest_t& dest)
{
    zr::PrinterInfo info;
    info.shareName = dest.name != nullptr ? dest.name : "";
    info.name = info.shareName;
    if (dest.instance != nullptr && *dest.instance != '\0')
        info.name += std::string("/") + dest.instance;
    info.location = Option(dest, "printer-location");
    info.portName = Option(dest, "device-uri");
    return info;
}

// Frees a destination list when it goes out of scope.
struct DestList
{
    cups_dest_t* dests = nullptr;
    int count = 0;
    ~DestList() { cupsFreeDests(count, dests); }
};
} // namespace

namespace zr
{
std::vector<PrinterInfo> CupsPrintSpooler::EnumPrinters()
{
    DestList list;
    list.count = cupsGetDests2(CUPS_HTTP_DEFAULT, &list.dests);
    std::vector<PrinterInfo> printers;
    for (int i = 0; i < list.count; ++i)
        printers.push_back(InfoOf(list.dests[i]));
    return printers;
}

bool CupsPrintSpooler::DefaultPrinter(PrinterInfo& printer)
{
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (dest == nullptr)
        return false;
    printer = InfoOf(*dest);
    cupsFreeDests(1, dest);
    // The named destination may come without the listed attributes: take them from the list.
    for (const PrinterInfo& listed : EnumPrinters())
    {
        if (listed.name == printer.name)
        {
            printer = listed;
            break;
        }
    }
    return true;
}

bool CupsPrintSpooler::ReadSettings(const std::string& name, PrinterSettings& settings)
{
    if (name.empty())
        return false;
    const std::string::size_type slash = name.find('/');
    const std::string queue = name.substr(0, slash);
    const std::string instance = slash != std::string::npos ? name.substr(slash + 1) : "";
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.c_str(),
                                         instance.empty() ? nullptr : instance.c_str());
    if (dest == nullptr)
        return false;
    std::string orientation = Option(*dest, "orientation-requested");
    if (orientation.empty())
        orientation = Option(*dest, "orientation-requested-default");
    cupsFreeDests(1, dest);
    const int code = std::atoi(orientation.c_str());
    settings.orientation = code == 4 || code == 5 ? 2 : 1;
    return true;
}
} // namespace zr
