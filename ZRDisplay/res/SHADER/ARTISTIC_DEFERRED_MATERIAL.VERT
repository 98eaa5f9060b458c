// Scene faces of the material colour and material parameter passes: the vertex colour, the
// texture coordinate through the texture matrix, and the eye-space and clip-space positions.
#version 120

varying vec4 vertexColor;
varying vec2 textureCoordinate;
varying vec4 eyePosition;
varying vec4 vertexScreenSpace;

void main()
{
    eyePosition = gl_ModelViewMatrix * gl_Vertex;
    gl_ClipVertex = eyePosition;
    gl_Position = gl_ProjectionMatrix * eyePosition;
    vertexScreenSpace = gl_Position;
    vertexColor = gl_Color;
    textureCoordinate = (gl_TextureMatrix[0] * gl_MultiTexCoord0).xy;
}
