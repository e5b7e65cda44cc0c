// The vertices of a quad batch.
#include "Shaders/Include/Frame.glsl"

flat VARYING vec4 tint;

#ifdef VERTEX
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 sourceTexel;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 depthLitFlash;

void PlaceQuad() {
    gl_Position = Project(position, kGroundZ);
    tint = vec4(color.rgb * color.a, color.a);
}

vec2 SourceUv() {
    return sourceTexel / vec2(textureSize(_MainTex, 0));
}
#endif
