// Screen-filling pass of the texture gradient: passes the clip-space position and the texture
// coordinate on.
#version 120

varying vec4 vertexScreenSpace;

void main()
{
    gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
    vertexScreenSpace = gl_Position;
    gl_TexCoord[0] = gl_MultiTexCoord0;
}
