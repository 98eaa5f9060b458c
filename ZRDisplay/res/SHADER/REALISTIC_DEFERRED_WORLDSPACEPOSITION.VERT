// Scene faces of the world position targets: the world position (through "invViewMatrix"),
// the clip-space position that finds this pixel in the normal target, the vertex colour with
// the surface's coefficients, the texture coordinate and the eye-space position for the clip
// planes.
#version 120

uniform mat4 invViewMatrix;

varying vec4 vertexColor;
varying vec2 textureCoordinate;
varying vec4 eyePosition;
varying vec3 worldPosition;
varying vec4 screenPosition;

void main()
{
    eyePosition = gl_ModelViewMatrix * gl_Vertex;
    gl_ClipVertex = eyePosition;
    gl_Position = gl_ProjectionMatrix * eyePosition;
    screenPosition = gl_Position;
    worldPosition = (invViewMatrix * eyePosition).xyz;
    vertexColor = gl_Color;
    textureCoordinate = (gl_TextureMatrix[0] * gl_MultiTexCoord0).xy;
}
