// Free helper functions of the user-interface library.
#include "CfxInterfaceUtility.h"

#include "ZRString.h"

void CfxRemoveTrailingZeros(ZRString& text)
{
    // Zeros before the point are digits of the integer part, so nothing happens without one.
    if (text.ReverseFind('.') < 0)
        return;
    int length = text.GetLength();
    while (length > 0 && text[length - 1] == '0')
        --length;
    if (length > 0 && text[length - 1] == '.')
        --length;
    if (length != text.GetLength())
        text = text.Left(length);
}
