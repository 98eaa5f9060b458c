// The light of a tube light over the G-buffer: a full-screen quad; the screen position in 0..1 comes from its texture
// coordinate.
#version 120

varying vec2 screenPosition;

void main()
{
    gl_Position = gl_Vertex;
    screenPosition = gl_MultiTexCoord0.xy;
}
