// What every shader knows of the frame. A rectangle is its lower-left corner (xy) and its size (zw).
layout(std140, binding = 0) uniform Frame {
    vec4 view;            // what the target shows, in the units of the pass
    vec4 picture;         // the part of the world that the small picture and the light map hold
    vec4 screenToPicture; // the texels of the small picture that the screen shows
    vec3 skyColor;
    float darkness;
    float pixelsPerTexel;
    float texelsPerUnit;
};

// Colours are multiplied by their alpha, here and in everything that a shader writes.
layout(binding = 0) uniform highp sampler2D _MainTex;

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
out vec4 fragment;
#endif

const float kGroundZ = 1.0;
// Only things between this z and its negative are sorted against each other.
const float kFarthestZ = 2.0;

vec4 Project(vec2 position, float z) {
    return vec4((position - view.xy) / view.zw * 2.0 - 1.0, clamp(z / kFarthestZ, -1.0, 1.0), 1.0);
}

// What the depth buffer holds for a z.
float DepthOf(float z) {
    return z / kFarthestZ * 0.5 + 0.5;
}

vec2 PictureUv(vec2 worldPosition) {
    return (worldPosition - picture.xy) / picture.zw;
}

// Art is opaque or clear, but for the shadows under things.
bool IsShadow(vec4 texel) {
    return texel.a < 0.4;
}

// Where a linear filter must sample to show square texels whose borders are blended over one pixel of the screen.
// That keeps them all the same width at any zoom, where the nearest texel would make them flicker.
vec2 Sharpen(vec2 texel, vec2 pixelsToATexel) {
    vec2 border = floor(texel + 0.5);
    return border + clamp((texel - border) * pixelsToATexel, -0.5, 0.5);
}

#ifdef FRAGMENT
vec4 SampleSharply(vec2 texel) {
    vec2 pixelsToATexel = 1.0 / max(fwidth(texel), 0.001);
    return textureLod(_MainTex, Sharpen(texel, pixelsToATexel) / vec2(textureSize(_MainTex, 0)), 0.0);
}
#endif
