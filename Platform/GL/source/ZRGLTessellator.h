// GLU's polygon tessellator behind an interface free of GL types: contours of vertices in,
// primitives of the vertices' data pointers out through callbacks.
#pragma once

#include "PlatformGLExport.h"

namespace zrgl
{

// The receiver of a tessellation. Begin gives the primitive type (the GL enumeration value,
// GL_TRIANGLES = 4 when edge flags are asked for), Vertex the data pointer given with a
// vertex or made by Combine.
class PLATFORM_GL_API TessellatorSink
{
public:
    virtual ~TessellatorSink();
    virtual void Begin(unsigned type) = 0;
    virtual void Vertex(void* data) = 0;
    virtual void End() = 0;
    // A new vertex where edges cross or vertices merge: coords of the new point, the data of
    // up to four neighbours (null where there is none) with their weights; answers the data
    // of the new vertex.
    virtual void* Combine(const double coords[3], void* const neighbours[4],
                          const float weights[4]) = 0;
    // GLU's error code and its text; the tessellation goes on.
    virtual void Error(unsigned code, const char* text);
};

// One GLU tessellator with default properties (odd winding rule). With edge flags on (the
// default) the sink receives independent triangles only. Not copyable; used by one thread.
class PLATFORM_GL_API Tessellator
{
public:
    Tessellator();
    ~Tessellator();
    Tessellator(const Tessellator&) = delete;
    Tessellator& operator=(const Tessellator&) = delete;

    // False when GLU could not make a tessellator; every other call then does nothing.
    bool IsValid() const { return m_tess != nullptr; }
    // The winding rule of the polygons that follow, as GLU numbers it (odd 100130, nonzero
    // 100131, positive 100132, negative 100133, absolute value at least two 100134).
    void SetWindingRule(unsigned rule);
    // Registers the sink's callbacks for the polygons that follow.
    void SetSink(TessellatorSink* sink, bool edgeFlags = true);
    void BeginPolygon();
    void Normal(double x, double y, double z);
    void BeginContour();
    // The coordinates are copied; data is handed back through the sink.
    void Vertex(const double coords[3], void* data);
    void EndContour();
    // Runs the tessellation: the sink's callbacks fire during this call.
    void EndPolygon();

private:
    void* m_tess = nullptr;
    TessellatorSink* m_sink = nullptr;
};

} // namespace zrgl
