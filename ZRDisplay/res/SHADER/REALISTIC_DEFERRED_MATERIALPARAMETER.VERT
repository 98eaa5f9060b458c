// Scene faces of the realistic style's material parameter target: the vertex colour, the
// texture coordinate through texture matrix 0 and the eye-space position against which the
// user clip planes are tested.
#version 120

varying vec4 vertexColor;
varying vec2 textureCoordinate;
varying vec4 eyePosition;

void main()
{
    eyePosition = gl_ModelViewMatrix * gl_Vertex;
    gl_ClipVertex = eyePosition;
    gl_Position = gl_ProjectionMatrix * eyePosition;
    vertexColor = gl_Color;
    textureCoordinate = (gl_TextureMatrix[0] * gl_MultiTexCoord0).xy;
}
