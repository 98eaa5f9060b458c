// ZRCupsPrintSpooler: the printers of the CUPS print system.
#pragma once

#include "ZRPrintSpooler.h"

namespace zr
{
// Lists CUPS destinations: the name is the queue, or "queue/instance" for an instance; the
// share name is the queue and the port its device URI. The default printer is CUPS's default
// destination (which the user's lpoptions and LPDEST/PRINTER choose). The orientation is the
// destination's "orientation-requested" option (4 and 5 landscape, else portrait).
class ZRUIMS_API CupsPrintSpooler : public PrintSpooler
{
public:
    std::vector<PrinterInfo> EnumPrinters() override;
    bool DefaultPrinter(PrinterInfo& printer) override;
    bool ReadSettings(const std::string& name, PrinterSettings& settings) override;
};
} // namespace zr
