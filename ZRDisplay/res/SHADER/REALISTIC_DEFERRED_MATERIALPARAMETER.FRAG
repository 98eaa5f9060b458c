// Material parameters (emission, specular, shadow flag, metal) as the vertex colour carries
// them; the same holes as the material colour: texels of alpha below 0.5 and points clipped
// away by a user clip plane.
#version 120

uniform sampler2D textureMap;
uniform float gamma;

varying vec4 vertexColor;
varying vec2 textureCoordinate;
varying vec4 eyePosition;

void main()
{
    for (int i = 0; i < 6; ++i)
    {
        if (dot(gl_ClipPlane[i], eyePosition) < 0.0)
            discard;
    }
    if (texture2D(textureMap, textureCoordinate).a < 0.5)
        discard;
    gl_FragColor = vertexColor;
}
