/*
 * Walks the player over small maps and checks where it ends up against walls, water, trees and the
 * edge of the map. Tiles are laid with Put, the player is steered for some frames, and its
 * position or cell is compared. The random walk checks the ground after each physics step instead,
 * and the last tests cover the way out when something appears on the player's own cell.
 */
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "game/player/Farmyard.h"

namespace QEL {
namespace {

const std::string kWall = "Architectures/Wall", kWater = "Resources/Water", kTree = "Resources/Tree";

class WalkingTest : public Farmyard {
protected:
    bool IsOnFreeGround() const {
        // Cell centres lie on whole numbers, so 4.6 and 5.4 both belong to cell 5. CheckPos comes
        // first to keep the two lookups to cells on the map.
        const int2 cell = glm::roundEven(float2(player.WPos()));
        return MapData::CheckPos(cell) && !MapData::IsWater(cell) &&
               MapData::IsEmptyTiled(MapLayerEnum::Obstacle, cell);
    }

    float Speed() { return player.GetStatGroup().GetValue(StatEnum::Speed); }
};

TEST_F(WalkingTest, TheMarkerStaysOnTheFacedCell) {
    const SceneObject& marker = *stage.FindByName("select");
    Walk({0.3f, 0.8f}, 1);
    // The larger part of the input becomes 1 here, but its length does not set the pace: (0.3,
    // 0.8) is only about 0.85 long and still covers a full second's Speed.
    EXPECT_EQ(player.GetDirection(), float2(0.3f, 1));
    EXPECT_NEAR(Distance2D(player.WPos(), {5, 5}), Speed(), 0.1f);
    Walk({}, 0.2f);
    EXPECT_EQ(player.FacedCell(), player.currentCell + int2(0, 1));
    EXPECT_LT(Distance2D(marker.Position(), player.FacedCell()), 1e-4f);
}

TEST_F(WalkingTest, APartOfABuildingTakesTheColliderOfItsOriginOrNoneWithoutIt) {
    ArchitectureSO bench;
    bench.buildShowConfig = {{.sprite = "wall", .areaType = AreaType::NotWalkable}, {.pos = {1, 0}}};
    ASSERT_TRUE(MyMap::Instance()->Place(bench, {3, 5}, false));
    const auto toTheLeft = [](const UpdateTileColliders::ColliderRound& round) {
        return round.direction == int2(-1, 0) && round.layer == MapLayerEnum::Obstacle;
    };
    // The player is at (5, 5), so the cell to its left is (4, 5), the bench's second block. Its
    // collider must nevertheless sit on the origin (3, 5).
    const Collider& collider = *std::ranges::find_if(Locate<UpdateTileColliders>()->Rounds(), toTheLeft)->collider;
    EXPECT_TRUE(collider.IsLive() && !collider.isTrigger);
    EXPECT_EQ(float2(collider.Object().Position()), float2(3, 5));

    MyMap::Instance()->RemoveTiled(MapLayerEnum::Obstacle, {3, 5});
    EXPECT_FALSE(collider.IsLive());
}

TEST_F(WalkingTest, SlidesAlongAWallWithoutABump) {
    for (int x = 3; x < 15; ++x)
        Put(kWall, {x, 6});
    Walk({1, 1}, 0.5f);
    for (int i = 0; i < 120; ++i) {
        const float2 before = player.WPos();
        RunFrames(1);
        // Pressed diagonally against the wall, only the sideways share is left: sqrt(0.5), about
        // 0.71, of the speed in x and nothing in y.
        ASSERT_LT(Distance2D(player.WPos(), before + float2(Speed() * std::sqrt(0.5f) * kFrame, 0)), 0.004f) << i;
    }
    // The wall's cells begin at 5.5, which leaves a quarter of a cell between them and the
    // player's centre.
    EXPECT_NEAR(player.WPos().y, 5.25f, 0.03f);
}

TEST_F(WalkingTest, GoesRoundACornerThatItMeetsDeadOn) {
    Put(kWater, {6, 6});
    Steer({1, 1});
    for (int i = 0; i < 60; ++i) {
        RunFrames(1);
        ASSERT_FALSE(MapData::IsWater(player.currentCell));
    }
    EXPECT_GT(player.WPos().x, 7);
}

TEST_F(WalkingTest, NeverEndsAStepInWaterInAnObstacleOrOffTheMap) {
    Random::Seed(7);
    for (int x = 0; x < kMapSide; ++x)
        for (int y = 0; y < kMapSide; ++y)
            if (int2(x, y) != player.currentCell && Random::Value() < 0.25f)
                Put(std::array{kWall, kWater, kTree}[Random::Range(0, 3)], {x, y});

    float walked = 0;
    int trespasses = 0;
    // Counts after each physics step, since a frame could end on free ground after crossing a wall
    // on the way.
    const Subscription watch = stage.physicsStep.Subscribe([&] { trespasses += !IsOnFreeGround(); });
    // At 200 units a second a frame of 0.05 seconds asks for 10 cells at once, enough to jump over
    // walls.
    for (const float speed : {4.0f, 15.0f, 200.0f}) {
        player.GetStatGroup().SetValue(StatEnum::Speed, speed);
        for (int turn = 0; turn < 400; ++turn) {
            const float2 before = player.WPos();
            // The upper bound is excluded, so each axis gets -1, 0 or 1.
            Steer({Random::Range(-1, 2), Random::Range(-1, 2)});
            RunFrames(15, Random::Range(0.005f, 0.05f));
            walked += Distance2D(before, player.WPos());
        }
        EXPECT_EQ(trespasses, 0) << "at speed " << speed;
    }
    EXPECT_GT(walked, 1000) << "it was stuck";
}

TEST_F(WalkingTest, WalksOutOfWhatIsBuiltOnTopOfItButNotIntoTheSea) {
    for (int x = 3; x < 8; ++x)
        Put(kWater, {x, 4});
    Put("Architectures/House", {4, 5});
    Put(kWall, {5, 7});
    RunSeconds(0.5f);
    EXPECT_EQ(player.WPos(), float3(5, 5, 0));
    Walk({0, -1}, 0.5f);
    EXPECT_EQ(player.currentCell, int2(5, 5));

    // The way out leads through the wall at (5, 7) as well, because the player is still inside an
    // obstacle when it gets there.
    Walk({0, 1}, 1);
    EXPECT_TRUE(IsOnFreeGround());
    Walk({0, -1}, 1);
    EXPECT_EQ(player.currentCell, int2(5, 8)) << "once it is out, the wall is solid";
}

// Resources grow back in the first free cell, which may be the one the farmer stands on.
TEST_F(WalkingTest, WalksOutOfATreeThatGrowsBackUnderIt) {
    RunSeconds(0.5f);
    Put(kTree, player.currentCell);
    RunSeconds(0.5f);
    Walk({1, 0}, 1);
    EXPECT_TRUE(IsOnFreeGround());
    EXPECT_GT(player.currentCell.x, 5);
}

} // namespace
} // namespace QEL
