// Unlit quads that stand in the world and so are seen at any zoom.
#include "Shaders/Include/Quad.glsl"

VARYING vec2 texel;

#ifdef VERTEX
void main() {
    PlaceQuad();
    texel = sourceTexel;
}
#else
void main() {
    fragment = SampleSharply(texel) * tint;
}
#endif
