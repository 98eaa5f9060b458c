// ZRArchive, one compound file opened for loading or storing as a whole, with its class
// records, file version, object schema and flags; ZRMemArchive, its twin.
#pragma once

#include "ZRKernelExport.h"
#include "ZRString.h"

#include <bitset>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CObject;
class IStorage;
class ZRIOStream;
class ZRStorage;
class ZRStream;
struct CRuntimeClass;

class ZRKERNEL_API ZRArchive
{
public:
    // The file version written by this program.
    static int s_nT3DFileVersionCurrent;

    // Opens the archive. mode: 0 stores, bit 0 or 3 loads (9: other programs may read the file
    // meanwhile). With useClassStream the class records live in the stream "Classes". When
    // storing into an existing file with the class stream, the file's class list is read
    // first, and a list that cannot be read aborts the opening (the class numbers of the
    // streams that stay in the file would be wrong otherwise). bufferSize and buffer are not
    // used. Raises COleException or CArchiveException.
    ZRArchive(const char* file, unsigned mode, bool createNew, bool useClassStream,
              int bufferSize = 4096, void* buffer = nullptr);
    // Close(); destroyed while an exception unwinds the stack, a storing archive is abandoned
    // instead and the file on disk stays as it was.
    virtual ~ZRArchive();

    // Ends the class list, closes every open stream and storage and commits when storing.
    // Returns true when the file was written completely (always true when loading); false
    // when a commit failed, in which case the previous file is unchanged. Later calls return
    // the first result.
    bool Close();
    // Closes without writing anything: the file stays as it was before the archive opened it.
    void Abandon();

    ZRStream* BeginStream(const char* path, unsigned mode);
    void EndStream(const char* path);
    void DeleteStream(const char* path);
    // Whether the stream path + suffix exists (opened for loading and ended again); never
    // raises.
    bool IsStream(const ZRString& path, const ZRString& suffix);
    // Sets `name` to a stream name that does not exist under `prefix` yet; returns true.
    bool GetUniqueStreamName(const ZRString& prefix, ZRString& name, const ZRString& suffix);

    // Writes a class tag, or a new class record (into "Classes" with the class stream).
    void WriteClass(ZRIOStream& stream, const CRuntimeClass* pClass);
    // Reads a class tag or record; an object tag goes to *tag (when given) and gives null.
    CRuntimeClass* ReadClass(ZRIOStream& stream, const CRuntimeClass* required, unsigned* schema,
                             unsigned long* tag);
    void SerializeClass(ZRIOStream& stream, const CRuntimeClass* pClass);

    int IsLoading() const { return (m_nMode & 1u) != 0 || (m_nMode & 8u) != 0; }
    int IsStoring() const { return !IsLoading(); }
    int IsByteSwapping() const { return (m_nMode & 4u) == 0; }
    bool IsUsingClassStream() const { return m_bUseClassStream; }

    void SetFileVersion(unsigned version) { m_nFileVersion = int(version); }
    unsigned GetFileVersion() const { return unsigned(m_nFileVersion); }
    bool IsFileVersionValid() const { return m_nFileVersion != -1; }

    void SetObjectSchema(unsigned schema) { m_nObjectSchema = schema; }
    // The stored schema of the object being read; resets it to 0xFFFFFFFF.
    unsigned GetObjectSchema();

    std::bitset<32> GetFlags() const { return m_flags; }
    // n of 32 or more throws std::out_of_range("invalid bitset<N> position").
    bool IsFlag(unsigned short n) const;
    void SetFlag(unsigned short n, bool value);

    void EnableErrorReporting(bool enable) { m_bErrorReporting = enable; }
    bool IsErrorReporingEnabled() const { return m_bErrorReporting; }

    // A map from names to objects for the callers; the archive frees only the map.
    std::map<std::string, CObject*>& NamedObjects();

    const ZRString& GetFileName() const { return m_strFileName; }
    unsigned GetMode() const { return m_nMode; }
    ZRStorage* GetRoot() const { return m_pRoot; }
    IStorage* GetStorage() const { return m_pStorage; }

protected:
    // An archive is not copied: a copy has no storage, assignment does nothing.
    ZRArchive(const ZRArchive&);
    ZRArchive& operator=(const ZRArchive&);

private:
    friend class ZRIOStream;

    // Reads the class records of "Classes" into its load table until the terminator 0.
    void ReadAllClasses(ZRIOStream& classes);
    // Reads one class record (after its 0xFFFF tag), finds the class and enters it.
    CRuntimeClass* ReadClassRecord(ZRIOStream& from, ZRStream& table);
    CRuntimeClass* FindClass(const std::string& name) const;
    void OpenClassStream(bool createNew);
    [[noreturn]] void Fail(int cause) const;

    bool m_bUseClassStream;
    ZRStream* m_pClassStream = nullptr;
    std::bitset<32> m_flags;
    ZRStorage* m_pRoot = nullptr;
    IStorage* m_pStorage = nullptr;
    ZRString m_strFileName;
    unsigned m_nMode = 0;
    unsigned m_nObjectSchema = 0xFFFFFFFFu;
    int m_nFileVersion = -1;
    std::unique_ptr<std::map<const CRuntimeClass*, unsigned>> m_pSchemaMap;
    std::unique_ptr<std::map<std::string, CObject*>> m_pNamedObjects;
    bool m_bErrorReporting = false;

    bool m_bClosed = false;
    bool m_bCloseResult = true;
    int m_nUncaught = 0;
    int m_nReadDepth = 0; // objects being read inside one another
};

// An archive like ZRArchive in every respect.
class ZRKERNEL_API ZRMemArchive : public ZRArchive
{
public:
    ZRMemArchive(const char* file, unsigned mode, bool createNew, bool useClassStream,
                 int bufferSize = 4096, void* buffer = nullptr)
        : ZRArchive(file, mode, createNew, useClassStream, bufferSize, buffer)
    {
    }
};
