// The light an omni light scatters in the air at one slab distance along the view ray of every
// pixel, and along the rays through transmitting and reflecting surfaces, shadowed by the
// shadow map of the current frustum; added as (r, g, b, 0).
#version 120

uniform sampler2D shadowMap;
uniform sampler2D worldSpacePosMap0;
uniform sampler2D worldSpacePosMap1;
uniform sampler2D worldSpacePosMap2;
uniform sampler2D materialColorMap;
uniform sampler2D worldSpaceNormMap;
uniform sampler2D noiseMap;
uniform vec3 worldSpaceScale;
uniform vec3 worldSpaceBias;
uniform mat4 lightMatrix;
uniform vec3 lightEnergy;
uniform vec3 noiseParameter;
uniform vec2 aspect;
uniform float visibility;
uniform vec4 camPos;
uniform vec4 camDir;
uniform vec3 farPlanePosVec;
uniform vec3 farPlaneRightVec;
uniform vec3 farPlaneUpVec;
uniform vec4 sampleParameter;
uniform vec3 lightPos;

varying vec2 screenPosition;

const float PI = 3.14159265358979;

// 1 where the light reaches the point, 0 in shadow and outside the frustum.
float shadowAt(vec3 position)
{
    vec4 lightSpace = lightMatrix * vec4(position, 1.0);
    vec3 s = lightSpace.xyz / lightSpace.w * 0.5 + 0.5;
    if (lightSpace.w <= 0.0 || any(lessThan(s, vec3(0.0))) || any(greaterThan(s, vec3(1.0))))
        return 0.0;
    return texture2D(shadowMap, s.xy).r - s.z + 0.00002 >= 0.0 ? 1.0 : 0.0;
}

// The omni light's fall-off in the air.
float airFalloff(float distance)
{
    float D = 50.0 + 250.0 * visibility;
    return pow(1.0 - min(distance, D) / D, 10.0) * 0.0015;
}

// The scattered light at point p.
vec3 scatterAt(vec3 p)
{
    float distance = length(lightPos - p);
    return vec3(airFalloff(distance) * shadowAt(p));
}

vec3 decode(vec4 encoded)
{
    return encoded.xyz / worldSpaceScale + worldSpaceBias;
}

void main()
{
    vec2 noisePosition = screenPosition * aspect * noiseParameter.x + noiseParameter.yz;
    float d = sampleParameter.z + (texture2D(noiseMap, noisePosition).x - 0.5) * sampleParameter.y;
    float density = sampleParameter.w;
    vec3 eye = camPos.xyz;

    vec4 surface0 = texture2D(worldSpacePosMap0, screenPosition);
    vec3 normal0 = texture2D(worldSpaceNormMap, screenPosition).xyz;
    vec3 end = farPlanePosVec + screenPosition.x * farPlaneRightVec +
               screenPosition.y * farPlaneUpVec;
    bool onSurface = length(normal0) > 0.001;
    if (onSurface)
        end = decode(surface0);
    vec3 ray = end - eye;
    vec3 sum = vec3(0.0);
    if (d < length(ray))
        sum += density * scatterAt(eye + d * normalize(ray));

    if (onSurface && surface0.w < 0.999)
    {
        vec3 colour0 = texture2D(materialColorMap, screenPosition).rgb;
        vec4 surface1 = texture2D(worldSpacePosMap1, screenPosition);
        if (surface1.w > 0.001)
        {
            vec3 through = decode(surface1) - end;
            vec3 tint = vec3(surface1.w) + (1.0 - surface1.w) * colour0;
            if (d < length(through))
                sum += surface1.w * tint * density * scatterAt(end + d * normalize(through));
        }
        vec4 surface2 = texture2D(worldSpacePosMap2, screenPosition);
        if (surface2.w > 0.001)
        {
            vec3 mirrored = decode(surface2) - end;
            if (d < length(mirrored))
                sum += surface2.w * density * scatterAt(end + d * normalize(mirrored));
        }
    }
    gl_FragColor = vec4(sum * lightEnergy, 0.0);
}
