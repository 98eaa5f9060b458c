// Smooths all four channels of domainMap along one direction with 5 taps, each weighted by its
// distance (sigma 1 texel) and by how far rangeMap's colour there lies from the centre's
// (sigma rangeRadius / 2); where every weight vanishes the result is opaque white.
#version 120

uniform sampler2D domainMap;
uniform sampler2D rangeMap;
uniform vec2 pixelSize;
uniform float rangeRadius;
uniform float filterAngleSin;
uniform float filterAngleCos;

varying vec4 vertexScreenSpace;

void main()
{
    vec2 s = vertexScreenSpace.xy / vertexScreenSpace.w * 0.5 + 0.5;
    vec2 stepSize = vec2(filterAngleCos, filterAngleSin) * pixelSize;
    vec3 centre = texture2D(rangeMap, s).rgb;
    float omegaRange = rangeRadius * 0.5;
    vec4 sum = vec4(0.0);
    float normalisation = 0.0;
    for (int i = -2; i <= 2; ++i)
    {
        vec2 p = s + float(i) * stepSize;
        float t = abs(float(i));
        float weight = exp(-0.5 * t * t);
        // A range of no width admits no tap, the centre's neither.
        float r = omegaRange > 0.0 ? length(texture2D(rangeMap, p).rgb - centre) / omegaRange
                                   : 1.0e20;
        weight *= exp(-0.5 * r * r);
        sum += weight * texture2D(domainMap, p);
        normalisation += weight;
    }
    gl_FragColor = normalisation > 0.0 ? sum / normalisation : vec4(1.0);
}
