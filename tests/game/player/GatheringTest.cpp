/*
 * Tests how the player gathers resources and picks up what they drop. A press of the button starts
 * work on the target, strokes follow at a fixed pace, and the last one removes the tile and
 * scatters its items, which then move into the bag if there is room. Gathering goes on when the
 * key is released but ends when the player steers away or the resource disappears.
 */
#include "engine/anim/Skeleton.h"
#include "game/player/Farmyard.h"
#include "game/services/LoadRes.h"

namespace QEL {
namespace {

class GatheringTest : public Farmyard {
protected:
    // The cell to the right of the player's starting place.
    static constexpr int2 kEast{6, 5};

    /// Walks into a resource and presses the button, with the key still held.
    void StartOn(const std::string& resource) {
        Put(resource, kEast);
        // Nothing releases the key afterwards, so it stays down while the tests go on.
        Walk({1, 0}, 0.3f);
        player.OnDialogButton();
        RunFrames(2);
    }

    std::string Tool() { return stage.Find<Skeleton>()->Attachment("tool")->name; }
    int Sounding(SoundTypes type) { return audio.CountPlaying(SoundManager::Instance()->Clip(type)); }
    static bool Stands() { return !MapData::IsEmptyTiled(MapLayerEnum::Obstacle, kEast); }
};

TEST_F(GatheringTest, TenStrokesFellATreeAndAHeldKeyWalksOn) {
    StartOn("Resources/Tree");
    EXPECT_TRUE(prompt.IsOpen());
    EXPECT_EQ(Tool(), "axe");
    EXPECT_EQ(Sounding(SoundTypes::Wood), 1);
    EXPECT_EQ(Showing(PoolKey::DigEffect).size(), 1u);

    RunSeconds(3.4f); // the first stroke lands at once, and the tenth 3.6 s later
    EXPECT_TRUE(Stands());
    // Ten strokes have nine gaps of 0.4 s, so the tree falls at 3.6 s, between the two checks.
    RunSeconds(0.3f);
    EXPECT_FALSE(Stands());
    EXPECT_FALSE(prompt.IsOpen());
    RunSeconds(0.3f);
    // Past the middle of the tree's cell, which shows that the tile no longer blocks the way.
    EXPECT_GT(player.WPos().x, 6);

    Walk({}, 1.5f);
    EXPECT_GT(bag.GetItemTotal(&wood).Amount(), 0);
    const auto& tree = LoadRes::Load<ResourceArchitectureSO>("SO/Resources/Tree.asset");
    // Each pickup is one unit, so those in the bag and those still lying about must add up to the
    // whole drop.
    EXPECT_EQ(bag.GetItemTotal(&wood).Amount() + std::ssize(Showing(PoolKey::Item)), tree.spawnbResource.Amount());
}

TEST_F(GatheringTest, WhateverDropsWoodIsChopped) {
    StartOn("Resources/Pine");
    EXPECT_EQ(Tool(), "axe");
    EXPECT_EQ(Sounding(SoundTypes::Wood), 1);
}

TEST_F(GatheringTest, WhatHasLeftTheMapIsNoTargetHoweverNearItWas) {
    player.SetWPos({5.45f, 5, 0});
    Put("Resources/Rock", kEast);
    RunFrames(2);
    player.OnDialogButton();
    RunFrames(2);
    EXPECT_EQ(Tool(), "pick");
    EXPECT_EQ(Sounding(SoundTypes::Dig), 1);

    // The tile goes while the work is under way. The player is put back on the same spot, so only
    // the missing tile, not the distance, can explain the lost target.
    MyMap::Instance()->RemoveTiled(MapLayerEnum::Obstacle, kEast);
    player.SetWPos({5.45f, 5, 0});
    player.OnDialogButton();
    RunSeconds(5);
    EXPECT_FALSE(player.gatherTarget);
    EXPECT_FALSE(prompt.IsOpen());
    EXPECT_THAT(Showing(PoolKey::Item), IsEmpty());
}

TEST_F(GatheringTest, LettingGoGathersOnButSteeringAwayEndsIt) {
    // The wall above keeps the player beside the tree while steering up, so it is the steering and
    // not the distance that ends the work.
    Put("Architectures/Wall", {5, 6});
    StartOn("Resources/Tree");
    Walk({}, 0.5f);
    EXPECT_TRUE(player.gatherTarget);
    Walk({0, 1}, 5);
    EXPECT_FALSE(player.gatherTarget);
    EXPECT_TRUE(Stands());
    EXPECT_EQ(player.GetAnimator().CurrentState(), "walk");
}

TEST_F(GatheringTest, TheTargetFollowsTheFacedCellWithALittleSlack) {
    Put("Resources/Tree", kEast);
    Put("Resources/Rock", {4, 5});
    const auto face = [&](float2 direction) {
        // The key is pressed and released before a frame has run, and the player must still turn.
        Steer(direction);
        Walk({}, 0.1f);
        EXPECT_EQ(prompt.IsOpen(), player.InteractionTarget() != nullptr);
        // A cell of -1 stands for no target.
        return player.InteractionTarget() ? player.InteractionTarget()->pos : int2(-1);
    };
    EXPECT_EQ(face({1, 0}), kEast);
    EXPECT_EQ(float2(prompt.Object().Position()), float2(6, 6.5f));
    EXPECT_EQ(face({-1, 0}), int2(4, 5));
    EXPECT_EQ(face({0.3f, 0.4f}), int2(4, 5)) << "its own cell is within the slack";
    EXPECT_EQ(face({0, 1}), int2(-1));
}

TEST_F(GatheringTest, DropsFillASquareByColumnsAndCannotBeTakenInTheAir) {
    std::vector<float2> places;
    for (const auto* pickup : pickups.InstantiateItem({&wood, 5}, {5, 5, 0}, true))
        places.emplace_back(pickup->Object().Position());
    // Five units need a square with a side of 3. It starts half a side to the lower left of the
    // centre, 5 - 1.5 = 3.5, and fills upwards before moving right.
    EXPECT_THAT(places, ElementsAre(float2(3.5f, 3.5f), float2(3.5f, 4.5f), float2(3.5f, 5.5f), float2(4.5f, 3.5f),
                                    float2(4.5f, 4.5f)));
    EXPECT_THAT(pickups.InstantiateItem({&wood, 0}, {}, false), IsEmpty());

    RunSeconds(1.05f);
    // The player stands right among them, yet nothing may be collected this early.
    EXPECT_EQ(bag.GetItemTotal(&wood).Amount(), 0);
    RunSeconds(0.3f);
    EXPECT_EQ(bag.GetItemTotal(&wood).Amount(), 5);
}

TEST_F(GatheringTest, WhatTheBagHasNoRoomForStaysUntilItHas) {
    const ItemBlock full(&wood, wood.stackSize);
    // Room for a single unit is left, so one of the three goes in and two stay on the ground.
    Lay(bag, {full, full, full, {&wood, wood.stackSize - 1}});
    pickups.InstantiateItem({&wood, 3}, {5, 5, 0}, false);
    RunSeconds(2);
    EXPECT_TRUE(bag.IsFull());
    EXPECT_EQ(Showing(PoolKey::Item).size(), 2u);

    // Nothing is dropped again: the two that were left must notice the new room by themselves.
    bag.Clear();
    RunSeconds(0.5f);
    EXPECT_EQ(bag.GetItemTotal(&wood).Amount(), 2);
    EXPECT_THAT(Showing(PoolKey::Item), IsEmpty());
}

} // namespace
} // namespace QEL
