/*
 * Tests the tile map from loading a Tiled file to placing buildings, running their logic and
 * growing resources. Maps are either written as small JSON texts in a scratch folder or made empty
 * at a given size. Loading fills the shared map data, which the spawned map then changes as tiles
 * are placed and removed. Because that data is static, each test loads or makes its own map before
 * touching any cell.
 */
#include "game/map/DynamicLogicManager.h"
#include "game/map/LogicClasses.h"
#include "game/map/MyMap.h"
#include "game/map/SpawnResource.h"
#include "game/scenes/Game.h"
#include "game/services/EventHandler.h"
#include "game/services/LoadRes.h"
#include "game/services/Settings.h"
#include "game/shell/GameManager.h"
#include "support/Environment.h"
#include "support/Frames.h"

#include <gmock/gmock.h>

namespace QEL {
namespace {

using namespace Testing;
using enum MapLayerEnum;

/// Counts its ticks, and can remove its own tile in the middle of one.
struct Ticker : ILogic<ArchitectureSO> {
    int ticks = 0;
    bool leaves = false;

    void FixedStep() override {
        if (leaves)
            MyMap::Instance()->RemoveTiled(Obstacle, pos);
        // The object still writes to itself after its tile has been removed, so it must stay alive
        // until this step returns.
        ++ticks;
    }
};

struct MapTest : testing::Test {
    // Members are destroyed from last to first, so the stage and its objects go before the bench
    // and the definitions that the tiles use.
    ScratchFolder folder;
    AssetStore assets{folder.Path()};
    ArchitectureSO bench; // two cells wide
    Stage stage;
    MyMap& map = Spawn<MyMap>();

    MapTest() {
        folder.CopyShippedAssets();
        RegisterDefinitionClasses(assets);
        LogicClasses::Register<Ticker>("TickerLogic");
        Spawn<GameManager>();
        Spawn<DynamicLogicManager>();
        // Only the first block has a picture and logic; the second just occupies the cell to its
        // right. One bench thus brings a single ticker, found at its origin.
        bench.buildShowConfig = {{.sprite = "wall", .areaType = AreaType::NotWalkable, .logic = "Ticker"},
                                 {.pos = {1, 0}, .areaType = AreaType::NotWalkable}};
    }

    /// Tile numbers: 1 grass, 2 a shore, 3 the house, 4 a bed.
    void Load(std::string_view fields) {
        // Ids in the tileset count from 0 but numbers in the layers from 1, with 0 for an empty
        // cell, so the house has id 2 here and number 3 in the data.
        folder.Write("map.tmj", fmt::format(R"({{{}, "tilesets": [{{"tiles": [
            {{"id": 0, "image": "atlis/16px.png"}}, {{"id": 1, "image": "atlis/shore_n.png"}},
            {{"id": 2, "image": "atlis/house.png"}}, {{"id": 3, "image": "atlis/Sprouts_Fruit_Crops_bed.png"}}]}}]}})",
                                            fields));
        MapData::Init("map.tmj");
    }

    void LoadPond() {
        // Rows come from the top, so the shore, third in the first row, lies at (2, 1) and the bed
        // at (0, 1). The second layer lists only 3 of 6 cells and the third none, which is
        // accepted. 2147483649 is 2^31 + 1, a 1 with Tiled's mirror bit set. The object layer
        // passes because it is hidden.
        Load(R"("width": 3, "height": 2, "layers": [
            {"id": 1, "data": [1, 1, 2, 1, 1, 1]},
            {"id": 2, "visible": true, "data": [4, 99, 2147483649]},
            {"id": 3, "data": []},
            {"id": 4, "visible": false, "type": "objectgroup"}])");
    }
};

TEST_F(MapTest, LoadsTopRowFirstAndTurnsListedPicturesIntoBuildings) {
    LoadPond();
    EXPECT_EQ(Settings::mapSize, int2(3, 2));
    EXPECT_TRUE(MapData::IsWater({2, 1}));
    // The picture's name comes without its folder and extension.
    EXPECT_EQ(MapData::Get(Base, {2, 1})->Img(), "shore_n");
    EXPECT_FALSE(MapData::Get(Base, {2, 1})->physicsShape.empty());
    EXPECT_FALSE(MapData::HasLayer(WallTop));
    // The bed and the water are not free; the numbers without a tile left their cells empty.
    EXPECT_THAT(MapData::GetAllPlanPos({0, 0}, {2, 1}),
                testing::ElementsAre(int2(0, 0), int2(1, 0), int2(1, 1), int2(2, 0)));
}

TEST_F(MapTest, ABadMapIsNamedWithItsReason) {
    // Each reason is only the start of the message, and it names the field by its path. The last
    // case puts a house, which covers more than its own cell, at the right edge of a map two cells
    // wide.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"("width": 2, "height": [)", "not valid JSON"},
        {R"("width": 2, "layers": [])", "height: is missing"},
        {R"("width": 0, "height": 2, "layers": [])", "width: must be from 1 to 512"},
        {R"("width": 2, "height": 70000, "layers": [])", "height: must be from 1 to 512"},
        {R"("width": 1, "height": 1, "infinite": true, "layers": [])", "infinite: infinite maps"},
        {R"("width": 1, "height": 1, "layers": [{"id": 1}])", "layers[0].data: is missing"},
        {R"("width": 1, "height": 1, "layers": [{"id": 1, "data": [1, 1]}])", "layers[0].data: holds 2 tiles"},
        {R"("width": 1, "height": 1, "layers": [{"id": 1, "type": "objectgroup"}])", "layers[0].type: only tile"},
        {R"("width": 1, "height": 1, "layers": [{"id": 1, "encoding": "base64", "data": "AA=="}])",
         "layers[0].encoding: compressed"},
        {R"("width": 2, "height": 1, "layers": [{"id": 3, "data": [0, 3]}])", "\"house\" at (1, 0) reaches off"},
    };
    for (const auto& each : cases)
        EXPECT_THAT(ErrorOf([&] { Load(each.first); }), testing::StartsWith(fmt::format("map.tmj: {}", each.second)));
}

TEST_F(MapTest, ACopySavedByTiledLoadsAsTheSameIsland) {
    // Lists the picture of each cell in each layer, with an empty string for an empty cell, so
    // that a shifted tile shows too. Names are copied because the next load replaces the map.
    const auto pictures = [](const std::string& key) {
        MapData::Init(key);
        std::vector<std::string> names;
        for (const MapData::Layer& layer : MapData::Layers())
            for (const auto& tile : layer.cells)
                names.push_back(tile ? tile->Img() : "");
        return names;
    };
    std::filesystem::copy(SourceDir() / "tests/data/island_saved_by_tiled.tmj", folder.Path() / "saved.tmj");
    const std::vector<std::string> shipped = pictures("Config/map0.tmj.txt");
    // Three layers of 40 by 40 cells; without this, two maps that both loaded as nothing would
    // count as equal.
    EXPECT_EQ(shipped.size(), 3 * 40 * 40);
    EXPECT_EQ(pictures("saved.tmj"), shipped);
}

TEST_F(MapTest, ABuildingIsPlacedWholeOnDryFreeCellsOfTheMapOrNotAtAll) {
    LoadPond();
    std::vector<int2> added;
    // Records each cell that is added, so a refused building that had already put down one block
    // would show up in the list.
    const Subscription onAdd = EventHandler::AddTileEvent.Subscribe([&](MyTiled& tile) { added.push_back(tile.pos); });

    // From (2, 0) the second block falls on x = 3, just past the edge, and from (1, 1) it falls on
    // the water at (2, 1).
    for (const int2 origin : {int2(2, 0), int2(-1, 0), int2(0, 2), int2(1, 1)}) // off the map three ways; water
        EXPECT_FALSE(map.Place(bench, origin, true)) << origin.x << ", " << origin.y;
    EXPECT_TRUE(map.Place(bench, {1, 0}, true));
    // Its own cell is free, but the second block would land on (1, 0), which the first bench
    // holds.
    EXPECT_FALSE(map.Place(bench, {0, 0}, true));

    EXPECT_THAT(added, testing::ElementsAre(int2(1, 0), int2(2, 0)));
    // The second cell points back to the origin, which ties the two together as one building.
    EXPECT_EQ(MapData::Get(Obstacle, {2, 0})->link, int2(1, 0));

    const auto& seed = LoadRes::Load<PlantSO>("SO/Items/Seeds/CarrotSeed.asset");
    // The bed lies at (0, 1), and the seed is accepted there but not on the bare ground beside it.
    EXPECT_TRUE(map.CanPlace(seed, {0, 1}));
    EXPECT_FALSE(map.CanPlace(seed, {1, 1}));
}

TEST_F(MapTest, ACellKeptClearTakesNoBlockOfAnyBuildingAndGrowsNothing) {
    MapData::Init(6, 6);
    map.KeepClear({2, 2});
    EXPECT_FALSE(map.CanPlaceInPos(bench, {1, 2}, {1, 0})); // the preview's red block
    // The first origin puts the left block on the cell kept clear, the second the right one.
    for (const int2 origin : {int2(2, 2), int2(1, 2)})
        EXPECT_FALSE(map.Place(bench, origin, true)) << origin.x;
    EXPECT_TRUE(map.Place(bench, {3, 2}, true));
    EXPECT_FALSE(map.CanPlace(ArchitectureSO(), {2, 2})); // no footprint: the one cell

    // Cuts the bench down to one cell, so the loop can fill the map without gaps.
    bench.buildShowConfig.pop_back();
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 6; ++y)
            if (int2(x, y) != int2(2, 3))
                map.Place(bench, {x, y}, false);
    // Two cells are without a building, (2, 3) and the one kept clear at (2, 2), but only the
    // first may be reported as empty.
    EXPECT_THAT(map.GetAllEmptyTiled({0, 0}, {5, 5}), testing::ElementsAre(int2(2, 3)));
    EXPECT_EQ(map.GetEmptyTiled(), int2(2, 3));
}

TEST_F(MapTest, AnObjectThatRemovesItselfCostsTheNextNoTick) {
    MapData::Init(4, 4);
    const auto place = [&](int2 cell) {
        map.Place(bench, cell, true);
        // A handle turns false once its object is gone, so it can be checked after the removal,
        // where a plain pointer would dangle.
        return Handle<Ticker>(dynamic_cast<Ticker*>(MapData::Get(Obstacle, cell)->logic.get()));
    };
    const Handle<Ticker> first = place({1, 1}), second = place({1, 2});
    first->leaves = true;
    RunFrames(2);
    EXPECT_FALSE(first);
    // The first ticker leaves during the first frame. If its removal shifted the list under the
    // running loop, the second would be passed over and have only 1 tick.
    EXPECT_EQ(second->ticks, 2);
}

TEST_F(MapTest, ResourcesFillTheirShareAndCountOnlyWhatWasPlaced) {
    MapData::Init(6, 6);
    SpawnResourceSettingSO setting;
    setting.spawnDatas = {
        {.resSO = &LoadRes::Load<ResourceArchitectureSO>("SO/Resources/Rock.asset"), .rate = 0.5f, .spawnInterval = 1}};
    auto& spawn = Spawn<SpawnResource>(setting);
    spawn.Init(true);
    const SpawnResourceObject& rocks = spawn.Spawners().front();
    EXPECT_EQ(rocks.CurrentCount(), 2);

    // Every cell is built on, those of the rocks too, so nothing can grow back.
    bench.buildShowConfig.pop_back();
    for (int x = 0; x < 6; ++x) {
        for (int y = 0; y < 6; ++y) {
            // Clears the cell first, since a rock standing there would make the placing fail.
            map.RemoveTiled(Obstacle, {x, y});
            map.Place(bench, {x, y}, false);
        }
    }
    // Several intervals of 1 s pass with no free cell, so each try to grow must fail without being
    // counted.
    RunSeconds(3.5f);
    EXPECT_EQ(rocks.CurrentCount(), 0);

    map.RemoveTiled(Obstacle, {4, 1});
    map.RemoveTiled(Obstacle, {1, 4});
    RunSeconds(1);
    // Two cells are free, but one interval yields only one rock. It is expected on (1, 4), the
    // cell with the lower x.
    EXPECT_EQ(rocks.CurrentCount(), 1);
    const MyTiled* grown = MapData::Get(Obstacle, {1, 4});
    EXPECT_EQ(grown ? grown->Img() : "nothing", "rock"); // not asserted, so that the spawner still goes first
    stage.DestroyKept();                                 // before `setting` goes
}

} // namespace
} // namespace QEL
