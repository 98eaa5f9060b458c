// Scene edges over the realistic picture: the position through model-view and projection,
// the eye-space position for the user clip planes, the edge colour passed on.
#version 120

varying vec4 vertexColor;
varying vec4 eyePosition;

void main()
{
    eyePosition = gl_ModelViewMatrix * gl_Vertex;
    gl_ClipVertex = eyePosition;
    gl_Position = gl_ProjectionMatrix * eyePosition;
    vertexColor = gl_Color;
}
