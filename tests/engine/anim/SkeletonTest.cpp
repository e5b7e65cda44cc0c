/*
 * Loads a small figure from JSON text and checks where its pictures are drawn, which sprite a slot
 * shows, and how errors in the file are reported. Load writes the text into a scratch folder and
 * reads it back through the asset store, so the tests take the same path as a real file.
 */
#include "engine/anim/Skeleton.h"

#include "engine/assets/AssetStore.h"
#include "support/Environment.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using namespace Testing;

// The hand sits 16 pixels along the arm, which comes out as one unit. The arm turns by 180 degrees
// in the first two seconds, and the axe appears at 3.5 s.
constexpr std::string_view kFigure = R"({"atlas": "Sprite/Player.spriteatlasv2",
    "bones": [{"name": "arm"}, {"name": "hand", "parent": "arm", "position": [16, 0]}],
    "slots": [{"name": "tool", "bone": "hand", "attachment": "fist"}],
    "clips": [{"name": "wave", "length": 4, "loop": true,
               "bones": {"arm": [{"time": 0}, {"time": 2, "rotation": 180}]},
               "slots": {"tool": [{"time": 3.5, "attachment": "axe"}]}}]})";

class SkeletonTest : public testing::Test {
protected:
    SkeletonTest() { folder.CopyShippedAssets(); }

    const SkeletonData& Load(std::string_view text) {
        folder.Write("figure.json", text);
        return assets.Load<SkeletonData>("figure.json");
    }

    ScratchFolder folder;
    // Must follow the folder, whose path it needs when it is constructed.
    AssetStore assets{folder.Path()};
    Stage stage;
};

TEST_F(SkeletonTest, PicturesFollowTheirBonesAndCanBeSwapped) {
    auto& skeleton = Spawn<Skeleton>(Load(kFigure));
    const AnimationClip wave = skeleton.Clip("wave");
    const auto handAt = [&](float time) {
        wave.show(time);
        QuadBatch batch;
        skeleton.Draw(batch);
        // The mean of two opposite corners is the middle of the quad, whatever its rotation.
        return (batch.Vertices().at(0).position + batch.Vertices().at(3).position) / 2.0f;
    };
    EXPECT_LT(Distance2D(handAt(0), {1, 0}), 0.05f);
    // Halfway to the key at 2 s the arm stands at 90 degrees, with the hand straight above its
    // root.
    EXPECT_LT(Distance2D(handAt(1), {0, 1}), 0.05f);
    EXPECT_LT(Distance2D(handAt(3), {0, 1}), 0.05f) << "a loop returns to its first key";

    const SpriteAtlas& atlas = *skeleton.Data().atlas;
    skeleton.SetAttachment("tool", &atlas.Get("sword"));
    skeleton.Reskin(atlas.Get("axe"), atlas.Get("pick"));
    // Reskin replaces the axe alone, so the sword stays until the clip's own key asks for the axe
    // and gets the pick.
    EXPECT_EQ(skeleton.Attachment("tool")->name, "sword");
    wave.show(3.6f);
    EXPECT_EQ(skeleton.Attachment("tool")->name, "pick");
}

// Each case spoils one field: a bone that is its own parent, an unknown sprite, a clip of no
// length, and a key at 3 s ahead of one at 2 s.
TEST_F(SkeletonTest, ABrokenFileIsNamedWithItsField) {
    const std::string cases[][3] = {{R"("parent": "arm")", R"("parent": "hand")", "parent"},
                                    {R"("fist")", R"("claw")", "attachment"},
                                    {R"("length": 4)", R"("length": 0)", "length"},
                                    {R"({"time": 0})", R"({"time": 3})", "order"}};
    for (const auto& [good, bad, named] : cases) {
        std::string text(kFigure);
        text.replace(text.find(good), good.size(), bad);
        const std::string error = ErrorOf([&] { Load(text); });
        EXPECT_TRUE(error.starts_with("figure.json") && error.find(named) != error.npos) << error;
    }
}

} // namespace
} // namespace Engine
