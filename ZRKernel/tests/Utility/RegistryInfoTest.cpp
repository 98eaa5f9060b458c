// Scope: typed settings with defaults and write-back, key copy, move, delete and enumeration,
// and the string-array functions of the settings tree.
#include "RegistryInfo.h"

#include "CArray.h"
#include "CRect.h"
#include "TestRegistryStore.h"
#include "ZRString.h"

#include <clocale>
#include <cstring>
#include <string>
#include <vector>

namespace
{

class RegistryInfoTest : public zr::test::RegistryStoreTest
{
protected:
    // The raw stored value below the base key: type and bytes.
    static bool Raw(const char* key, const char* name, DWORD& type, std::vector<BYTE>& data)
    {
        HKEY k = nullptr;
        if (RegOpenKeyEx(RegistryInfo::GetBaseKey(), key, 0, KEY_READ, &k) != ERROR_SUCCESS)
            return false;
        DWORD size = 0;
        LONG rc = RegQueryValueEx(k, name, nullptr, &type, nullptr, &size);
        data.resize(size);
        if (rc == ERROR_SUCCESS)
            rc = RegQueryValueEx(k, name, nullptr, &type, data.data(), &size);
        RegCloseKey(k);
        return rc == ERROR_SUCCESS;
    }
    static std::string RawText(const char* key, const char* name)
    {
        DWORD type = 0;
        std::vector<BYTE> data;
        if (!Raw(key, name, type, data) || type != REG_SZ || data.empty() || data.back() != 0)
            return "<not a text>";
        return std::string(data.begin(), data.end() - 1);
    }
    static std::vector<std::string> SubKeys(const char* key)
    {
        RegistryInfo reg;
        std::vector<std::string> names;
        char name[256];
        if (reg.BeginEnumKeys(key))
            while (reg.EnumKeys(name, sizeof name))
                names.push_back(name);
        return names;
    }
};

TEST_F(RegistryInfoTest, MissingValueWithWriteBackStoresTheDefaultAndCreatesTheKey)
{
    RegistryInfo reg;
    int value = 0;
    EXPECT_FALSE(reg.GetValue("Velmora\\Settings\\Undo", "UndoLevels", value, 10, false));
    EXPECT_EQ(10, value);
    EXPECT_FALSE(reg.ExistKey("Velmora\\Settings\\Undo"));

    EXPECT_TRUE(reg.GetValue("Velmora\\Settings\\Undo", "UndoLevels", value, 10, true));
    EXPECT_EQ(10, value);
    EXPECT_TRUE(reg.ExistKey("velmora\\settings\\undo"));
    DWORD type = 0;
    std::vector<BYTE> data;
    ASSERT_TRUE(Raw("Velmora\\Settings\\Undo", "UndoLevels", type, data));
    EXPECT_EQ(DWORD(REG_DWORD), type);
    EXPECT_EQ((std::vector<BYTE>{10, 0, 0, 0}), data);

    // The stored value wins over the default from now on.
    EXPECT_TRUE(reg.GetValue("Velmora\\Settings\\Undo", "UndoLevels", value, 99, true));
    EXPECT_EQ(10, value);
}

TEST_F(RegistryInfoTest, TypedValuesUseTheirStoredForms)
{
    RegistryInfo reg;
    const char* key = "IObjects\\Wall8";
    ASSERT_TRUE(reg.SetValue(key, "Name", "Wand \"Ost\""));
    ASSERT_TRUE(reg.SetValue(key, "Height", 250.5));
    ASSERT_TRUE(reg.SetValue(key, "Count", -3));
    ASSERT_TRUE(reg.SetValue(key, "Flags", 0xFFFFFFF0u));
    ASSERT_TRUE(reg.SetValue(key, "Long", -5L));
    ASSERT_TRUE(reg.SetValue(key, "On", true));
    ASSERT_TRUE(reg.SetValue(key, "Window", CRect(10, 20, 40, 60)));

    EXPECT_EQ("Wand \"Ost\"", RawText(key, "Name"));
    EXPECT_EQ("250.5000000000", RawText(key, "Height"));
    EXPECT_EQ("10;20;30;40", RawText(key, "Window")); // left; top; width; height

    CString text;
    double d = 0;
    int i = 0;
    unsigned int u = 0;
    long l = 0;
    unsigned long ul = 0;
    bool b = false;
    CRect r;
    EXPECT_TRUE(reg.GetValue(key, "Name", text, "", false));
    EXPECT_EQ(CString("Wand \"Ost\""), text);
    EXPECT_TRUE(reg.GetValue(key, "Height", d, 0.0, false));
    EXPECT_EQ(250.5, d);
    EXPECT_TRUE(reg.GetValue(key, "Count", i, 0, false));
    EXPECT_EQ(-3, i);
    EXPECT_TRUE(reg.GetValue(key, "Flags", u, 0u, false));
    EXPECT_EQ(0xFFFFFFF0u, u);
    EXPECT_TRUE(reg.GetValue(key, "Long", l, 0L, false));
    EXPECT_EQ(-5L, l); // 32 bits stored, sign kept
    EXPECT_TRUE(reg.GetValue(key, "Flags", ul, 0ul, false));
    EXPECT_EQ(0xFFFFFFF0ul, ul);
    EXPECT_TRUE(reg.GetValue(key, "On", b, false, false));
    EXPECT_TRUE(b);
    EXPECT_TRUE(reg.GetValue(key, "Window", r, CRect(), false));
    EXPECT_EQ(CRect(10, 20, 40, 60), r);

    // The default of a derived type is written back in its stored form.
    EXPECT_TRUE(reg.GetValue(key, "Thickness", d, 24.0, true));
    EXPECT_EQ("24.0000000000", RawText(key, "Thickness"));
    EXPECT_FALSE(reg.GetValue(key, "Tolerance", d, 1e-12, false));
    EXPECT_EQ(1e-12, d); // the default itself, not its ten-decimal text
    EXPECT_TRUE(reg.GetValue(key, "Frame", r, CRect(1, 2, 4, 8), true));
    EXPECT_EQ("1;2;3;6", RawText(key, "Frame"));
}

TEST_F(RegistryInfoTest, NumbersInTextIgnoreTheDecimalCommaAndTheProcessLocale)
{
    RegistryInfo reg;
    ASSERT_TRUE(reg.SetValue("S", "Comma", "1,5"));
    ASSERT_TRUE(reg.SetValue("S", "Rect", "1;2;3"));
    double d = 0;
    EXPECT_TRUE(reg.GetValue("S", "Comma", d, 0.0, false));
    EXPECT_EQ(1.5, d);
    CRect r;
    EXPECT_FALSE(reg.GetValue("S", "Rect", r, CRect(5, 5, 6, 6), true)); // three fields only
    EXPECT_EQ(CRect(5, 5, 6, 6), r);

    // A process running with a decimal comma still writes and reads points.
    const char* old = std::setlocale(LC_ALL, nullptr);
    std::string saved = old ? old : "C";
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "no German locale installed";
    bool wrote = reg.SetValue("S", "Real", 0.25);
    bool read = reg.GetValue("S", "Real", d, 0.0, false);
    std::string stored = RawText("S", "Real");
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_TRUE(wrote && read);
    EXPECT_EQ("0.2500000000", stored);
    EXPECT_EQ(0.25, d);
}

TEST_F(RegistryInfoTest, BytesAreStoredAsHexadecimalText)
{
    RegistryInfo reg;
    ASSERT_TRUE(reg.SetValue("B", "Odd", "ABC"));
    void* bytes = nullptr;
    unsigned long size = 0;
    ASSERT_TRUE(reg.GetValue("B", "Odd", bytes, size, false));
    ASSERT_EQ(2u, size);
    EXPECT_EQ(0xAB, static_cast<unsigned char*>(bytes)[0]);
    EXPECT_EQ(0xC0, static_cast<unsigned char*>(bytes)[1]);
    delete[] static_cast<unsigned char*>(bytes);

    unsigned char small[1];
    void* given = small;
    size = 1;
    EXPECT_FALSE(reg.GetValue("B", "Odd", given, size, false));
    EXPECT_EQ(2u, size);

    const unsigned char raw[] = {0x01, 0xfe};
    ASSERT_TRUE(reg.SetValue("B", "Hex", raw, 2, REG_SZ));
    EXPECT_EQ("01FE", RawText("B", "Hex"));
    ASSERT_TRUE(reg.SetValue("B", "Bin", raw, 2, REG_BINARY));
    DWORD type = 0;
    std::vector<BYTE> data;
    ASSERT_TRUE(Raw("B", "Bin", type, data));
    EXPECT_EQ(DWORD(REG_BINARY), type);
    EXPECT_FALSE(reg.SetValue("B", "Dword", raw, 2, REG_DWORD));
    EXPECT_FALSE(Raw("B", "Dword", type, data));

    ASSERT_TRUE(reg.SetValue("B", "Bad", "0G"));
    bytes = nullptr;
    EXPECT_FALSE(reg.GetValue("B", "Bad", bytes, size, false));
    delete[] static_cast<unsigned char*>(bytes);

    bytes = nullptr;
    EXPECT_FALSE(reg.GetValue("B", "Missing", bytes, size, false));
    EXPECT_TRUE(reg.GetValue("B", "Missing", bytes, size, true));
    EXPECT_EQ(0u, size);
    delete[] static_cast<unsigned char*>(bytes);
}

TEST_F(RegistryInfoTest, KeyNamesIgnoreCaseAndKeepTheirSpelling)
{
    RegistryInfo reg;
    ASSERT_TRUE(reg.SetValue("Velmora\\Settings\\Display", "A", 1));
    ASSERT_TRUE(reg.SetValue("VELMORA\\settings\\display", "a", 2));
    int v = 0;
    EXPECT_TRUE(reg.GetValue("velmora\\Settings\\DISPLAY", "A", v, 0, false));
    EXPECT_EQ(2, v);
    EXPECT_EQ(std::vector<std::string>{"Display"}, SubKeys("Velmora\\Settings"));
    EXPECT_EQ(std::vector<std::string>{"Velmora"}, SubKeys(""));
}

TEST_F(RegistryInfoTest, DeletesTakeSingleKeysOrWholeTrees)
{
    RegistryInfo reg;
    ASSERT_TRUE(reg.SetValue("T\\A\\B\\C", "v", 1));
    ASSERT_TRUE(reg.SetValue("T\\A\\D", "v", 1));
    EXPECT_FALSE(reg.DeleteKey("T\\A", false));
    EXPECT_EQ(long(ERROR_ACCESS_DENIED), reg.GetLastError());
    EXPECT_TRUE(reg.DeleteKey("T\\A", true));
    EXPECT_FALSE(reg.ExistKey("T\\A"));
    EXPECT_FALSE(reg.ExistKey("T\\A\\B\\C"));
    EXPECT_TRUE(reg.ExistKey("T"));
    EXPECT_FALSE(reg.DeleteKey("T\\A", true));

    ASSERT_TRUE(reg.SetValue("T", "x", 1));
    EXPECT_TRUE(reg.DeleteValue("T", "X"));
    EXPECT_FALSE(reg.DeleteValue("T", "x"));
}

TEST_F(RegistryInfoTest, CopyKeepsEveryTypeAndMoveRemovesTheSource)
{
    const BYTE multi[] = "eins\0zwei\0";
    const BYTE qword[] = {1, 2, 3, 4, 5, 6, 7, 8};
    const BYTE shortDword[] = {7, 0};
    const char expand[] = "%HOME%/x";
    struct Value
    {
        const char* key;
        const char* name;
        DWORD type;
        std::vector<BYTE> data;
    };
    const std::vector<Value> values = {
        {"", "Text", REG_SZ, {'T', 0xC3, 0xA4, 0}},
        {"", "", REG_SZ, {'d', 0}},
        {"", "Multi", REG_MULTI_SZ, {multi, multi + sizeof multi}},
        {"Sub", "Q", REG_QWORD, {qword, qword + 8}},
        {"Sub\\Deep", "Short", REG_DWORD, {shortDword, shortDword + 2}},
        {"Sub\\Deep", "Expand", REG_EXPAND_SZ, {expand, expand + sizeof expand}},
        {"Sub\\Deep", "None", REG_NONE, {}},
    };
    for (const Value& v : values)
    {
        HKEY key = nullptr;
        std::string path = std::string("Src") + (*v.key ? "\\" : "") + v.key;
        RegistryInfo reg;
        ASSERT_TRUE(reg.CreateKey(path.c_str(), key));
        ASSERT_EQ(ERROR_SUCCESS, RegSetValueEx(key, v.name, 0, v.type, v.data.data(),
                                               static_cast<DWORD>(v.data.size())));
        RegCloseKey(key);
    }

    RegistryInfo reg;
    EXPECT_FALSE(reg.CopyKey("Src", "src\\Sub\\Copy", true)); // into itself
    ASSERT_TRUE(reg.CopyKey("Src", "Dst", true));
    EXPECT_EQ(0, reg.GetLastError());
    ASSERT_TRUE(reg.MoveKey("Dst", "Moved", true));
    EXPECT_FALSE(reg.ExistKey("Dst"));
    for (const Value& v : values)
    {
        std::string path = std::string("Moved") + (*v.key ? "\\" : "") + v.key;
        DWORD type = 99;
        std::vector<BYTE> data;
        ASSERT_TRUE(Raw(path.c_str(), v.name, type, data)) << path << " " << v.name;
        EXPECT_EQ(v.type, type) << v.name;
        EXPECT_EQ(v.data, data) << v.name;
    }

    // Without subkeys only the values go along.
    ASSERT_TRUE(reg.CopyKey("Src", "Flat", false));
    EXPECT_TRUE(SubKeys("Flat").empty());
    EXPECT_FALSE(reg.CopyKey("Missing", "Other", true));
}

TEST_F(RegistryInfoTest, EnumerationByPosition)
{
    RegistryInfo reg;
    ASSERT_TRUE(reg.SetValue("E", "First", "eins"));
    ASSERT_TRUE(reg.SetValue("E", "Number", 4));
    ASSERT_TRUE(reg.SetValue("E", "Third", "drei"));
    ASSERT_TRUE(reg.SetValue("E\\Sub1", "x", 1));
    ASSERT_TRUE(reg.SetValue("E\\Sub2", "x", 1));

    int pos = RegistryInfo::GetFirstValuePosition();
    char name[260], data[260];
    int nameLength = 0, dataLength = 0;
    REG_DATA_TYPE kind = REG_DATA_TYPE(0);
    ASSERT_TRUE(reg.GetNextValue("E", pos, name, nameLength, kind, data, dataLength));
    EXPECT_EQ(REG_DATA_STRING, kind);
    EXPECT_STREQ("First", name);
    EXPECT_EQ(5, nameLength);
    EXPECT_EQ(5, dataLength);
    ASSERT_TRUE(reg.GetNextValue("E", pos, name, nameLength, kind, data, dataLength));
    EXPECT_EQ(REG_DATA_DWORD, kind);
    EXPECT_EQ(2, pos);

    // The string listing stops at the number, as its callers expect.
    pos = 0;
    CString valueName, text;
    EXPECT_TRUE(reg.GetNextStringValue("E", pos, valueName, text));
    EXPECT_EQ(CString("eins"), text);
    EXPECT_FALSE(reg.GetNextStringValue("E", pos, valueName, text));
    EXPECT_TRUE(valueName.IsEmpty() && text.IsEmpty());

    pos = RegistryInfo::GetFirstKeyPosition();
    std::vector<std::string> keys;
    while (reg.GetNextKey("E", pos, name, sizeof name))
        keys.push_back(name);
    EXPECT_EQ((std::vector<std::string>{"Sub1", "Sub2"}), keys);
    EXPECT_EQ(long(ERROR_NO_MORE_ITEMS), reg.GetLastError());

    // A key deleted while it is listed ends the listing.
    ASSERT_TRUE(reg.BeginEnumKeys("E"));
    ASSERT_TRUE(reg.DeleteKey("E", true));
    EXPECT_FALSE(reg.EnumKeys(name, sizeof name));
    EXPECT_FALSE(reg.BeginEnumKeys("E"));
    EXPECT_FALSE(reg.EnumKeys(name, sizeof name));

    EXPECT_EQ(0u, reg.GetSize("Sizes", "none"));
    ASSERT_TRUE(reg.SetValue("Sizes", "t", "abc"));
    EXPECT_EQ(4u, reg.GetSize("Sizes", "t"));
}

TEST_F(RegistryInfoTest, StringArraysAreNumberedSortedAndReplacedWhole)
{
    CArray<ZRString, const char*> items;
    for (const char* s : {"a", "b", "c", "d"})
        items.Add(s);
    RegistryInfo reg;
    ASSERT_TRUE(reg.SetValue("Fav", "Other", "bleibt"));
    ASSERT_TRUE(reg.SetValue("Fav", "Count", 3)); // not a text: must not end the listing
    EXPECT_EQ(1, SaveStringArrayToRegistry("Fav", "Favorite", items));
    EXPECT_EQ("c", RawText("Fav", "Favorite0002"));

    CArray<ZRString, const char*> fewer;
    fewer.Add("x");
    fewer.Add("y");
    SaveStringArrayToRegistry("Fav", "Favorite", fewer);
    DWORD type;
    std::vector<BYTE> data;
    EXPECT_FALSE(Raw("Fav", "Favorite0002", type, data)); // no stale entries left
    EXPECT_FALSE(Raw("Fav", "Favorite0003", type, data));
    EXPECT_EQ("bleibt", RawText("Fav", "Other"));

    // Listed in any order, read back in the order of the names, appended.
    ASSERT_TRUE(reg.DeleteKey("Fav", true));
    ASSERT_TRUE(reg.SetValue("Fav", "Favorite0001", "second"));
    ASSERT_TRUE(reg.SetValue("Fav", "Favorite0000", "first"));
    ASSERT_TRUE(reg.SetValue("Fav", "Favorite", "no number"));
    CArray<ZRString, const char*> read;
    read.Add("old");
    EXPECT_EQ(1, ReadStringArrayFromRegistry("Fav", "Favorite", read));
    ASSERT_EQ(3, read.GetSize());
    EXPECT_EQ(CString("old"), read[0]);
    EXPECT_EQ(CString("first"), read[1]);
    EXPECT_EQ(CString("second"), read[2]);
}

TEST_F(RegistryInfoTest, BaseKeyIsTheRootOfEveryName)
{
    EXPECT_EQ(CString("Software\\TavrimoCAD"), RegistryInfo::GetBaseKeyName());
    RegistryInfo reg;
    ASSERT_TRUE(reg.SetValue("Common\\Installation", "Path", "/opt"));
    HKEY key = nullptr;
    ASSERT_EQ(ERROR_SUCCESS,
              RegOpenKeyEx(HKEY_CURRENT_USER, "software\\tavrimocad\\common\\installation", 0,
                           KEY_READ, &key));
    CString text;
    EXPECT_EQ(1, reg.GetValue(key, "Path", text));
    EXPECT_EQ(CString("/opt"), text);
    EXPECT_EQ(0, reg.GetValue(key, "Missing", text));
    RegCloseKey(key);

    // A key opened with OpenKey takes writes too.
    ASSERT_TRUE(reg.OpenKey("Common\\Installation", key));
    EXPECT_EQ(1, reg.SetValue(key, "Count", 5));
    EXPECT_EQ(1, reg.SetValue(key, "Real", 0.5));
    int count = 0;
    double real = 0;
    EXPECT_EQ(1, reg.GetValue(key, "Count", count));
    EXPECT_EQ(1, reg.GetValue(key, "Real", real));
    EXPECT_EQ(5, count);
    EXPECT_EQ(0.5, real);
    EXPECT_TRUE(reg.CloseKey(key));
}

} // namespace
