// The light of an LED at every G-buffer pixel inside the current shadow frustum:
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
uniform vec3 lightPos;
uniform vec3 lightDir;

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
    vec3 L = lightPos - position;
    float distanceSq = dot(L, L);
    vec3 l = normalize(L);
    float cone = 1.0 - min(1.0 - dot(l, -lightDir), 0.4) / 0.4;
    geometry *= 1.0 / (distanceSq + 0.2 * attenuation) * 0.2 * cone * cone;
    float diffuse = orenNayar(n, l, v, glossiness);
    float specular = specularTerm(l, v, n, glossiness, parameter.y);
    gl_FragColor = vec4(geometry * lightEnergy * (visibility * diffuse * colour + specular), 0.0);
}
