// Scope: registry-editor text: export layout, import rules and refusals, and round trips of
// every value type and of awkward texts.
#include "RegistryInfo.h"

#include "TestRegistryStore.h"
#include "ZRString.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{

class RegistryInfoTextTest : public zr::test::RegistryStoreTest
{
protected:
    std::string Path(const char* name) const { return Folder() + "/" + name; }
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void Write(const std::string& path, const std::string& text)
    {
        std::ofstream(path, std::ios::binary) << text;
    }
    static HKEY Key(const char* path)
    {
        HKEY key = nullptr;
        EXPECT_EQ(ERROR_SUCCESS, RegCreateKeyEx(HKEY_CURRENT_USER, path, 0, nullptr, 0,
                                                KEY_ALL_ACCESS, nullptr, &key, nullptr));
        return key;
    }
    static void Set(const char* path, const char* name, DWORD type, const std::string& bytes)
    {
        HKEY key = Key(path);
        ASSERT_EQ(ERROR_SUCCESS,
                  RegSetValueEx(key, name, 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                                static_cast<DWORD>(bytes.size())));
        RegCloseKey(key);
    }
    static bool Get(const char* path, const char* name, DWORD& type, std::string& bytes)
    {
        HKEY key = nullptr;
        if (RegOpenKeyEx(HKEY_CURRENT_USER, path, 0, KEY_READ, &key) != ERROR_SUCCESS)
            return false;
        DWORD size = 0;
        LONG rc = RegQueryValueEx(key, name, nullptr, &type, nullptr, &size);
        bytes.assign(size, '\0');
        if (rc == ERROR_SUCCESS)
            rc = RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<BYTE*>(bytes.data()),
                                 &size);
        RegCloseKey(key);
        return rc == ERROR_SUCCESS;
    }
    static std::string Text(const char* s) { return std::string(s) + '\0'; }
};

TEST_F(RegistryInfoTextTest, ExportWritesEachKeyOnceDepthFirst)
{
    Set("Software\\TavrimoCAD\\A", "n", REG_DWORD, std::string("\x2a\0\0\0", 4));
    Set("Software\\TavrimoCAD\\A\\B\\C", "", REG_SZ, Text("C:\\Temp"));
    Set("Software\\TavrimoCAD\\A\\B", "t", REG_SZ, Text("x"));
    std::string bin;
    for (int i = 0; i < 51; ++i)
        bin += static_cast<char>(i);
    Set("Software\\TavrimoCAD\\A\\B2", "bin", REG_BINARY, bin);

    RegistryInfo reg;
    ASSERT_TRUE(reg.ExportRegistry("HKEY_CURRENT_USER", "Software\\TavrimoCAD\\A",
                                   ZRString(Path("a.reg").c_str())));
    std::string first = "00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,15,16,"
                        "17,18,19,\\\r\n";
    std::string second = "1a,1b,1c,1d,1e,1f,20,21,22,23,24,25,26,27,28,29,2a,2b,2c,2d,2e,2f,30,"
                         "31,32\r\n";
    EXPECT_EQ("Windows Registry Editor Version 5.00\r\n"
              "; Windows-1252\r\n"
              "\r\n[HKEY_CURRENT_USER\\Software\\TavrimoCAD\\A]\r\n"
              "\"n\"=dword:0000002a\r\n"
              "\r\n[HKEY_CURRENT_USER\\Software\\TavrimoCAD\\A\\B]\r\n"
              "\"t\"=\"x\"\r\n"
              "\r\n[HKEY_CURRENT_USER\\Software\\TavrimoCAD\\A\\B\\C]\r\n"
              "@=\"C:\\\\Temp\"\r\n"
              "\r\n[HKEY_CURRENT_USER\\Software\\TavrimoCAD\\A\\B2]\r\n"
              "\"bin\"=hex:" +
                  first + second,
              Read(Path("a.reg")));

    // Appended exports share one header.
    FILE* file = std::fopen(Path("b.reg").c_str(), "w+");
    ASSERT_NE(nullptr, file);
    EXPECT_TRUE(reg.ExportRegistry("HKEY_CURRENT_USER", "Software\\TavrimoCAD\\A\\B\\C", file));
    EXPECT_TRUE(reg.ExportRegistry("HKEY_CURRENT_USER", "Software\\TavrimoCAD\\A\\B\\C", file));
    std::fclose(file);
    std::string twice = Read(Path("b.reg"));
    EXPECT_EQ(0u, twice.find("Windows Registry Editor"));
    EXPECT_EQ(std::string::npos, twice.find("Windows Registry Editor", 1));
    EXPECT_NE(twice.find("[HKEY_CURRENT_USER"), twice.rfind("[HKEY_CURRENT_USER"));

    EXPECT_FALSE(reg.ExportRegistry("HKEY_NOWHERE", "x", ZRString(Path("c.reg").c_str())));
    EXPECT_FALSE(reg.ExportRegistry("HKEY_CURRENT_USER", "x", static_cast<FILE*>(nullptr)));
}

TEST_F(RegistryInfoTextTest, ExportThenImportGivesEveryValueBack)
{
    const char* key = "Software\\TavrimoCAD\\Velmora\\UI\\Ribbon \"Start\"";
    struct Value
    {
        const char* name;
        DWORD type;
        std::string data;
    };
    std::string longBinary(300, '\x7f');
    const std::vector<Value> values = {
        {"Quotes", REG_SZ, Text("Er sagte \"Hallo\"")},
        {"Backslashes", REG_SZ, Text("C:\\Temp\\ \\\\server\\share\\")},
        {"Lines", REG_SZ, Text("eins\r\nzwei\nDrei")},
        {"Umlauts", REG_SZ, Text("Größe Äpfel € ß")},
        {"LooksLikeUtf8", REG_SZ, Text("Ã©")}, // its Windows-1252 bytes are UTF-8 for "é"
        {"Accent", REG_SZ, Text("é")},
        {"ZeroBytes", REG_SZ, std::string("a\0Ã©\0é\r\n\0", 12)},
        {"NotUtf8", REG_SZ, std::string("K\xFC\0", 3)},
        {"NotInCodePage", REG_SZ, Text("Łódź 日本")},
        {"Empty", REG_SZ, Text("")},
        {"NoTerminator", REG_SZ, std::string("abc")},
        {"Name \"with\" \\ quotes", REG_SZ, Text("v")},
        {"Ümlaut-Name", REG_DWORD, std::string("\xff\xff\xff\xff", 4)},
        {"", REG_SZ, Text("default")},
        {"Dword", REG_DWORD, std::string("\x01\x02\x03\x04", 4)},
        {"ShortDword", REG_DWORD, std::string("\x01", 1)},
        {"Binary", REG_BINARY, longBinary},
        {"EmptyBinary", REG_BINARY, std::string()},
        {"Expand", REG_EXPAND_SZ, Text("%TEMP%\\x")},
        {"Multi", REG_MULTI_SZ, std::string("a\0b\0\0", 5)},
        {"Qword", REG_QWORD, std::string("\x01\x02\x03\x04\x05\x06\x07\x08", 8)},
        {"None", REG_NONE, std::string("\x00\x01", 2)},
    };
    for (const Value& v : values)
        Set(key, v.name, v.type, v.data);
    Set("Software\\TavrimoCAD\\Velmora\\UI\\Ribbon \"Start\"\\Sub", "x", REG_SZ, Text("y"));

    RegistryInfo reg;
    ASSERT_TRUE(reg.ExportRegistry("HKEY_CURRENT_USER", "Software\\TavrimoCAD\\Velmora\\UI",
                                   ZRString(Path("ui.reg").c_str())));
    std::string file = Read(Path("ui.reg"));
    EXPECT_NE(std::string::npos, file.find("\"Umlauts\"=\"Gr\xF6\xDF"
                                           "e")); // Windows-1252
    EXPECT_NE(std::string::npos, file.find("\"Quotes\"=\"Er sagte \\\"Hallo\\\"\""));

    ASSERT_TRUE(reg.DeleteKey("Velmora", true));
    int skipped = -1;
    ASSERT_TRUE(reg.ImportRegistry(ZRString(Path("ui.reg").c_str()), true, &skipped));
    EXPECT_EQ(0, skipped);
    for (const Value& v : values)
    {
        DWORD type = 99;
        std::string data;
        ASSERT_TRUE(Get(key, v.name, type, data)) << v.name;
        EXPECT_EQ(v.type, type) << v.name;
        EXPECT_EQ(v.data, data) << v.name;
    }
    DWORD type;
    std::string data;
    EXPECT_TRUE(Get("Software\\TavrimoCAD\\Velmora\\UI\\Ribbon \"Start\"\\Sub", "x", type, data));
    EXPECT_EQ(CString("Software\\TavrimoCAD"), RegistryInfo::GetBaseKeyName());
}

TEST_F(RegistryInfoTextTest, RefusedFilesChangeNothing)
{
    struct Case
    {
        const char* what;
        std::string text;
        bool productOnly;
    };
    const std::string head = "Windows Registry Editor Version 5.00\r\n";
    const std::string ok = "[HKEY_CURRENT_USER\\Software\\TavrimoCAD\\X]\r\n\"v\"=dword:1\r\n";
    const Case cases[] = {
        {"wrong header", "Windows Registry Editor Version 4.00\r\n" + ok, false},
        {"old header", "REGEDIT4\r\n" + ok, false},
        {"other root", head + ok + "[HKEY_LOCAL_MACHINE\\Software\\TavrimoCAD]\r\n", false},
        {"like the root", head + ok + "[HKEY_CURRENT_USERX\\Software]\r\n", false},
        {"outside the product", head + ok + "[HKEY_CURRENT_USER\\Software\\Other]\r\n", true},
        {"product prefix only", head + ok + "[HKEY_CURRENT_USER\\Software\\TavrimoCADX]\r\n", true},
        {"zero byte in a key", head + ok + std::string("[HKEY_CURRENT_USER\\Software\\T\0x]\r\n", 34),
         false},
    };
    RegistryInfo reg;
    for (const Case& c : cases)
    {
        Write(Path("r.reg"), c.text);
        EXPECT_FALSE(reg.ImportRegistry(ZRString(Path("r.reg").c_str()), c.productOnly)) << c.what;
        EXPECT_FALSE(reg.ExistKey("X")) << c.what; // not even the lines before the refusal
    }
    EXPECT_FALSE(reg.ImportRegistry(ZRString(Path("missing.reg").c_str()), false));

    // Outside the product tree is fine when the caller allows it.
    Write(Path("r.reg"), head + "[HKEY_CURRENT_USER\\Software\\Other]\r\n\"v\"=\"w\"\r\n");
    EXPECT_TRUE(reg.ImportRegistry(ZRString(Path("r.reg").c_str()), false));
    DWORD type;
    std::string data;
    EXPECT_TRUE(Get("Software\\Other", "v", type, data));
}

TEST_F(RegistryInfoTextTest, UnreadableLinesAreSkippedWholeAndCounted)
{
    Write(Path("s.reg"), "Windows Registry Editor Version 5.00\n"
                         "; a comment\n"
                         "\"orphan\"=dword:1\n" // before any key
                         "[HKEY_CURRENT_USER\\Software\\TavrimoCAD\\S]\n"
                         "\"good\"=dword:0000000a\n"
                         "\"bigdword\"=dword:123456789\n"
                         "\"baddword\"=dword:xyz\n"
                         "\"bigbyte\"=hex:01,100,02\n"
                         "\"badbyte\"=hex:01,zz\n"
                         "\"noequals\" dword:1\n"
                         "\"unclosed=dword:1\n"
                         "noname=\"x\"\n"
                         "\"unknown\"=something\n"
                         "\"wrapped\"=hex:01,02,\\\n"
                         "  03\n"
                         "\"last\"=\"ok\"\n" +
                             std::string("\"zero\0name\"=dword:1\n", 20) +
                         // A key without values is made all the same, as an export lists it.
                         "[HKEY_CURRENT_USER\\Software\\TavrimoCAD\\S\\Leer]\n");
    RegistryInfo reg;
    int skipped = 0;
    EXPECT_TRUE(reg.ImportRegistry(ZRString(Path("s.reg").c_str()), true, &skipped));
    EXPECT_EQ(10, skipped);
    EXPECT_TRUE(reg.ExistKey("S\\Leer"));
    DWORD type;
    std::string data;
    const char* key = "Software\\TavrimoCAD\\S";
    EXPECT_TRUE(Get(key, "good", type, data));
    EXPECT_EQ(std::string("\x0a\0\0\0", 4), data);
    EXPECT_TRUE(Get(key, "wrapped", type, data));
    EXPECT_EQ(std::string("\x01\x02\x03"), data);
    EXPECT_TRUE(Get(key, "last", type, data));
    for (const char* name : {"bigdword", "baddword", "bigbyte", "badbyte", "unknown", "orphan"})
        EXPECT_FALSE(Get(key, name, type, data)) << name;
}

TEST_F(RegistryInfoTextTest, FilesOfTheOriginalFormatImport)
{
    // Windows-1252 text, unescaped backslashes, a hex(1) text in the code page, decimal types.
    Write(Path("o.reg"), "Windows Registry Editor Version 5.00\r\n\r\n"
                         "[HKEY_CURRENT_USER\\Software\\TavrimoCAD\\O]\r\n"
                         "\"Path\"=\"C:\\Temp\"\r\n"
                         "\"Name\"=\"K\xFC"
                         "che\"\r\n"
                         "\"Hex1\"=hex(1):4b,fc,00\r\n"
                         "\"Multi\"=hex(7):61,00,00\r\n"
                         "\"Q\"=hex(b):01,00,00,00,00,00,00,00\r\n");
    RegistryInfo reg;
    ASSERT_TRUE(reg.ImportRegistry(ZRString(Path("o.reg").c_str()), true));
    DWORD type;
    std::string data;
    const char* key = "Software\\TavrimoCAD\\O";
    EXPECT_TRUE(Get(key, "Path", type, data));
    EXPECT_EQ(Text("C:\\Temp"), data);
    EXPECT_TRUE(Get(key, "Name", type, data));
    EXPECT_EQ(Text("Küche"), data);
    EXPECT_TRUE(Get(key, "Hex1", type, data));
    EXPECT_EQ(DWORD(REG_SZ), type);
    EXPECT_EQ(Text("Kü"), data);
    EXPECT_TRUE(Get(key, "Multi", type, data));
    EXPECT_EQ(DWORD(REG_MULTI_SZ), type);
    EXPECT_TRUE(Get(key, "Q", type, data));
    EXPECT_EQ(DWORD(REG_QWORD), type);
}

} // namespace
