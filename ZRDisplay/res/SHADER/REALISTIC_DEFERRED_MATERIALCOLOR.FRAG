// Material colour in linear light: the vertex colour times the texture colour, each raised to
// "gamma" (2 turns display colours into linear ones); alpha the vertex alpha times the texture
// alpha. Texels of alpha below 0.5 (blue-screen materials) and points on the negative side of
// a user clip plane are holes.
#version 120

uniform sampler2D textureMap;
uniform float gamma;

varying vec4 vertexColor;
varying vec2 textureCoordinate;
varying vec4 eyePosition;

void main()
{
    // A plane never set, (0, 0, 0, 0), discards nothing.
    for (int i = 0; i < 6; ++i)
    {
        if (dot(gl_ClipPlane[i], eyePosition) < 0.0)
            discard;
    }
    vec4 texel = texture2D(textureMap, textureCoordinate);
    if (texel.a < 0.5)
        discard;
    vec3 colour = pow(vertexColor.rgb, vec3(gamma)) * pow(texel.rgb, vec3(gamma));
    gl_FragColor = vec4(colour, vertexColor.a * texel.a);
}
