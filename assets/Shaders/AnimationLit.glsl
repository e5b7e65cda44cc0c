// Enemies, animals and the heads of devices.
#include "Shaders/Include/Animation.glsl"

#ifdef VERTEX
// Puts a device's head just in front of its pedestal.
const float kLead = 0.02;

void main() {
    AnimTile tile = tiles[gl_InstanceID];
    // Devices and animals keep the z that they were made with, so the depth comes from the row.
    vec3 centre = vec3(tile.wpos.xy, (tile.wpos.y - kLead) * kZPerUnit);
    PlaceSprite(CurrentFrame(tile), centre, UprightTurn(tile.rotationMat));
}
#else
void main() {
    fragment = Shade(SampleSprite(), lightUv);
}
#endif
