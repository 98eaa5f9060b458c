// The base of geometry that placements share: a reference count of its holders.
#pragma once

#include "ZRBaseNode.h"

// The base of geometry that placements share: a count of its holders. Release never
// deletes; the holder whose Release answers 0 or less deletes the node.
class ZRDISPLAY_API ZRBaseReferencedNode : public ZRBaseNode
{
public:
    ZRBaseReferencedNode() = default;
    // Copies the count too; whoever copies shared geometry sets the copy's count itself.
    ZRBaseReferencedNode(const ZRBaseReferencedNode& other) = default;
    ZRBaseReferencedNode& operator=(const ZRBaseReferencedNode& other) = default;
    ~ZRBaseReferencedNode() override;

    void SetMaterial(ZRMaterial* material) override;
    void SetColor(const ZRColor& color) override;
    virtual unsigned GetNoFaces() const;

    // Both answer the new count.
    int AddRef() { return ++m_nRefCount; }
    int Release() { return --m_nRefCount; }
    int RefCount() const { return m_nRefCount; }

protected:
    void SetRefCount(int count) { m_nRefCount = count; }

private:
    int m_nRefCount = 0;
};
