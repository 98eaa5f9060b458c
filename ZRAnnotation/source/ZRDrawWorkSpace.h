// ZRDrawWorkSpace and ZRDrawWorkSpaceHighlighted, the document overlays that draw the active
// work space's box, cross-faded by the work-space tool.
#pragma once

#include "ZRAnimationFadeInOut.h"
#include "ZRAnnotationExport.h"
#include "ZRDrawBase.h"

class ZRBaseDocument;
class ZRWorkSpaceObject;

// The plain outline: fully shown at first, drawn in plan views and, while the display setting
// asks for it, in axonometric views. Managed: the document deletes it.
class ZRANNOTATION_API ZRDrawWorkSpace : public ZRDrawBase, public ZRAnimationFadeInOut
{
public:
    explicit ZRDrawWorkSpace(ZRBaseDocument* document);
    ~ZRDrawWorkSpace() override;

    bool IsManaged() const override { return true; }
    // The active work space's box in (242, 148, 0) at 0.8 times the fade alpha (window code).
    void Draw(ZRViewInfo* view) override;

    ZRBaseDocument* Document() const { return m_pDocument; }

protected:
    ZRBaseDocument* m_pDocument;
};

// The highlighted form the work-space tool fades in: hidden at first, drawn in plan, front and
// axonometric views. Managed: the document deletes it.
class ZRANNOTATION_API ZRDrawWorkSpaceHighlighted : public ZRDrawBase, public ZRAnimationFadeInOut
{
public:
    explicit ZRDrawWorkSpaceHighlighted(ZRBaseDocument* document);
    ~ZRDrawWorkSpaceHighlighted() override;

    bool IsManaged() const override { return true; }
    // The other work spaces' boxes, then the active one's outline and its filled bottom
    // (window code).
    void Draw(ZRViewInfo* view) override;

    ZRBaseDocument* Document() const { return m_pDocument; }

protected:
    ZRBaseDocument* m_pDocument;
};
