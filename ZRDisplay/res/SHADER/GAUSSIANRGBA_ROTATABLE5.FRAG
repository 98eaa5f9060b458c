// Blurs all four channels of domainMap along one direction with a normalised Gaussian of
// 5 taps (sigma = domainRadius / 2 texels); the direction is given by its sine and cosine.
#version 120

uniform sampler2D domainMap;
uniform vec2 pixelSize;
uniform float filterAngleSin;
uniform float filterAngleCos;

varying vec4 vertexScreenSpace;

const float domainRadius = 2.0;
const int radius = int(domainRadius);

void main()
{
    vec2 s = vertexScreenSpace.xy / vertexScreenSpace.w * 0.5 + 0.5;
    float omega = domainRadius * 0.5;
    vec2 stepSize = vec2(filterAngleCos, filterAngleSin) * pixelSize;
    vec4 sum = vec4(0.0);
    float normalisation = 0.0;
    for (int i = -radius; i <= radius; ++i)
    {
        float t = abs(float(i)) / omega;
        float weight = exp(-0.5 * t * t);
        sum += weight * texture2D(domainMap, s + float(i) * stepSize);
        normalisation += weight;
    }
    gl_FragColor = sum / normalisation;
}
