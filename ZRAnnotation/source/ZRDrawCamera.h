// ZRDrawCamera and ZRDrawCameraHighlighted, the document overlays that draw the work space's
// cameras as pyramids of sight over the plan, front and axonometric views.
#pragma once

#include "ZRAnimationFadeInOut.h"
#include "ZRAnnotationExport.h"
#include "ZRDrawBase.h"

class ZRBaseDocument;
class ZRCameraObject;

// The active camera, when enabled; fully shown at first. Not drawn in perspective views.
class ZRANNOTATION_API ZRDrawCamera : public ZRDrawBase, public ZRAnimationFadeInOut
{
public:
    explicit ZRDrawCamera(ZRBaseDocument* document);
    ~ZRDrawCamera() override;

    // The document's work space's first camera, when enabled (window code).
    void Draw(ZRViewInfo* view) override;
    // The camera as the active one: its view pyramid to the target rectangle with the near
    // rectangle, the lines of sight and the target point (window code).
    void DrawActive(ZRViewInfo* view, ZRCameraObject* camera);
    void EnableActiveCamera(bool enable) { m_bActiveCamera = enable; }
    bool IsActiveCameraEnabled() const { return m_bActiveCamera; }

    ZRBaseDocument* Document() const { return m_pDocument; }

protected:
    ZRBaseDocument* m_pDocument;
    bool m_bActiveCamera = false;
};

// Every camera of the work space, the active one marked; hidden at first, shown while the
// camera tool runs.
class ZRANNOTATION_API ZRDrawCameraHighlighted : public ZRDrawBase, public ZRAnimationFadeInOut
{
public:
    explicit ZRDrawCameraHighlighted(ZRBaseDocument* document);
    ~ZRDrawCameraHighlighted() override;

    // The cameras after the first as inactive ones, then the first as the active one (window
    // code).
    void Draw(ZRViewInfo* view) override;
    void DrawActive(ZRViewInfo* view, ZRCameraObject* camera);
    // A smaller pyramid 50 in front of the eye in orange and dark orange (window code).
    void DrawInactive(ZRViewInfo* view, ZRCameraObject* camera);

    ZRBaseDocument* Document() const { return m_pDocument; }

protected:
    ZRBaseDocument* m_pDocument;
};
