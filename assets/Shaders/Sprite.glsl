// Scene sprites. They are drawn over the enlarged picture, and look up its depth to pass behind what stands in it.
#include "Shaders/Include/Quad.glsl"
#include "Shaders/Include/Light.glsl"

layout(binding = 2) uniform highp sampler2D pictureDepth;

VARYING vec2 texel, pictureUv;
flat VARYING vec3 style;

#ifdef VERTEX
void main() {
    PlaceQuad();
    texel = sourceTexel;
    vec2 onScreen = (position - view.xy) / view.zw;
    pictureUv = (screenToPicture.xy + onScreen * screenToPicture.zw) / (picture.zw * texelsPerUnit);
    style = depthLitFlash;
}
#else
const float kDepthSlack = 0.000001; // a sprite shows in front of a tile of the same depth

void main() {
    float lit = style.y, flash = style.z;
    vec4 color = SampleSharply(texel);
    bool shadow = lit > 0.0 && IsShadow(color);
    if (DepthOf(shadow ? kGroundZ : style.x) > textureLod(pictureDepth, pictureUv, 0.0).r + kDepthSlack)
        discard;
    vec4 tinted = color * tint;
    fragment = mix(mix(tinted, Shade(tinted, pictureUv), lit), tinted.aaaa, shadow ? 0.0 : flash);
}
#endif
