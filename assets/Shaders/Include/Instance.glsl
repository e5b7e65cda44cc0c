// Sprites drawn as instances of one quad that is as large as their whole atlas; a sprite's rectangle cuts it to size.
#include "Shaders/Include/Frame.glsl"
#include "Shaders/Include/Light.glsl"

VARYING vec2 uv, lightUv;

#ifdef VERTEX
layout(location = 0) in vec3 atlasCorner;
layout(location = 1) in vec2 cornerUv;

// Of what stands, the lower on the screen is the nearer; the map's tiles follow the same rule.
const float kZPerUnit = 0.001;

// Records hold a matrix row by row.
mat2 MatrixOf(vec4 rows) {
    return mat2(rows.xz, rows.yw);
}

void PlaceSprite(vec4 uvwh, vec3 centre, mat2 turn) {
    vec2 corner = atlasCorner.xy * uvwh.zw;
    // With its edges on whole texels a sprite keeps its every pixel while it moves.
    vec2 extents = abs(corner);
    vec2 snapped = floor((centre.xy - extents) * texelsPerUnit + 0.51) / texelsPerUnit + extents;
    vec2 position = snapped + turn * corner;

    gl_Position = Project(position, centre.z);
    uv = uvwh.xy + cornerUv * uvwh.zw;
    lightUv = PictureUv(position);
}
#else
// A shadow takes the depth of the ground: it darkens only that, and hides nothing that is drawn later.
vec4 SampleSprite() {
    vec4 texel = texture(_MainTex, uv);
    if (texel.a == 0.0)
        discard;
    gl_FragDepth = IsShadow(texel) ? DepthOf(kGroundZ) : gl_FragCoord.z;
    return texel;
}
#endif
