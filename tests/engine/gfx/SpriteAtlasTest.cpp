/*
 * Loads sprite atlases from a scratch folder and checks how strips are cut, how outlines and
 * pivots are converted and how bad input is reported. The fixture writes its pictures once, and
 * Load then writes a new atlas description around the sprite entries it is given. Because a
 * picture's pixels hold their own coordinates, a pixel read from the atlas tells where in the
 * strip it came from.
 */
#include "engine/gfx/SpriteAtlas.h"

#include "engine/assets/AssetStore.h"
#include "support/Environment.h"
#include "support/Pixels.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;
using testing::HasSubstr;

namespace {

/// Has the picture "art/strip.png" of 6 x 2 pixels, each of which holds its own coordinates.
class SpriteAtlasTest : public testing::Test {
protected:
    SpriteAtlasTest() {
        Image strip({6, 2});
        for (std::uint8_t y = 0; y < 2; ++y)
            for (std::uint8_t x = 0; x < 6; ++x)
                strip.At({x, y}) = {x, y, 0, 255};
        folder.Write("art/broken.png", "not a picture");
        strip.WritePng(folder.Path() / "art/strip.png");
    }

    const SpriteAtlas& Load(const std::string& sprites) {
        folder.Write("atlas", R"({"folder": "art", "sprites": [)" + sprites + "]}");
        return assets.Load<SpriteAtlas>("atlas");
    }

    // The folder must be declared before the store, which takes its path, and so it also outlives
    // the store. The pictures are written later still, in the constructor's body.
    ScratchFolder folder;
    AssetStore assets{folder.Path()};
};

TEST_F(SpriteAtlasTest, CutsAStripIntoFramesWhoseEdgesAreRepeatedOutwards) {
    const SpriteAtlas& atlas = Load(R"({"name": "strip", "frames": 3})");
    ASSERT_EQ(atlas.Frames("strip").size(), 3u);

    // Three frames of a 6 x 2 strip are 2 x 2 each and are numbered from 1, so strip_02 starts at
    // source pixel (2, 0). Offsets (-1, -1) and (2, 2) lie just outside the frame and must repeat
    // its nearest corner, (2, 0) and (3, 1).
    const Sprite& middle = LoadSprite("atlas#strip_02");
    const auto pixel = [&](int2 offset) { return atlas.GetTexture().Pixels().At(int2(middle.rect.min) + offset); };
    EXPECT_EQ(middle.rect.size, float2(2, 2));
    EXPECT_EQ(pixel({0, 0}), (Pixel{2, 0, 0, 255}));
    EXPECT_EQ(pixel({-1, -1}), pixel({0, 0}));
    EXPECT_EQ(pixel({2, 2}), (Pixel{3, 1, 0, 255}));
}

TEST_F(SpriteAtlasTest, OutlinesAreWorldUnitsFromThePivotWhichDefaultsToTheCentre) {
    // Outline points lose the pivot and are divided by 16 pixels per unit: (6, 2) - (2, 0) = (4,
    // 2), then / 16. Without an entry of its own, the 6 x 2 picture gets its centre, (3, 1), as
    // pivot.
    const Sprite& sprite = Load(R"({"name": "strip", "pivot": [2, 0], "outline": [[0, 0], [6, 2]]})").Get("strip");
    EXPECT_THAT(sprite.outline, testing::ElementsAre(float2(-2, 0) / 16.0f, float2(4, 2) / 16.0f));
    EXPECT_EQ(LoadSprite("art/strip.png").pivot, float2(3, 1));
}

TEST_F(SpriteAtlasTest, BadInputNamesItsFile) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"name": "missing"})", "art/missing.png"},
        {R"({"name": "broken"})", "art/broken.png: is not a picture"},
        {R"({"name": "strip", "frames": 4})", "frames"},
        {R"({"name": "strip", "frames": 0})", "frames"},
        {R"({"name": "strip"}, {"name": "strip"})", "atlas: there are two sprites"},
        {R"({"name": "../../strip"})", "cannot leave"},
    };
    for (const auto& each : cases)
        EXPECT_THAT(ErrorOf([&] { Load(each.first); }), HasSubstr(each.second));
    Load("");
    EXPECT_THAT(ErrorOf([] { LoadSprite("atlas#other"); }), HasSubstr("atlas: there is no sprite \"other\""));
}

} // namespace
