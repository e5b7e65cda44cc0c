/*
 * Writes a small JSON asset to a scratch folder, loads it through an AssetStore and checks the
 * answers of the object it becomes. The fixture registers the extra classes with the store before
 * a test body runs, so the class named in the JSON can be resolved. Signs, dialogue lines, cell
 * properties and animated tiles are covered in turn.
 */
#include "game/extras/ExtraClasses.h"
#include "game/extras/grids/GridPropertiesSO.h"
#include "game/extras/grids/TileSO.h"
#include "game/extras/grids/TiledQuality.h"
#include "game/extras/legacy/EquipHole.h"
#include "game/extras/story/DialogueSO.h"
#include "game/extras/story/SignDataSO.h"
#include "support/Environment.h"

#include <gmock/gmock.h>

using namespace QEL;
using namespace Testing;

namespace {

class ExtraDefinitionsTest : public testing::Test {
protected:
    ExtraDefinitionsTest() { RegisterExtraClasses(store); }

    template <class T>
    T& Load(std::string_view text) {
        folder.Write("sample.asset", text);
        return store.Load<T>("sample.asset");
    }

    ScratchFolder folder;
    // Must stay below folder: members are built in order of declaration, and the store is given
    // the folder's path.
    AssetStore store{folder.Path()};
};

TEST_F(ExtraDefinitionsTest, ASignTakesItsCellInEverySceneButIsFoundOnlyInItsOwn) {
    auto& signs = Load<SignDataSO>(
        R"({"class": "SignDataSO", "datas": [{"pos": [1, 1, 0], "content": "牧场", "sceneName": "Pasture"}]})");
    ASSERT_TRUE(signs.GetData({1.9f, 1, 0}, SceneName::Pasture));
    EXPECT_EQ(signs.GetData({1.9f, 1, 0}, SceneName::Pasture)->content, "牧场");

    const LogCapture log;
    // Rounds down to cell (2, -1, 0). Cutting off the fraction would give y = 0, so the negative
    // value tells the two apart.
    const float3 place{2.7f, -0.2f, 0};
    signs.AddData(place, SceneName::Main, "家");
    // The cell already holds the sign of Main, so this adds nothing, and the removal after it has
    // nothing to take: the log shows one addition in all.
    signs.AddData(place, SceneName::Level, "别处");
    signs.RemoveData(place, SceneName::Level);
    EXPECT_EQ(log.Count("添加公告牌: (2, -1, 0)"), 1);
    EXPECT_FALSE(signs.GetData(place, SceneName::Level));
    // Unlike GetData, IsEmpty disregards the scene, so the sign of Main blocks the cell here too.
    EXPECT_FALSE(signs.IsEmpty(place, SceneName::Level));

    signs.RemoveData(place, SceneName::Main);
    EXPECT_EQ(log.Count("删除公告牌: (2, -1, 0)"), 1);
    EXPECT_EQ(signs.datas.size(), 1u);
}

TEST_F(ExtraDefinitionsTest, ALineCanBeSaidUnlessItsConditionForbidsIt) {
    const auto& lines =
        Load<DialogueSO>(R"({"class": "DialogueSO", "dialogues": [{"id": 4, "text": "早"}]})").Dialogues();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Id(), 4);
    EXPECT_EQ(lines[0].Text(), "早");
    EXPECT_TRUE(lines[0].CanTrigger());

    struct Never : Dialogue::DialogueCondition {
        bool Check() const override { return false; }
    };
    EXPECT_FALSE(Dialogue::Dialogue(5, "晚", std::make_unique<Never>()).CanTrigger());
}

TEST_F(ExtraDefinitionsTest, CellPropertiesIgnoreTheDepth) {
    const auto& cells = Load<GridPropertiesSO>(R"({"class": "GridPropertiesSO", "gridProperties": [
        {"pos": [2, 3, 0], "gridBoolProperty": "Diggable"}, {"pos": [4, 4, 0], "gridBoolProperty": "SpawnOre"}]})");
    // Depth 9 still meets the entry stored at depth 0.
    EXPECT_FALSE(cells.IsEmpty({2, 3, 9}, GridBoolProperty::Diggable));
    EXPECT_TRUE(cells.IsEmpty({2, 3, 0}, GridBoolProperty::SpawnOre));
    EXPECT_THAT(cells.GetProperties(GridBoolProperty::SpawnOre),
                testing::ElementsAre(testing::Field(&GridProperty::pos, int3(4, 4, 0))));
}

TEST_F(ExtraDefinitionsTest, AnAnimatedTileStartsAtItsFrameWhenItHasThatFrame) {
    Image({2, 2}).WritePng(folder.Path() / "wave.png");
    auto& tile = Load<AnimatedTileSO>(R"({"class": "AnimatedTileSO", "range": [[0, 1, 0]], "areaType": "NotWalkable",
        "animatedSprites": ["wave.png", "wave.png"], "minSpeed": 2, "maxSpeed": 3, "animationStartTime": 7})");
    EXPECT_EQ(tile.areaType, AreaType::NotWalkable);
    EXPECT_THAT(tile.range, testing::ElementsAre(int3(0, 1, 0)));

    TileAnimationData data;
    // Frame, frame rate and expected start time. Frames count from 1, so frame 2 at rate 4 starts
    // at (2 - 1) / 4 = 0.25. Frames 0 and 3 lie outside the two sprites, and a rate of 0 cannot be
    // divided by, so these cases keep the asset's own 7.
    const std::tuple<int, float, float> cases[] = {{0, 4, 7}, {1, 4, 0}, {2, 4, 0.25f}, {3, 4, 7}, {2, 0, 7}};
    for (const auto& [frame, frameRate, startTime] : cases) {
        tile.animationStartFrame = frame;
        ASSERT_TRUE(tile.GetTileAnimationData({}, {frameRate}, data));
        EXPECT_EQ(data.animationStartTime, startTime) << "frame " << frame;
        // Accepts any speed from minSpeed 2 to maxSpeed 3.
        EXPECT_NEAR(data.animationSpeed, 2.5f, 0.5f);
    }
    tile.animatedSprites.clear();
    EXPECT_FALSE(tile.GetTileAnimationData({}, {}, data));
}

} // namespace
