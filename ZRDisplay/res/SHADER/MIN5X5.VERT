// Screen-filling pass of the 5 x 5 minimum filter: passes the clip-space position on, from which the
// fragment program finds its texture coordinates.
#version 120

varying vec4 vertexScreenSpace;

void main()
{
    gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
    vertexScreenSpace = gl_Position;
}
