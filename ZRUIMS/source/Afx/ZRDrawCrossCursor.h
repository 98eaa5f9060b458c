// ZRDrawCrossCursor: the cross hair and aperture square of an input tool, and the angle-lock
// guide with its angle.
#pragma once

#include "ZRDrawBase.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"
#include "ZRString.h"

class ZRProcBase;

// Shown in its tool's active view; Init and Update store the cursor's view and world point.
class ZRUIMS_API ZRDrawCrossCursor : public ZRDrawBase
{
public:
    explicit ZRDrawCrossCursor(ZRProcBase* tool);
    ZRDrawCrossCursor(const ZRDrawCrossCursor&) = default;
    ZRDrawCrossCursor& operator=(const ZRDrawCrossCursor&) = default;
    ~ZRDrawCrossCursor() override;

    void Draw(ZRViewInfo* vi) override;
    using ZRDrawBase::Update;
    void Init(const ZRPoint2D& viewPoint, const ZRPoint3D& worldPoint) override;
    void Update(const ZRPoint2D& viewPoint, const ZRPoint3D& worldPoint) override;

    const ZRPoint2D& GetViewPoint() const { return m_ptView; }
    const ZRPoint3D& GetWorldPoint() const { return m_ptWorld; }
    ZRProcBase* GetTool() const { return m_pTool; }

    // The angle of the lock guide to the nearest horizontal, 0 to 90 degrees.
    static double GuideAngle(double lockAngle);
    // The guide's text: a blank, the angle with one decimal, the degree sign and a blank.
    static ZRString GuideText(double lockAngle);

private:
    ZRPoint2D m_ptView;
    ZRPoint3D m_ptWorld;
    ZRProcBase* m_pTool;
};
