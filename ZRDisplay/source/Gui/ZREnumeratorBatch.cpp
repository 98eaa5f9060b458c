// The renderer base's batched pass: runs of placements drawn from their list's vertex buffers,
// the other nodes handed back in their place.
#include "ZREnumerator.h"

#include "PlacementBatches.h"
#include "ZRDisplayInterface.h"
#include "ZRNodeList.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdint>

namespace
{

using zrdisplay::BatchGeometry;
using zrdisplay::BatchPass;

// Draws the runs of one pass with client arrays from the list's buffers.
class GLBatchSink : public zrdisplay::BatchSink
{
public:
    GLBatchSink(zrdisplay::PlacementBatches& batches, const BatchPass& pass,
                const std::function<void()>& beforeBatch,
                const std::function<void(ZRBaseNode*, ZRBaseNode*)>& drawNode)
        : m_batches(batches), m_pass(pass), m_before(beforeBatch), m_drawNode(drawNode)
    {
    }

    void DrawRanges(const std::vector<int>& firsts, const std::vector<int>& counts,
                    const zrdisplay::BatchLineState& lines, const ZRColor* uniform) override
    {
        const bool perVertex = m_pass.colors == BatchPass::Colors::PerVertex;
        unsigned vertexBuffer = 0, indexBuffer = 0, colorBuffer = 0;
        m_batches.Upload(m_pass.geometry, perVertex ? std::max(m_pass.colorSet, 0) : -1,
                         vertexBuffer, indexBuffer, colorBuffer);
        if (m_before)
            m_before();
        const bool faces = m_pass.geometry == BatchGeometry::Faces;
        const GLsizei stride = static_cast<GLsizei>(
            zrdisplay::PlacementBatches::FloatsPerVertex(m_pass.geometry) * sizeof(float));
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(3, GL_FLOAT, stride, nullptr);
        const bool normals = faces && m_pass.normals;
        if (normals)
        {
            glEnableClientState(GL_NORMAL_ARRAY);
            glNormalPointer(GL_FLOAT, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
        }
        if (perVertex)
        {
            glBindBuffer(GL_ARRAY_BUFFER, colorBuffer);
            glEnableClientState(GL_COLOR_ARRAY);
            glColorPointer(4, GL_FLOAT, 0, nullptr);
        }
        else if (uniform != nullptr)
            glColor4d(uniform->r, uniform->g, uniform->b, uniform->a);
        // The line state of the nodes' own drawing: set around their lines, then restored.
        const bool ownLines = lines.width != 0.0f || lines.stippleFactor != 0;
        if (ownLines)
        {
            glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT);
            if (lines.stippleFactor != 0)
            {
                glLineStipple(lines.stippleFactor, lines.stipplePattern);
                glEnable(GL_LINE_STIPPLE);
            }
            if (lines.width != 0.0f)
                glLineWidth(lines.width);
        }
        // Byte offsets into the index buffer.
        m_offsets.clear();
        for (int first : firsts)
            m_offsets.push_back(reinterpret_cast<const void*>(static_cast<uintptr_t>(first) *
                                                              sizeof(std::uint32_t)));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        glMultiDrawElements(faces ? GL_TRIANGLES : GL_LINES, counts.data(), GL_UNSIGNED_INT,
                            m_offsets.data(), static_cast<GLsizei>(firsts.size()));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        if (ownLines)
            glPopAttrib();
        if (perVertex)
            glDisableClientState(GL_COLOR_ARRAY);
        if (normals)
            glDisableClientState(GL_NORMAL_ARRAY);
        glDisableClientState(GL_VERTEX_ARRAY);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
    }

    void DrawNode(ZRBaseNode* node, ZRBaseNode* top) override { m_drawNode(node, top); }

private:
    zrdisplay::PlacementBatches& m_batches;
    const BatchPass& m_pass;
    const std::function<void()>& m_before;
    const std::function<void(ZRBaseNode*, ZRBaseNode*)>& m_drawNode;
    std::vector<const void*> m_offsets;
};

} // namespace

void ZREnumerator::DrawBatched(ZRNodeList* list, const std::vector<ZRBaseNode*>& group,
                               const BatchPass& pass, const std::function<void()>& beforeBatch,
                               const std::function<void(ZRBaseNode*, ZRBaseNode*)>& drawNode)
{
    if (!s_bBatchedDrawing || list == nullptr || m_pViewInfo == nullptr ||
        ZRDisplayInterface::m_bHiLight)
    {
        if (pass.reverse)
        {
            for (auto it = group.rbegin(); it != group.rend(); ++it)
                if (*it != nullptr)
                    drawNode(*it, *it);
        }
        else
        {
            for (ZRBaseNode* node : group)
                if (node != nullptr)
                    drawNode(node, node);
        }
        return;
    }
    GLBatchSink sink(list->Batches(), pass, beforeBatch, drawNode);
    list->Batches().Walk(*list, group, m_pViewInfo, pass, sink, s_nFrameCount);
}
