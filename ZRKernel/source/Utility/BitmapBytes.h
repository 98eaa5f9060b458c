// How the picture operations of this folder turn computed values into stored bytes.
#pragma once

namespace zr
{
// A value as a byte: truncated towards zero, low 8 bits kept (values outside [0, 255] wrap as
// the stored pictures expect).
inline unsigned char TruncByte(double v)
{
    return static_cast<unsigned char>(static_cast<long long>(v));
}

// A colour component in [0, 1] as a byte: times 255 in single precision, then as TruncByte
// (so 1.0 gives 255).
inline unsigned char ColorByte(float c)
{
    return static_cast<unsigned char>(static_cast<long long>(c * 255.0f));
}
} // namespace zr
