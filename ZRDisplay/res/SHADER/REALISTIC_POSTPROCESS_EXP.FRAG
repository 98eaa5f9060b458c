// The displayed picture of the composition with the exponential tone map: sensor response,
// brightness, contrast and saturation in gamma space, the exponential curve in linear light,
// film grain and bloom; between antialiasing passes a coarse, normalised preview.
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
    c = pow(max(c * sensitivity, vec3(0.0)), vec3(1.0 / gamma));
    float m = (max(c.r, max(c.g, c.b)) + min(c.r, min(c.g, c.b))) * 0.5;
    c = (imageParameter.z + 1.0) * (c - m) + m;
    c += ((imageParameter.y + 1.0) * (m - 0.5) + 0.5) - m;
    c += imageParameter.x;
    c = pow(max(c, vec3(0.0)), vec3(gamma));
    c = c / (exp(-1.5 * c) + c);
    return pow(c, vec3(1.0 / gamma));
}
