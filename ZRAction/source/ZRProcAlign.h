// ZRProcAlign: the four-point tool through which the align command takes a reference line on
// the objects and a target line, and previews the objects moved and turned onto it.
#pragma once

#include "ZRActionExport.h"
#include "ZRAngle.h"
#include "ZRDrawHighlightObject.h"
#include "ZRPoint3D.h"
#include "ZRProcPointBase.h"

// The tool is its own preview. After a true Execute the caller applies Mat to every selected
// object: the first point lands on the third and the reference line (first to second point)
// turns into the direction of the target line (third to fourth point).
class ZRACTION_API ZRProcAlign : public ZRProcPointBase, public ZRDrawHighlightObject
{
public:
    static constexpr UINT PromptIds[4] = {3404, 3405, 3406, 3407};
    static constexpr UINT CaptionId = 32820;
    static constexpr UINT HelpId = 65556;

    explicit ZRProcAlign(ZRSelectList* list);
    ZRProcAlign(const ZRProcAlign&) = delete;
    ZRProcAlign& operator=(const ZRProcAlign&) = delete;
    ~ZRProcAlign() override;

    // True only when confirmed with exactly four points.
    bool Execute() override;
    const ZRPoint3D& GetMoveVector() const { return m_ptMove; }
    const ZRAngle& GetReferenceAngle() const { return m_aReference; }
    const ZRAngle& GetTargetAngle() const { return m_aTarget; }

    // The point base's handling, then the preview follows the active point.
    bool AddActivePoint() override;
    void ActivePointChanged() override;
    // The highlighted objects; in the tool's view the line being drawn.
    void Draw(ZRViewInfo* vi) override;
    // With two points the translation from the first point; with three or four the
    // translation and the turn about the third point onto the target direction.
    void Update(const ZRPoint2D& viewPoint, const ZRPoint3D& worldPoint) override;

    using ZRDrawHighlightObject::Update;
    using ZRProcPointBase::GetMessageString;
    using ZRProcPointBase::Update;

private:
    ZRPoint3D m_ptMove;
    ZRAngle m_aReference;
    ZRAngle m_aTarget;
};
