// Helpers that the everyday renderers share: the grouping of a list into the node pools,
// the transparency test of the grouping, the shaded group drawing and the settings key.
#pragma once

#include <functional>
#include <vector>

class ZRBaseNode;
class ZREnumerator;
class ZRNodeList;
class ZRViewInfo;

namespace zrdisplay
{

// Key of the display settings of the renderers.
inline constexpr const char* kDisplaySettingsKey = "Velmora\\Settings\\Display";

// A node goes with the transparent group: flag 4, a running hide/unhide fade, or a running
// automatic wall fade (axonometric view, automatic wall hiding on).
bool RenderModeIsTransparent(ZRBaseNode* node, const ZRViewInfo* view);

// Sorts every node of the list that visible accepts into exactly one of the transparent,
// no-clip and solid pools of the renderer base; with hle, nodes with flag 10 also go into the
// no-hidden-line pool. False (nothing sorted) without a view or list, or for a hidden or empty
// list.
bool RenderModeGroupNodes(ZRNodeList* list, const ZRViewInfo* view,
                          const std::function<bool(ZRBaseNode*)>& visible, bool hle);

// Runs draw with the view's clip planes and the depth test off, restoring both afterwards.
void RenderModeWithoutClipping(ZRViewInfo* view, const std::function<void()>& draw);

// The shaded drawing of a group of the renderer's batch list (shaded and hidden-line-with-
// shading modes): opaque placements from the batches, lamina nodes last, nearer to the eye;
// fontsOnly lets only text nodes draw.
void RenderModeDrawShadedGroup(ZREnumerator& renderer, std::vector<ZRBaseNode*>& group,
                               bool fontsOnly);

// The edges of a group of the renderer's batch list in reverse order, the styled way, from
// the batches where they can be (hidden-line modes, depth writes off around them).
void RenderModeDrawEdges(ZREnumerator& renderer, std::vector<ZRBaseNode*>& group);

// The faces or the edges of the visible nodes of a list in list order, each node drawn by
// itself (ForEach) or from the batches (wire-frame and stipple passes).
void RenderModeDrawInOrder(ZREnumerator& renderer, ZRNodeList* list,
                           std::vector<ZRBaseNode*>& nodes, bool faces);

// The hidden-line pass of modes 2 and 4 over a list: solid faces then their edges, the edges
// of transparent nodes (they hide nothing), no-clip nodes without clipping and the edges of
// nodes that take no part in hidden lines without the depth test; the pools are emptied after.
void RenderModeHiddenLinePass(ZREnumerator& renderer, ZRNodeList* list,
                              const std::function<bool(ZRBaseNode*)>& visible);

} // namespace zrdisplay
