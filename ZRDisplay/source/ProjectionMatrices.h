// The view-projection matrices of the styled renderers' light passes, and the matrix steps of
// their pass set-up, worked out on the processor in the layout GL uses.
#pragma once

#include "ZRDisplayExport.h"

class ZRPoint3D;

// Matrices are 16 doubles in the system's row-vector convention stored row by row (points are
// rows, the translation is the fourth row), which is the column-major layout GL reads.

// out = T · V · P: T the translation by -eye; V the view basis with the rows (side.x, up.x,
// -direction.x, 0), (side.y, up.y, -direction.y, 0), (side.z, up.z, -direction.z, 0),
// (0, 0, 0, 1); P the perspective projection of the vertical angle of view (degrees), the
// aspect ratio and the near and far distances, as gluPerspective makes it.
ZRDISPLAY_API void BuildPerspectiveMatrix(double* out, const ZRPoint3D& eye,
                                          const ZRPoint3D& direction, const ZRPoint3D& side,
                                          const ZRPoint3D& up, double fovDegrees, double aspect,
                                          double zNear, double zFar);
// out = T · V · P with P the parallel projection of the box, as glOrtho makes it.
ZRDISPLAY_API void BuildOrthographicMatrix(double* out, const ZRPoint3D& eye,
                                           const ZRPoint3D& direction, const ZRPoint3D& side,
                                           const ZRPoint3D& up, double left, double right,
                                           double bottom, double top, double zNear, double zFar);

namespace zrdisplay
{

// a × b: what glMultMatrixd(b) makes of a current matrix a.
ZRDISPLAY_API void MultiplyMatrices(const double* a, const double* b, double* out);
// What glTranslated(dx, dy, 0) then glMultMatrixd(projection) leave on an identity matrix:
// the projection shifted by (dx, dy) in normalised device coordinates.
ZRDISPLAY_API void JitterProjection(const double* projection, double dx, double dy, double* out);
// What gluLookAt(eye, target, up) leaves on an identity matrix: the view from eye towards
// target, side = normalise(forward × up), true up = side × forward. A zero forward or side
// vector stays unnormalised.
ZRDISPLAY_API void LookAtMatrix(const ZRPoint3D& eye, const ZRPoint3D& target, const ZRPoint3D& up,
                                double* out);
// The inverse; every element 1e300 for a matrix whose determinant lies within 1e-11 of 0.
ZRDISPLAY_API void InvertMatrix(const double* m, double* out);
// The inverse of projection · model-view, which takes window points back to the world as
// gluUnProject does. False when it has none.
ZRDISPLAY_API bool UnProjectMatrix(const double* modelView, const double* projection,
                                   double* inverse);
// The world point of the window point (x, y, depth z in 0..1) of a viewport (0, 0, width,
// height), through an UnProjectMatrix: gluUnProject on the processor. False when the point
// lies at infinity (w = 0) or the viewport is empty.
ZRDISPLAY_API bool UnProjectPoint(const double* inverse, int width, int height, double x, double y,
                                  double z, ZRPoint3D& out);

} // namespace zrdisplay
