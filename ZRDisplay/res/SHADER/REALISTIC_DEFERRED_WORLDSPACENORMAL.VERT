// Scene faces of the world normal target: the world normal and world position (through
// "invViewMatrix", the inverse of the pass's view), the vertex colour with the bump and
// waviness parameters, the texture coordinate and the eye-space position for the clip planes.
#version 120

uniform mat4 invViewMatrix;

varying vec4 vertexColor;
varying vec2 textureCoordinate;
varying vec4 eyePosition;
varying vec3 worldNormal;
varying vec3 worldPosition;

void main()
{
    eyePosition = gl_ModelViewMatrix * gl_Vertex;
    gl_ClipVertex = eyePosition;
    gl_Position = gl_ProjectionMatrix * eyePosition;
    worldNormal = (invViewMatrix * vec4(gl_NormalMatrix * gl_Normal, 0.0)).xyz;
    worldPosition = (invViewMatrix * eyePosition).xyz;
    vertexColor = gl_Color;
    textureCoordinate = (gl_TextureMatrix[0] * gl_MultiTexCoord0).xy;
}
