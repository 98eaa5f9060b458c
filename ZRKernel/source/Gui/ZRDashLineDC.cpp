// Dash lines on a device context: the pen moves of ZRDashLine become the context's own.
#include "ZRDashLine.h"

#include "CDC.h"

namespace zr
{
// Hands the pen moves to the device context.
class DeviceContextLineCanvas : public LineCanvas
{
public:
    explicit DeviceContextLineCanvas(CDC& dc) : m_dc(dc) {}
    void MoveTo(int x, int y) override { m_dc.MoveTo(x, y); }
    void LineTo(int x, int y) override { m_dc.LineTo(x, y); }

private:
    CDC& m_dc;
};
} // namespace zr

ZRDashLine::ZRDashLine(CDC& dc, const unsigned* pattern, unsigned count)
    : m_dc(nullptr), m_ownedCanvas(new zr::DeviceContextLineCanvas(dc))
{
    m_dc = m_ownedCanvas;
    SetPattern(pattern, count);
}
