// The look of day and night.
layout(binding = 1) uniform highp sampler2D lightMap; // lamplight; alpha is how much of it there is

const float kNightFading = 0.7; // the eye sees little colour by moonlight
const float kLampFading = 0.3;  // lets the lamp's warmth show on green grass too
const float kLampGain = 0.94;
const vec3 kLampHaze = vec3(0.08, 0.015, 0.0);

vec4 Shade(vec4 color, vec2 pictureUv) {
    vec4 lamp = textureLod(lightMap, pictureUv, 0.0) * darkness;
    vec3 grey = vec3(dot(color.rgb, vec3(0.3, 0.55, 0.15)));
    vec3 bySky = mix(color.rgb, grey, kNightFading * darkness * darkness) * skyColor;
    vec3 byLamp = mix(color.rgb, grey, kLampFading) * kLampGain + kLampHaze * color.a;
    return vec4(bySky * (1.0 - lamp.a) + byLamp * lamp.rgb, color.a);
}

// The art marks what shines by itself, such as panes, flames and eyes, with an alpha of 254. That holds only for a
// texel that has not been blended with its neighbours.
vec4 ShadeUnlessGlowing(vec4 texel, vec2 pictureUv) {
    return round(texel.a * 255.0) == 254.0 ? texel / texel.a : Shade(texel, pictureUv);
}
