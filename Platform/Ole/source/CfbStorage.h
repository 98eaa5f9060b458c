// A storage element (or the root of a file) opened in direct or transacted mode.
#pragma once

#include "CfbNode.h"
#include "OleInterfaces.h"

#include <memory>

namespace zr::cfb
{

class CfbDocument;

// Direct: changes go straight into the tree of the parent (the file's tree for the root,
// written to disk by Commit and by the last Release). Transacted: changes go into a private
// copy of the element that Commit hands to the parent (writes the file, for the root) and
// Revert throws away.
class CfbStorage final : public IStorage
{
public:
    CfbStorage(std::shared_ptr<CfbDocument> doc, std::shared_ptr<CfbNode> base,
               std::shared_ptr<CfbLife> parentLife, DWORD mode, bool root, int depth);

    ULONG AddRef() override;
    ULONG Release() override;
    HRESULT CreateStream(const char* pwcsName, DWORD grfMode, DWORD reserved1, DWORD reserved2,
                         IStream** ppstm) override;
    HRESULT OpenStream(const char* pwcsName, void* reserved1, DWORD grfMode, DWORD reserved2,
                       IStream** ppstm) override;
    HRESULT CreateStorage(const char* pwcsName, DWORD grfMode, DWORD reserved1, DWORD reserved2,
                          IStorage** ppstg) override;
    HRESULT OpenStorage(const char* pwcsName, IStorage* pstgPriority, DWORD grfMode, SNB snbExclude,
                        DWORD reserved, IStorage** ppstg) override;
    HRESULT CopyTo(DWORD ciidExclude, const IID* rgiidExclude, SNB snbExclude,
                   IStorage* pstgDest) override;
    HRESULT DestroyElement(const char* pwcsName) override;
    HRESULT RenameElement(const char* pwcsOldName, const char* pwcsNewName) override;
    HRESULT EnumElements(DWORD reserved1, void* reserved2, DWORD reserved3,
                         IEnumSTATSTG** ppenum) override;
    HRESULT Commit(DWORD grfCommitFlags) override;
    HRESULT Revert() override;
    HRESULT SetClass(REFCLSID clsid) override;
    HRESULT Stat(STATSTG* pstatstg, DWORD grfStatFlag) override;

private:
    ~CfbStorage() override;
    HRESULT CheckUsable() const;
    bool CanWrite() const { return (m_mode & 3) != STGM_READ; }
    void Touch();
    // Common checks of element opening and creation; gives the element's key.
    HRESULT Prepare(const char* name, DWORD mode, bool stream, std::u16string& wide,
                    std::u16string& key) const;
    // A new element of the type under key, replacing an existing one only with STGM_CREATE
    // and only while nothing in it is open. May throw std::bad_alloc.
    HRESULT AddElement(const std::u16string& wide, const std::u16string& key, DWORD type,
                       DWORD mode, std::shared_ptr<CfbNode>& node);

    ULONG m_refs = 1;
    std::shared_ptr<CfbDocument> m_doc;
    std::shared_ptr<CfbNode> m_base;
    std::shared_ptr<CfbNode> m_work;
    std::shared_ptr<CfbLife> m_parentLife;
    std::shared_ptr<CfbLife> m_life;
    DWORD m_mode;
    bool m_root;
    bool m_transacted;
    int m_depth;
};

} // namespace zr::cfb
