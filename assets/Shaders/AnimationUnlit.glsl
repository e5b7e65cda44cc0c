// Bullets and explosions.
#include "Shaders/Include/Animation.glsl"

#ifdef VERTEX
void main() {
    AnimTile tile = tiles[gl_InstanceID];
    PlaceSprite(CurrentFrame(tile), tile.wpos, UprightTurn(tile.rotationMat));
}
#else
void main() {
    fragment = SampleSprite();
}
#endif
