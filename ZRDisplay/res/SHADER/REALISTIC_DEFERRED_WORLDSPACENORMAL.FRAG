// World normal with glossiness: the interpolated normal, bent by the texture's height where
// the material is bump-mapped (vertex red 2 x scale - 1) and by three noise lookups where it
// is wavy (green 2 x scale - 1, blue the wave length), turned towards the viewer on back faces;
// alpha the glossiness (vertex alpha). The view vector points to the viewer: "camPos" (w 1) in
// a perspective view, "camDir" (w 1) in a parallel one. Holes as in the colour target.
#version 120

uniform sampler2D textureMap;
uniform sampler2D noiseMap;
uniform vec4 camPos;
uniform vec4 camDir;
uniform vec2 bumpMapTexelSize;
// The object's wave phase and the scale of the noise picture in texels.
uniform vec2 wavinessParameter;

varying vec4 vertexColor;
varying vec2 textureCoordinate;
varying vec4 eyePosition;
varying vec3 worldNormal;
varying vec3 worldPosition;

float Height(vec2 uv)
{
    return length(texture2D(textureMap, uv).rgb);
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

    vec3 v = camPos.w * (camPos.xyz - worldPosition) + camDir.w * camDir.xyz;
    vec3 n = normalize(worldNormal);
    float bumpScale = vertexColor.r * 2.0 - 1.0;
    float wavinessScale = vertexColor.g * 2.0 - 1.0;
    float wavinessFrequency = vertexColor.b;

    if (abs(bumpScale) > 0.001)
    {
        // The screen derivatives of the view vector are those of the world position, in a
        // parallel view as well (seen from a fixed point far back along the view direction).
        vec3 dp1 = dFdx(worldPosition);
        vec3 dp2 = dFdy(worldPosition);
        vec2 duv1 = dFdx(textureCoordinate);
        vec2 duv2 = dFdy(textureCoordinate);
        vec3 dp2perp = cross(dp2, n);
        vec3 dp1perp = cross(n, dp1);
        vec3 t = dp2perp * duv1.x + dp1perp * duv2.x;
        vec3 b = dp2perp * duv1.y + dp1perp * duv2.y;
        float invmax = inversesqrt(max(max(dot(t, t), dot(b, b)), 1e-20));
        mat3 frame = mat3(t * invmax, b * invmax, n);
        vec2 du = vec2(bumpMapTexelSize.x, 0.0);
        vec2 dv = vec2(0.0, bumpMapTexelSize.y);
        float dx = Height(textureCoordinate + du) - Height(textureCoordinate - du);
        float dy = Height(textureCoordinate + dv) - Height(textureCoordinate - dv);
        n = normalize(frame * normalize(vec3(dx * bumpScale, dy * bumpScale, 0.2)));
    }

    if (wavinessScale > 0.001)
    {
        float scale = (0.01 / max(wavinessFrequency, 0.0001)) / max(wavinessParameter.y, 1.0);
        vec2 seed = vec2(wavinessParameter.x, 1.0 - wavinessParameter.x);
        vec3 nxy = texture2D(noiseMap, worldPosition.xy * scale + seed).rgb - 0.5;
        vec3 nyz = texture2D(noiseMap, worldPosition.yz * scale + seed).rgb - 0.5;
        vec3 nzx = texture2D(noiseMap, worldPosition.zx * scale + seed).rgb - 0.5;
        vec3 w = abs(n.z) * nxy + abs(n.x) * nyz + abs(n.y) * nzx;
        if (dot(w, w) > 0.0)
            n += 0.05 * wavinessScale * normalize(w);
    }

    float facing = dot(normalize(worldNormal), v);
    if (facing < 0.0)
        n = -n;
    gl_FragColor = vec4(normalize(n), vertexColor.a);
}
