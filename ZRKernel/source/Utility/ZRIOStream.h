// ZRIOStream, the typed encoding of values, strings and objects on one stream of an archive.
#pragma once

#include "ZRKernelExport.h"
#include "ZRStream.h"
#include "ZRString.h"

#include <cstdint>
#include <cstring>

class CPoint;
class CRect;
class CSize;
class IStream;
class ZRArchive;
class ZRBaseObject;
struct CRuntimeClass;
struct GUID;

// Numbers are little-endian without padding; `int` and `long` (signed or not) take 4 bytes.
// Strings are Windows-1252 on disk behind a length prefix: 1 byte up to 254, 0xFF and 16 bits
// up to 65533, 0xFF 0xFFFF and 32 bits beyond. Objects and classes are tagged with numbers
// that count per stream (classes in the stream "Classes" when the archive keeps one).
//
// Without a stream every write does nothing and every read leaves its target unchanged,
// except that a bool reads as false, a count as 0 and ReadString(ZRString&) empties the string.
// Lengths and counts read from a stream are checked against the bytes it still holds before
// anything is allocated.
class ZRKERNEL_API ZRIOStream
{
public:
    // Opens the stream `name` of the archive with `mode` and owns it; open failures pass on.
    ZRIOStream(const ZRString& name, ZRArchive& archive, unsigned mode);
    // Remembers the name; nothing is opened until BeginStream().
    ZRIOStream(const ZRString& name, ZRArchive& archive);
    // Wraps an open stream without owning it.
    ZRIOStream(ZRStream* stream, ZRArchive& archive);
    // Refers to the same archive, name and stream; an owning copy takes a reference of its
    // own, so every owning copy ends the stream once.
    ZRIOStream(const ZRIOStream& other);
    ZRIOStream& operator=(const ZRIOStream&) = delete;
    // An owner ends the stream once (in the archive, or directly when the storage that held it
    // has been closed meanwhile).
    ~ZRIOStream();

    // Opens the remembered stream with the archive's mode; false on a framework error.
    bool BeginStream();
    uint64_t GetLength() const;
    IStream* GetIStream() const;
    ZRStream* GetStream() const { return m_pStream; }
    ZRArchive* GetArchive() const { return m_pArchive; }
    const ZRString& GetName() const { return m_strName; }
    // Loading: the bytes not read yet.
    uint64_t GetRemaining() const;

    ZRIOStream& operator<<(char value);
    ZRIOStream& operator<<(unsigned char value);
    ZRIOStream& operator<<(bool value);
    ZRIOStream& operator<<(short value);
    ZRIOStream& operator<<(unsigned short value);
    // Ints and doubles are inline: archives hold millions of them.
    ZRIOStream& operator<<(int value)
    {
        uint8_t b[4];
        StoreLittleEndian(b, uint32_t(value), 4);
        Put(b, 4);
        return *this;
    }
    ZRIOStream& operator<<(unsigned int value);
    ZRIOStream& operator<<(long value);
    ZRIOStream& operator<<(unsigned long value);
    ZRIOStream& operator<<(float value);
    ZRIOStream& operator<<(double value)
    {
        uint64_t bits;
        std::memcpy(&bits, &value, 8);
        uint8_t b[8];
        StoreLittleEndian(b, bits, 8);
        Put(b, 8);
        return *this;
    }
    ZRIOStream& operator<<(const CPoint& value);
    ZRIOStream& operator<<(const CSize& value);
    ZRIOStream& operator<<(const CRect& value);
    ZRIOStream& operator<<(const GUID& value);
    // A text as a counted string (it would otherwise be taken for a bool).
    ZRIOStream& operator<<(const char* text);

    ZRIOStream& operator>>(char& value);
    ZRIOStream& operator>>(unsigned char& value);
    ZRIOStream& operator>>(bool& value);
    ZRIOStream& operator>>(short& value);
    ZRIOStream& operator>>(unsigned short& value);
    ZRIOStream& operator>>(int& value)
    {
        uint8_t b[4];
        if (Get(b, 4))
            value = int32_t(uint32_t(LoadLittleEndian(b, 4)));
        return *this;
    }
    ZRIOStream& operator>>(unsigned int& value);
    ZRIOStream& operator>>(long& value);
    ZRIOStream& operator>>(unsigned long& value);
    ZRIOStream& operator>>(float& value);
    ZRIOStream& operator>>(double& value)
    {
        uint8_t b[8];
        if (Get(b, 8))
        {
            const uint64_t bits = LoadLittleEndian(b, 8);
            std::memcpy(&value, &bits, 8);
        }
        return *this;
    }
    ZRIOStream& operator>>(CPoint& value);
    ZRIOStream& operator>>(CSize& value);
    ZRIOStream& operator>>(CRect& value);
    ZRIOStream& operator>>(GUID& value);

    void WriteText(const ZRString& text);
    void ReadText(ZRString& text);

    void Write(const void* data, unsigned n);
    // Bytes read (fewer at the end of the stream), or 0xFFFFFFFF without a stream.
    unsigned Read(void* data, unsigned n);
    void WriteCount(unsigned long count);
    unsigned long ReadCount();
    // Reads a count and raises the end-of-file error when the stream holds fewer than
    // count * minBytesEach bytes after it: for readers that allocate before reading items.
    unsigned long ReadCount(unsigned minBytesEach);

    // Writes the characters (converted to Windows-1252) without terminator or line end.
    void WriteString(const char* text);
    // Reads one line of bytes into buffer (it must hold the limit + 1 bytes). A negative `max`
    // (as a signed number) keeps the line end, its magnitude is the limit. Null at the end of
    // the stream when nothing was read.
    char* ReadString(char* buffer, unsigned max);
    // Reads one line (Windows-1252, converted); 1 when a line was read, 0 at the end.
    int ReadString(ZRString& text);

    void WriteObject(const ZRBaseObject* object);
    // A new object whose reading raises an error is deleted, and the table forgets it and what
    // was read inside it, before the error passes on.
    ZRBaseObject* ReadObject(const CRuntimeClass* required);
    ZRBaseObject* ReadCreateObject(const CRuntimeClass* required, bool& created, unsigned& schema);
    void WriteReference(ZRIOStream& other, const ZRBaseObject* object);
    void ReadReference(ZRIOStream& other, ZRBaseObject*& object, bool mustExist);

    // Raw tags for the archive's class records.
    void WriteWord(uint16_t value);
    uint16_t ReadWord();
    void WriteDword(uint32_t value);
    uint32_t ReadDword();

private:
    void Put(const void* data, unsigned n)
    {
        if (m_pStream)
            m_pStream->Write(data, n);
    }
    // Reads n bytes into data; false (data untouched) without a stream.
    bool Get(void* data, unsigned n)
    {
        if (!m_pStream)
            return false;
        m_pStream->ReadExact(data, n);
        return true;
    }
    static void StoreLittleEndian(uint8_t* p, uint64_t v, int n)
    {
        for (int i = 0; i < n; ++i)
            p[i] = uint8_t(v >> (8 * i));
    }
    static uint64_t LoadLittleEndian(const uint8_t* p, int n)
    {
        uint64_t v = 0;
        for (int i = 0; i < n; ++i)
            v |= uint64_t(p[i]) << (8 * i);
        return v;
    }
    // The archive error of `cause` naming this stream's file.
    [[noreturn]] void Fail(int cause) const;
    void CheckRemaining(uint64_t bytes) const;

    ZRArchive* m_pArchive;
    ZRString m_strName;
    bool m_bOwns = false;
    ZRStream* m_pStream = nullptr;
};

ZRKERNEL_API ZRIOStream& operator<<(ZRIOStream& stream, const ZRString& text);
ZRKERNEL_API ZRIOStream& operator>>(ZRIOStream& stream, ZRString& text);
ZRKERNEL_API ZRIOStream& operator<<(ZRIOStream& stream, const ZRBaseObject* object);
ZRKERNEL_API ZRIOStream& operator>>(ZRIOStream& stream, ZRBaseObject*& object);
ZRKERNEL_API ZRIOStream& operator>>(ZRIOStream& stream, const ZRBaseObject*& object);

// The kernel's value types (points, boxes, planes, matrices, colours). Kept visible wherever the
// stream is, so that a colour never goes through its conversion to the RGB word by mistake.
#include "ZRIOStreamValues.h"
