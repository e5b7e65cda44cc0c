// Tries weapons on a cut-out figure, by putting pictures from an atlas into its slots.
#pragma once

#include "engine/anim/Skeleton.h"
#include "game/services/Prelude.h"

namespace QEL::inline Vorl {

struct AvatarAttachment {
    std::string tag, slotName, attachmentName;
};

class VorlAvatar : public Component {
public:
    VorlAvatar(Skeleton& skeleton, const SpriteAtlas& testSprite) : skeleton_(skeleton), testSprite_(testSprite) {}

    std::vector<AvatarAttachment> avatarAttachments;
    std::string weaponName, weapon2Name;

    void Test1() { TryOn(weaponName, avatarAttachments.at(0)); }
    void Test2() { TryOn(weapon2Name, avatarAttachments.at(1)); }

    /// The slot shows the attachment from now on, with `sprite` for its picture.
    void SetAttachment(const Sprite& sprite, std::string_view slotName, std::string_view attachmentName) {
        const Sprite& attachment = skeleton_.Data().atlas->Get(attachmentName);
        skeleton_.SetAttachment(slotName, &attachment);
        skeleton_.Reskin(attachment, sprite);
    }

private:
    void TryOn(std::string_view weapon, const AvatarAttachment& place) {
        SetAttachment(testSprite_.Get(weapon), place.slotName, place.attachmentName);
    }

    Skeleton& skeleton_;
    const SpriteAtlas& testSprite_;
};

} // namespace QEL::inline Vorl
