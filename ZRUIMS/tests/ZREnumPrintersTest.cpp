// Scope: the printer list and the printer selection over a fake print system: the list's
// entries and "Error" outside it, the device-names block's layout, saving and restoring the
// selection (defaults written, the default printer taken, names compared with case, a printer
// that cannot be opened), the orientation, the application's start-up and shut-down steps; and
// the CUPS backend against lpstat where a scheduler runs.
#include "RegistryInfo.h"
#include "TempFolder.h"
#include "UimsTestFixture.h"
#include "WinPrintTypes.h"
#include "ZRBaseApplication.h"
#include "ZRCupsPrintSpooler.h"
#include "ZREnumPrinters.h"
#include "ZRProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace
{
const char kKey[] = "Velmora\\Settings\\Printer";

// A print system with two printers; "Kopierer" cannot be opened.
class FakeSpooler : public zr::PrintSpooler
{
public:
    FakeSpooler() { m_previous = zr::SetPrintSpooler(this); }
    ~FakeSpooler() override { zr::SetPrintSpooler(m_previous); }

    std::vector<zr::PrinterInfo> printers{
        {"Laser", "Flur 2", "Laser", "ipp://laser.local/ipp/print"},
        {"Plotter/A0", "Keller", "Plotter", "usb://HP/DesignJet"},
        {"Kopierer", "", "Kopierer", "socket://10.0.0.9"}};
    std::string defaultPrinter = "Laser";
    int orientation = 1;
    std::vector<std::string> opened;

    std::vector<zr::PrinterInfo> EnumPrinters() override { return printers; }
    bool DefaultPrinter(zr::PrinterInfo& printer) override
    {
        for (const zr::PrinterInfo& p : printers)
        {
            if (p.name == defaultPrinter)
            {
                printer = p;
                return true;
            }
        }
        return false;
    }
    bool ReadSettings(const std::string& name, zr::PrinterSettings& settings) override
    {
        opened.push_back(name);
        if (name == "Kopierer")
            return false;
        for (const zr::PrinterInfo& p : printers)
        {
            if (p.name == name)
            {
                settings.orientation = orientation;
                return true;
            }
        }
        return false;
    }

private:
    zr::PrintSpooler* m_previous = nullptr;
};

std::vector<unsigned char> BytesOf(HGLOBAL block)
{
    const auto* bytes = static_cast<const unsigned char*>(GlobalLock(block));
    std::vector<unsigned char> copy(bytes, bytes + GlobalSize(block));
    GlobalUnlock(block);
    return copy;
}

int Word(const std::vector<unsigned char>& bytes, size_t at)
{
    return bytes[at] | (bytes[at + 1] << 8);
}

std::string DeviceOf(HGLOBAL mode)
{
    const auto* record = static_cast<const DEVMODE*>(GlobalLock(mode));
    std::string name = record->dmDeviceName;
    GlobalUnlock(mode);
    return name;
}

class ZREnumPrintersTest : public zr::test::UimsFixture
{
protected:
    void TearDown() override
    {
        zr::ReleaseGlobalHandle(mode);
        zr::ReleaseGlobalHandle(names);
        UimsFixture::TearDown();
    }

    CString Stored(const char* value)
    {
        RegistryInfo registry;
        CString text;
        registry.GetValue(kKey, value, text, "<none>", false);
        return text;
    }

    FakeSpooler spooler;
    HGLOBAL mode = nullptr;
    HGLOBAL names = nullptr;
};

TEST_F(ZREnumPrintersTest, TheListInTheSpoolersOrderAndErrorOutsideIt)
{
    ZREnumPrinters list;
    ASSERT_EQ(list.GetPrinterCount(), 3);
    EXPECT_STREQ(list.GetPrinterName(1), "Plotter/A0");
    EXPECT_STREQ(list.GetPrinterLocation(1), "Keller");
    EXPECT_STREQ(list.GetPrinterShareName(1), "Plotter");
    EXPECT_STREQ(list.GetPrinterPortName(1), "usb://HP/DesignJet");
    for (const int index : {-1, 3})
    {
        EXPECT_STREQ(list.GetPrinterName(index), "Error") << index;
        EXPECT_STREQ(list.GetPrinterLocation(index), "Error") << index;
        EXPECT_STREQ(list.GetPrinterShareName(index), "Error") << index;
        EXPECT_STREQ(list.GetPrinterPortName(index), "Error") << index;
    }
    list.ReadLocalPrinters();
    EXPECT_EQ(list.GetPrinterCount(), 6) << "a second read appends";

    spooler.printers.clear();
    ZREnumPrinters empty;
    EXPECT_EQ(empty.GetPrinterCount(), 0);
    EXPECT_STREQ(empty.GetPrinterName(0), "Error");
}

TEST_F(ZREnumPrintersTest, TheDeviceNamesBlockHasTheNamesBehindTheirOffsets)
{
    spooler.printers.push_back({"P1", "", "P1", "LPT1"});
    ZREnumPrinters list;
    ASSERT_TRUE(list.SetNewPrinter(mode, names, 3));
    const std::vector<unsigned char> bytes = BytesOf(names);
    ASSERT_EQ(bytes.size(), 25u) << "the names' lengths plus 11";
    EXPECT_EQ(Word(bytes, 0), 8);
    EXPECT_EQ(Word(bytes, 2), 17);
    EXPECT_EQ(Word(bytes, 4), 20);
    EXPECT_EQ(Word(bytes, 6), 0) << "default flag";
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()) + 8, 25 - 8),
              std::string("winspool\0P1\0LPT1\0", 17));
    EXPECT_EQ(DeviceOf(mode), "P1");
    EXPECT_EQ(GlobalFlags(names) & GMEM_LOCKCOUNT, 0u) << "handed over unlocked";
}

TEST_F(ZREnumPrintersTest, ANewSelectionFreesTheOldOneAndAFailedOneKeepsIt)
{
    ZREnumPrinters list;
    ASSERT_TRUE(list.SetNewPrinter(mode, names, 0));
    const HGLOBAL firstMode = mode;
    GlobalLock(firstMode); // a caller still holding a lock does not keep the block alive
    ASSERT_TRUE(list.SetNewPrinter(mode, names, "Plotter/A0", "winspool", "usb://HP/DesignJet"));
    EXPECT_EQ(GlobalFlags(firstMode), GMEM_INVALID_HANDLE);
    EXPECT_EQ(DeviceOf(mode), "Plotter/A0");

    const HGLOBAL keptMode = mode;
    const HGLOBAL keptNames = names;
    EXPECT_FALSE(list.SetNewPrinter(mode, names, 2)) << "Kopierer cannot be opened";
    EXPECT_FALSE(list.SetNewPrinter(mode, names, "Fehlt", "winspool", "x"));
    EXPECT_FALSE(list.SetNewPrinter(mode, names, 7));
    EXPECT_EQ(mode, keptMode);
    EXPECT_EQ(names, keptNames);
    EXPECT_EQ(DeviceOf(mode), "Plotter/A0");
}

TEST_F(ZREnumPrintersTest, AFirstRestoreWritesTheDefaultsAndTakesTheDefaultPrinter)
{
    ZREnumPrinters list;
    ASSERT_FALSE(RegistryInfo().ExistKey(kKey));
    EXPECT_TRUE(list.RestorePrinterSelection(mode, names));
    EXPECT_STREQ(Stored("PrinterName"), "");
    EXPECT_STREQ(Stored("Spooler"), "");
    EXPECT_STREQ(Stored("Port"), "");
    int landscape = 0;
    EXPECT_TRUE(RegistryInfo().GetValue(kKey, "Landscape", landscape, 0, false));
    EXPECT_EQ(landscape, 1);
    ASSERT_TRUE(zr::IsUsableGlobalHandle(mode));
    EXPECT_EQ(DeviceOf(mode), "Laser");

    // Without a default printer both handles are null, and the answer is still true.
    spooler.defaultPrinter.clear();
    EXPECT_TRUE(list.RestorePrinterSelection(mode, names));
    EXPECT_EQ(mode, nullptr);
    EXPECT_EQ(names, nullptr);
}

TEST_F(ZREnumPrintersTest, ALandscapeSelectionIsSavedAndRestored)
{
    ZREnumPrinters list;
    ASSERT_TRUE(list.SetNewPrinter(mode, names, 1));
    ASSERT_TRUE(list.SetPrintOrientation(mode, DMORIENT_LANDSCAPE));
    ASSERT_TRUE(list.SavePrinterSelection(mode, names));
    EXPECT_STREQ(Stored("PrinterName"), "Plotter/A0");
    EXPECT_STREQ(Stored("Spooler"), "winspool");
    EXPECT_STREQ(Stored("Port"), "usb://HP/DesignJet");
    int landscape = 0;
    RegistryInfo().GetValue(kKey, "Landscape", landscape, 0, false);
    EXPECT_EQ(landscape, 2);

    zr::ReleaseGlobalHandle(mode);
    zr::ReleaseGlobalHandle(names);
    ASSERT_TRUE(list.RestorePrinterSelection(mode, names));
    EXPECT_EQ(DeviceOf(mode), "Plotter/A0");
    int orientation = 0;
    ASSERT_TRUE(list.GetPrintOrientation(mode, orientation));
    EXPECT_EQ(orientation, 2) << "the printer's own setting is portrait";
}

TEST_F(ZREnumPrintersTest, AStoredPrinterThatIsNotThereOrCannotBeOpenedFailsAndKeepsTheHandles)
{
    ZREnumPrinters list;
    ASSERT_TRUE(list.SetNewPrinter(mode, names, 0));
    const HGLOBAL keptMode = mode;
    const HGLOBAL keptNames = names;
    RegistryInfo registry;
    registry.SetValue(kKey, "Spooler", "winspool");
    registry.SetValue(kKey, "Port", "usb://HP/DesignJet");
    for (const char* stored : {"plotter/a0", "Kopierer"})
    {
        registry.SetValue(kKey, "PrinterName", stored);
        spooler.opened.clear();
        EXPECT_FALSE(list.RestorePrinterSelection(mode, names)) << stored;
        EXPECT_EQ(mode, keptMode) << stored;
        EXPECT_EQ(names, keptNames) << stored;
    }
    EXPECT_EQ(spooler.opened, std::vector<std::string>{"Kopierer"})
        << "a name that differs in case is not looked for";
}

TEST_F(ZREnumPrintersTest, OrientationAcceptsOnlyPortraitAndLandscape)
{
    ZREnumPrinters list;
    int orientation = 7;
    EXPECT_FALSE(list.GetPrintOrientation(mode, orientation)) << "no device mode";
    EXPECT_EQ(orientation, 7);
    EXPECT_FALSE(list.SetPrintOrientation(mode, 2));
    ASSERT_TRUE(list.SetNewPrinter(mode, names, 0));
    for (const int bad : {0, 3, -1})
    {
        EXPECT_FALSE(list.SetPrintOrientation(mode, bad)) << bad;
        ASSERT_TRUE(list.GetPrintOrientation(mode, orientation));
        EXPECT_EQ(orientation, 1) << bad;
    }
    HGLOBAL released = zr::ReleasedGlobalHandle();
    EXPECT_FALSE(list.SetPrintOrientation(released, 1));
    EXPECT_FALSE(list.SavePrinterSelection(released, names));
    EXPECT_FALSE(list.SavePrinterSelection(mode, released));
    EXPECT_FALSE(RegistryInfo().ExistKey(kKey)) << "a failed save writes nothing";
}

TEST_F(ZREnumPrintersTest, ADamagedDeviceNamesBlockIsNotSaved)
{
    ZREnumPrinters list;
    ASSERT_TRUE(list.SetNewPrinter(mode, names, 0));
    auto* header = static_cast<DEVNAMES*>(GlobalLock(names));
    const WORD port = header->wOutputOffset;
    header->wOutputOffset = WORD(GlobalSize(names)); // past the end
    GlobalUnlock(names);
    EXPECT_FALSE(list.SavePrinterSelection(mode, names));
    auto* bytes = static_cast<char*>(GlobalLock(names));
    reinterpret_cast<DEVNAMES*>(bytes)->wOutputOffset = port;
    bytes[GlobalSize(names) - 1] = 'x'; // the last name has no end
    GlobalUnlock(names);
    EXPECT_FALSE(list.SavePrinterSelection(mode, names));
    EXPECT_FALSE(RegistryInfo().ExistKey(kKey));
}

TEST_F(ZREnumPrintersTest, TheApplicationRestoresAtStartAndSavesAtExit)
{
    {
        ZRBaseApplication app("PrinterTest");
        int orientation = 5;
        EXPECT_FALSE(app.GetPrintOrientation(orientation)) << "no device mode yet";
        EXPECT_EQ(orientation, 5);
        EXPECT_FALSE(app.SetPrintOrientation(2));
        ASSERT_TRUE(app.InitInstance());
        ASSERT_TRUE(app.GetPrintOrientation(orientation));
        EXPECT_EQ(orientation, 1);
        EXPECT_EQ(app.GetEnumPrinter().GetPrinterCount(), 3);
        EXPECT_TRUE(app.SetPrintOrientation(2));
        app.ExitInstance();
    }
    EXPECT_STREQ(Stored("PrinterName"), "Laser");
    int landscape = 0;
    RegistryInfo().GetValue(kKey, "Landscape", landscape, 0, false);
    EXPECT_EQ(landscape, 2);
}

// The print system's own backend lists what lpstat lists, where a scheduler runs.
TEST(ZRCupsPrintSpooler, ListsWhatLpstatLists)
{
    zr::test::TempFolder folder;
    const auto lpstat = [&](const char* option, const std::string& file)
    {
        const std::string script = "exec /usr/bin/lpstat " + std::string(option) + " > \"$1\" 2>&1";
        return zr::RunProcess("/bin/sh", {"sh", "-c", script, "sh", file}, 20);
    };
    if (!std::filesystem::exists("/usr/bin/lpstat"))
        GTEST_SKIP() << "lpstat is not installed: no print scheduler to compare with";
    const std::string listFile = folder.File("list");
    const zr::ProcessResult listed = lpstat("-r", listFile);
    std::ifstream state(listFile);
    std::string running;
    std::getline(state, running);
    if (listed.outcome != zr::ProcessOutcome::Exited || listed.status != 0 ||
        running.find("not running") != std::string::npos)
        GTEST_SKIP() << "no CUPS scheduler runs on this machine";

    ASSERT_EQ(lpstat("-e", listFile).status, 0);
    std::set<std::string> expected;
    std::ifstream names(listFile);
    for (std::string line; std::getline(names, line);)
    {
        if (!line.empty())
            expected.insert(line);
    }
    zr::CupsPrintSpooler cups;
    std::set<std::string> actual;
    for (const zr::PrinterInfo& printer : cups.EnumPrinters())
        actual.insert(printer.name);
    EXPECT_EQ(actual, expected);

    const std::string defaultFile = folder.File("default");
    lpstat("-d", defaultFile);
    std::ifstream defaultText(defaultFile);
    std::string line;
    std::getline(defaultText, line);
    zr::PrinterInfo printer;
    const std::string::size_type colon = line.find(": ");
    if (line.find("no system default") != std::string::npos || colon == std::string::npos)
        EXPECT_FALSE(cups.DefaultPrinter(printer));
    else
    {
        ASSERT_TRUE(cups.DefaultPrinter(printer));
        EXPECT_EQ(printer.name, line.substr(colon + 2));
    }
}
} // namespace
