// Reading and writing one material block of the ".par" catalogue format.
#include "ZRParDefinition.h"

#include "ZRColor.h"
#include "ZRMaterial.h"
#include "ZRProperty.h"

#include <charconv>
#include <cstring>
#include <limits>

namespace
{
bool IsParWordChar(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '-' || c == '.' || c == '_';
}

bool IsParSpace(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The C library's decimal conversion of the leading numeric part, in the C locale whatever
// the process locale is; 0 when the word holds no number.
double ParNumber(const ZRString& word)
{
    const char* first = word.GetString();
    const char* last = first + word.GetLength();
    bool negative = false;
    if (first < last && (*first == '+' || *first == '-'))
    {
        negative = *first == '-';
        ++first;
    }
    if (first < last && (*first == '+' || *first == '-'))
        return 0.0;
    double value = 0.0;
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range)
        value = std::numeric_limits<double>::infinity();
    else if (result.ec != std::errc())
        return 0.0;
    return negative ? -value : value;
}

// The leading integer of the word (as atoi); 0 when there is none.
int ParInteger(const ZRString& word)
{
    const char* p = word.GetString();
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    long long value = 0;
    while (*p >= '0' && *p <= '9')
    {
        value = value * 10 + (*p++ - '0');
        if (value > std::numeric_limits<int>::max())
            return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    return int(negative ? -value : value);
}

// Takes the next token when it is of the kind; otherwise leaves the cursor where it was.
bool ParTake(const ZRString& text, int& cursor, EParToken kind, ZRString* token = nullptr)
{
    ZRString dummy;
    const int saved = cursor;
    if (ZRParDefinition::NextToken(text, token ? *token : dummy, cursor) == kind)
        return true;
    cursor = saved;
    return false;
}

// "=" and a value token: false without "="; `ok` tells whether the value was of the kind.
bool ParReadValue(const ZRString& text, int& cursor, EParToken kind, ZRString& value, bool& ok)
{
    ZRString token;
    if (ZRParDefinition::NextToken(text, token, cursor) != PT_EQUALS)
        return false;
    ok = ZRParDefinition::NextToken(text, value, cursor) == kind;
    return true;
}

bool ParReadNumber(const ZRString& text, int& cursor, double& out)
{
    ZRString value;
    bool ok = false;
    if (!ParReadValue(text, cursor, PT_WORD, value, ok))
        return false;
    if (ok)
        out = ParNumber(value);
    return true;
}

bool ParReadInteger(const ZRString& text, int& cursor, int& out)
{
    ZRString value;
    bool ok = false;
    if (!ParReadValue(text, cursor, PT_WORD, value, ok))
        return false;
    if (ok)
        out = ParInteger(value);
    return true;
}

bool ParReadFlag(const ZRString& text, int& cursor, bool& out)
{
    int value = out ? 1 : 0;
    if (!ParReadInteger(text, cursor, value))
        return false;
    out = value == 1;
    return true;
}

bool ParReadString(const ZRString& text, int& cursor, ZRString& out)
{
    ZRString value;
    bool ok = false;
    if (!ParReadValue(text, cursor, PT_STRING, value, ok))
        return false;
    if (ok)
        out = value;
    return true;
}

void ParPutNumber(ZRString& out, const char* key, double value)
{
    out += key;
    out += "= ";
    out += ZRParDefinition::FormatNumber(value);
    out += ",\n";
}

void ParPutFlag(ZRString& out, const char* key, bool value)
{
    out += key;
    out += value ? "= 1,\n" : "= 0,\n";
}

void ParPutString(ZRString& out, const char* key, const ZRString& value)
{
    out += key;
    out += "= \"";
    out += value;
    out += "\",\n";
}

void ParPutColor(ZRString& out, const char* key, const ZRColor& value)
{
    out += key;
    out += "= ";
    out += ZRParDefinition::FormatColor(value);
    out += ",\n";
}

// Entries of a material block that the material does not keep as entries of its own text.
bool IsParKnownTopKey(const ZRString& key)
{
    static const char* const keys[] = {"SurfaceColor",
                                       "EmissionF",
                                       "DiffuseF",
                                       "SpecularF",
                                       "ReflectF",
                                       "Transparency",
                                       "TVCDDiffuseF",
                                       "TVCDRadiationF",
                                       "TVCDRadiationVisibleF",
                                       "BumpSync",
                                       "BumpScale",
                                       "TVCDWavOn",
                                       "TVCDWavScale",
                                       "TVCDWavLength",
                                       "TVCDWavTurb",
                                       "TVCDFresnelOn",
                                       "TVCDMetalOn",
                                       "TVCDTexTintOn",
                                       "TVCDTexTintHue",
                                       "TVCDTexTintSat",
                                       "TVCDTexTintLum",
                                       "PreviewType",
                                       "PreviewFileName",
                                       "Smoothness",
                                       "TVCDRadiationDir",
                                       "TVCDBumpType",
                                       "TVCDBumpFreq",
                                       "TVCDBumpTurb",
                                       "TVCDAutomaticMapping"};
    for (const char* k : keys)
        if (key.Compare(k) == 0)
            return true;
    return false;
}

bool IsParTextureKey(const ZRString& key)
{
    static const char* const keys[] = {
        "FileName",     "PreviewFileName", "UScale",          "VScale",         "UOffset",
        "VOffset",      "Mirror",          "TVCDUAlternate",  "TVCDVAlternate", "TVCDFitToExtents",
        "Rotation",     "BlueScreenOn",    "BlueScreenColor", "BlueScreenDiff", "RandomTurn",
        "AverageColor", "TextureFilter",   "GammaCorrPict"};
    for (const char* k : keys)
        if (key.Compare(k) == 0)
            return true;
    return false;
}

// Number and flag entries that map straight onto one accessor pair of the material.
struct ParNumberEntry
{
    const char* key;
    double (ZRMaterial::*get)() const;
    void (ZRMaterial::*set)(double);
};

struct ParFlagEntry
{
    const char* key;
    bool (ZRMaterial::*get)() const;
    void (ZRMaterial::*set)(bool);
};

const ParNumberEntry kParTopNumbers[] = {
    {"EmissionF", &ZRMaterial::GetEmission, &ZRMaterial::SetEmission},
    {"SpecularF", &ZRMaterial::GetSpecular, &ZRMaterial::SetSpecular},
    {"ReflectF", &ZRMaterial::GetReflect, &ZRMaterial::SetReflect},
    {"Transparency", &ZRMaterial::GetTransparency, &ZRMaterial::SetTransparency},
    {"TVCDDiffuseF", &ZRMaterial::GetDiffuse, &ZRMaterial::SetDiffuse},
    {"TVCDRadiationF", &ZRMaterial::GetRadiation, &ZRMaterial::SetRadiation},
    {"TVCDRadiationVisibleF", &ZRMaterial::GetRadiationVisible, &ZRMaterial::SetRadiationVisibleF},
    {"BumpScale", &ZRMaterial::GetBumpMapScale, &ZRMaterial::SetBumpMapScale},
    {"TVCDWavScale", &ZRMaterial::GetWavinessScale, &ZRMaterial::SetWavinessScale},
    {"TVCDWavLength", &ZRMaterial::GetWavinessLength, &ZRMaterial::SetWavinessLength},
    {"TVCDWavTurb", &ZRMaterial::GetWavinessTurbulence, &ZRMaterial::SetWavinessTurbulence},
    {"TVCDTexTintHue", &ZRMaterial::GetTextureTintHue, &ZRMaterial::SetTextureTintHue},
    {"TVCDTexTintSat", &ZRMaterial::GetTextureTintSaturation,
     &ZRMaterial::SetTextureTintSaturation},
    {"TVCDTexTintLum", &ZRMaterial::GetTextureTintLuminance, &ZRMaterial::SetTextureTintLuminance},
};

const ParFlagEntry kParTopFlags[] = {
    {"BumpSync", &ZRMaterial::IsBumpMapOn, &ZRMaterial::SetBumpMapOn},
    {"TVCDWavOn", &ZRMaterial::IsWavinessOn, &ZRMaterial::SetWavinessOn},
    {"TVCDMetalOn", &ZRMaterial::IsMetallicReflectionOn, &ZRMaterial::SetMetallicReflectionOn},
    {"TVCDTexTintOn", &ZRMaterial::IsTextureTintOn, &ZRMaterial::SetTextureTintOn},
};

const ParNumberEntry kParTextureNumbers[] = {
    {"UScale", &ZRMaterial::GetScaleU, &ZRMaterial::SetScaleU},
    {"VScale", &ZRMaterial::GetScaleV, &ZRMaterial::SetScaleV},
    {"UOffset", &ZRMaterial::GetOffsetU, &ZRMaterial::SetOffsetU},
    {"VOffset", &ZRMaterial::GetOffsetV, &ZRMaterial::SetOffsetV},
    {"Rotation", &ZRMaterial::GetRot, &ZRMaterial::SetRot},
    {"BlueScreenDiff", &ZRMaterial::GetBluescreenDiff, &ZRMaterial::SetBluescreenDiff},
};

const ParFlagEntry kParTextureFlags[] = {
    {"Mirror", &ZRMaterial::IsMirror, &ZRMaterial::SetMirror},
    {"TVCDUAlternate", &ZRMaterial::IsAlternateU, &ZRMaterial::SetAlternateU},
    {"TVCDVAlternate", &ZRMaterial::IsAlternateV, &ZRMaterial::SetAlternateV},
    {"TVCDFitToExtents", &ZRMaterial::IsFitToExtents, &ZRMaterial::SetFitToExtents},
    {"BlueScreenOn", &ZRMaterial::IsBluescreenOn, &ZRMaterial::SetBluescreenOn},
};

// Reads the entry when the key is one of the tables; `handled` tells whether it was. False when
// the entry lacks its "=".
template <size_t N, size_t M>
bool ParReadTableEntry(const ZRString& key, const ZRString& text, int& cursor, ZRMaterial& m,
                       const ParNumberEntry (&numbers)[N], const ParFlagEntry (&flags)[M],
                       bool& handled)
{
    handled = true;
    for (const ParNumberEntry& e : numbers)
    {
        if (key != e.key)
            continue;
        ZRString word;
        bool isWord = false;
        if (!ParReadValue(text, cursor, PT_WORD, word, isWord))
            return false;
        if (isWord)
            (m.*e.set)(ParNumber(word));
        return true;
    }
    for (const ParFlagEntry& e : flags)
    {
        if (key != e.key)
            continue;
        bool flag = (m.*e.get)();
        if (!ParReadFlag(text, cursor, flag))
            return false;
        (m.*e.set)(flag);
        return true;
    }
    handled = false;
    return true;
}

template <class T> void PutParInfo(ZRMaterial& material, const ZRString& name, const T& value)
{
    if (name.IsEmpty())
        return;
    if (!material.Add(name, value))
    {
        material.Delete(name);
        material.Add(name, value);
    }
}
} // namespace

EParToken ZRParDefinition::NextToken(const ZRString& text, ZRString& token, int& cursor)
{
    const unsigned char* s = reinterpret_cast<const unsigned char*>(text.GetString());
    const int length = text.GetLength();
    if (cursor < 0)
        cursor = 0;
    while (cursor < length && IsParSpace(s[cursor]))
        ++cursor;
    if (cursor >= length)
    {
        cursor = length;
        return PT_END;
    }
    const unsigned char c = s[cursor];
    switch (c)
    {
    case ',':
        ++cursor;
        return PT_COMMA;
    case '[':
        ++cursor;
        return PT_OPEN;
    case ']':
        ++cursor;
        return PT_CLOSE;
    case '=':
        ++cursor;
        return PT_EQUALS;
    case '"':
    {
        const int start = cursor + 1;
        int end = start;
        while (end < length && s[end] != '"')
            ++end;
        if (end >= length)
        {
            cursor = length;
            return PT_ERROR;
        }
        token = text.Mid(start, end - start);
        cursor = end + 1;
        return PT_STRING;
    }
    default:
        break;
    }
    if (IsParWordChar(c))
    {
        const int start = cursor;
        while (cursor < length && IsParWordChar(s[cursor]))
            ++cursor;
        token = text.Mid(start, cursor - start);
        return PT_WORD;
    }
    ++cursor;
    return PT_ERROR;
}

void ZRParDefinition::SkipValue(const ZRString& text, int& cursor)
{
    int depth = 0;
    ZRString token;
    for (;;)
    {
        const int before = cursor;
        const EParToken kind = NextToken(text, token, cursor);
        switch (kind)
        {
        case PT_END:
            return;
        case PT_OPEN:
            ++depth;
            break;
        case PT_CLOSE:
            if (depth == 0)
            {
                cursor -= 1;
                return;
            }
            --depth;
            break;
        case PT_COMMA:
            if (depth == 0)
            {
                cursor -= 1;
                return;
            }
            break;
        case PT_ERROR:
            // A bad byte is read again by the caller, which passes it over; a string without
            // its closing quote has taken the cursor to the end.
            if (cursor - before == 1 || cursor < text.GetLength())
                cursor -= 1;
            return;
        default:
            break;
        }
    }
}

ZRString ZRParDefinition::CopyValue(const ZRString& text, int& cursor)
{
    const int start = cursor;
    SkipValue(text, cursor);
    return text.Mid(start, cursor - start) + ",\n";
}

namespace
{
// CopyValue for a value carried over into a rebuilt block, which must read the same wherever
// it stands: its brackets close and its strings end. A value cut short inside brackets by a bad
// byte, or by a string without its closing quote, would take in the entries written after it
// (the texture block among them); it is dropped, giving the empty text.
ZRString ParCarriedValue(const ZRString& text, int& cursor)
{
    const int start = cursor;
    const ZRString copy = ZRParDefinition::CopyValue(text, cursor);
    const ZRString value = text.Mid(start, cursor - start);
    int depth = 0;
    int at = 0;
    ZRString token;
    for (;;)
    {
        switch (ZRParDefinition::NextToken(value, token, at))
        {
        case PT_END:
            return depth == 0 ? copy : ZRString();
        case PT_ERROR:
            return ZRString();
        case PT_OPEN:
            ++depth;
            break;
        case PT_CLOSE:
            if (--depth < 0)
                return ZRString();
            break;
        default:
            break;
        }
    }
}
} // namespace

bool ZRParDefinition::ReadColor(const ZRString& text, int& cursor, ZRColor& color)
{
    if (!ParTake(text, cursor, PT_EQUALS) || !ParTake(text, cursor, PT_OPEN))
        return false;
    color.a = 0.0f;
    ZRString name;
    for (;;)
    {
        const EParToken kind = NextToken(text, name, cursor);
        if (kind == PT_CLOSE || kind == PT_END)
            return true;
        if (kind != PT_WORD && kind != PT_STRING)
            name.Empty();
        ZRString value;
        if (!ParTake(text, cursor, PT_EQUALS) || !ParTake(text, cursor, PT_WORD, &value))
            return false;
        const float v = float(ParNumber(value));
        if (name.Compare("r") == 0)
            color.r = v;
        else if (name.Compare("g") == 0)
            color.g = v;
        else if (name.Compare("b") == 0)
            color.b = v;
        else if (name.Compare("rgb") == 0 || name.Compare("rgbf") == 0 ||
                 name.Compare("rgbft") == 0)
            color.r = color.g = color.b = v;
        ParTake(text, cursor, PT_COMMA);
    }
}

bool ZRParDefinition::ReadTextureClass(const ZRString& text, int& cursor, ZRMaterial& m)
{
    if (!ParTake(text, cursor, PT_STRING) || !ParTake(text, cursor, PT_EQUALS) ||
        !ParTake(text, cursor, PT_OPEN))
        return false;
    ZRString key;
    for (;;)
    {
        const EParToken kind = NextToken(text, key, cursor);
        if (kind == PT_CLOSE || kind == PT_END)
            return true;
        if (kind != PT_WORD)
            continue;
        bool handled = false;
        bool ok =
            ParReadTableEntry(key, text, cursor, m, kParTextureNumbers, kParTextureFlags, handled);
        if (!handled)
        {
            if (key == "FileName")
                ok = ParReadString(text, cursor, m.m_strTexturePath);
            else if (key == "PreviewFileName")
                ok = ParReadString(text, cursor, m.m_strPreviewPath);
            else if (key == "BlueScreenColor")
                ok = ReadColor(text, cursor, m.m_BluescreenColor);
            else if (key == "RandomTurn")
            {
                double number = m.IsRandomMapping() ? 0.5 : 0.0;
                ok = ParReadNumber(text, cursor, number);
                if (ok)
                    m.SetRandomMapping(number != 0.0);
            }
            else if (key == "AverageColor")
                ok = ReadColor(text, cursor, m.m_AverageColor);
            else
                SkipValue(text, cursor);
        }
        if (!ok)
            return false;
        ParTake(text, cursor, PT_COMMA);
    }
}

bool ZRParDefinition::ReadObjectInfo(const ZRString& text, int& cursor, ZRMaterial& m)
{
    if (!ParTake(text, cursor, PT_EQUALS) || !ParTake(text, cursor, PT_OPEN))
        return false;
    ZRString kindWord;
    for (;;)
    {
        const EParToken kind = NextToken(text, kindWord, cursor);
        if (kind == PT_CLOSE || kind == PT_END)
            return true;
        if (kind != PT_WORD)
            continue;
        ZRString name;
        const EParToken nameKind = NextToken(text, name, cursor);
        if (nameKind != PT_WORD && nameKind != PT_STRING)
            name.Empty();
        bool ok = true;
        if (kindWord == "Integer")
        {
            int value = 0;
            ZRString word;
            bool isWord = false;
            ok = ParReadValue(text, cursor, PT_WORD, word, isWord);
            if (ok && isWord)
            {
                value = ParInteger(word);
                PutParInfo(m, name, value);
            }
        }
        else if (kindWord == "Double")
        {
            ZRString word;
            bool isWord = false;
            ok = ParReadValue(text, cursor, PT_WORD, word, isWord);
            if (ok && isWord)
                PutParInfo(m, name, ParNumber(word));
        }
        else if (kindWord == "String")
        {
            ZRString value;
            bool isString = false;
            ok = ParReadValue(text, cursor, PT_STRING, value, isString);
            if (ok && isString)
                PutParInfo(m, name, value);
        }
        else if (kindWord == "Color")
        {
            ZRColor color;
            ok = ReadColor(text, cursor, color);
            if (ok)
                PutParInfo(m, name, color);
        }
        else
            SkipValue(text, cursor);
        if (!ok)
            return false;
        ParTake(text, cursor, PT_COMMA);
    }
}

bool ZRParDefinition::Parse(ZRMaterial& m)
{
    const ZRString text = m.GetDefinition();
    int cursor = 0;
    ZRString token;
    EParToken kind = NextToken(text, token, cursor);
    if (kind == PT_WORD && token != "RtrSurfaceClass")
        return false;
    if (NextToken(text, token, cursor) != PT_STRING)
        return false;
    m.SetName(token);
    if (!ParTake(text, cursor, PT_EQUALS) || !ParTake(text, cursor, PT_OPEN))
        return false;

    double diffuse = 1.0;
    bool fresnelGiven = false;
    ZRString key;
    for (;;)
    {
        kind = NextToken(text, key, cursor);
        if (kind == PT_CLOSE || kind == PT_END)
            break;
        if (kind != PT_WORD)
            continue;
        bool handled = false;
        bool ok = ParReadTableEntry(key, text, cursor, m, kParTopNumbers, kParTopFlags, handled);
        if (!handled)
        {
            if (key == "SurfaceColor")
                ok = ReadColor(text, cursor, m.m_TextureColor);
            else if (key == "DiffuseF")
                ok = ParReadNumber(text, cursor, diffuse);
            else if (key == "TVCDFresnelOn")
            {
                ok = ParReadFlag(text, cursor, m.m_bFresnelOn);
                fresnelGiven = true;
            }
            else if (key == "PreviewFileName")
                ok = ParReadString(text, cursor, m.m_strPrmPath);
            else if (key == "TextureClass")
                ok = ReadTextureClass(text, cursor, m);
            else if (key == "ObjectInfo")
                ok = ReadObjectInfo(text, cursor, m);
            else if (key == "Color")
            {
                if (ParTake(text, cursor, PT_EQUALS))
                {
                    cursor -= 1;
                    ZRColor ignored;
                    ok = ReadColor(text, cursor, ignored);
                }
                else
                    SkipValue(text, cursor);
            }
            else
                SkipValue(text, cursor);
        }
        if (!ok)
            return false;
        ParTake(text, cursor, PT_COMMA);
    }

    m.m_TextureColor.Scale(float(diffuse));
    ZRString path = m.GetTexturePath();
    path.Replace('/', '\\');
    m.SetTexturePath(path);
    path = m.GetPreviewPath();
    path.Replace('/', '\\');
    m.SetPreviewPath(path);
    if (!fresnelGiven)
        m.SetFresnelReflectionOn(m.GetTransparency() > 0.5);
    return true;
}

ZRString ZRParDefinition::FormatNumber(double value)
{
    ZRString text;
    text.Format("%f", double(float(value)));
    // Trailing zeros go one by one, then a final decimal point.
    int length = text.GetLength();
    if (text.Find('.') >= 0)
    {
        while (length > 0 && text[length - 1] == '0')
            --length;
        if (length > 0 && text[length - 1] == '.')
            --length;
    }
    return text.Left(length);
}

ZRString ZRParDefinition::FormatColor(const ZRColor& c)
{
    if (c.r == c.g && c.g == c.b)
        return "[rgb=" + FormatNumber(c.r) + "]";
    return "[r=" + FormatNumber(c.r) + ", g=" + FormatNumber(c.g) + ", b=" + FormatNumber(c.b) +
           "]";
}

bool ZRParDefinition::WriteTextureClass(ZRString& out, const ZRMaterial& m,
                                        const ZRString* previous, int* cursor)
{
    ZRString block = "TextureClass \"\" = [\n";
    ParPutString(block, "FileName", m.GetTexturePath());
    ParPutString(block, "PreviewFileName", m.GetPreviewPath());
    ParPutNumber(block, "UScale", m.GetScaleU());
    ParPutNumber(block, "VScale", m.GetScaleV());
    ParPutNumber(block, "UOffset", m.GetOffsetU());
    ParPutNumber(block, "VOffset", m.GetOffsetV());
    ParPutFlag(block, "Mirror", m.IsMirror());
    ParPutFlag(block, "TVCDUAlternate", m.IsAlternateU());
    ParPutFlag(block, "TVCDVAlternate", m.IsAlternateV());
    ParPutFlag(block, "TVCDFitToExtents", m.IsFitToExtents());
    ParPutNumber(block, "Rotation", m.GetRot());
    ParPutFlag(block, "BlueScreenOn", m.IsBluescreenOn());
    ParPutColor(block, "BlueScreenColor", m.GetBluescreenColor());
    ParPutNumber(block, "BlueScreenDiff", m.GetBluescreenDiff());
    ParPutNumber(block, "RandomTurn", m.IsRandomMapping() ? 0.5 : 0.0);
    block += "TextureFilter= 1,\n";
    block += "GammaCorrPict= 1,\n";
    // The stored average colour, not GetAverageColor, which would compute it from the preview.
    if (m.m_AverageColor.a == 0.0f)
        ParPutColor(block, "AverageColor", m.m_AverageColor);

    bool carried = false;
    if (previous && cursor)
    {
        const ZRString& text = *previous;
        const int afterWord = *cursor;
        if (ParTake(text, *cursor, PT_STRING) && ParTake(text, *cursor, PT_EQUALS) &&
            ParTake(text, *cursor, PT_OPEN))
        {
            ZRString key;
            for (;;)
            {
                const EParToken kind = NextToken(text, key, *cursor);
                if (kind == PT_CLOSE || kind == PT_END)
                    break;
                if (kind != PT_WORD)
                    continue;
                if (IsParTextureKey(key))
                    SkipValue(text, *cursor);
                else
                {
                    const ZRString value = ParCarriedValue(text, *cursor);
                    if (!value.IsEmpty())
                    {
                        block += key;
                        block += value;
                        carried = true;
                    }
                }
            }
        }
        else
        {
            // Not a block this format knows: it is dropped and a block of our own written.
            *cursor = afterWord;
            SkipValue(text, *cursor);
        }
    }
    // A block that received carried-over entries closes without the comma of its last entry;
    // one written from the fields alone keeps it, so that reading and writing it again gives
    // the same text.
    if (carried && block.GetLength() >= 2 && block.Right(2) == ",\n")
        block = block.Left(block.GetLength() - 2);
    block += "],\n";
    out += block;
    return true;
}

void ZRParDefinition::WriteObjectInfo(ZRString& out, const ZRMaterial& m)
{
    out += "ObjectInfo = [\n";
    for (ZRPropertyColl::PropertyIterator it = m.EnumProperties(); *it; ++it)
    {
        const ZRProperty* p = *it;
        const ZRString name = it.Name();
        switch (p->GetType())
        {
        case ZRVT_INT:
        {
            int v = 0;
            p->GetValue(v);
            ZRString line;
            line.Format("Integer %s= %d,\n", name.GetString(), v);
            out += line;
            break;
        }
        case ZRVT_DOUBLE:
        {
            double v = 0.0;
            p->GetValue(v);
            out += "Double " + name + "= " + FormatNumber(v) + ",\n";
            break;
        }
        case ZRVT_STRING:
        {
            ZRString v;
            p->GetValue(v);
            out += "String " + name + "= \"" + v + "\",\n";
            break;
        }
        case ZRVT_COLOR:
        {
            ZRColor v;
            p->GetValue(v);
            out += "Color " + name + "= " + FormatColor(v) + ",\n";
            break;
        }
        default:
            break;
        }
    }
    out += "],\n";
}

bool ZRParDefinition::Build(ZRMaterial& m)
{
    ZRString out;
    out.Format("RtrSurfaceClass \"%s\"= [\n", m.GetName().GetString());
    ParPutColor(out, "SurfaceColor", m.GetTextureColor());
    ParPutNumber(out, "EmissionF", m.GetEmission());
    out += "DiffuseF= 1,\n";
    ParPutNumber(out, "SpecularF", m.GetSpecular());
    ParPutNumber(out, "ReflectF", m.GetReflect());
    ParPutNumber(out, "Transparency", m.GetTransparency());
    ParPutNumber(out, "TVCDDiffuseF", m.GetDiffuse());
    ParPutNumber(out, "TVCDRadiationF", m.GetRadiation());
    ParPutNumber(out, "TVCDRadiationVisibleF", m.GetRadiationVisible());
    ParPutFlag(out, "BumpSync", m.IsBumpMapOn());
    ParPutNumber(out, "BumpScale", m.GetBumpMapScale());
    ParPutFlag(out, "TVCDWavOn", m.IsWavinessOn());
    ParPutNumber(out, "TVCDWavScale", m.GetWavinessScale());
    ParPutNumber(out, "TVCDWavLength", m.GetWavinessLength());
    ParPutNumber(out, "TVCDWavTurb", m.GetWavinessTurbulence());
    ParPutFlag(out, "TVCDFresnelOn", m.IsFresnelReflectionOn());
    ParPutFlag(out, "TVCDMetalOn", m.IsMetallicReflectionOn());
    ParPutFlag(out, "TVCDTexTintOn", m.IsTextureTintOn());
    ParPutNumber(out, "TVCDTexTintHue", m.GetTextureTintHue());
    ParPutNumber(out, "TVCDTexTintSat", m.GetTextureTintSaturation());
    ParPutNumber(out, "TVCDTexTintLum", m.GetTextureTintLuminance());
    out += "PreviewType= 1,\n";
    if (!m.GetPrmPath().IsEmpty())
        ParPutString(out, "PreviewFileName", m.GetPrmPath());

    const ZRString previous = m.GetDefinition();
    bool textureWritten = false;
    int cursor = 0;
    ZRString token;
    const EParToken first = NextToken(previous, token, cursor);
    const bool usable = (first != PT_WORD || token == "RtrSurfaceClass") &&
                        ParTake(previous, cursor, PT_STRING) &&
                        ParTake(previous, cursor, PT_EQUALS) && ParTake(previous, cursor, PT_OPEN);
    if (usable)
    {
        ZRString key;
        for (;;)
        {
            const EParToken kind = NextToken(previous, key, cursor);
            if (kind == PT_CLOSE || kind == PT_END)
                break;
            if (kind != PT_WORD)
                continue;
            if (key == "Color")
            {
                if (ParTake(previous, cursor, PT_EQUALS))
                {
                    cursor -= 1;
                    ZRColor ignored;
                    if (!ReadColor(previous, cursor, ignored))
                        return false;
                }
                else
                    SkipValue(previous, cursor);
            }
            else if (key == "TextureClass")
            {
                if (m.IsTextureMaterial() && !textureWritten)
                {
                    WriteTextureClass(out, m, &previous, &cursor);
                    textureWritten = true;
                }
                else
                    SkipValue(previous, cursor);
            }
            else if (key == "ObjectInfo" || IsParKnownTopKey(key))
                SkipValue(previous, cursor);
            else
            {
                const ZRString value = ParCarriedValue(previous, cursor);
                if (!value.IsEmpty())
                    out += key + value;
            }
        }
    }
    if (!textureWritten && m.IsTextureMaterial())
        WriteTextureClass(out, m, nullptr, nullptr);
    if (m.Count() > 0)
        WriteObjectInfo(out, m);
    if (out.GetLength() > 0 && out[out.GetLength() - 1] == '\n')
        out = out.Left(out.GetLength() - 1);
    out += "]";
    m.SetDefinition(out);
    return true;
}
