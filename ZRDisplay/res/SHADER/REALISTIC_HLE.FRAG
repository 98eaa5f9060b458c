// The edge colour with the blending weight of one antialiasing pass; points clipped away by a
// user clip plane are dropped.
#version 120

uniform float normalization;

varying vec4 vertexColor;
varying vec4 eyePosition;

void main()
{
    for (int i = 0; i < 6; ++i)
    {
        if (dot(gl_ClipPlane[i], eyePosition) < 0.0)
            discard;
    }
    gl_FragColor = vec4(vertexColor.rgb, normalization);
}
