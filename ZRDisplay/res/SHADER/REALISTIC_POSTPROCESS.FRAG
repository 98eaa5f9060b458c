// The displayed picture of the composition: sensor response, the tone map of the white key,
// brightness, contrast and saturation, film grain and bloom; between antialiasing passes a
// coarse, normalised preview of the partial sum.
#version 120

uniform sampler2D compositionMap;
uniform sampler2D grainMap;
uniform sampler2D bloomMap;
uniform vec3 grainParameter;
uniform vec2 aspect;
uniform vec3 imageParameter;
uniform vec2 toneMappingParameter;
uniform vec2 sensorParameter;
uniform vec4 tileEffectParameter;
uniform float bloomParameter;

varying vec2 screenPosition;

const vec3 luminance = vec3(0.299, 0.587, 0.144);

vec3 toneMap(vec3 c);

void main()
{
    vec2 p = screenPosition;
    float pass = tileEffectParameter.z;
    float passes = tileEffectParameter.w;
    bool final = pass < 0.0 || pass >= passes;
    float scale = 1.0;
    if (!final)
    {
        // The preview: the partial sum normalised, in blocks that shrink from 16 pixels.
        vec2 k = tileEffectParameter.xy / (16.0 - 16.0 * pass / passes);
        p = (floor(p * k) + 0.5) / k;
        scale = passes / (pass + 1.0);
    }
    vec3 c = toneMap(texture2D(compositionMap, p).rgb * scale);

    vec4 grain = texture2D(grainMap, p * aspect * grainParameter.x + vec2(grainParameter.y));
    c += (grain.r - 0.5) * grainParameter.z;

    if (final)
    {
        vec3 B = texture2D(bloomMap, screenPosition).rgb;
        float m = dot(B, luminance);
        c = mix(c, B + 0.8, clamp(4.0 * m * bloomParameter, 0.0, 0.8));
    }
    gl_FragColor = vec4(c, 1.0);
}

vec3 toneMap(vec3 c)
{
    float sensitivity = sensorParameter.x;
    float gamma = sensorParameter.y;
    float W = toneMappingParameter.y;
    c = pow(max(c * sensitivity, vec3(0.0)), vec3(1.0 / gamma));
    c = c * (1.0 + c / W) / (1.0 + c);
    c += imageParameter.x - 0.04;
    c = (imageParameter.y + 0.08 + 1.0) * (c - 0.5) + 0.5;
    float m = dot(c, luminance);
    return (imageParameter.z + 1.0) * (c - m) + m;
}
