// Keeps a random share of a partly transmitting caster's pixels in the shadow map: a pixel is
// dropped where the transmission exceeds the noise, so the surface shadows the matching
// fraction of the light, at other pixels in every pass.
#version 120

uniform sampler2D noiseMap;
uniform vec3 noiseParameter;
uniform vec2 aspect;

varying float transmission;
varying vec4 screenSpace;

void main()
{
    vec2 screen = screenSpace.xy / screenSpace.w * 0.5 + 0.5;
    float noise = texture2D(noiseMap, screen * aspect * noiseParameter.x + noiseParameter.yz).a;
    if (transmission > noise)
        discard;
    gl_FragColor = vec4(1.0);
}
