// A cut-out figure as its JSON file describes it: bones, the pictures that hang on them, and clips of keys.
#pragma once

#include "engine/gfx/SpriteAtlas.h"

namespace Engine {

/// Lengths are pixels in the file and world units here; angles are degrees, anticlockwise.
class SkeletonData : public Asset {
public:
    struct Bone {
        std::string name;
        /// Always an earlier bone; -1 for none.
        int parent = -1;
        float2 position{};
    };

    /// A place on a bone that shows one attachment, or none.
    struct Socket {
        std::string name;
        int bone = 0;
        const Sprite* attachment = nullptr;
    };

    /// An offset from the rest pose.
    struct BoneKey {
        float time = 0;
        float2 position{};
        float rotation = 0;
    };

    struct AttachmentKey {
        float time = 0;
        const Sprite* attachment = nullptr;
    };

    struct Clip {
        std::string name;
        float length = 0;
        bool loop = false;
        /// By bone and by slot, each in the order of time; empty for one that the clip leaves at rest.
        std::vector<std::vector<BoneKey>> boneKeys;
        std::vector<std::vector<AttachmentKey>> slotKeys;
    };

    static std::unique_ptr<SkeletonData> Load(const std::string& key);

    const SpriteAtlas* atlas = nullptr;
    std::vector<Bone> bones;
    /// In drawing order, back first.
    std::vector<Socket> slots;
    std::vector<Clip> clips;

    /// These raise an `Error` for an unknown name.
    int SlotIndex(std::string_view name) const;
    const Clip& GetClip(std::string_view name) const;
};

} // namespace Engine
