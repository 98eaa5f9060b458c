// ZRProcMirror: the two-point tool through which the mirror command takes the line of the
// mirror plane, with the mirrored selection previewed.
#pragma once

#include "ZRActionExport.h"
#include "ZRDrawBase.h"
#include "ZRProcPointBase.h"

class ZRDrawHighlightObject;
class ZRSelectList;

// The mirror plane contains the line through the two points and the view direction; the
// caller builds it from the two world points and mirrors the objects itself.
class ZRACTION_API ZRProcMirror : public ZRProcPointBase, public ZRDrawBase
{
public:
    static constexpr UINT PromptIds[2] = {3456, 3457};
    static constexpr UINT CaptionId = 32831;
    static constexpr UINT HelpId = 65555;

    explicit ZRProcMirror(ZRSelectList* list);
    ZRProcMirror(const ZRProcMirror&) = delete;
    ZRProcMirror& operator=(const ZRProcMirror&) = delete;
    ~ZRProcMirror() override;

    // True only when confirmed with exactly two points.
    bool Execute() override;
    ZRDrawHighlightObject* Preview() const { return m_pPreview; }

    // With a point entered, the preview mirrors at the plane through the first point, the
    // active point and the view direction.
    void ActivePointChanged() override;
    // The line through the first point and the current point, with handles.
    void Draw(ZRViewInfo* vi) override;

    using ZRProcPointBase::GetMessageString;
    using ZRProcPointBase::Update;

private:
    ZRDrawHighlightObject* m_pPreview;
    ZRSelectList* m_pSelList;
};
