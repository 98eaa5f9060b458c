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

// Brings one GL buffer up to the processor copy (items of perItem values): the whole copy
// when the buffer has no room for it, else the changed range only. The buffer stays bound.
template <class T>
void UploadArray(GLenum target, GLuint& name, size_t& room, const std::vector<T>& data,
                 size_t perItem, size_t& lo, size_t& hi)
{
    const size_t items = data.size() / perItem;
    if (name == 0)
        glGenBuffers(1, &name);
    glBindBuffer(target, name);
    const size_t bytesPerItem = perItem * sizeof(T);
    if (room != items)
    {
        glBufferData(target, static_cast<GLsizeiptr>(items * bytesPerItem), data.data(),
                     GL_STATIC_DRAW);
        room = items;
    }
    else if (hi > lo)
    {
        glBufferSubData(target, static_cast<GLintptr>(lo * bytesPerItem),
                        static_cast<GLsizeiptr>((hi - lo) * bytesPerItem),
                        data.data() + lo * perItem);
    }
    lo = hi = 0;
}

} // namespace

PlacementBatches::~PlacementBatches()
{
    if (m_nContext == 0 || m_nContext != zrgl::SharedContext::Generation())
        return; // no buffers, or they went with their context
    const bool current = ZRViewInfo::s_hCurrentRC != nullptr;
    const auto release = [&](GLuint name)
    {
        if (name == 0)
            return;
        if (current)
            glDeleteBuffers(1, &name);
        else
            ReleasedBuffers().emplace_back(m_nContext, name);
    };
    for (Store& store : m_stores)
    {
        release(store.vertexBuffer);
        release(store.indexBuffer);
        for (const ColorStore& set : store.colorSets)
            release(set.buffer);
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
        store.vertexBuffer = store.indexBuffer = 0;
        store.vertexRoom = store.indexRoom = 0;
        for (ColorStore& set : store.colorSets)
        {
            set.buffer = 0;
            set.room = 0;
        }
    }
}

void PlacementBatches::Upload(BatchGeometry geometry, int colorSet, unsigned& vertexBuffer,
                              unsigned& indexBuffer, unsigned& colorBuffer)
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
    UploadArray(GL_ARRAY_BUFFER, vb, store.vertexRoom, store.vertices,
                static_cast<size_t>(FloatsPerVertex(geometry)), store.dirtyLo, store.dirtyHi);
    store.vertexBuffer = vb;
    GLuint ib = store.indexBuffer;
    UploadArray(GL_ELEMENT_ARRAY_BUFFER, ib, store.indexRoom, store.indices, 1, store.indexLo,
                store.indexHi);
    store.indexBuffer = ib;
    colorBuffer = 0;
    if (colorSet >= 0)
    {
        ColorStore& set = ColorSet(geometry, colorSet);
        GLuint cb = set.buffer;
        UploadArray(GL_ARRAY_BUFFER, cb, set.room, set.values, 4, set.lo, set.hi);
        set.buffer = cb;
        colorBuffer = set.buffer;
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    vertexBuffer = store.vertexBuffer;
    indexBuffer = store.indexBuffer;
}

} // namespace zrdisplay
