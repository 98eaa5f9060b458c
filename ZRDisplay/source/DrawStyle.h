// How a placement's faces and lines are drawn in the styled modes, worked out in one place for
// the node's own drawing and for the batched drawing that must give the same picture.
#pragma once

#include "ZRColor.h"

namespace zrdisplay
{

// What a style asks of the drawing.
enum class StyleKind
{
    // Nothing is drawn.
    None,
    // One opaque colour and nothing else switched: the batched drawing may draw it.
    Plain,
    // Blending, an alpha test, depth writes off or a texture: only the node's own drawing.
    Special,
};

// The faces of a placement: the colour and alpha set before the face list is drawn and the
// state switched around it.
struct FaceStyle
{
    ZRColor color;
    double alpha = 1.0;
    bool blend = false;
    bool depthWritesOff = false;
    bool alphaTest = false;

    // Plain when nothing but the colour is set and it is opaque.
    StyleKind Kind() const
    {
        return blend || depthWritesOff || alphaTest || alpha != 1.0 ? StyleKind::Special
                                                                    : StyleKind::Plain;
    }
};

// The lines of a placement: the colour (unless each edge takes the colour of its class), alpha,
// line width (0 keeps the current width) and stipple (factor or pattern 0: none).
struct EdgeStyle
{
    ZRColor color;
    double alpha = 1.0;
    bool blend = false;
    bool classColors = false;
    float width = 0.0f;
    int stippleFactor = 0;
    unsigned short stipplePattern = 0;

    bool HasStipple() const { return stippleFactor != 0 && stipplePattern != 0; }
    StyleKind Kind() const { return blend || alpha != 1.0 ? StyleKind::Special : StyleKind::Plain; }
};

} // namespace zrdisplay
