// ZREnumPrinters: the printers the user can print to, and the application's printer selection:
// built for a printer, its page orientation, and kept across program runs in the settings.
#pragma once

#include "CString.h"
#include "WinGlobalMemory.h"
#include "ZRUIMSExport.h"

#include <vector>

// The printer list is read from the print system (zr::GetPrintSpooler) when the object is made
// and is not refreshed. A selection is a pair of global memory blocks owned by the caller: the
// device mode (printer name and orientation, 1 portrait or 2 landscape) and the device names
// (driver, device and port); a handle that is null or -1 is no selection.
class ZRUIMS_API ZREnumPrinters
{
public:
    // Empties the lists and reads the printers.
    ZREnumPrinters();
    virtual ~ZREnumPrinters();

    // Appends the print system's printers to the lists (a second call lists them again).
    void ReadLocalPrinters();

    int GetPrinterCount() const { return m_nCount; }
    // The entry at the index; "Error" for an index outside 0 to count - 1.
    CString GetPrinterName(int index) const;
    CString GetPrinterLocation(int index) const;
    CString GetPrinterShareName(int index) const;
    CString GetPrinterPortName(int index) const;

    // Replaces the selection by one for the printer with its current settings. False when the
    // printer cannot be opened or its settings read; the handles are then left as they are.
    // The handles replaced are unlocked, freed and set to -1 first.
    bool SetNewPrinter(HGLOBAL& hDevMode, HGLOBAL& hDevNames, const char* device,
                       const char* driver, const char* port);
    // The same for the listed printer at the index, with the driver "winspool" and its port.
    bool SetNewPrinter(HGLOBAL& hDevMode, HGLOBAL& hDevNames, int index);

    // Stores the selection under "Velmora\Settings\Printer" ("PrinterName", "Spooler", "Port",
    // "Landscape"); false, writing nothing, unless both handles hold a readable selection.
    bool SavePrinterSelection(HGLOBAL& hDevMode, HGLOBAL& hDevNames);
    // Builds the stored selection. With all three names stored: false when no listed printer
    // has that name exactly (case counts) or it cannot be opened, leaving the handles as they
    // are; otherwise the stored orientation is applied. Without them the default printer is
    // taken (both handles null when there is none) and the answer is true. Missing values are
    // written with their defaults.
    bool RestorePrinterSelection(HGLOBAL& hDevMode, HGLOBAL& hDevNames);

    // Sets the orientation, 1 portrait or 2 landscape; any other value or a device mode that
    // is none fails and changes nothing.
    bool SetPrintOrientation(HGLOBAL& hDevMode, int orientation);
    // Reads the orientation; false, leaving the argument, for a device mode that is none.
    bool GetPrintOrientation(HGLOBAL& hDevMode, int& orientation);

private:
    static CString Entry(const std::vector<CString>& list, int index);

    std::vector<CString> m_arrNames;
    std::vector<CString> m_arrLocations;
    std::vector<CString> m_arrShareNames;
    std::vector<CString> m_arrPortNames;
    int m_nCount = 0;
};
