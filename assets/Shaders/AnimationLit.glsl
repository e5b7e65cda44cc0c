// Enemies, animals and the heads of devices.
#include "Shaders/Include/Animation.glsl"

#ifdef VERTEX
// Puts a device's head just in front of its pedestal.
const float kLead = 0.02;

void main() {
    AnimTile tile = tiles[gl_InstanceID];
    // Devices and animals keep the z that they were made with, so the depth comes from the row.
    vec3 centre = vec3(tile.wpos.x, tile.wpos.y + poses[gl_InstanceID].lift, (tile.wpos.y - kLead) * kZPerUnit);
    PlaceSprite(CurrentFrame(tile), centre, UprightTurn(tile.rotationMat));
}
#else
// What moves catches more light than the ground under it, so that it can be made out at the edge of a lamp's pool.
const float kGlintInTheDark = 0.07, kGlintNearLamps = 0.4;

void main() {
    vec4 texel = SampleSprite();
    float nearLamp = smoothstep(0.0, 0.25, textureLod(lightMap, lightUv, 0.0).a);
    fragment = mix(ShadeUnlessGlowing(texel, lightUv), texel, mix(kGlintInTheDark, kGlintNearLamps, nearLamp));
}
#endif
