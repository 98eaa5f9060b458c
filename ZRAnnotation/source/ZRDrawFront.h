// ZRDrawFront and ZRDrawFrontHighlighted, the document overlays that show the active work
// space's fronts over the plan and front views, cross-faded by the front tool.
#pragma once

#include "ZRAnimationFadeInOut.h"
#include "ZRAnnotationExport.h"
#include "ZRDrawBase.h"

class ZRBaseDocument;
class ZRFrontObject;

// The active front, fully shown at first; a section also darkens what lies outside it in the
// plan and front views. Drawn in plan, front and axonometric views. Managed: the document
// deletes it.
class ZRANNOTATION_API ZRDrawFront : public ZRDrawBase, public ZRAnimationFadeInOut
{
public:
    explicit ZRDrawFront(ZRBaseDocument* document);
    ~ZRDrawFront() override;

    bool IsManaged() const override { return true; }
    // (window code)
    void Draw(ZRViewInfo* view) override;

    ZRBaseDocument* Document() const { return m_pDocument; }

protected:
    // The front's lines and symbols in its own frame for the view's kind, in blue at the
    // fade alpha, or in the highlight colour (window code).
    void DrawFrontAnnotation(ZRViewInfo* view, ZRFrontObject* front, bool highlighted);

    ZRBaseDocument* m_pDocument;
};

// Every front of the work space with the active one highlighted, hidden at first: shown while
// the front tool runs.
class ZRANNOTATION_API ZRDrawFrontHighlighted : public ZRDrawFront
{
public:
    explicit ZRDrawFrontHighlighted(ZRBaseDocument* document);
    ~ZRDrawFrontHighlighted() override;

    // (window code)
    void Draw(ZRViewInfo* view) override;
};
