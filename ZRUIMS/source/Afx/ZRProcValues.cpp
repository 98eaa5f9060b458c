// Reading and writing the typed values of dialog-bar controls as text.
#include "ZRProcValues.h"

#include "RegistryInfo.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
// The number text as the C library reads it: thousands commas dropped, or a lone comma
// without a point taken as the decimal sign.
std::string NumberText(const char* text, bool decimalComma)
{
    std::string s(text);
    const size_t commas = std::count(s.begin(), s.end(), ',');
    if (decimalComma && commas == 1 && s.find('.') == std::string::npos)
    {
        s[s.find(',')] = '.';
        return s;
    }
    s.erase(std::remove(s.begin(), s.end(), ','), s.end());
    return s;
}
} // namespace

void ZRProcTextToValue(const char* text, void* out, PROC_DATA_TYPE type)
{
    if (!out)
        return;
    if (!text)
        text = "";
    switch (type)
    {
    case PROC_CHAR:
        *static_cast<char*>(out) = text[0];
        break;
    case PROC_STRING:
        std::strcpy(static_cast<char*>(out), text);
        break;
    case PROC_INT:
        *static_cast<int*>(out) = std::atoi(NumberText(text, false).c_str());
        break;
    case PROC_DOUBLE:
        *static_cast<double*>(out) = std::atof(NumberText(text, true).c_str());
        break;
    case PROC_BOOL:
        *static_cast<bool*>(out) = text[0] != 0 && std::strcmp(text, "0") != 0;
        break;
    }
}

ZRString ZRProcValueToText(const void* in, PROC_DATA_TYPE type, int precision)
{
    if (!in)
        return ZRString();
    char buffer[512] = {};
    switch (type)
    {
    case PROC_CHAR:
        std::snprintf(buffer, sizeof buffer, "%c", *static_cast<const char*>(in));
        break;
    case PROC_INT:
        std::snprintf(buffer, sizeof buffer, "%d", *static_cast<const int*>(in));
        break;
    case PROC_DOUBLE:
        std::snprintf(buffer, sizeof buffer, "%.*lf",
                      precision < 0    ? 0
                      : precision > 15 ? 15
                                       : precision,
                      *static_cast<const double*>(in));
        break;
    case PROC_BOOL:
        return ZRString(*static_cast<const bool*>(in) ? "1" : "0");
    case PROC_STRING:
        return ZRString(static_cast<const char*>(in));
    }
    return ZRString(buffer);
}

int ZRProcValuePrecision()
{
    RegistryInfo registry;
    int precision = 2;
    registry.GetValue("Velmora\\Settings\\Units", "Precision", precision, 2, true);
    return precision;
}
