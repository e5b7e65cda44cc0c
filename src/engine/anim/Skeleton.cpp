/*
 * Poses a figure's bones from a clip and draws the sprite that each slot shows. `Pose` remembers
 * the clip and the time and works out every bone relative to the root. `Draw` then places these on
 * the object and asks `ShownIn` for each slot's sprite.
 */
#include "engine/anim/Skeleton.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine {
namespace {

using BoneKey = SkeletonData::BoneKey;

// Blends the keys on either side of `time`; before the first key, that key holds. After the last,
// a looping clip blends towards its first key, placed at the clip's end. With length 2, a last key
// at 1.5 turned by 10 and a first turned by 0, time 1.75 gives 5.
BoneKey Sample(const SkeletonData::Clip& clip, std::size_t bone, float time) {
    const std::vector<BoneKey>& keys = clip.boneKeys[bone];
    if (keys.empty())
        return {};
    const auto next = std::ranges::upper_bound(keys, time, {}, &BoneKey::time);
    if (next == keys.begin())
        return keys.front();

    const BoneKey from = next[-1];
    BoneKey to = next != keys.end() ? *next : clip.loop ? keys.front() : from;
    if (next == keys.end())
        to.time = clip.length;
    const float progress = to.time > from.time ? (time - from.time) / (to.time - from.time) : 0;
    return {time, glm::mix(from.position, to.position, progress), glm::mix(from.rotation, to.rotation, progress)};
}

} // namespace

Skeleton::Skeleton(const SkeletonData& data) : Drawable(DrawPass::Sprites), data_(data), bones_(data.bones.size()) {
    for (const auto& slot : data.slots)
        resting_.push_back(slot.attachment);
    Pose(nullptr, 0);
}

AnimationClip Skeleton::Clip(std::string_view name) {
    const SkeletonData::Clip& clip = data_.GetClip(name);
    // The clip holds pointers to this component and to its data, so it must not be played after
    // either is gone.
    return {clip.name, clip.length, clip.loop, [this, &clip](float time) { Pose(&clip, time); }};
}

void Skeleton::Draw(QuadBatch& batch) {
    batch.style = StyleOf(material, Depth());
    const Affine root = Object().LocalToWorld();
    for (std::size_t slot = 0; slot < data_.slots.size(); ++slot)
        if (const Sprite* sprite = ShownIn(int(slot)))
            batch.AddSprite(*sprite, root * bones_[data_.slots[slot].bone]);
}

void Skeleton::Pose(const SkeletonData::Clip* clip, float time) {
    clip_ = clip;
    time_ = time;
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const SkeletonData::Bone& bone = data_.bones[i];
        const BoneKey offset = clip ? Sample(*clip, i, time) : BoneKey();
        const Affine local = Affine::Of(bone.position + offset.position, offset.rotation, float2(1));
        // A parent has to come before its children in the list, since its entry must already hold
        // this pose.
        bones_[i] = bone.parent < 0 ? local : bones_[bone.parent] * local;
    }
}

const Sprite* Skeleton::ShownIn(int slot) const {
    const Sprite* sprite = resting_[slot];
    // The keys are in order of time, so the last one reached wins. A key without an attachment
    // empties the slot.
    if (clip_)
        for (const auto& key : clip_->slotKeys[slot])
            if (key.time <= time_)
                sprite = key.attachment;
    // The skin is applied last, so it covers resting and keyed sprites alike.
    return skin_.contains(sprite) ? skin_.at(sprite) : sprite;
}

} // namespace Engine
