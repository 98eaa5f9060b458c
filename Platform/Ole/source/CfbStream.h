// A stream element opened through a storage, and the enumerator of a storage's elements.
#pragma once

#include "CfbNode.h"
#include "OleInterfaces.h"

#include <memory>
#include <vector>

namespace zr::cfb
{

class CfbDocument;

class CfbStream final : public IStream
{
public:
    CfbStream(std::shared_ptr<CfbDocument> doc, std::shared_ptr<CfbNode> node,
              std::shared_ptr<CfbLife> parentLife, DWORD mode, uint64_t position = 0);

    ULONG AddRef() override;
    ULONG Release() override;
    HRESULT Read(void* pv, ULONG cb, ULONG* pcbRead) override;
    HRESULT Write(const void* pv, ULONG cb, ULONG* pcbWritten) override;
    HRESULT Seek(LARGE_INTEGER dlibMove, DWORD dwOrigin, ULARGE_INTEGER* plibNewPosition) override;
    HRESULT SetSize(ULARGE_INTEGER libNewSize) override;
    HRESULT CopyTo(IStream* pstm, ULARGE_INTEGER cb, ULARGE_INTEGER* pcbRead,
                   ULARGE_INTEGER* pcbWritten) override;
    HRESULT Commit(DWORD grfCommitFlags) override;
    HRESULT Revert() override;
    HRESULT Stat(STATSTG* pstatstg, DWORD grfStatFlag) override;
    HRESULT Clone(IStream** ppstm) override;

private:
    ~CfbStream() override;
    HRESULT CheckUsable() const;

    ULONG m_refs = 1;
    std::shared_ptr<CfbDocument> m_doc;
    std::shared_ptr<CfbNode> m_node;
    std::shared_ptr<CfbLife> m_life;
    DWORD m_mode;
    uint64_t m_position;
};

class CfbEnum final : public IEnumSTATSTG
{
public:
    CfbEnum(std::shared_ptr<const std::vector<STATSTG>> items, std::size_t position = 0)
        : m_items(std::move(items)), m_position(position)
    {
    }
    ULONG AddRef() override;
    ULONG Release() override;
    HRESULT Next(ULONG celt, STATSTG* rgelt, ULONG* pceltFetched) override;
    HRESULT Skip(ULONG celt) override;
    HRESULT Reset() override;
    HRESULT Clone(IEnumSTATSTG** ppenum) override;

private:
    ~CfbEnum() override = default;
    ULONG m_refs = 1;
    std::shared_ptr<const std::vector<STATSTG>> m_items;
    std::size_t m_position;
};

// The record of one element as Stat and the enumerator give it.
void FillStat(const CfbNode& node, const std::string& name, DWORD mode, STATSTG& out);

} // namespace zr::cfb
