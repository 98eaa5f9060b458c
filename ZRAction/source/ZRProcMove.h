// ZRProcMove: the tool through which the move command collects a base point and a target point,
// with key steps, typed offsets and a live preview of the moved objects.
#pragma once

#include "ZRActionExport.h"
#include "ZRProcPointBase.h"

class ZRDrawObjectMove;
class ZRSelectList;

// The tool never changes the model: after a true Execute the caller reads GetMoveVector and
// translates the objects itself. The part-coordinate-system option is offered only when
// fewer than two objects move.
class ZRACTION_API ZRProcMove : public ZRProcPointBase
{
public:
    static constexpr UINT PromptIds[2] = {3459, 3460};
    static constexpr UINT CaptionId = 32832;
    static constexpr UINT HelpId = 65544;
    // The settings key of the step, the step direction and the option.
    static constexpr const char* SettingsKey = "Velmora\\Temp\\Move";

    explicit ZRProcMove(ZRSelectList* list);
    ZRProcMove(const ZRProcMove&) = delete;
    ZRProcMove& operator=(const ZRProcMove&) = delete;
    ~ZRProcMove() override;

    // True only when the tool was confirmed with exactly two points.
    bool Execute() override;
    ZRPoint3D GetMoveVector() const;
    ZRDrawObjectMove* Preview() const { return m_pDraw; }
    // Whether the part-coordinate-system option is offered (fewer than two objects).
    bool IsPartSystemOffered() const;

    // A point chosen through the tool bar.
    bool SelectPoint(const ZREventNotify& e) override;
    bool OnEventLBDown(const ZREventLBDown& e) override;
    bool OnEventMouseMove(const ZREventMouseMove& e) override;
    bool OnEventKeyDown(const ZREventKeyDown& e) override;
    bool OnEventNotify(const ZREventNotify& e) override;
    bool OnEventPoint(const ZREventPoint& e) override;
    // "Step" (100) and "Angle" (0) below the settings key, written back when missing; "PCS"
    // only when exactly one object moves.
    void LoadProcessState() override;
    void SaveProcessState() override;

protected:
    // The input base's start state: the mouse does not move the active point until a press.
    bool IsInStartState() const { return m_nInputMode == 2; }

private:
    bool IsSingleObject() const;

    ZRDrawObjectMove* m_pDraw = nullptr;
    ZRSelectList* m_pSelList;
};
