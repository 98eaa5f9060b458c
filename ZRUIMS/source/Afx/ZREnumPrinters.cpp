// ZREnumPrinters: the printer list and the selection blocks (device mode, device names).
#include "ZREnumPrinters.h"

#include "RegistryInfo.h"
#include "WinPrintTypes.h"
#include "ZRPrintSpooler.h"

#include <cstring>
#include <string>

namespace
{
const char kPrinterKey[] = "Velmora\\Settings\\Printer";
const char kListDriver[] = "winspool";

// Locks a block for the scope and gives its bytes; null (nothing locked) for a handle that is
// none or a block smaller than needed.
class Locked
{
public:
    Locked(HGLOBAL handle, std::size_t needed) : m_handle(handle)
    {
        if (!zr::IsUsableGlobalHandle(handle) || GlobalSize(handle) < needed)
            return;
        m_bytes = static_cast<unsigned char*>(GlobalLock(handle));
    }
    ~Locked()
    {
        if (m_bytes != nullptr)
            GlobalUnlock(m_handle);
    }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

    unsigned char* Bytes() const { return m_bytes; }
    std::size_t Size() const { return GlobalSize(m_handle); }

private:
    HGLOBAL m_handle;
    unsigned char* m_bytes = nullptr;
};

// Frees a new block unless it was handed over.
struct NewBlock
{
    HGLOBAL handle = nullptr;
    ~NewBlock()
    {
        if (handle != nullptr)
            zr::ReleaseGlobalHandle(handle);
    }
    HGLOBAL Release()
    {
        const HGLOBAL result = handle;
        handle = nullptr;
        return result;
    }
};

HGLOBAL MakeDevMode(const char* device, const zr::PrinterSettings& settings)
{
    HGLOBAL block = GlobalAlloc(GHND, sizeof(DEVMODE));
    Locked locked(block, sizeof(DEVMODE));
    if (locked.Bytes() == nullptr)
    {
        GlobalFree(block);
        return nullptr;
    }
    DEVMODE mode{};
    std::strncpy(mode.dmDeviceName, device, CCHDEVICENAME - 1);
    mode.dmSpecVersion = 0x0401;
    mode.dmSize = WORD(sizeof(DEVMODE));
    mode.dmFields = DM_ORIENTATION;
    mode.dmOrientation =
        short(settings.orientation == DMORIENT_LANDSCAPE ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT);
    std::memcpy(locked.Bytes(), &mode, sizeof mode);
    return block;
}

// The device-names block: the header's offsets, then the three names with their zero bytes;
// exactly the names' lengths plus 11 bytes. Null when the offsets would not fit their words.
HGLOBAL MakeDevNames(const char* driver, const char* device, const char* port)
{
    const std::size_t driverLength = std::strlen(driver);
    const std::size_t deviceLength = std::strlen(device);
    const std::size_t portLength = std::strlen(port);
    const std::size_t size = driverLength + deviceLength + portLength + 11;
    if (size > 0xFFFF)
        return nullptr;
    HGLOBAL block = GlobalAlloc(GHND, size);
    Locked locked(block, size);
    if (locked.Bytes() == nullptr)
    {
        GlobalFree(block);
        return nullptr;
    }
    DEVNAMES header{};
    header.wDriverOffset = WORD(sizeof(DEVNAMES));
    header.wDeviceOffset = WORD(header.wDriverOffset + driverLength + 1);
    header.wOutputOffset = WORD(header.wDeviceOffset + deviceLength + 1);
    header.wDefault = 0;
    unsigned char* bytes = locked.Bytes();
    std::memcpy(bytes, &header, sizeof header);
    std::memcpy(bytes + header.wDriverOffset, driver, driverLength);
    std::memcpy(bytes + header.wDeviceOffset, device, deviceLength);
    std::memcpy(bytes + header.wOutputOffset, port, portLength);
    return block;
}

// A name of the block at the offset; false when it does not end inside the block.
bool NameAt(const unsigned char* bytes, std::size_t size, WORD offset, CString& name)
{
    if (offset < sizeof(DEVNAMES) || offset >= size)
        return false;
    const void* end = std::memchr(bytes + offset, 0, size - offset);
    if (end == nullptr)
        return false;
    name = reinterpret_cast<const char*>(bytes + offset);
    return true;
}
} // namespace

ZREnumPrinters::ZREnumPrinters()
{
    ReadLocalPrinters();
}

ZREnumPrinters::~ZREnumPrinters() = default;

void ZREnumPrinters::ReadLocalPrinters()
{
    for (const zr::PrinterInfo& printer : zr::GetPrintSpooler().EnumPrinters())
    {
        m_arrNames.emplace_back(printer.name.c_str());
        m_arrLocations.emplace_back(printer.location.c_str());
        m_arrShareNames.emplace_back(printer.shareName.c_str());
        m_arrPortNames.emplace_back(printer.portName.c_str());
        ++m_nCount;
    }
}

CString ZREnumPrinters::Entry(const std::vector<CString>& list, int index)
{
    if (index < 0 || std::size_t(index) >= list.size())
        return CString("Error");
    return list[std::size_t(index)];
}

CString ZREnumPrinters::GetPrinterName(int index) const
{
    return Entry(m_arrNames, index);
}

CString ZREnumPrinters::GetPrinterLocation(int index) const
{
    return Entry(m_arrLocations, index);
}

CString ZREnumPrinters::GetPrinterShareName(int index) const
{
    return Entry(m_arrShareNames, index);
}

CString ZREnumPrinters::GetPrinterPortName(int index) const
{
    return Entry(m_arrPortNames, index);
}

bool ZREnumPrinters::SetNewPrinter(HGLOBAL& hDevMode, HGLOBAL& hDevNames, const char* device,
                                   const char* driver, const char* port)
{
    if (device == nullptr || driver == nullptr || port == nullptr)
        return false;
    zr::PrinterSettings settings;
    if (!zr::GetPrintSpooler().ReadSettings(device, settings))
        return false;
    NewBlock mode{MakeDevMode(device, settings)};
    NewBlock names{MakeDevNames(driver, device, port)};
    if (mode.handle == nullptr || names.handle == nullptr)
        return false;
    zr::ReleaseGlobalHandle(hDevMode);
    zr::ReleaseGlobalHandle(hDevNames);
    hDevMode = mode.Release();
    hDevNames = names.Release();
    return true;
}

bool ZREnumPrinters::SetNewPrinter(HGLOBAL& hDevMode, HGLOBAL& hDevNames, int index)
{
    if (index < 0 || index >= m_nCount)
        return false;
    return SetNewPrinter(hDevMode, hDevNames, m_arrNames[std::size_t(index)], kListDriver,
                         m_arrPortNames[std::size_t(index)]);
}

bool ZREnumPrinters::SavePrinterSelection(HGLOBAL& hDevMode, HGLOBAL& hDevNames)
{
    int orientation = 0;
    if (!GetPrintOrientation(hDevMode, orientation))
        return false;
    CString driver;
    CString device;
    CString port;
    {
        Locked names(hDevNames, sizeof(DEVNAMES));
        if (names.Bytes() == nullptr)
            return false;
        DEVNAMES header{};
        std::memcpy(&header, names.Bytes(), sizeof header);
        if (!NameAt(names.Bytes(), names.Size(), header.wDriverOffset, driver) ||
            !NameAt(names.Bytes(), names.Size(), header.wDeviceOffset, device) ||
            !NameAt(names.Bytes(), names.Size(), header.wOutputOffset, port))
            return false;
    }
    RegistryInfo registry;
    registry.SetValue(kPrinterKey, "PrinterName", device);
    registry.SetValue(kPrinterKey, "Spooler", driver);
    registry.SetValue(kPrinterKey, "Port", port);
    registry.SetValue(kPrinterKey, "Landscape", orientation);
    return true;
}

bool ZREnumPrinters::RestorePrinterSelection(HGLOBAL& hDevMode, HGLOBAL& hDevNames)
{
    RegistryInfo registry;
    CString device;
    CString driver;
    CString port;
    int orientation = DMORIENT_PORTRAIT;
    registry.GetValue(kPrinterKey, "PrinterName", device, "", true);
    registry.GetValue(kPrinterKey, "Spooler", driver, "", true);
    registry.GetValue(kPrinterKey, "Port", port, "", true);
    registry.GetValue(kPrinterKey, "Landscape", orientation, DMORIENT_PORTRAIT, true);

    if (!device.IsEmpty() && !driver.IsEmpty() && !port.IsEmpty())
    {
        bool listed = false;
        for (const CString& name : m_arrNames)
            listed = listed || name == device;
        if (!listed)
            return false;
        // A printer that is listed but cannot be opened leaves the selection as it was, and
        // the caller hears of it.
        if (!SetNewPrinter(hDevMode, hDevNames, device, driver, port))
            return false;
        SetPrintOrientation(hDevMode, orientation);
        return true;
    }

    // The default printer, as the print dialog would offer it without being shown.
    zr::ReleaseGlobalHandle(hDevMode);
    zr::ReleaseGlobalHandle(hDevNames);
    hDevMode = nullptr;
    hDevNames = nullptr;
    zr::PrinterInfo printer;
    if (zr::GetPrintSpooler().DefaultPrinter(printer))
        SetNewPrinter(hDevMode, hDevNames, printer.name.c_str(), kListDriver,
                      printer.portName.c_str());
    return true;
}

bool ZREnumPrinters::SetPrintOrientation(HGLOBAL& hDevMode, int orientation)
{
    if (orientation != DMORIENT_PORTRAIT && orientation != DMORIENT_LANDSCAPE)
        return false;
    Locked mode(hDevMode, sizeof(DEVMODE));
    if (mode.Bytes() == nullptr)
        return false;
    DEVMODE record{};
    std::memcpy(&record, mode.Bytes(), sizeof record);
    record.dmOrientation = short(orientation);
    record.dmFields |= DM_ORIENTATION;
    std::memcpy(mode.Bytes(), &record, sizeof record);
    return true;
}

bool ZREnumPrinters::GetPrintOrientation(HGLOBAL& hDevMode, int& orientation)
{
    Locked mode(hDevMode, sizeof(DEVMODE));
    if (mode.Bytes() == nullptr)
        return false;
    DEVMODE record{};
    std::memcpy(&record, mode.Bytes(), sizeof record);
    orientation = record.dmOrientation;
    return true;
}
