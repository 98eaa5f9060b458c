// ZRPrintSpooler: the print system as the printer list sees it: the printers, the default
// printer and a printer's current settings.
#pragma once

#include "ZRUIMSExport.h"

#include <string>
#include <vector>

namespace zr
{
// One printer the user can print to.
struct PrinterInfo
{
    std::string name;      // what the user chooses it by (a queue, or "queue/instance")
    std::string location;  // the location text; may be empty
    std::string shareName; // the queue that receives the jobs
    std::string portName;  // where the queue sends them (the device's address)
};

// A printer's current settings, as its driver reports them.
struct PrinterSettings
{
    int orientation = 1; // 1 portrait, 2 landscape
};

// The print system behind the printer list. The installed spooler is used; without one the
// system's own (CUPS) is. Tests install a fake.
class ZRUIMS_API PrintSpooler
{
public:
    virtual ~PrintSpooler();
    // The printers, in the print system's order; empty when it cannot be reached.
    virtual std::vector<PrinterInfo> EnumPrinters() = 0;
    // The default printer; false when there is none.
    virtual bool DefaultPrinter(PrinterInfo& printer) = 0;
    // Opens the printer by its name and reads its current settings; false when there is no
    // such printer or it cannot be opened.
    virtual bool ReadSettings(const std::string& name, PrinterSettings& settings) = 0;
};

// The spooler in use: the installed one, else the print system's.
ZRUIMS_API PrintSpooler& GetPrintSpooler();
// Installs a spooler (not owned; null: the print system's again) and returns the previous one.
ZRUIMS_API PrintSpooler* SetPrintSpooler(PrintSpooler* spooler);
} // namespace zr
