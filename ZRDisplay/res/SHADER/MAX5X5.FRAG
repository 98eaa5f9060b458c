// The per-channel maximum of domainMap over the 21 texels of the 5 x 5 neighbourhood without
// its four corners, starting from 0.0; pixelSize is one texel.
#version 120

uniform sampler2D domainMap;
uniform vec2 pixelSize;

varying vec4 vertexScreenSpace;

void main()
{
    vec2 s = vertexScreenSpace.xy / vertexScreenSpace.w * 0.5 + 0.5;
    vec4 result = vec4(0.0);
    for (int y = -2; y <= 2; ++y)
    {
        for (int x = -2; x <= 2; ++x)
        {
            if (abs(x) + abs(y) < 4)
                result = max(result, texture2D(domainMap, s + vec2(float(x), float(y)) * pixelSize));
        }
    }
    gl_FragColor = result;
}
