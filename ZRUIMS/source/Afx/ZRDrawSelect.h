// ZRDrawSelect: the pulsing rectangle of a rubber-band selection, with its width, height and
// diagonal in the status bar.
#pragma once

#include "ZRAnimation.h"
#include "ZRDrawBase.h"
#include "ZRRect.h"

// Lives from a button press to its release: Init starts the rectangle and its pulse in the
// view given at construction, Update moves the second corner.
class ZRUIMS_API ZRDrawSelect : public ZRDrawBase, public ZRAnimation
{
public:
    explicit ZRDrawSelect(ZRViewInfo* view);
    ZRDrawSelect(const ZRDrawSelect&) = default;
    ZRDrawSelect& operator=(const ZRDrawSelect&) = default;
    ~ZRDrawSelect() override;

    void Draw(ZRViewInfo* vi) override;
    void Init(const ZRPoint2D& viewPoint, const ZRPoint3D& worldPoint) override;
    void Update(double dx, double dy, double dz) override;
    void Update(const ZRPoint2D& viewPoint, const ZRPoint3D& worldPoint) override;

    // One pulse per 1000 ms of frame time; the pulse never ends by itself.
    void Animate() override;
    bool IsFinished() override { return false; }
    void Finish() override {}

    // sin(pulse phase).
    double GetAlpha() const;
    const ZRRect& GetRect() const { return m_cRect; }
    double GetPhase() const { return m_dPhase; }
    // Width, height and diagonal in the display unit, in the text of string 3683, into the
    // main frame's message pane.
    void ShowSizeText() const;

    // The outline colour, RGB (242, 148, 0).
    static const ZRColor& Orange();

private:
    ZRRect m_cRect;
    double m_dPhase = 0.0;
    ZRViewInfo* m_pSelectView;
};

// The string with the selection's width, height and diagonal, and the status-bar pane that
// shows it.
#define IDS_ZR_SELECT_SIZE 3683
#define ID_ZR_MESSAGE_PANE 32940
