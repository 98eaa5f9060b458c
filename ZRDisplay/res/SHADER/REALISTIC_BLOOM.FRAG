// What blooms of the composition: the picture as the post-process makes it (sensor, tone map,
// image settings), less 0.8.
#version 120

uniform sampler2D compositionMap;
uniform vec3 imageParameter;
uniform vec2 toneMappingParameter;
uniform vec2 sensorParameter;

varying vec2 screenPosition;

void main()
{
    vec3 c = texture2D(compositionMap, screenPosition).rgb;
    c = pow(max(c * sensorParameter.x, vec3(0.0)), vec3(1.0 / sensorParameter.y));
    c = c * (1.0 + c / toneMappingParameter.y) / (1.0 + c);
    c += imageParameter.x;
    c = (imageParameter.y + 0.08 + 1.0) * (c - 0.5) + 0.5;
    float m = dot(c, vec3(0.299, 0.587, 0.144));
    c = (imageParameter.z + 1.0) * (c - m) + m;
    gl_FragColor = vec4(max(vec3(0.8), c) - 0.8, 1.0);
}
