/*
 * Checks two visual components by the renderer state they leave behind: the texture offset of a
 * scrolling sprite and the picture attached to a skeleton's tool slot.
 */
#include "engine/assets/AssetStore.h"
#include "game/extras/diagnostics/UVscroll.h"
#include "game/extras/diagnostics/VorlAvatar.h"
#include "support/Environment.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

namespace QEL {
namespace {

using namespace Testing;

TEST(UVscroll, SlidesThePictureWithGameTime) {
    Stage stage;
    auto& renderer = Spawn<SpriteRenderer>();
    renderer.Object().Add<UVscroll>().scrollSpeedY = -1;
    RunSeconds(0.5f);
    // Offset is speed times game time: y is -1 * 0.5 = -0.5, and x comes to 0.25 from the default
    // horizontal speed.
    EXPECT_LT(Distance2D(renderer.textureOffset, {0.25f, -0.5f}), 1e-4f);
}

TEST(VorlAvatar, AWeaponThatIsTriedOnStaysThroughTheClips) {
    AssetStore assets(ShippedAssets());
    Stage stage;
    const auto& icons = assets.Load<SpriteAtlas>("Sprite/items1.spriteatlasv2");
    auto& skeleton = Spawn<Skeleton>(assets.Load<SkeletonData>("Config/Farmer.skeleton.json"));
    auto& avatar = Spawn<VorlAvatar>(skeleton, icons);
    avatar.avatarAttachments = {{"weapon", "tool", "sword"}};
    avatar.weaponName = "43";

    avatar.Test1();
    for (const char* clip : {"walk", "attack"}) {
        // Posing a clip could put its own picture in the slot, so the weapon is checked after each
        // one.
        skeleton.Clip(clip).show(0.1f);
        EXPECT_EQ(skeleton.Attachment("tool"), &icons.Get("43")) << clip;
    }
}

} // namespace
} // namespace QEL
