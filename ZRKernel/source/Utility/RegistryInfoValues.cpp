// RegistryInfo's forms of the kernel's value types: colours, points and angles.
#include "RegistryInfo.h"

#include "ZRAngle.h"
#include "ZRColor.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"
#include "ZRString.h"

namespace
{
ZRString PointText(double x, double y, double z)
{
    ZRString text;
    text.Format("%lf;%lf;%lf", x, y, z);
    return text;
}

// The three fields of a point text ("," read as "."); false when it has fewer.
bool ParsePoint(CString text, double (&xyz)[3])
{
    ZRString point(text);
    point.Replace(',', '.');
    if (point.GetFieldCount(';') < 3)
        return false;
    for (int i = 0; i < 3; ++i)
        xyz[i] = point.GetField(';', i).ToDouble();
    return true;
}
} // namespace

bool RegistryInfo::GetValue(const char* name, const char* valueName, ZRColor& value,
                            const ZRColor& def, bool writeBack)
{
    unsigned int word = 0;
    bool read =
        GetValue(name, valueName, word, static_cast<unsigned int>(def.RGBQuad()), writeBack);
    value = static_cast<unsigned long>(word);
    return read;
}

bool RegistryInfo::GetValue(const char* name, const char* valueName, ZRPoint3D& value,
                            const ZRPoint3D& def, bool writeBack)
{
    CString text;
    bool read = GetValue(name, valueName, text, PointText(def.x, def.y, def.z), writeBack);
    double xyz[3];
    if (!ParsePoint(text, xyz))
    {
        value = def;
        return false;
    }
    value = ZRPoint3D(xyz[0], xyz[1], xyz[2]);
    return read;
}

bool RegistryInfo::GetValue(const char* name, const char* valueName, ZRPoint2D& value,
                            const ZRPoint2D& def, bool writeBack)
{
    CString text;
    bool read = GetValue(name, valueName, text, PointText(def.x, def.y, 0.0), writeBack);
    double xyz[3];
    if (!ParsePoint(text, xyz))
    {
        value = def;
        return false;
    }
    value = ZRPoint2D(xyz[0], xyz[1]);
    return read;
}

bool RegistryInfo::GetValue(const char* name, const char* valueName, ZRAngle& value,
                            const ZRAngle& def, bool writeBack)
{
    ZRString defText;
    defText.Format("%.10lf", def.Rad());
    CString text;
    bool read = GetValue(name, valueName, text, defText, writeBack);
    ZRString angle(text);
    angle.Replace(',', '.');
    value = ZRAngle(angle.ToDouble());
    return read;
}

bool RegistryInfo::SetValue(const char* name, const char* valueName, const ZRColor& value)
{
    return SetValue(name, valueName, static_cast<unsigned int>(value.RGBQuad()));
}

bool RegistryInfo::SetValue(const char* name, const char* valueName, const ZRPoint3D& value)
{
    return SetValue(name, valueName, CString(PointText(value.x, value.y, value.z)));
}

bool RegistryInfo::SetValue(const char* name, const char* valueName, const ZRPoint2D& value)
{
    return SetValue(name, valueName, CString(PointText(value.x, value.y, 0.0)));
}

bool RegistryInfo::SetValue(const char* name, const char* valueName, const ZRAngle& value)
{
    ZRString text;
    text.Format("%.10lf", value.Rad());
    return SetValue(name, valueName, CString(text));
}
