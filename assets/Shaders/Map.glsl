// The tiles of the map.
#include "Shaders/Include/Instance.glsl"

#ifdef VERTEX
struct Position {
    float x, y, z; // a vec3 would be padded to 16 bytes
};

layout(std430, binding = 0) readonly buffer uvwhBuffer { vec4 rectangles[]; };
layout(std430, binding = 1) readonly buffer posBuffer { Position positions[]; };

void main() {
    Position position = positions[gl_InstanceID];
    PlaceSprite(rectangles[gl_InstanceID], vec3(position.x, position.y, position.z), mat2(1.0));
}
#else
void main() {
    fragment = ShadeUnlessGlowing(SampleSprite(), lightUv);
}
#endif
