// GL objects the styled renderers make for themselves: releasing textures, display lists and
// programs whether or not a context is current, repeated lookup textures, and triangle display lists.
#pragma once

#include "Shader.h"

#include <epoxy/gl.h>

#include <vector>

namespace zrdisplay
{

// Deletes the object at once while a context is current; queues it for the next view's
// context while the shared context lives without being current; forgets it when the context
// is gone, having taken its objects along. Sets the name to 0.
void ReleaseStyledTexture(unsigned& texture);
void ReleaseStyledList(unsigned& list);

// Releases the programs while a context is current, else forgets them (their context took
// them along or will).
void ReleaseStyledShaders(lumo::Shader* shaders, int count);

// A texture of RGBA float values in the given internal format, nearest filtering, repeated.
// Unbinds the 2D target.
unsigned RepeatedNearestTexture(int width, int height, GLint internalFormat,
                                const std::vector<float>& rgba);

// Compiles the runs as triangles of components-float vertices (3 or 4) into the list; with no
// runs an empty list. Nothing happens for list 0.
void CompileTriangleList(unsigned list, const std::vector<std::vector<float>>& runs,
                         int components);

} // namespace zrdisplay
