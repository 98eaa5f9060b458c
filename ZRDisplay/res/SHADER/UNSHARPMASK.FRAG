// Sharpens domainMap: the texel plus "amount" times its difference from the mean of its 3 x 3
// neighbourhood (pixelSize is one texel); amount 0 copies the texture.
#version 120

uniform sampler2D domainMap;
uniform vec2 pixelSize;
uniform float amount;

varying vec4 vertexScreenSpace;

void main()
{
    vec2 s = vertexScreenSpace.xy / vertexScreenSpace.w * 0.5 + 0.5;
    vec4 centre = texture2D(domainMap, s);
    vec4 mean = vec4(0.0);
    for (int y = -1; y <= 1; ++y)
    {
        for (int x = -1; x <= 1; ++x)
            mean += texture2D(domainMap, s + vec2(float(x), float(y)) * pixelSize);
    }
    gl_FragColor = centre + amount * (centre - mean / 9.0);
}
