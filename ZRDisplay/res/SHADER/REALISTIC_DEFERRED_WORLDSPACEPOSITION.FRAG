// World position encoded as (position - "worldSpaceBias") x "worldSpaceScale", with one of the
// surface's three coefficients in alpha as "coefficientMask" picks it: absorption
// (1 - transparency)(1 - reflection), transmission transparency (1 - reflection) or reflection.
// The vertex colour carries transparency, reflection and the Fresnel flag; with the flag the
// reflection grows by the unpolarised Fresnel reflectance between refractive indices 1.0 and
// 1.4 for the view vector against the normal of the normal target. Holes as in the colour
// target.
#version 120

uniform sampler2D textureMap;
uniform sampler2D worldSpaceNormMap;
uniform vec3 worldSpaceScale;
uniform vec3 worldSpaceBias;
uniform vec4 camPos;
uniform vec4 camDir;
uniform vec3 coefficientMask;

varying vec4 vertexColor;
varying vec2 textureCoordinate;
varying vec4 eyePosition;
varying vec3 worldPosition;
varying vec4 screenPosition;

float Fresnel(vec3 v, vec3 n, float n1, float n2)
{
    float cosi = clamp(abs(dot(v, n)), 0.0, 1.0);
    float eta = n1 / n2;
    float sint2 = eta * eta * (1.0 - cosi * cosi);
    if (sint2 >= 1.0)
        return 1.0;
    float cost = sqrt(1.0 - sint2);
    float rs = (n1 * cosi - n2 * cost) / (n1 * cosi + n2 * cost);
    float rp = (n2 * cosi - n1 * cost) / (n2 * cosi + n1 * cost);
    return clamp(0.5 * (rs * rs + rp * rp), 0.0, 1.0);
}

void main()
{
    for (int i = 0; i < 6; ++i)
    {
        if (dot(gl_ClipPlane[i], eyePosition) < 0.0)
            discard;
    }
    if (texture2D(textureMap, textureCoordinate).a < 0.5)
        discard;

    vec2 s = screenPosition.xy / screenPosition.w * 0.5 + 0.5;
    vec3 n = texture2D(worldSpaceNormMap, s).xyz;
    if (length(n) > 0.001)
        n = normalize(n);
    vec3 v = camPos.w * (camPos.xyz - worldPosition) + camDir.w * camDir.xyz;
    if (length(v) > 0.0)
        v = normalize(v);

    float transparency = clamp(vertexColor.r, 0.0, 1.0);
    float reflection = clamp(vertexColor.g + vertexColor.b * Fresnel(v, n, 1.0, 1.4), 0.0, 1.0);
    float absorption = (1.0 - transparency) * (1.0 - reflection);
    float transmission = transparency * (1.0 - reflection);
    float w = dot(coefficientMask, vec3(absorption, transmission, reflection));
    gl_FragColor = vec4((worldPosition - worldSpaceBias) * worldSpaceScale, w);
}
