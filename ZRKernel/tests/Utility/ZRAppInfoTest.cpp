// Scope: the program's version text and beta flag, file date and time, the Windows version.
#include "ZRAppInfo.h"

#include "ZRBuildVersion.h"

#include <gtest/gtest.h>

#include <string>

TEST(ZRAppInfo, ProductVersionFormatting)
{
    struct Case
    {
        const char* product;
        const char* text;
        bool beta;
    };
    const Case cases[] = {
        {"12.1.20.1", "12.01.020 Beta", true},
        {"12, 1, 20, 0", "12.01.020", false},
        {"12,0,5,0", "12.00.005", false},
        {"8.0.0", "8.00.000", false}, // three fields: no build number, no beta
        {"3", "3.00.000", false},
        {"1.2.3.4.5", "1.02.003 Beta", true},
        {"", "0.00", false},
        {nullptr, "0.00", false},
    };
    for (const Case& c : cases)
    {
        bool beta = !c.beta;
        const ZRString text = zr::FormatProductVersion(c.product, beta);
        EXPECT_STREQ(c.text, (const char*)text) << (c.product ? c.product : "null");
        EXPECT_EQ(c.beta, beta) << (c.product ? c.product : "null");
    }
}

TEST(ZRAppInfo, InstanceCarriesTheProjectVersion)
{
    bool beta = false;
    const ZRString expected = zr::FormatProductVersion(ZR_PRODUCT_VERSION, beta);
    const ZRAppInfo& info = AppInfo();
    EXPECT_EQ(&info, &AppInfo());
    EXPECT_STREQ((const char*)expected, (const char*)info.ExeVer());
    EXPECT_EQ(beta, info.IsBetaVersion());
    EXPECT_FALSE(std::string((const char*)info.ExeDate()).empty());
    EXPECT_FALSE(std::string((const char*)info.ExeTime()).empty());

    const ZRAppInfo copy = info;
    EXPECT_STREQ((const char*)info.ExeDate(), (const char*)copy.ExeDate());
}

TEST(ZRAppInfo, WindowsVersion)
{
    EXPECT_EQ(ZRWINVER_NO, ZRGetWindowsVersion());
    EXPECT_STREQ("WINDOWS NO", (const char*)ZRGetWindowsVersionAsString());
    EXPECT_STREQ("WINDOWS 7", (const char*)zr::WindowsVersionText(ZRWINVER_7));
    EXPECT_STREQ("WINDOWS 8", (const char*)zr::WindowsVersionText(ZRWINVER_8));
    EXPECT_STREQ("WINDOWS Unknown", (const char*)zr::WindowsVersionText(14));
}
