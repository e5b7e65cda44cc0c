// Lit quads that lie flat in the small picture.
#include "Shaders/Include/Quad.glsl"
#include "Shaders/Include/Light.glsl"

VARYING vec2 uv, lightUv;

#ifdef VERTEX
void main() {
    PlaceQuad();
    uv = SourceUv();
    lightUv = PictureUv(position);
}
#else
void main() {
    fragment = Shade(texture(_MainTex, uv) * tint, lightUv);
}
#endif
