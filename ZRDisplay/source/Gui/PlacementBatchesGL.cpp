// The GL side of the batched drawing's buffers: uploads of what changed, and buffers given
// back when their list goes.
#include "PlacementBatches.h"

#include "ZRGLSharedContext.h"
#include "ZRViewInfo.h"

#include <epoxy/gl.h>

#include <utility>

namespace zrdisplay
{

namespace
{

// Buffer names given back while no context was current, with the context they belong to.
std::vector<std::pair<unsigned, GLuint>>& ReleasedBuffers()
{
    static std::vector<std::pair<unsigned, GLuint>> released;
    return released;
}

// Brings one GL buffer up to the processor copy: the whole copy when the buffer has no room
// for it, else the changed range only.
void UploadArray(GLuint& name, size_t& room, const std::vector<float>& data, size_t floatsPerVertex,
                 size_t& lo, size_t& hi)
{
    const size_t vertices = data.size() / floatsPerVertex;
    if (name == 0)
        glGenBuffers(1, &name);
    glBindBuffer(GL_ARRAY_BUFFER, name);
    const size_t bytesPerVertex = floatsPerVertex * sizeof(float);
    if (room != vertices)
    {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices * bytesPerVertex),
                     data.data(), GL_STATIC_DRAW);
        room = vertices;
    }
    else if (hi > lo)
    {
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(lo * bytesPerVertex),
                        static_cast<GLsizeiptr>((hi - lo) * bytesPerVertex),
                        data.data() + lo * floatsPerVertex);
    }
    lo = hi = 0;
}

} // namespace

PlacementBatches::~PlacementBatches()
{
    if (m_nContext == 0 || m_nContext != zrgl::SharedContext::Generation())
        return; // no buffers, or they went with their context
    const bool current = ZRViewInfo::s_hCurrentRC != nullptr;
    for (Store& store : m_stores)
        for (GLuint name : {store.vertexBuffer, store.colorBuffer})
        {
            if (name == 0)
                continue;
            if (current)
                glDeleteBuffers(1, &name);
            else
                ReleasedBuffers().emplace_back(m_nContext, name);
        }
}

void PlacementBatches::DeleteReleasedBuffers()
{
    const unsigned context = zrgl::SharedContext::Generation();
    for (const auto& [generation, name] : ReleasedBuffers())
        if (generation == context)
            glDeleteBuffers(1, &name);
    ReleasedBuffers().clear();
}

void PlacementBatches::ForgetGL()
{
    for (Store& store : m_stores)
    {
        store.vertexBuffer = store.colorBuffer = 0;
        store.vertexRoom = store.colorRoom = 0;
    }
}

void PlacementBatches::Upload(BatchGeometry geometry, bool colors, unsigned& vertexBuffer,
                              unsigned& colorBuffer)
{
    const unsigned context = zrgl::SharedContext::Generation();
    if (context != m_nContext)
    {
        // Names of an earlier context mean nothing in this one.
        ForgetGL();
        m_nContext = context;
    }
    Store& store = m_stores[static_cast<int>(geometry)];
    GLuint vb = store.vertexBuffer;
    UploadArray(vb, store.vertexRoom, store.vertices,
                static_cast<size_t>(FloatsPerVertex(geometry)), store.dirtyLo, store.dirtyHi);
    store.vertexBuffer = vb;
    if (colors)
    {
        GLuint cb = store.colorBuffer;
        UploadArray(cb, store.colorRoom, store.colors, 4, store.colorLo, store.colorHi);
        store.colorBuffer = cb;
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    vertexBuffer = store.vertexBuffer;
    colorBuffer = store.colorBuffer;
}

} // namespace zrdisplay
