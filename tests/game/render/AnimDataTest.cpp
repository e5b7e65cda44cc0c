/*
 * Checks how picture names become animation clips. Build numbers the names, has them parsed and
 * passes them to ParseInfos, which gives clip numbers by name, the span of each clip and the
 * rectangles in clip order. Bad names must raise an error or leave a log entry, and the shipped
 * tables must equal what their atlases give.
 */
#include "game/items/AnimMapSO.h"
#include "game/render/FrameAnimationRenderer.h"
#include "game/scenes/Game.h"
#include "game/services/LoadRes.h"
#include "support/Environment.h"

#include <gmock/gmock.h>

using namespace QEL;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

namespace {

/// Each frame's rectangle is its place in `names`.
AnimData Build(const std::vector<std::string>& names) {
    std::vector<AnimDataHelper::PngInfo> entries;
    for (const std::string& name : names) {
        // Taken before the entry is added, so the first name gets 0; all four parts hold the same
        // number.
        const float4 place(float(entries.size()));
        entries.emplace_back(AnimDataHelper::ParsePngName(name)).uv = place;
    }
    return AnimDataHelper::ParseInfos(entries);
}

TEST(AnimData, HasOneClipForEachPictureWithItsFramesInOrder) {
    const AnimData data =
        Build({"Slime_blue_walk_10(Clone)", "Bat_idle_02", "Slime_blue_walk_9", "Bat_walk_01", "Bat_walk_03"});
    EXPECT_THAT(data.animMaps, ElementsAre(Pair("Bat-walk", 1), Pair("Slimeblue-walk", 0)));
    // Frames go by number, 9 before 10, and Bat_idle_02 falls between the two walk frames, so Bat
    // has one clip of three. It starts at 2, after the slime's two, and lasts 0.05 for each frame:
    // 3 * 0.05 = 0.15.
    EXPECT_THAT(data.animInfos, ElementsAre(AnimInfo{0, 2, 0.1f}, AnimInfo{2, 3, 0.15f}));
    EXPECT_THAT(data.uvs, ElementsAre(float4(2), float4(0), float4(3), float4(1), float4(4)));
}

TEST(AnimData, BadNames) {
    EXPECT_THAT(ErrorOf([] { Build({"Bat_walk_1x"}); }), HasSubstr("Bat_walk_1x"));
    EXPECT_THAT(ErrorOf([] { Build({"Bat_walk_"}); }), HasSubstr("frame number"));
    EXPECT_THAT(ErrorOf([] { Build({"Bat_walk_1", "Bat_walk_1(Clone)"}); }), HasSubstr("two frames"));
    // Both come out as a-b-c, once with a-b as the picture and once with a.
    EXPECT_THAT(ErrorOf([] { Build({"a-b_c_1", "a_b-c_1"}); }), HasSubstr("two clips"));

    const LogCapture log;
    EXPECT_THAT(Build({"Bat_01"}).animMaps, ElementsAre(Pair("-", 0)));
    EXPECT_EQ(log.Count("文件命名格式错误: Bat_01"), 1);
}

TEST(AnimData, TheShippedClipTablesFollowTheOrderOfTheirAtlases) {
    AssetStore assets(ShippedAssets());
    RegisterDefinitionClasses(assets);
    const auto clipsOf = [](const char* key) {
        return AnimDataHelper::CreateAnimData(LoadRes::Load<SpriteAtlas>(key)).animMaps;
    };
    EXPECT_EQ(assets.Load<AnimMapSO>("Config/AnimMap.asset").map, clipsOf(FrameAnimationRenderer::kAtlasKey));
    EXPECT_EQ(assets.Load<AnimMapSO>("Config/BulletMap.asset").map, clipsOf(FrameAnimationUnlitRenderer::kAtlasKey));
    EXPECT_EQ(clipsOf(FrameAnimationUnlitRenderer::kAtlasKey).at("boom-play"), 0); // what explosions show
}

} // namespace
