// ZRStream, one open stream of a compound file with its 4096-byte buffer, its load or store
// mode, a reference count and the table of objects and classes already written or read.
#pragma once

#include "CObject.h"
#include "ZRKernelExport.h"
#include "ZRString.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

class IStream;
class ZRBaseObject;
class ZRStorage;

// Modes (shared with ZRStorage): 0 stores; bit 0 or bit 3 loads (9 lets other programs read
// the file meanwhile); bit 1 keeps the stream from being flushed when it is destroyed.
class ZRKERNEL_API ZRStream : public CObject
{
    DECLARE_DYNAMIC(ZRStream)

public:
    // Opens (loading) or creates, replacing an existing element (storing), the element `name`
    // of `storage` and enters itself in the storage's children. Open failures raise
    // COleException; nothing is registered then.
    ZRStream(const ZRString& name, ZRStorage* storage, unsigned mode);
    // Leaves the storage's children; unless mode bit 1 is set, flushes and closes the file.
    ~ZRStream() override;
    ZRStream(const ZRStream&) = delete;
    ZRStream& operator=(const ZRStream&) = delete;

    // Copies up to n bytes; fewer only at the end of the stream.
    unsigned Read(void* dst, unsigned n);
    // Appends n bytes. Inline while they fit the buffer: archives write millions of small
    // values.
    void Write(const void* src, unsigned n)
    {
        if (m_pStream && (m_nMode & 9u) == 0 && unsigned(m_lpBufMax - m_lpBufCur) >= n)
        {
            std::memcpy(m_lpBufCur, src, n);
            m_lpBufCur += n;
            return;
        }
        WriteBuffered(src, n);
    }
    // Storing: writes the buffered bytes. Loading: moves the stream position back over the
    // bytes read ahead into the buffer.
    void Flush();
    // Flush(), then closes the file.
    void Close();
    // Closes the file without flushing and discards the buffer and the object table.
    void Abort();
    // Makes sure that n bytes more than those still unread are in the buffer; raises
    // CArchiveException endOfFile (naming the compound file) when the stream has fewer.
    void FillBuffer(unsigned n);
    bool IsBufferEmpty() const;
    // The stream's length when loading; 0 when storing.
    uint64_t GetLength() const;
    IStream* GetIStream() const { return m_pStream; }

    // Reads exactly n bytes (at most the buffer size) through the buffer; endOfFile when the
    // stream ends first.
    void ReadExact(void* dst, unsigned n)
    {
        if (!m_pStream || unsigned(m_lpBufMax - m_lpBufCur) < n)
            FillBuffer(n - std::min(n, unsigned(m_lpBufMax - m_lpBufCur)));
        std::memcpy(dst, m_lpBufCur, n);
        m_lpBufCur += n;
    }
    // Loading: the bytes not read yet (buffered or still in the system stream).
    uint64_t GetRemaining() const;

    // Object table. Numbers count from 1; entry 0 is the null pointer. Objects and classes
    // share the numbering; on loading each entry remembers which of the two it is.
    void MapObject(const ZRBaseObject* object);
    void MapClass(const CRuntimeClass* pClass);
    // Raises CArchiveException badIndex (naming the compound file) once the table holds
    // 0x3FFFFFFE entries.
    void CheckCount();
    // Storing: the number of an object or class written before, or 0.
    uint32_t StoredNumber(const void* entry) const;
    // Loading: the object at `number`, or null when it is 0, beyond the table or a class.
    ZRBaseObject* LoadedObject(uint32_t number) const;
    // Loading: the class at `number`, or null when it is 0, beyond the table or an object.
    const CRuntimeClass* LoadedClass(uint32_t number) const;
    // Loading: forgets the entries from `count` on, so that the table holds `count` entries.
    void ForgetLoaded(int count);
    int GetTableCount() const { return m_nMapCount; }
    // Storing: the next entry gets the number `count`.
    void SetTableCount(int count) { m_nMapCount = count; }
    void SetStoreParams(unsigned hashSize, unsigned blockSize);
    void SetLoadParams(unsigned growBy);

    bool IsLoading() const { return (m_nMode & 9u) != 0; }
    bool IsStoring() const { return !IsLoading(); }
    unsigned GetMode() const { return m_nMode; }
    // False once the stream was closed or aborted, or its storage was closed under it.
    bool IsOpen() const { return m_pStream != nullptr; }

    unsigned long AddRef();
    // Gives up a reference; destroys the stream when the count drops from 1 to 0, then 0.
    unsigned long Release();
    unsigned long GetRefCount() const { return m_nRefs; }

    const ZRString& GetName() const { return m_strName; }
    // The storage that holds the stream; null once that storage was closed.
    ZRStorage* GetStorage() const { return m_pStorage; }
    // The path of the compound file, named in archive errors.
    const ZRString& GetFileName() const { return m_strFileName; }

private:
    friend class ZRStorage;

    // Called by a storage that closes while this stream is still open: flushes (when asked, unless
    // mode bit 1 is set) and closes the file, then leaves the storage. Returns false when the
    // buffered bytes could not be written.
    bool DetachFromStorage(bool flush);
    void ThrowIfClosed() const;
    // Write when the bytes do not fit the buffer, or the stream is closed or loading.
    void WriteBuffered(const void* src, unsigned n);
    void WriteBuffer();
    // Reads from the system stream into dst until n bytes arrived or the stream ended.
    unsigned ReadSystem(void* dst, unsigned n);
    void ReleaseSystemStream();

    void* m_pDirectBuffer = nullptr; // the system stream offers no buffer of its own
    unsigned m_nBufSize = 4096;
    bool m_bUserBuf = false;
    unsigned m_nGrowSize;
    unsigned m_nHashSize = 137;
    unsigned m_nMode;
    unsigned long m_nRefs = 0;
    IStream* m_pStream = nullptr;
    ZRStorage* m_pStorage;
    uint8_t* m_lpBufCur = nullptr;
    uint8_t* m_lpBufMax = nullptr;
    uint8_t* m_lpBufStart = nullptr;
    int m_nMapCount = 1;
    std::unordered_map<const void*, uint32_t> m_storeMap;
    struct LoadEntry
    {
        void* pointer;
        bool isClass;
    };
    std::vector<LoadEntry> m_loadArray;
    ZRString m_strName;

    std::unique_ptr<uint8_t[]> m_buffer;
    ZRString m_strFileName;
    uint64_t m_nLength = 0;   // loading: the stream's length
    uint64_t m_nPosition = 0; // loading: bytes taken from the system stream so far
};
