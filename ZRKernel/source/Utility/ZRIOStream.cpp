// ZRIOStream: values, counted strings, lines, and objects with class and back-reference tags.
#include "ZRIOStream.h"

#include "CException.h"
#include "CRect.h"
#include "OleTypes.h"
#include "ZRArchive.h"
#include "ZRArchiveServices.h"
#include "ZRBaseObject.h"
#include "ZRCodePage.h"
#include "ZRStream.h"
#include "ZRStorage.h"

#include <cstring>
#include <string>

namespace
{
constexpr uint16_t kNullTag = 0x0000;
constexpr uint16_t kBigObjectTag = 0x7FFF;
constexpr uint16_t kClassTag = 0x8000;
constexpr uint32_t kBigClassTag = 0x80000000u;
constexpr uint32_t kMaxShortTag = 0x7FFE;
// Objects read inside one another; a damaged file must not run the stack out.
constexpr int kMaxReadDepth = 2048;

void Store16(uint8_t* p, uint16_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
void Store32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(v >> (8 * i));
}
uint16_t Load16(const uint8_t* p)
{
    return uint16_t(p[0] | (p[1] << 8));
}
uint32_t Load32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

std::string ToCp1252(const char* text, size_t length, const ZRString& streamName)
{
    bool lost = false;
    std::string bytes = zr::Utf8ToCp1252(std::string_view(text, length), &lost);
    if (lost)
        zr::ArchiveLog(
            "Text written to stream " + std::string(streamName) +
            " with characters outside Windows-1252 replaced by '?': " + std::string(text, length));
    return bytes;
}

// Decrements the archive's reading depth when the object is read (or reading failed).
struct ReadDepthGuard
{
    int& depth;
    ~ReadDepthGuard() { --depth; }
};
} // namespace

ZRIOStream::ZRIOStream(const ZRString& name, ZRArchive& archive, unsigned mode)
    : m_pArchive(&archive), m_strName(name)
{
    m_pStream = archive.BeginStream(name, mode);
    m_bOwns = m_pStream != nullptr;
}

ZRIOStream::ZRIOStream(const ZRString& name, ZRArchive& archive)
    : m_pArchive(&archive), m_strName(name)
{
}

ZRIOStream::ZRIOStream(ZRStream* stream, ZRArchive& archive)
    : m_pArchive(&archive), m_pStream(stream)
{
}

ZRIOStream::ZRIOStream(const ZRIOStream& other)
    : m_pArchive(other.m_pArchive), m_strName(other.m_strName), m_pStream(other.m_pStream)
{
    if (other.m_bOwns && m_pStream)
    {
        m_pStream->AddRef();
        m_bOwns = true;
    }
}

ZRIOStream::~ZRIOStream()
{
    if (!m_bOwns || !m_pStream)
        return;
    try
    {
        // A stream whose storage was closed under it is no longer in the archive: it is given
        // up here directly (the archive itself may be gone).
        if (m_pStream->GetStorage())
            m_pArchive->EndStream(m_strName);
        else
            m_pStream->Release();
    }
    catch (const CException& e)
    {
        zr::ArchiveLog("Stream " + std::string(m_strName) + " could not be ended: " + e.what());
    }
}

bool ZRIOStream::BeginStream()
{
    if (m_pStream)
        return true;
    try
    {
        m_pStream = m_pArchive->BeginStream(m_strName, m_pArchive->GetMode());
    }
    catch (const CException&)
    {
        m_pStream = nullptr;
    }
    m_bOwns = m_pStream != nullptr;
    return m_bOwns;
}

uint64_t ZRIOStream::GetLength() const
{
    return m_pStream ? m_pStream->GetLength() : 0;
}

IStream* ZRIOStream::GetIStream() const
{
    return m_pStream ? m_pStream->GetIStream() : nullptr;
}

uint64_t ZRIOStream::GetRemaining() const
{
    return m_pStream ? m_pStream->GetRemaining() : 0;
}

void ZRIOStream::Fail(int cause) const
{
    throw CArchiveException(cause, std::string(m_pArchive->GetFileName()));
}

void ZRIOStream::CheckRemaining(uint64_t bytes) const
{
    if (m_pStream && bytes > m_pStream->GetRemaining())
        throw CArchiveException(CArchiveException::endOfFile, std::string(m_strName));
}

void ZRIOStream::WriteWord(uint16_t value)
{
    uint8_t b[2];
    Store16(b, value);
    Put(b, 2);
}

uint16_t ZRIOStream::ReadWord()
{
    uint8_t b[2];
    return Get(b, 2) ? Load16(b) : 0;
}

void ZRIOStream::WriteDword(uint32_t value)
{
    uint8_t b[4];
    Store32(b, value);
    Put(b, 4);
}

uint32_t ZRIOStream::ReadDword()
{
    uint8_t b[4];
    return Get(b, 4) ? Load32(b) : 0;
}

ZRIOStream& ZRIOStream::operator<<(char value)
{
    Put(&value, 1);
    return *this;
}
ZRIOStream& ZRIOStream::operator<<(unsigned char value)
{
    Put(&value, 1);
    return *this;
}
ZRIOStream& ZRIOStream::operator<<(bool value)
{
    const uint8_t b = value ? 1 : 0;
    Put(&b, 1);
    return *this;
}
ZRIOStream& ZRIOStream::operator<<(short value)
{
    WriteWord(uint16_t(value));
    return *this;
}
ZRIOStream& ZRIOStream::operator<<(unsigned short value)
{
    WriteWord(value);
    return *this;
}
ZRIOStream& ZRIOStream::operator<<(unsigned int value)
{
    WriteDword(value);
    return *this;
}
ZRIOStream& ZRIOStream::operator<<(long value)
{
    WriteDword(uint32_t(value));
    return *this;
}
ZRIOStream& ZRIOStream::operator<<(unsigned long value)
{
    WriteDword(uint32_t(value));
    return *this;
}
ZRIOStream& ZRIOStream::operator<<(float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    WriteDword(bits);
    return *this;
}
ZRIOStream& ZRIOStream::operator<<(const CPoint& value)
{
    return *this << int(value.x) << int(value.y);
}
ZRIOStream& ZRIOStream::operator<<(const CSize& value)
{
    return *this << int(value.cx) << int(value.cy);
}
ZRIOStream& ZRIOStream::operator<<(const CRect& value)
{
    // Right first, then top, left and bottom: the order of the stored format.
    return *this << int(value.right) << int(value.top) << int(value.left) << int(value.bottom);
}
ZRIOStream& ZRIOStream::operator<<(const GUID& value)
{
    uint8_t b[16];
    Store32(b, value.Data1);
    Store16(b + 4, value.Data2);
    Store16(b + 6, value.Data3);
    std::memcpy(b + 8, value.Data4, 8);
    Put(b, 16);
    return *this;
}
ZRIOStream& ZRIOStream::operator<<(const char* text)
{
    WriteText(ZRString(text ? text : ""));
    return *this;
}

ZRIOStream& ZRIOStream::operator>>(char& value)
{
    Get(&value, 1);
    return *this;
}
ZRIOStream& ZRIOStream::operator>>(unsigned char& value)
{
    Get(&value, 1);
    return *this;
}
ZRIOStream& ZRIOStream::operator>>(bool& value)
{
    uint8_t b = 0;
    Get(&b, 1);
    value = b == 1;
    return *this;
}
ZRIOStream& ZRIOStream::operator>>(short& value)
{
    uint8_t b[2];
    if (Get(b, 2))
        value = short(Load16(b));
    return *this;
}
ZRIOStream& ZRIOStream::operator>>(unsigned short& value)
{
    uint8_t b[2];
    if (Get(b, 2))
        value = Load16(b);
    return *this;
}
ZRIOStream& ZRIOStream::operator>>(unsigned int& value)
{
    uint8_t b[4];
    if (Get(b, 4))
        value = Load32(b);
    return *this;
}
ZRIOStream& ZRIOStream::operator>>(long& value)
{
    uint8_t b[4];
    if (Get(b, 4))
        value = int32_t(Load32(b));
    return *this;
}
ZRIOStream& ZRIOStream::operator>>(unsigned long& value)
{
    uint8_t b[4];
    if (Get(b, 4))
        value = Load32(b);
    return *this;
}
ZRIOStream& ZRIOStream::operator>>(float& value)
{
    uint8_t b[4];
    if (Get(b, 4))
    {
        const uint32_t bits = Load32(b);
        std::memcpy(&value, &bits, 4);
    }
    return *this;
}
ZRIOStream& ZRIOStream::operator>>(CPoint& value)
{
    uint8_t b[8];
    if (Get(b, 8))
        value = CPoint(int32_t(Load32(b)), int32_t(Load32(b + 4)));
    return *this;
}
ZRIOStream& ZRIOStream::operator>>(CSize& value)
{
    uint8_t b[8];
    if (Get(b, 8))
        value = CSize(int32_t(Load32(b)), int32_t(Load32(b + 4)));
    return *this;
}
ZRIOStream& ZRIOStream::operator>>(CRect& value)
{
    uint8_t b[16];
    if (Get(b, 16))
    {
        value.right = int32_t(Load32(b));
        value.top = int32_t(Load32(b + 4));
        value.left = int32_t(Load32(b + 8));
        value.bottom = int32_t(Load32(b + 12));
    }
    return *this;
}
ZRIOStream& ZRIOStream::operator>>(GUID& value)
{
    uint8_t b[16];
    if (Get(b, 16))
    {
        value.Data1 = Load32(b);
        value.Data2 = Load16(b + 4);
        value.Data3 = Load16(b + 6);
        std::memcpy(value.Data4, b + 8, 8);
    }
    return *this;
}

void ZRIOStream::WriteText(const ZRString& text)
{
    if (!m_pStream)
        return;
    const std::string bytes = ToCp1252(text, size_t(text.GetLength()), m_strName);
    const size_t n = bytes.size();
    if (n < 0xFF)
        *this << uint8_t(n);
    else if (n < 0xFFFE)
    {
        *this << uint8_t(0xFF);
        WriteWord(uint16_t(n));
    }
    else
    {
        *this << uint8_t(0xFF);
        WriteWord(0xFFFF);
        WriteDword(uint32_t(n));
    }
    Put(bytes.data(), unsigned(n));
}

void ZRIOStream::ReadText(ZRString& text)
{
    if (!m_pStream)
        return;
    // The length prefix: a byte, 0xFF and 16 bits, or 0xFF 0xFFFF and 32 bits; 0xFF 0xFFFE
    // announces 16-bit characters with the length following in the same form.
    bool wide = false;
    uint64_t n = 0;
    for (int part = 0; part < 2; ++part)
    {
        uint8_t b = 0;
        Get(&b, 1);
        if (b != 0xFF)
        {
            n = b;
            break;
        }
        const uint16_t w = ReadWord();
        if (w == 0xFFFE && part == 0)
        {
            wide = true;
            continue;
        }
        if (w == 0xFFFE)
            Fail(CArchiveException::badIndex);
        n = w == 0xFFFF ? ReadDword() : w;
        break;
    }
    const uint64_t bytes = wide ? n * 2 : n;
    CheckRemaining(bytes);
    std::string data(size_t(bytes), '\0');
    if (bytes && m_pStream->Read(data.data(), unsigned(bytes)) != bytes)
        throw CArchiveException(CArchiveException::endOfFile, std::string(m_strName));
    if (wide)
    {
        std::u16string units(size_t(n), u'\0');
        for (size_t i = 0; i < units.size(); ++i)
            units[i] = char16_t(uint8_t(data[2 * i]) | (uint8_t(data[2 * i + 1]) << 8));
        const std::string utf8 = zr::Utf16ToUtf8(units);
        text = ZRString(utf8.data(), int(utf8.size()));
    }
    else
    {
        const std::string utf8 = zr::Cp1252ToUtf8(data);
        text = ZRString(utf8.data(), int(utf8.size()));
    }
}

void ZRIOStream::Write(const void* data, unsigned n)
{
    Put(data, n);
}

unsigned ZRIOStream::Read(void* data, unsigned n)
{
    if (!m_pStream)
        return 0xFFFFFFFFu;
    return m_pStream->Read(data, n);
}

void ZRIOStream::WriteCount(unsigned long count)
{
    if (count < 0xFFFF)
        WriteWord(uint16_t(count));
    else
    {
        WriteWord(0xFFFF);
        WriteDword(uint32_t(count));
    }
}

unsigned long ZRIOStream::ReadCount()
{
    if (!m_pStream)
        return 0;
    const uint16_t w = ReadWord();
    if (w != 0xFFFF)
        return w;
    return ReadDword();
}

unsigned long ZRIOStream::ReadCount(unsigned minBytesEach)
{
    const unsigned long count = ReadCount();
    CheckRemaining(uint64_t(count) * minBytesEach);
    return count;
}

void ZRIOStream::WriteString(const char* text)
{
    if (!m_pStream || !text)
        return;
    const std::string bytes = ToCp1252(text, std::strlen(text), m_strName);
    Put(bytes.data(), unsigned(bytes.size()));
}

char* ZRIOStream::ReadString(char* buffer, unsigned max)
{
    if (!m_pStream)
        return nullptr;
    const int64_t signedMax = int32_t(max);
    const bool keepLineEnd = signedMax < 0;
    const uint64_t limit = keepLineEnd ? uint64_t(-signedMax) : uint64_t(max);
    if (limit == 0)
        return nullptr;
    uint64_t count = 0;
    try
    {
        while (count < limit)
        {
            char ch = 0;
            Get(&ch, 1);
            if (ch == '\n' || ch == '\r')
            {
                if (ch == '\r')
                    Get(&ch, 1);
                if (keepLineEnd)
                    buffer[count++] = ch;
                break;
            }
            buffer[count++] = ch;
        }
    }
    catch (const CArchiveException& e)
    {
        if (e.m_cause != CArchiveException::endOfFile)
            throw;
        if (count == 0)
            return nullptr;
    }
    buffer[count] = '\0';
    return buffer;
}

int ZRIOStream::ReadString(ZRString& text)
{
    text.Empty();
    if (!m_pStream)
        return 0;
    constexpr unsigned kPiece = 128;
    std::string line;
    bool any = false;
    char piece[kPiece + 1];
    for (;;)
    {
        if (!ReadString(piece, unsigned(-int(kPiece))))
            break;
        any = true;
        const size_t length = std::strlen(piece);
        line.append(piece, length);
        if (length < kPiece || piece[length - 1] == '\n')
            break;
    }
    if (!line.empty() && line.back() == '\n')
        line.pop_back();
    const std::string utf8 = zr::Cp1252ToUtf8(line);
    text = ZRString(utf8.data(), int(utf8.size()));
    return any ? 1 : 0;
}

void ZRIOStream::WriteObject(const ZRBaseObject* object)
{
    if (!m_pStream)
        return;
    if (!object)
    {
        WriteWord(kNullTag);
        return;
    }
    const uint32_t number = m_pStream->StoredNumber(static_cast<const void*>(object));
    if (number)
    {
        if (number <= kMaxShortTag)
            WriteWord(uint16_t(number));
        else
        {
            WriteWord(kBigObjectTag);
            WriteDword(number);
        }
        return;
    }
    m_pArchive->WriteClass(*this, object->GetRuntimeClass());
    m_pStream->CheckCount();
    m_pStream->MapObject(object);
    const_cast<ZRBaseObject*>(object)->Serialize(*m_pArchive, *this);
}

ZRBaseObject* ZRIOStream::ReadCreateObject(const CRuntimeClass* required, bool& created,
                                           unsigned& schema)
{
    created = false;
    if (!m_pStream)
        return nullptr;
    unsigned storedSchema = 0xFFFFFFFFu;
    unsigned long tag = 0;
    CRuntimeClass* pClass = m_pArchive->ReadClass(*this, required, &storedSchema, &tag);
    if (!pClass)
    {
        const uint32_t number = uint32_t(tag);
        if (number == 0)
            return nullptr;
        ZRBaseObject* object = m_pStream->LoadedObject(number);
        if (!object)
            Fail(CArchiveException::badIndex);
        if (required && !object->IsKindOf(required))
            Fail(CArchiveException::badClass);
        return object;
    }
    CObject* made = pClass->CreateObject();
    if (!made)
        throw CMemoryException();
    ZRBaseObject* object = dynamic_cast<ZRBaseObject*>(made);
    if (!object)
    {
        // A framework class that has no place in the kernel's files.
        delete made;
        Fail(CArchiveException::badClass);
    }
    m_pStream->CheckCount();
    m_pStream->MapObject(object);
    created = true;
    schema = storedSchema;
    return object;
}

ZRBaseObject* ZRIOStream::ReadObject(const CRuntimeClass* required)
{
    if (!m_pStream)
        return nullptr;
    if (m_pArchive->m_nReadDepth >= kMaxReadDepth)
        Fail(CArchiveException::genericException);
    ++m_pArchive->m_nReadDepth;
    ReadDepthGuard guard{m_pArchive->m_nReadDepth};
    bool created = false;
    unsigned schema = 0xFFFFFFFFu;
    ZRBaseObject* object = ReadCreateObject(required, created, schema);
    if (created)
    {
        // The new object is the table's last entry.
        const int number = m_pStream->GetTableCount() - 1;
        m_pArchive->SetObjectSchema(schema);
        try
        {
            object->Serialize(*m_pArchive, *this);
        }
        catch (...)
        {
            // Nobody receives an object whose reading failed: it goes, and the table forgets it
            // and what was read inside it, so that no later tag reaches them.
            m_pStream->ForgetLoaded(number);
            delete object;
            throw;
        }
    }
    return object;
}

void ZRIOStream::WriteReference(ZRIOStream& other, const ZRBaseObject* object)
{
    if (!m_pStream)
        return;
    const uint32_t number =
        other.m_pStream ? other.m_pStream->StoredNumber(static_cast<const void*>(object)) : 0;
    if (number <= kMaxShortTag)
        WriteWord(uint16_t(kClassTag | number));
    else
    {
        WriteWord(kBigObjectTag);
        WriteDword(kBigClassTag | number);
    }
}

void ZRIOStream::ReadReference(ZRIOStream& other, ZRBaseObject*& object, bool mustExist)
{
    if (!m_pStream)
        return;
    const uint16_t word = ReadWord();
    uint32_t value;
    if (word == kBigObjectTag)
        value = ReadDword();
    else
        value = (uint32_t(word & kClassTag) << 16) | (word & 0x7FFFu);
    const uint32_t number = value & 0x7FFFFFFFu;
    object = number && other.m_pStream ? other.m_pStream->LoadedObject(number) : nullptr;
    if (!object && mustExist)
        throw CArchiveException(CArchiveException::badIndex, std::string(m_strName));
}

ZRIOStream& operator<<(ZRIOStream& stream, const ZRString& text)
{
    stream.WriteText(text);
    return stream;
}

ZRIOStream& operator>>(ZRIOStream& stream, ZRString& text)
{
    stream.ReadText(text);
    return stream;
}

ZRIOStream& operator<<(ZRIOStream& stream, const ZRBaseObject* object)
{
    stream.WriteObject(object);
    return stream;
}

ZRIOStream& operator>>(ZRIOStream& stream, ZRBaseObject*& object)
{
    object = stream.ReadObject(nullptr);
    return stream;
}

ZRIOStream& operator>>(ZRIOStream& stream, const ZRBaseObject*& object)
{
    object = stream.ReadObject(nullptr);
    return stream;
}
