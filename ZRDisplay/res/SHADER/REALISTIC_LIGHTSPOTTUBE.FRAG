// The light of a spot tube light at every G-buffer pixel inside the current shadow frustum:
// Oren-Nayar diffuse and a normalised highlight, shadowed by the shadow map unless the
// surface is never shadowed, added as (r, g, b, 0).
#version 120

uniform sampler2D shadowMap;
uniform sampler2D worldSpacePosMap;
uniform sampler2D worldSpaceNormMap;
uniform sampler2D materialColorMap;
uniform sampler2D materialParameterMap;
uniform vec3 worldSpaceScale;
uniform vec3 worldSpaceBias;
uniform mat4 lightMatrix;
uniform vec3 lightEnergy;
uniform float attenuation;
uniform vec4 camPos;
uniform vec4 camDir;
uniform vec3 tubePos0;
uniform vec3 tubePos1;
uniform vec3 lightDir;
uniform vec3 spotParameter;
uniform sampler2D spotTypeMap;

varying vec2 screenPosition;

const float PI = 3.14159265358979;

// Oren-Nayar diffuse light times n.l, held at 0 and above; roughness 1 - glossiness.
float orenNayar(vec3 n, vec3 l, vec3 v, float glossiness)
{
    float sigma = 1.0 - glossiness;
    float sigma2 = sigma * sigma;
    float A = 1.0 - 0.5 * sigma2 / (sigma2 + 0.574);
    float B = 0.45 * sigma2 / (sigma2 + 0.09);
    float nl = dot(n, l);
    float nv = dot(n, v);
    float angleL = acos(clamp(nl, -1.0, 1.0));
    float angleV = acos(clamp(nv, -1.0, 1.0));
    float alpha = max(angleL, angleV);
    float beta = min(angleL, angleV);
    float gamma = dot(v - n * nv, l - n * nl);
    return max(0.0, nl * (A + B * max(0.0, gamma) * sin(alpha) * tan(beta)));
}

// The normalised Phong highlight of the specular reflection.
float specularTerm(vec3 l, vec3 v, vec3 n, float glossiness, float reflection)
{
    float g2 = glossiness * glossiness;
    float e = 2.0 + 62.0 * g2 * g2;
    return (e + 8.0) / (8.0 * PI) * reflection * pow(max(0.0, dot(l, reflect(-v, n))), e);
}

// The cone of a spot: its smooth edge, the distance fall-off of the exponent and the scaling
// of the aperture; spotProfile reads the profile of the spot type.
float spotCone(vec3 l, float distanceSq)
{
    float halfAngle = spotParameter.x;
    float focus = spotParameter.y;
    float exponent = spotParameter.z;
    float aperture = 1.0 - cos(halfAngle);
    float offAxis = 1.0 - dot(l, -lightDir);
    float c = 1.0 - smoothstep(1.0 - cos(halfAngle * (1.0 - focus) - 0.0001), aperture, offAxis);
    float factor = c / pow(distanceSq, exponent) * (2.0 * PI) / (2.0 * PI * aperture);
    return factor;
}

float spotProfile(vec3 l)
{
    float aperture = 1.0 - cos(spotParameter.x);
    float offAxis = 1.0 - dot(l, -lightDir);
    // The profiles run from the axis (0) to the rim of the cone (1).
    return texture2D(spotTypeMap, vec2(offAxis / aperture, 0.5)).r;
}

// The light vector from position to the point at t of the tube (t held to 0..1).
vec3 tubeVector(vec3 position, float t)
{
    vec3 M = tubePos1 - tubePos0;
    return tubePos0 + clamp(t, 0.0, 1.0) * M - position;
}

// The closest point's parameter on the tube.
float tubeClosest(vec3 position)
{
    vec3 M = tubePos1 - tubePos0;
    float m2 = dot(M, M);
    return m2 > 0.0 ? clamp(dot(position - tubePos0, M) / m2, 0.0, 1.0) : 0.0;
}

// The greatest n.l / (|l|^2 + attenuation) of the closest point and those 0.1 to either side,
// softened: ^0.8 0.2 50 / |M|.
float tubeDiffuse(vec3 position, vec3 n, float t)
{
    float best = 0.0;
    for (int j = -1; j <= 1; ++j)
    {
        vec3 L = tubeVector(position, t + 0.1 * float(j));
        float d2 = dot(L, L);
        if (d2 > 0.0)
            best = max(best, max(0.0, dot(n, L / sqrt(d2))) / (d2 + attenuation));
    }
    float len = length(tubePos1 - tubePos0);
    return pow(best, 0.8) * 0.2 * 50.0 / max(len, 0.0001);
}

void main()
{
    vec4 encoded = texture2D(worldSpacePosMap, screenPosition);
    float visibility = encoded.w;
    if (visibility < 0.001)
        discard;
    vec3 position = encoded.xyz / worldSpaceScale + worldSpaceBias;
    vec4 normalTexel = texture2D(worldSpaceNormMap, screenPosition);
    if (length(normalTexel.xyz) < 0.001)
        discard;
    vec3 n = normalize(normalTexel.xyz);
    float glossiness = normalTexel.w;
    vec4 parameter = texture2D(materialParameterMap, screenPosition);
    vec3 colour = texture2D(materialColorMap, screenPosition).rgb;

    // Each frustum lights only what lies inside it.
    vec4 lightSpace = lightMatrix * vec4(position, 1.0);
    vec3 shadowPosition = lightSpace.xyz / lightSpace.w * 0.5 + 0.5;
    if (lightSpace.w <= 0.0 || any(lessThan(shadowPosition, vec3(0.0))) ||
        any(greaterThan(shadowPosition, vec3(1.0))))
        discard;
    float occluder = texture2D(shadowMap, shadowPosition.xy).r;
    // Surfaces of flag-9 nodes are never shadowed.
    float geometry = max(parameter.z, occluder - shadowPosition.z + 0.00002 >= 0.0 ? 1.0 : 0.0);
    if (geometry < 0.001)
        discard;
    vec3 v = normalize(camPos.w * (camPos.xyz - position) + camDir.w * camDir.xyz);
    float t = tubeClosest(position);
    vec3 L = tubeVector(position, t);
    float distanceSq = dot(L, L);
    vec3 l = normalize(L);
    geometry *= spotCone(l, distanceSq) * spotProfile(l);
    float diffuse = tubeDiffuse(position, n, t);
    float specular = specularTerm(l, v, n, glossiness, parameter.y) / (distanceSq + attenuation);
    gl_FragColor = vec4(geometry * lightEnergy * (visibility * diffuse * colour + specular), 0.0);
}
