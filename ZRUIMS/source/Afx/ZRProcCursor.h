// ZRProcCursor: the cursor that point tools draw straight into a view while the mouse moves:
// two hair lines across the view, the aperture square and red squares at up to two marks.
#pragma once

#include "ZRPoint2D.h"
#include "ZRPoint3D.h"
#include "ZRUIMSExport.h"

class ZRDisplayInterface;
class ZRViewInfo;

// Drawn with the self-inverting colour operation of the rubber bands: it keeps what it drew
// last in one of two slots and draws old and new together, so that one pass removes the old
// cursor and draws the new one. A full repaint of the view removes it; the owner then calls
// UpdateView so that the next Draw has nothing old to remove. The tools hold it through this
// class and may be given a derived one.
class ZRUIMS_API ZRProcCursor
{
public:
    // Takes the display interface of the active document (null when there is none).
    ZRProcCursor();
    // The same with start point and cursor point p.
    explicit ZRProcCursor(const ZRPoint2D& p);
    ZRProcCursor(const ZRProcCursor&) = default;
    ZRProcCursor& operator=(const ZRProcCursor&) = default;
    virtual ~ZRProcCursor();

    // Start point = p (not used for drawing).
    void Init(const ZRPoint2D& p);
    // Moves the cursor to the point (when given) and draws it: the hair lines (while the
    // display's cross hair is on) and the aperture square in the cross-hair colour, and a red
    // 3-pixel square at each mark given farther than GMath::Loose from the cursor; whatever
    // the last Draw drew is removed in the same pass. Nothing without a display interface.
    virtual void Draw(ZRViewInfo* view, const ZRPoint2D* point, const ZRPoint2D* mark1,
                      const ZRPoint2D* mark2);
    // Removes what the last Draw drew.
    virtual void Erase(ZRViewInfo* view);
    // Takes the display interface of the active document again and forgets the drawn cursor
    // (both slots); the slots themselves stay.
    virtual void UpdateView();

    const ZRPoint2D& GetCursorPoint() const { return m_ptCursor; }
    const ZRPoint2D& GetStartPoint() const { return m_ptStart; }
    ZRDisplayInterface* GetDisplay() const { return m_pDisplay; }

    // The half size of a mark's square in pixels.
    static constexpr unsigned kMarkHalfSize = 3;

private:
    static ZRDisplayInterface* ActiveDisplay();
    // The passes of Draw and Erase (window code); false when the pass could not be opened.
    bool DrawPass(ZRViewInfo* view, const ZRPoint3D& cursor, const ZRPoint3D* marks);
    void ErasePass(ZRViewInfo* view);
    void Forget();

    int m_nDrawn = 0;
    int m_nDrawn2 = 0;
    ZRDisplayInterface* m_pDisplay = nullptr;
    // Two slots of four world points each: the ends of the two hair lines.
    ZRPoint3D m_aHair[8];
    int m_nHairSlot = 0;
    int m_nPrevHairSlot = 4;
    // Two slots of four world points each: the corners of the aperture square.
    ZRPoint3D m_aSquare[8];
    int m_nSquareSlot = 0;
    int m_nPrevSquareSlot = 4;
    ZRPoint2D m_ptStart;
    ZRPoint2D m_ptCursor;
    // The mark squares, two slots each like the aperture square, and whether the slot holds a
    // drawn square. They are kept apart from the aperture square so that each square drawn is
    // the one removed.
    ZRPoint3D m_aMarkSquare[2][8];
    bool m_bMarkDrawn[2][2] = {{false, false}, {false, false}};
};
