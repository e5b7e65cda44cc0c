// Draws a cut-out figure in a pose, with its root on the object. An animator poses it through its clips.
#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/SkeletonData.h"
#include "engine/gfx/SpriteRenderer.h"

namespace Engine {

class Skeleton : public Drawable {
public:
    explicit Skeleton(const SkeletonData& data);

    SpriteMaterial material = SpriteMaterial::Lit;

    const SkeletonData& Data() const { return data_; }
    /// One of the figure's clips, for an animator that does not outlive this component.
    AnimationClip Clip(std::string_view name);

    /// What a slot shows now; null for nothing.
    const Sprite* Attachment(std::string_view slot) const { return ShownIn(data_.SlotIndex(slot)); }
    /// What the slot shows whenever the clip has no key for it.
    void SetAttachment(std::string_view slot, const Sprite* sprite) { resting_[data_.SlotIndex(slot)] = sprite; }
    /// From now on `picture` is drawn wherever the figure would show `attachment`.
    void Reskin(const Sprite& attachment, const Sprite& picture) { skin_[&attachment] = &picture; }

    void Draw(QuadBatch& batch) override;

private:
    void Pose(const SkeletonData::Clip* clip, float time);
    const Sprite* ShownIn(int slot) const;

    const SkeletonData& data_;
    const SkeletonData::Clip* clip_ = nullptr;
    float time_ = 0;
    std::vector<Affine> bones_;
    std::vector<const Sprite*> resting_;
    std::map<const Sprite*, const Sprite*> skin_;
};

} // namespace Engine
