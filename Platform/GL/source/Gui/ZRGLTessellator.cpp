// GLU's tessellator behind the GL-free interface.
#include "ZRGLTessellator.h"

#include <epoxy/gl.h>
#include <GL/glu.h>

namespace zrgl
{

namespace
{

// GLU hands the polygon data (the sink) to every callback of the *_DATA kind.
void GLAPIENTRY TessBeginData(GLenum type, void* sink)
{
    static_cast<TessellatorSink*>(sink)->Begin(type);
}

void GLAPIENTRY TessVertexData(void* data, void* sink)
{
    static_cast<TessellatorSink*>(sink)->Vertex(data);
}

void GLAPIENTRY TessEndData(void* sink)
{
    static_cast<TessellatorSink*>(sink)->End();
}

void GLAPIENTRY TessCombineData(GLdouble coords[3], void* neighbours[4], GLfloat weights[4],
                                void** out, void* sink)
{
    *out = static_cast<TessellatorSink*>(sink)->Combine(coords, neighbours, weights);
}

void GLAPIENTRY TessErrorData(GLenum code, void* sink)
{
    const GLubyte* text = gluErrorString(code);
    static_cast<TessellatorSink*>(sink)->Error(code,
                                               text ? reinterpret_cast<const char*>(text) : "");
}

// Registered only so that the tessellator delivers independent triangles, no fans or strips.
void GLAPIENTRY TessEdgeFlagData(GLboolean, void*) {}

GLUtesselator* AsTess(void* t)
{
    return static_cast<GLUtesselator*>(t);
}

} // namespace

TessellatorSink::~TessellatorSink() = default;

void TessellatorSink::Error(unsigned, const char*) {}

Tessellator::Tessellator() : m_tess(gluNewTess()) {}

Tessellator::~Tessellator()
{
    if (m_tess)
        gluDeleteTess(AsTess(m_tess));
}

void Tessellator::SetWindingRule(unsigned rule)
{
    if (m_tess)
        gluTessProperty(AsTess(m_tess), GLU_TESS_WINDING_RULE, static_cast<GLdouble>(rule));
}

void Tessellator::SetSink(TessellatorSink* sink, bool edgeFlags)
{
    m_sink = sink;
    if (!m_tess)
        return;
    GLUtesselator* t = AsTess(m_tess);
    gluTessCallback(t, GLU_TESS_BEGIN_DATA, reinterpret_cast<_GLUfuncptr>(&TessBeginData));
    gluTessCallback(t, GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(&TessVertexData));
    gluTessCallback(t, GLU_TESS_END_DATA, reinterpret_cast<_GLUfuncptr>(&TessEndData));
    gluTessCallback(t, GLU_TESS_COMBINE_DATA, reinterpret_cast<_GLUfuncptr>(&TessCombineData));
    gluTessCallback(t, GLU_TESS_ERROR_DATA, reinterpret_cast<_GLUfuncptr>(&TessErrorData));
    gluTessCallback(t, GLU_TESS_EDGE_FLAG_DATA,
                    edgeFlags ? reinterpret_cast<_GLUfuncptr>(&TessEdgeFlagData) : nullptr);
}

void Tessellator::BeginPolygon()
{
    if (m_tess)
        gluTessBeginPolygon(AsTess(m_tess), m_sink);
}

void Tessellator::Normal(double x, double y, double z)
{
    if (m_tess)
        gluTessNormal(AsTess(m_tess), x, y, z);
}

void Tessellator::BeginContour()
{
    if (m_tess)
        gluTessBeginContour(AsTess(m_tess));
}

void Tessellator::Vertex(const double coords[3], void* data)
{
    if (!m_tess)
        return;
    // GLU copies the coordinates into its own vertex record, whatever its signature says.
    GLdouble c[3] = {coords[0], coords[1], coords[2]};
    gluTessVertex(AsTess(m_tess), c, data);
}

void Tessellator::EndContour()
{
    if (m_tess)
        gluTessEndContour(AsTess(m_tess));
}

void Tessellator::EndPolygon()
{
    if (m_tess)
        gluTessEndPolygon(AsTess(m_tess));
}

} // namespace zrgl
