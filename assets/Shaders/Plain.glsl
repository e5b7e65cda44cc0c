// Tinted quads: the interface, and the pools of the light map.
#include "Shaders/Include/Quad.glsl"

VARYING vec2 uv;

#ifdef VERTEX
void main() {
    PlaceQuad();
    uv = SourceUv();
}
#else
void main() {
    fragment = texture(_MainTex, uv) * tint;
}
#endif
