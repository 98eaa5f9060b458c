// The processor-side copy of the scene that every ray of the styled renderers is cast
// against: triangles, texture copies, clip planes, read-back buffers and the spatial grid.
#pragma once

#include "RaytraceTriangle.h"
#include "SpatialGrid.h"
#include "TextureImage.h"
#include "ZRDisplayExport.h"

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <vector>

// All of these are process-wide, created empty when the library loads, filled and emptied on
// the rendering thread while no ray worker runs, and read by the workers without locks.

// The scene's triangles. A deque keeps every record where it is when more are appended, so
// the grid's pointers stay valid until the list is emptied.
extern ZRDISPLAY_API std::deque<RaytraceTriangle> g_sampleTriangles;
// Copies of the material textures keyed by their GL texture name.
extern ZRDISPLAY_API std::map<std::uint32_t, TextureImage> g_textureTexelCache;
// The grid over g_sampleTriangles.
extern ZRDISPLAY_API SpatialGrid g_SpatialGrid;
// The view's active clip planes (a, b, c, d): a point is clipped away where
// a x + b y + c z + d < 0. Empty when clipping is off.
extern ZRDISPLAY_API std::vector<std::array<double, 4>> g_clipPlanes;
// The view background read back as RGBA bytes, width x height x 4.
extern ZRDISPLAY_API std::vector<std::uint8_t> g_backgroundImage;
extern ZRDISPLAY_API int g_backgroundWidth;
extern ZRDISPLAY_API int g_backgroundHeight;
// Read-back buffers of the ray passes: four floats (or bytes) per pixel.
extern ZRDISPLAY_API std::vector<float> g_passPositions;
extern ZRDISPLAY_API std::vector<float> g_passNormals;
extern ZRDISPLAY_API std::vector<float> g_passColours;
extern ZRDISPLAY_API std::vector<std::uint8_t> g_passParameters;

// Empties the whole store: scene lights, triangles, texture copies and the grid's cells (the
// grid keeps its box, sizes, counts and subdivision flag); the image buffers get length 0 but
// keep their storage for the next frame, and the background size becomes 0 x 0. Refused (the
// store stays as it is) while a ray pass runs.
ZRDISPLAY_API void ClearSampleCaches();
