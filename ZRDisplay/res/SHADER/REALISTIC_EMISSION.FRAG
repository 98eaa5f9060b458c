// The light a G-buffer layer emits: its emission times its colour, weighted by the layer's
// coefficient and normalised over the antialiasing passes, added as (r, g, b, 0).
#version 120

uniform sampler2D worldSpacePosMap;
uniform sampler2D materialColorMap;
uniform sampler2D materialParameterMap;
uniform float normalization;

varying vec2 screenPosition;

void main()
{
    float coefficient = texture2D(worldSpacePosMap, screenPosition).w;
    float emission = texture2D(materialParameterMap, screenPosition).x;
    vec3 colour = texture2D(materialColorMap, screenPosition).rgb;
    gl_FragColor = vec4(normalization * coefficient * emission * colour, 0.0);
}
