// Dropped loot.
#include "Shaders/Include/Instance.glsl"

#ifdef VERTEX
struct Item {
    float u, v, width, height, x, y, m00, m01, m10, m11; // vectors would be padded to 48 bytes
};

layout(std430, binding = 0) readonly buffer itemBuffer { Item items[]; };

void main() {
    Item item = items[gl_InstanceID];
    PlaceSprite(vec4(item.u, item.v, item.width, item.height), vec3(item.x, item.y, item.y * kZPerUnit),
                MatrixOf(vec4(item.m00, item.m01, item.m10, item.m11)));
}
#else
const float kGlint = 0.7; // loot must be found in the dark

void main() {
    vec4 texel = SampleSprite();
    fragment = mix(Shade(texel, lightUv), texel, kGlint);
}
#endif
