// The buffers of the two renderers of animated entities.
#include "Shaders/Include/Instance.glsl"

#ifdef VERTEX
struct AnimInfo {
    int index, count;
    float animTime;
};

struct AnimTile {
    vec3 wpos;
    int animInfoIndex;
    vec4 rotationMat;
};

struct Pose {
    float clipTime, lift;
};

layout(std430, binding = 0) readonly buffer animInfoBuffer { AnimInfo clips[]; };
layout(std430, binding = 1) readonly buffer animTileBuffer { AnimTile tiles[]; };
layout(std430, binding = 2) readonly buffer uvwhBuffer { vec4 frames[]; };
layout(std430, binding = 3) readonly buffer poseBuffer { Pose poses[]; };

vec4 CurrentFrame(AnimTile tile) {
    AnimInfo clip = clips[clamp(tile.animInfoIndex, 0, clips.length() - 1)];
    int frame = int(fract(poses[gl_InstanceID].clipTime / clip.animTime) * float(clip.count));
    return frames[clip.index + min(frame, clip.count - 1)];
}

// Whatever points to the left is flipped first, so a half turn is a mirror and nothing is ever upside down.
mat2 UprightTurn(vec4 rotationMat) {
    return MatrixOf(rotationMat) * mat2(1.0, 0.0, 0.0, rotationMat.x < 0.0 ? -1.0 : 1.0);
}
#endif
