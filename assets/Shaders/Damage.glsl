// Damage numbers: each instance is nine quads, and its slots say which glyph each of them shows.
#include "Shaders/Include/Frame.glsl"

VARYING vec2 texel;

#ifdef VERTEX
struct Text {
    uint slots[9];
    float scaleX, scaleY, x, y; // vectors would be padded to 56 bytes
};

layout(std430, binding = 0) readonly buffer infoBuffer { Text texts[]; };
layout(std430, binding = 1) readonly buffer textVets { vec2 glyphCorners[]; };
layout(std430, binding = 2) readonly buffer textUvs { vec2 glyphUvs[]; };

// The template's quads are empty, and lie one advance apart.
layout(location = 0) in vec3 pen;

const uint kFirstBlankEntry = 160u;

void main() {
    int slot = gl_VertexID / 4, cornerOfQuad = gl_VertexID % 4;
    uint entry = texts[gl_InstanceID].slots[slot % 3 * 3 + slot / 3] >> (24 - 8 * cornerOfQuad) & 255u;
    vec2 scale = vec2(texts[gl_InstanceID].scaleX, texts[gl_InstanceID].scaleY);
    vec2 origin = vec2(texts[gl_InstanceID].x, texts[gl_InstanceID].y);

    // A blank shrinks to a point, and so costs no pixels.
    vec2 corner = entry < kFirstBlankEntry ? pen.xy + glyphCorners[entry] : vec2(0.0);
    gl_Position = Project(origin + corner * scale, 0.0);
    texel = glyphUvs[entry] * vec2(textureSize(_MainTex, 0));
}
#else
void main() {
    fragment = SampleSharply(texel);
}
#endif
