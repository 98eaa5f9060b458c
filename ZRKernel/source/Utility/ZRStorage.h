// ZRStorage, one storage of a compound file (the root file or a sub-storage) with the
// sub-storages and streams opened in it.
#pragma once

#include "CObject.h"
#include "ZRKernelExport.h"
#include "ZRString.h"

#include <cstdint>
#include <map>
#include <string>

class IStorage;
class ZRStream;

// Modes are those of ZRStream: 0 stores, bit 0 or bit 3 loads (9 shares the file with readers).
//
// Saving: a root storage opened for storing is always transacted, so the file on disk changes
// only when the storage commits as it closes; the commit writes a complete new file beside the
// old one and puts it in its place. A root destroyed while an exception unwinds the stack, or
// closed by Abandon(), does not commit, and the previous file stays as it was; a file that
// did not exist before such a first save is removed again.
//
// Children: closing a storage closes every sub-storage and stream still open in it. A stream
// that somebody still holds a reference to is not deleted then: it is flushed, closed and
// cut off from the storage (IsOpen() false, every further read or write raises
// COleException STG_E_REVERTED) and lives on until its last Release(). Sub-storages have no
// reference count and are deleted.
class ZRKERNEL_API ZRStorage : public CObject
{
    DECLARE_DYNAMIC(ZRStorage)

public:
    // Opens or creates the root storage of a compound file. Raises COleException.
    ZRStorage(const ZRString& file, unsigned mode, bool createNew);
    // Opens or creates a sub-storage of `parent` and enters itself in the parent's children.
    // Raises COleException.
    ZRStorage(const ZRString& name, ZRStorage* parent, unsigned mode, bool createNew);
    // Close(), reporting a failed commit in a message box.
    ~ZRStorage() override;
    ZRStorage(const ZRStorage&) = delete;
    ZRStorage& operator=(const ZRStorage&) = delete;

    // Leaves the parent, closes every open child, commits when storing (a failure is shown in
    // a message box) and releases the storage. Returns true when everything was written: every
    // child flushed and the commit succeeded (always true when loading). Later calls do
    // nothing and return the first result.
    bool Close();
    // Closes without committing: open streams are closed without flushing, and for the root
    // the file stays as it was before it was opened.
    void Abandon();

    // The open child storage `name`, or a new one opened with this storage's own mode (the
    // argument is not used); null when an open stream holds the name.
    ZRStorage* BeginStg(const ZRString& name, unsigned mode);
    // Destroys the child storage `name` when nothing is open in it; false when there is no such
    // child storage or it still has open children.
    bool EndStg(const ZRString& name);
    // Opens a stream by its path ("A\B\s": sub-storages A and B, stream s; a leading
    // backslash is ignored; '/' separates as well). Each call adds one reference. Null when a
    // name on the way is held by an open element of the other kind.
    ZRStream* BeginStream(const ZRString& path, unsigned mode);
    // Gives up one reference to the stream; ends the sub-storages on the way that have nothing
    // open any more. Only walks through storages that are open.
    void EndStream(const ZRString& path);
    // Ends the stream as EndStream does and removes the element from its storage.
    void DeleteStream(const ZRString& path);

    CObject* Find(const ZRString& name) const;
    void Add(const ZRString& name, CObject* child);
    int GetCount() const { return int(m_children.size()); }

    IStorage* GetIStorage() const { return m_pStorage; }
    ZRStorage* GetParent() const { return m_pParent; }
    // The file path (root) or the element name (sub-storage).
    const ZRString& GetName() const { return m_strName; }
    // The path of the compound file, named in archive errors.
    const ZRString& GetFileName() const;
    unsigned GetMode() const { return m_nMode; }
    bool IsLoading() const { return (m_nMode & 9u) != 0; }
    bool IsStoring() const { return !IsLoading(); }

    // Whether new files and sub-storages are created direct (true) or transacted; set from the
    // setting "SaveModeDirect" each time a root storage is opened.
    static bool IsCreationDirect() { return s_bCreateDirect; }

private:
    friend class ZRStream;

    void Remove(const CObject* child);
    // Remembers that something written into this storage was lost, so that the file is not
    // committed with a gap.
    void NoteFailure(int32_t hr);
    // Closes the children; false when a stream could not write its buffered bytes.
    bool CloseChildren(bool flush);
    // Commits this storage and the storages above it, except the root (whose commit writes
    // the file).
    void CommitUpToRoot();
    // After the root has been released: removes the file it created unless a commit filled it.
    void RemoveUnsavedFile(bool saved);
    // Splits "A\rest" into "A" and "rest"; false when the path has no separator after its start.
    static bool SplitPath(const ZRString& path, ZRString& first, ZRString& rest);

    IStorage* m_pStorage = nullptr;
    ZRString m_strName;
    ZRString m_strFileName;
    ZRStorage* m_pParent = nullptr;
    std::map<std::string, CObject*> m_children;
    unsigned m_nMode;

    bool m_bClosed = false;
    bool m_bCloseResult = true;
    bool m_bFlushFailed = false;
    int32_t m_hrFailure = 0;
    int m_nUncaught = 0; // exceptions in flight when it was opened
    // The file this root storage created, until a commit has filled it: a first save that
    // fails removes it again, so no empty project is left behind.
    std::string m_strCreatedPath;

    static bool s_bCreateDirect;
};
