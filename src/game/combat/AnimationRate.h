// How fast frame animations play. The renderers build their tables by it, and an explosion lasts as long as its clip.
#pragma once

namespace QEL::inline Other::AnimDataHelper {

constexpr int FPS = 20;

} // namespace QEL::inline Other::AnimDataHelper

namespace QEL::inline Animation {

constexpr int kBoomClip = 0, kBoomFrames = 7;
constexpr float kBoomSeconds = float(kBoomFrames) / AnimDataHelper::FPS;

} // namespace QEL::inline Animation
