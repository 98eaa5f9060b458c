// Material colour (or, in the parameter pass, material parameters): the vertex colour times
// the texture colour, each raised to "gamma"; with "reflectionParameter" above 0.5 the
// reflection map's colour at the screen position within the tile instead. Alpha is the
// vertex alpha times the texture alpha. Texels of alpha below 0.5 and points on the negative
// side of a user clip plane are discarded.
#version 120

uniform sampler2D textureMap;
uniform sampler2D reflectionMap;
uniform float gamma;
uniform float reflectionParameter;
// Tile offset x, y and tile scale x, y within the whole picture.
uniform vec4 tileParameter;

varying vec4 vertexColor;
varying vec2 textureCoordinate;
varying vec4 eyePosition;
varying vec4 vertexScreenSpace;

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
    vec3 colour;
    if (reflectionParameter > 0.5)
    {
        vec2 s = vertexScreenSpace.xy / vertexScreenSpace.w * 0.5 + 0.5;
        colour = texture2D(reflectionMap, s * tileParameter.zw + tileParameter.xy).rgb;
    }
    else
        colour = pow(vertexColor.rgb, vec3(gamma)) * pow(texel.rgb, vec3(gamma));
    gl_FragColor = vec4(colour, vertexColor.a * texel.a);
}
