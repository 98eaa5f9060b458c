// The watercolour layer pass, so far without its own formula: it writes domainMap at the screen
// position unchanged.
#version 120

uniform sampler2D domainMap;

varying vec4 vertexScreenSpace;

void main()
{
    vec2 s = vertexScreenSpace.xy / vertexScreenSpace.w * 0.5 + 0.5;
    gl_FragColor = texture2D(domainMap, s);
}
