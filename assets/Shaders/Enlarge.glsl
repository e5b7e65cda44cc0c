// Fills the screen with the small picture.
#include "Shaders/Include/Frame.glsl"

VARYING vec2 texel;

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 onScreen;

void main() {
    gl_Position = vec4(position, 1.0);
    texel = screenToPicture.xy + onScreen * screenToPicture.zw;
}
#else
void main() {
    vec2 uv = Sharpen(texel, vec2(max(pixelsPerTexel, 1.0))) / (picture.zw * texelsPerUnit);
    fragment = texture(_MainTex, uv);
}
#endif
