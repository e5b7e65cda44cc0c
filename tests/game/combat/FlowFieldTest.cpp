/*
 * Checks the direction fields that lead enemies over the map to a target. Each field is a grid
 * entity with a buffer of one Direction per cell, stored row by row, 40 cells to a row. The tests
 * lay walls with Build before or after Begin, or raise tile events by hand, and the fields then
 * update themselves. Results are read as single cells through At or as a drawn block through
 * Picture.
 */
#include "game/combat/Battlefield.h"

namespace Testing {
namespace {

using namespace FlowFieldHelper;

class FlowFields : public Battlefield {
protected:
    // The cell (3, 2) is element 3 + 2 * 40 = 83. There is no range check, so callers must stay on
    // the map.
    static int At(Entity grid, int x, int y) {
        return Gateway().world.Get<DynamicBuffer<Direction>>(grid)[x + y * 40].value;
    }

    /// The cells from `min` to `max`, with the top row first.
    static std::string Picture(Entity grid, int2 min, int2 max) {
        std::string picture;
        for (int y = max.y; y >= min.y; --y, picture += '\n')
            for (int x = min.x; x <= max.x; ++x) {
                // A cell without a mark text is drawn as a dot. The text is cut at its first
                // space, not after one char, because an arrow takes several bytes in UTF-8.
                const std::string mark = FlowFieldPathfinding::GetDirectionString(At(grid, x, y));
                picture += mark.empty() ? "." : mark.substr(0, mark.find(' '));
            }
        return picture;
    }
};

TEST_F(FlowFields, LeadToTheTargetStraightStepsFirst) {
    Begin({20, 20});
    // Ties matter here. From (18, 21) two routes are equally short, and the field picks ↘ to (19,
    // 20), a straight neighbour of the target, over → to (19, 21), a diagonal one.
    EXPECT_EQ(Picture(Fields().mainPlayer, {18, 18}, {22, 22}), "↘↘↓↙↙\n"
                                                                "↘↘↓↙↙\n"
                                                                "→→△←←\n"
                                                                "↗↗↑↖↖\n"
                                                                "↗↗↑↖↖\n");
}

TEST_F(FlowFields, FollowTheMapAndKeepOldStepsWhereTheyNoLongerReach) {
    MapData::Remove(MapLayerEnum::Base, {2, 2}); // a cell with no tile at all is blocked
    // These walls shut off the corner (0, 0), which therefore starts without a step. Diagonal
    // steps may pass between two blocked cells: (1, 2) leads to (2, 1) between (1, 1) and (2, 2).
    for (const int2 wall : {int2(1, 0), int2(1, 1), int2(0, 1)})
        Build(wall);
    Begin({2, 0});
    const Entity player = Fields().mainPlayer, device = Fields().AddGridEntity({0, 2}, true);
    EXPECT_EQ(Picture(player, {0, 0}, {2, 2}), "→↘■\n■■↓\n.■△\n");

    MyMap::Instance()->RemoveTiled(MapLayerEnum::Obstacle, {1, 1});
    EXPECT_EQ(Picture(player, {0, 0}, {2, 2}), "↘↘■\n■↘↓\n↗■△\n");
    EXPECT_EQ(At(device, 0, 0), UP_RIGHT);

    // The corner is shut off again, but (0, 0) keeps the ↗ from the fill before, since a fill
    // writes only the cells it reaches.
    Build({1, 1});
    EXPECT_EQ(Picture(player, {0, 0}, {2, 2}), "→↘■\n■■↓\n↗■△\n");
    EXPECT_EQ(At(device, 1, 1), NOT_WALK_FLAG);
    EXPECT_EQ(At(device, 0, 2), TARGET_FLAG);
}

TEST_F(FlowFields, ACellBuiltOnOrClearedOutOfTheFillsReachTellsSoAllTheSame) {
    Begin();
    const Entity player = Fields().mainPlayer, device = Fields().AddGridEntity({5, 5}, true);
    for (int x = 10; x <= 12; ++x)
        for (int y = 10; y <= 12; ++y)
            if (x != 11 || y != 11)
                Build({x, y});
    Build({11, 11}); // walled in first, so no fill reaches it
    EXPECT_EQ(At(player, 11, 11), NOT_WALK_FLAG);
    EXPECT_EQ(At(device, 11, 11), NOT_WALK_FLAG);

    // The cell is free again but still ringed by walls, so it gets the plain walkable mark and no
    // direction. Without that mark it would go on reading as blocked.
    MyMap::Instance()->RemoveTiled(MapLayerEnum::Obstacle, {11, 11});
    EXPECT_EQ(At(player, 11, 11), WALK_FLAG);
    EXPECT_EQ(At(device, 11, 11), WALK_FLAG);
}

TEST_F(FlowFields, ThePlayersFieldHasOneTargetAndThatIsOnTheMap) {
    for (int x = 4; x <= 6; ++x) // walls in the start, so that no later fill reaches its mark
        for (int y = 4; y <= 6; ++y)
            if (x != 5 || y != 5)
                Build({x, y});
    Begin({5, 5});
    const Entity grid = Fields().mainPlayer;
    // Counts over the whole field, so that a leftover mark outside the drawn strip is found too.
    const auto targets = [&] {
        return std::ranges::count(Gateway().world.Get<DynamicBuffer<Direction>>(grid), TARGET_FLAG, &Direction::value);
    };
    // The old cell passed in is wrong, as the mark is still at (5, 5). It must be cleared all the
    // same, or the field would have two targets.
    Fields().UpdateMainPlayerGrid({8, 5}, {7, 5}); // the step to (7, 5) went unreported
    EXPECT_EQ(Picture(grid, {4, 5}, {8, 5}), "■.■→△\n");
    EXPECT_EQ(targets(), 1);

    // A position off the map is clamped on each axis, here to the last cell, 39.
    Fields().FollowMainPlayer({45, 99});
    EXPECT_EQ(Gateway().GetData<TargetGrid>(grid).pos, int2(39, 39));
    EXPECT_EQ(At(grid, 39, 39), TARGET_FLAG);
}

TEST_F(FlowFields, IgnoreTilesThatLetEnemiesPassOrLieOnAnotherLayer) {
    Build({6, 5});
    Begin({5, 5});
    const std::string before = Picture(Fields().mainPlayer, {3, 3}, {7, 7});
    // The events would unblock (6, 5) and block (4, 5) if they were obeyed. A tile counts only
    // when it is on the Obstacle layer and not walkable, and each call below breaks one of the two
    // conditions.
    const auto raise = [](MapLayerEnum layer, AreaType area) {
        MyTiled onTheWall({6, 5}, "16px", layer), onTheGrass({4, 5}, "16px", layer);
        onTheWall.areaType = onTheGrass.areaType = area;
        EventHandler::CallRemoveTileEvent(onTheWall);
        EventHandler::CallAddTileEvent(onTheGrass);
    };
    raise(MapLayerEnum::Base, AreaType::NotWalkable);
    raise(MapLayerEnum::Obstacle, AreaType::Walkable);
    EXPECT_EQ(Picture(Fields().mainPlayer, {3, 3}, {7, 7}), before);
}

TEST_F(FlowFields, TakeNoMarkForACellOffTheMap) {
    // Two places that no fill rewrites: a free cell walled in at (5, 6), and the middle of a block at (11, 11).
    for (int x = 4; x <= 12; ++x)
        for (int y = 5; y <= 12; ++y)
            if ((x <= 6 && y <= 7 && int2(x, y) != int2(5, 6)) || (x >= 10 && y >= 10))
                Build({x, y});
    Begin();
    const Entity device = Fields().AddGridEntity({30, 30}, true);
    const auto fields = [&] {
        std::vector<int> values;
        for (const Entity grid : {Fields().mainPlayer, device})
            for (const Direction step : Gateway().world.Get<DynamicBuffer<Direction>>(grid))
                values.push_back(step.value);
        return values;
    };
    // An added wall is tried against the free cell and a removed one against the blocked cell,
    // since only those would show a change: 45 + 5 * 40 equals 5 + 6 * 40, and -29 + 12 * 40
    // equals 11 + 11 * 40.
    const auto unchangedBy = [&](int2 cell, void (*call)(MyTiled&)) {
        MyTiled wall(cell, "16px", MapLayerEnum::Obstacle);
        wall.areaType = AreaType::NotWalkable;
        const std::vector<int> before = fields();
        call(wall);
        return fields() == before;
    };
    // Read as a flat index, these land on (5, 6), on (11, 11), and past either end of the field, which the
    // assertions of a checked build catch.
    EXPECT_TRUE(unchangedBy({45, 5}, EventHandler::CallAddTileEvent));
    EXPECT_TRUE(unchangedBy({-29, 12}, EventHandler::CallRemoveTileEvent));
    EXPECT_TRUE(unchangedBy({5, 40}, EventHandler::CallAddTileEvent));
    EXPECT_TRUE(unchangedBy({5, -1}, EventHandler::CallRemoveTileEvent));
}

TEST_F(FlowFields, ACellHasOneRememberedGrid) {
    Begin();
    const Entity old = Fields().AddGridEntity({3, 3}, true), current = Fields().AddGridEntity({3, 3}, true);
    // No grid was added for this cell, so the call must leave the current one at (3, 3) alone.
    Fields().RemoveGrid({4, 4});
    EXPECT_FALSE(Gateway().world.Exists(old));
    EXPECT_TRUE(Gateway().world.Exists(current));
    Fields().RemoveGrid({3, 3});
    EXPECT_FALSE(Gateway().world.Exists(current));
    Build({8, 8}); // refills whatever is still remembered

    // With no map layers left, adding a grid logs once and returns a null entity.
    MapData::Clear();
    const LogCapture log;
    EXPECT_FALSE(Fields().AddGridEntity({3, 3}, true));
    EXPECT_EQ(log.Count("找不到Map Layer"), 1);
}

TEST_F(FlowFields, AFallenTargetDrawsTheUnreachedCellsAroundIt) {
    for (int y = 0; y < 40; ++y)
        Build({2, y});
    Begin();
    // The wall cuts this cell off from the player's field. Its free neighbours turn towards it,
    // while the cell itself, the row two cells up and the walls keep what they had.
    Gateway().world.Singleton<DynamicBuffer<TargetBuffer>>().push_back({{1, 0}});
    RunFrames(1);
    EXPECT_EQ(Picture(Fields().mainPlayer, {0, 0}, {2, 2}), "..■\n↘↓■\n→.■\n");
}

} // namespace
} // namespace Testing
