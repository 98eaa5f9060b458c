// The outline contours of a text, grouped into one figure per character.
#pragma once

#include "ZRKernelExport.h"

#include <vector>

class ZRPoint2D;
class ZRPolygon;

// Contours are ZRPolygons of points with z = 0, made by the path with new; the path never
// deletes them: whoever reads the figures takes them over. Copying a path copies the
// pointers, not the contours.
class ZRKERNEL_API ZRQGraphicsPath
{
public:
    typedef std::vector<ZRPolygon*> Figure;

    ZRQGraphicsPath();
    ZRQGraphicsPath(const ZRQGraphicsPath& other);
    ZRQGraphicsPath& operator=(const ZRQGraphicsPath& other);
    ~ZRQGraphicsPath();

    // Starts a new contour with (p.x, p.y, 0) when a contour was closed before; otherwise
    // appends the point to the last contour unless it lies within 0.025 of that contour's last
    // point in x, y and z.
    void AddPoint(ZRPoint2D p);
    // The next point starts a new contour.
    void Closepolygon();
    // Ends the character's figure: a figure with at least one contour joins the figures with
    // its character.
    void CloseFigure(char ch);

    // The finished figures and, at the same index, the character of each.
    const std::vector<Figure>& GetFigures() const { return m_figures; }
    const std::vector<char>& GetFigureChars() const { return m_figureChars; }
    // The contours of the figure being built.
    const Figure& GetCurrentFigure() const { return m_current; }

private:
    Figure m_current;
    std::vector<Figure> m_figures;
    std::vector<char> m_figureChars;
    bool m_newContour;
};
