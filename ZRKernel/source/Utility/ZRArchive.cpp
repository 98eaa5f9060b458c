// ZRArchive: opening and closing a compound file as a whole, class records and tags.
#include "ZRArchive.h"

#include "AfxClassRegistry.h"
#include "CException.h"
#include "CObject.h"
#include "OleTypes.h"
#include "ZRArchiveServices.h"
#include "ZRIOStream.h"
#include "ZRRandom.h"
#include "ZRStorage.h"
#include "ZRStream.h"

#include <cstring>
#include <exception>
#include <stdexcept>

int ZRArchive::s_nT3DFileVersionCurrent = 81;

namespace
{
const char* const kClassStreamName = "Classes";
constexpr uint16_t kNewClassTag = 0xFFFF;
constexpr uint16_t kBigObjectTag = 0x7FFF;
constexpr uint16_t kClassTag = 0x8000;
constexpr uint32_t kBigClassTag = 0x80000000u;
constexpr uint32_t kMaxShortTag = 0x7FFE;
constexpr unsigned kLoadShared = 9;
// Class names of this length or more are refused when read.
constexpr uint16_t kMaxClassNameLength = 64;

void CheckBit(unsigned short n)
{
    if (n >= 32)
        throw std::out_of_range("invalid bitset<N> position");
}
} // namespace

ZRArchive::ZRArchive(const char* file, unsigned mode, bool createNew, bool useClassStream, int,
                     void*)
    : m_bUseClassStream(useClassStream), m_strFileName(file ? file : ""), m_nMode(mode),
      m_pNamedObjects(std::make_unique<std::map<std::string, CObject*>>()),
      m_nUncaught(std::uncaught_exceptions())
{
    m_pRoot = new ZRStorage(m_strFileName, mode, createNew);
    m_pStorage = m_pRoot->GetIStorage();
    if (!useClassStream)
        return;
    try
    {
        OpenClassStream(createNew);
    }
    catch (...)
    {
        Abandon();
        throw;
    }
}

ZRArchive::ZRArchive(const ZRArchive&) : m_bUseClassStream(false), m_bClosed(true) {}

ZRArchive& ZRArchive::operator=(const ZRArchive&)
{
    return *this;
}

ZRArchive::~ZRArchive()
{
    if (m_bClosed)
        return;
    if (IsStoring() && std::uncaught_exceptions() > m_nUncaught)
        Abandon();
    else
        Close();
}

void ZRArchive::OpenClassStream(bool createNew)
{
    std::vector<const CRuntimeClass*> kept;
    bool haveKept = false;
    if (IsStoring() && !createNew)
    {
        // The class numbers of the file's streams that are not written again must stay valid,
        // so the old list is read first; a list that cannot be read stops the save.
        ZRStream* old = nullptr;
        try
        {
            old = m_pRoot->BeginStream(kClassStreamName, kLoadShared);
        }
        catch (const COleException& e)
        {
            if (e.m_sc != STG_E_FILENOTFOUND)
                throw;
        }
        if (old)
        {
            struct EndOld
            {
                ZRStorage* root;
                ~EndOld() { root->EndStream(kClassStreamName); }
            } end{m_pRoot};
            ZRIOStream in(old, *this);
            ReadAllClasses(in);
            for (int i = 1; i < old->GetTableCount(); ++i)
                kept.push_back(old->LoadedClass(uint32_t(i)));
            haveKept = true;
        }
    }
    m_pClassStream = m_pRoot->BeginStream(kClassStreamName, m_nMode);
    if (!m_pClassStream)
        throw COleException(STG_E_ACCESSDENIED);
    ZRIOStream classes(m_pClassStream, *this);
    if (IsLoading())
    {
        try
        {
            ReadAllClasses(classes);
        }
        catch (const CException& e)
        {
            // What was read stays usable; a tag naming a class beyond it fails when it is read.
            zr::ArchiveLog("Class list of " + std::string(m_strFileName) +
                           " could not be read completely: " + e.what());
        }
    }
    else if (haveKept)
    {
        for (const CRuntimeClass* pClass : kept)
        {
            classes.WriteWord(kNewClassTag);
            classes.WriteWord(uint16_t(pClass->m_wSchema));
            const uint16_t length = uint16_t(std::strlen(pClass->m_lpszClassName));
            classes.WriteWord(length);
            classes.Write(pClass->m_lpszClassName, length);
            m_pClassStream->MapClass(pClass);
        }
    }
}

bool ZRArchive::Close()
{
    if (m_bClosed)
        return m_bCloseResult;
    m_bClosed = true;
    bool ok = true;
    if (m_pClassStream)
    {
        if (IsStoring())
        {
            try
            {
                ZRIOStream classes(m_pClassStream, *this);
                classes.WriteWord(0);
            }
            catch (const CException& e)
            {
                zr::ArchiveLog("Class list of " + std::string(m_strFileName) +
                               " could not be ended: " + e.what());
                ok = false;
                m_pClassStream->Abort();
            }
        }
        m_pRoot->EndStream(kClassStreamName);
        m_pClassStream = nullptr;
    }
    if (m_pRoot)
    {
        if (ok)
            ok = m_pRoot->Close();
        else
            m_pRoot->Abandon();
        delete m_pRoot;
        m_pRoot = nullptr;
        m_pStorage = nullptr;
    }
    m_pSchemaMap.reset();
    m_bCloseResult = ok;
    return ok;
}

void ZRArchive::Abandon()
{
    m_bClosed = true;
    m_bCloseResult = false;
    if (m_pClassStream)
    {
        m_pClassStream->Abort();
        if (m_pRoot)
            m_pRoot->EndStream(kClassStreamName);
        m_pClassStream = nullptr;
    }
    if (m_pRoot)
    {
        m_pRoot->Abandon();
        delete m_pRoot;
        m_pRoot = nullptr;
        m_pStorage = nullptr;
    }
    m_pSchemaMap.reset();
}

ZRStream* ZRArchive::BeginStream(const char* path, unsigned mode)
{
    if (!m_pRoot)
        throw COleException(STG_E_REVERTED);
    return m_pRoot->BeginStream(path, mode);
}

void ZRArchive::EndStream(const char* path)
{
    if (m_pRoot)
        m_pRoot->EndStream(path);
}

void ZRArchive::DeleteStream(const char* path)
{
    if (!m_pRoot)
        throw COleException(STG_E_REVERTED);
    m_pRoot->DeleteStream(path);
}

bool ZRArchive::IsStream(const ZRString& path, const ZRString& suffix)
{
    const ZRString full = path + suffix;
    try
    {
        if (!m_pRoot || !m_pRoot->BeginStream(full, kLoadShared))
            return false;
        m_pRoot->EndStream(full);
        return true;
    }
    catch (const CException&)
    {
        return false;
    }
}

bool ZRArchive::GetUniqueStreamName(const ZRString& prefix, ZRString& name, const ZRString& suffix)
{
    for (;;)
    {
        // Two numbers of the process's 15-bit generator, as the stored names were made.
        const long first = zr::Rand();
        const long second = zr::Rand();
        const ZRString tail = suffix.IsEmpty() ? ZRString() : ZRString("_") + suffix;
        name.Format("%ld%ld%s", first, second, static_cast<const char*>(tail));
        const ZRString full = prefix + name;
        try
        {
            if (!m_pRoot || !m_pRoot->BeginStream(full, kLoadShared))
                return true;
        }
        catch (const CException&)
        {
            return true;
        }
        m_pRoot->EndStream(full);
    }
}

void ZRArchive::Fail(int cause) const
{
    throw CArchiveException(cause, std::string(m_strFileName));
}

CRuntimeClass* ZRArchive::FindClass(const std::string& name) const
{
    zr::ClassListLock lock;
    return CRuntimeClass::FromName(name.c_str());
}

CRuntimeClass* ZRArchive::ReadClassRecord(ZRIOStream& from, ZRStream& table)
{
    const uint16_t schema = from.ReadWord();
    const uint16_t length = from.ReadWord();
    if (length >= kMaxClassNameLength)
        Fail(CArchiveException::badClass);
    char name[kMaxClassNameLength];
    if (length && from.Read(name, length) != length)
        Fail(CArchiveException::endOfFile);
    if (std::memchr(name, '\0', length))
        Fail(CArchiveException::badClass);
    CRuntimeClass* pClass = FindClass(std::string(name, length));
    if (!pClass)
        Fail(CArchiveException::badClass);
    table.CheckCount();
    table.MapClass(pClass);
    if (!m_pSchemaMap)
        m_pSchemaMap = std::make_unique<std::map<const CRuntimeClass*, unsigned>>();
    (*m_pSchemaMap)[pClass] = schema;
    return pClass;
}

void ZRArchive::ReadAllClasses(ZRIOStream& classes)
{
    ZRStream* table = classes.GetStream();
    if (!table)
        return;
    while (classes.ReadWord() != 0)
        ReadClassRecord(classes, *table);
}

void ZRArchive::WriteClass(ZRIOStream& stream, const CRuntimeClass* pClass)
{
    if (!pClass || pClass->m_wSchema == 0xFFFF)
        throw CNotSupportedException();
    if (!stream.GetStream())
        return;
    ZRStream* table = m_bUseClassStream ? m_pClassStream : stream.GetStream();
    if (!table)
        throw COleException(STG_E_REVERTED);
    uint32_t number = table->StoredNumber(pClass);
    if (!number)
    {
        ZRIOStream classStream(m_pClassStream, *this);
        ZRIOStream& target = m_bUseClassStream ? classStream : stream;
        const uint16_t length = uint16_t(std::strlen(pClass->m_lpszClassName));
        target.WriteWord(kNewClassTag);
        target.WriteWord(uint16_t(pClass->m_wSchema));
        target.WriteWord(length);
        target.Write(pClass->m_lpszClassName, length);
        table->CheckCount();
        table->MapClass(pClass);
        if (!m_bUseClassStream)
            return;
        number = table->StoredNumber(pClass);
    }
    if (number <= kMaxShortTag)
        stream.WriteWord(uint16_t(kClassTag | number));
    else
    {
        stream.WriteWord(kBigObjectTag);
        stream.WriteDword(kBigClassTag | number);
    }
}

CRuntimeClass* ZRArchive::ReadClass(ZRIOStream& stream, const CRuntimeClass* required,
                                    unsigned* schema, unsigned long* tag)
{
    if (required && required->m_wSchema == 0xFFFF)
        throw CNotSupportedException();
    if (!stream.GetStream())
        return nullptr;
    const uint16_t word = stream.ReadWord();
    CRuntimeClass* pClass = nullptr;
    uint32_t fullTag = 0;
    if (!m_bUseClassStream && word == kNewClassTag)
    {
        pClass = ReadClassRecord(stream, *stream.GetStream());
        fullTag = kBigClassTag | uint32_t(stream.GetStream()->GetTableCount() - 1);
    }
    else
    {
        if (word == kBigObjectTag)
            fullTag = stream.ReadDword();
        else
            fullTag = (uint32_t(word & kClassTag) << 16) | (word & 0x7FFFu);
        if (!(fullTag & kBigClassTag))
        {
            if (tag)
            {
                *tag = fullTag;
                return nullptr;
            }
            Fail(CArchiveException::badIndex);
        }
        ZRStream* table = m_bUseClassStream ? m_pClassStream : stream.GetStream();
        if (table)
            pClass = const_cast<CRuntimeClass*>(table->LoadedClass(fullTag & 0x7FFFFFFFu));
        if (!pClass)
            Fail(CArchiveException::badIndex);
    }
    unsigned storedSchema = pClass->m_wSchema & ~VERSIONABLE_SCHEMA;
    if (m_pSchemaMap)
    {
        auto it = m_pSchemaMap->find(pClass);
        if (it != m_pSchemaMap->end())
            storedSchema = it->second;
    }
    if (required && !pClass->IsDerivedFrom(required))
        Fail(CArchiveException::badClass);
    if (schema)
        *schema = storedSchema;
    else
        m_nObjectSchema = storedSchema;
    if (tag)
        *tag = fullTag;
    return pClass;
}

void ZRArchive::SerializeClass(ZRIOStream& stream, const CRuntimeClass* pClass)
{
    if (IsLoading())
        ReadClass(stream, pClass, nullptr, nullptr);
    else
        WriteClass(stream, pClass);
}

unsigned ZRArchive::GetObjectSchema()
{
    const unsigned schema = m_nObjectSchema;
    m_nObjectSchema = 0xFFFFFFFFu;
    return schema;
}

bool ZRArchive::IsFlag(unsigned short n) const
{
    CheckBit(n);
    return m_flags.test(n);
}

void ZRArchive::SetFlag(unsigned short n, bool value)
{
    CheckBit(n);
    m_flags.set(n, value);
}

std::map<std::string, CObject*>& ZRArchive::NamedObjects()
{
    if (!m_pNamedObjects)
        m_pNamedObjects = std::make_unique<std::map<std::string, CObject*>>();
    return *m_pNamedObjects;
}
