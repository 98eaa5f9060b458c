// ZRParDefinition, the reader and writer of one material block ("RtrSurfaceClass") of a ".par"
// material catalogue.
#pragma once

#include "ZRMaterialServerExport.h"
#include "ZRString.h"

class ZRColor;
class ZRMaterial;

enum EParToken
{
    PT_ERROR = 0,  // a byte that starts no token, or a string without its closing quote
    PT_WORD = 1,   // letters, digits, "+", "-", "." and "_"
    PT_STRING = 2, // the text between two double quotes (without them)
    PT_COMMA = 3,
    PT_OPEN = 4,
    PT_CLOSE = 5,
    PT_EQUALS = 6,
    PT_END = 7 // the cursor stays at the end
};

// Works on the material's definition text (program text); numbers in the C locale. Keys are
// compared exactly. The text has no escape characters.
class ZRMATERIALSERVER_API ZRParDefinition
{
public:
    // The material's fields from its definition text; fields the text does not name keep
    // their values. False for a malformed block (fields read so far keep their new values).
    static bool Parse(ZRMaterial& material);
    // A new definition text from the fields, carrying over the entries of the previous text
    // that this format does not know. False (text unchanged) only when a previous "Color"
    // entry cannot be read.
    static bool Build(ZRMaterial& material);

    // The next token of `text` from `cursor` (a byte offset, moved past the token); words and
    // strings are copied into `token`.
    static EParToken NextToken(const ZRString& text, ZRString& token, int& cursor);
    // Skips one value (brackets counted); the cursor stops before the "," or "]" that ends it.
    static void SkipValue(const ZRString& text, int& cursor);
    // As SkipValue; the skipped characters followed by ",\n".
    static ZRString CopyValue(const ZRString& text, int& cursor);
    // "=", "[", component entries and "]"; alpha becomes 0. False when malformed.
    static bool ReadColor(const ZRString& text, int& cursor, ZRColor& color);
    static bool ReadTextureClass(const ZRString& text, int& cursor, ZRMaterial& material);
    static bool ReadObjectInfo(const ZRString& text, int& cursor, ZRMaterial& material);
    // Appends the texture block; with `previous` (the cursor after a previous block's
    // "TextureClass") its unknown entries are carried over.
    static bool WriteTextureClass(ZRString& out, const ZRMaterial& material,
                                  const ZRString* previous, int* cursor);
    static void WriteObjectInfo(ZRString& out, const ZRMaterial& material);

    // The number as written: single precision, "%f", trailing zeros and point removed.
    static ZRString FormatNumber(double value);
    // " [rgb=v]" or " [r=.., g=.., b=..]" without "=" and the line end.
    static ZRString FormatColor(const ZRColor& color);
};
