// Partly transmitting shadow casters: the vertex's w carries the triangle's transmission, the
// position is (x, y, z, 1) through the light camera.
#version 120

varying float transmission;
varying vec4 screenSpace;

void main()
{
    transmission = gl_Vertex.w;
    gl_Position = gl_ModelViewProjectionMatrix * vec4(gl_Vertex.xyz, 1.0);
    screenSpace = gl_Position;
}
