/*
 * Draws small worlds with the real renderers and compares the captured pixels with the sprites'
 * own texels. The helpers turn a texel into a world position by way of the sprite's pivot and read
 * the frame there. A typical test places tiles and entities, captures, changes one thing such as
 * depth, sun or time, and captures again. Others read the draw arguments to see how much was
 * submitted.
 */
#include "engine/gfx/SpriteRenderer.h"
#include "game/render/FixedSceneBlackLine.h"
#include "game/render/FrameAnimationRenderer.h"
#include "game/render/MapRenderer.h"
#include "game/services/LoadRes.h"
#include "game/shell/GameManager.h"
#include "support/Environment.h"
#include "support/Frames.h"
#include "support/Pixels.h"
#include "support/RenderedWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace QEL;
using namespace Testing;

namespace {

constexpr float kTexel = 1.0f / 16;
/// On the sea, where the map has nothing standing.
constexpr float2 kOpenSea{-20, 20};
/// A cell of open ground.
constexpr int2 kCell{20, 18};

const Sprite& TileSprite(std::string_view name) {
    return MapData::Atlas().Get(name);
}

Pixel TexelOf(const Sprite& sprite, int2 texel) {
    return sprite.texture->Pixels().At(int2(sprite.rect.min) + texel);
}

/// How many of the sprite's opaque texels the frame does not show, with the pivot at `position`.
int CountHidden(const Image& frame, const Sprite& sprite, float2 position, bool mirrored = false) {
    const int2 size = sprite.rect.size;
    // Only fully opaque texels count, as the others blend with what lies behind. Each is sampled
    // at its centre, hence the 0.5, and mirroring changes which column is read but not the place
    // on the screen.
    int hidden = 0;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            if (const Pixel texel = TexelOf(sprite, {mirrored ? size.x - 1 - x : x, y}); texel.a == 255)
                hidden += PixelAt(frame, position + sprite.Bounds().min + (float2(x, y) + 0.5f) * kTexel) != texel;
    return hidden;
}

/// Whether the frame shows all of any one frame of a creature's strip.
bool ShowsCreature(const Image& frame, std::string_view strip, float2 position, bool mirrored = false) {
    // Which frame is due depends on the time, so one complete match is enough; a strip without
    // frames never matches.
    return std::ranges::any_of(LoadRes::Load<SpriteAtlas>(FrameAnimationRenderer::kAtlasKey).Frames(strip),
                               [&](const Sprite* each) { return CountHidden(frame, *each, position, mirrored) == 0; });
}

// LogCapture comes before RenderedWorld among the bases and is therefore constructed first, which
// lets it catch what the renderers log while they start.
class RenderersTest : public testing::Test, protected LogCapture, protected RenderedWorld {
protected:
    /// Two pixels to a texel.
    RenderersTest() : RenderedWorld({640, 480}) {}

    static void Plant(const std::string& tile, int2 cell = kCell) {
        ASSERT_TRUE(MapData::Add(std::make_unique<MyTiled>(cell, tile, MapLayerEnum::Obstacle)));
        Locate<IMapView>()->UpdateBuffer();
    }

    Entity AddCreatureWith(std::string_view clip, auto... components) const {
        // The sprite stands at kCell without rotation; the extra components decide how it is
        // drawn, such as CastTarget for a device's head or AnimalTag with Movement for an animal.
        const AnimationRenderData sprite{{kCell, 0}, GameManager::Instance()->GetAnimInfoIndex(clip), kIdentity2x2};
        return world->Create(LitRenderTag{}, sprite, components...);
    }
};

TEST_F(RenderersTest, FiveReportAndAFrameIsFiveIndirectDrawsHoweverManyEntities) {
    EXPECT_EQ(Count("Renderer初始化完成"), 5);
    for (int i = 0; i < 3000; ++i)
        AddCreature("Rat-walk", {0, 0});
    AddShot("fire-walk", {});
    // Added last, so it shows only if the 3000 rats before it did not use up the buffer. With them
    // it makes 3001 lit instances, while the shot is counted by the unlit renderer.
    AddCreature("Cow-walk", kCell);

    EXPECT_TRUE(ShowsCreature(app.Capture(), "Cow_walk", kCell));
    EXPECT_EQ(Graphics::Get().IndirectDrawCount(), 5);
    EXPECT_EQ(Locate<FrameAnimationRenderer>()->Args(), (IndirectArgs{6, 3001}));
    EXPECT_EQ(Locate<FrameAnimationUnlitRenderer>()->Args(), (IndirectArgs{6, 1}));
}

TEST_F(RenderersTest, TheMapIsCollectedAnewAfterHalfAUnitOrAZoom) {
    const MapRenderer& map = *Locate<MapRenderer>();
    // The steps build on each other: 20.5 is exactly half a unit from 20 and keeps the old bounds,
    // while 20.51 is beyond it.
    for (const auto& [x, collectedAt] : {std::pair(20.0f, 20.0f), {20.5f, 20}, {20.51f, 20.51f}}) {
        LookAt({x, 18});
        app.Draw();
        EXPECT_EQ(map.lastRenderBounds.center.x, collectedAt);
    }
    const std::uint32_t tiles = map.Args().instanceCount;
    camera->orthographicSize = 12;
    app.Draw();
    EXPECT_GT(map.Args().instanceCount, tiles);
}

TEST_F(RenderersTest, NoZoomOrPositionOpensASeamInTheMapOrTheSea) {
    camera->background = Color::Hex(0xff00ff);
    for (int i = 0; i < 24; ++i) {
        camera->orthographicSize = 4 + 0.37f * float(i);
        LookAt(float2(-3, 1.5f) + 1.8125f * float(i));
        // A pixel that is half magenta and half grey differs by about 127 and still counts, so
        // blended seams are found too.
        const auto showsBackground = [](Pixel p) { return p.r - p.g > 110 && p.b - p.g > 110; };
        EXPECT_EQ(std::ranges::count_if(app.Capture().Pixels(), showsBackground), 0) << i;
    }
}

TEST_F(RenderersTest, CreaturesAndSceneSpritesPassBehindAndInFrontOfTiles) {
    Plant("tree");
    // A higher y is farther back: half a unit up puts a sprite behind the tree, a quarter down in
    // front of it.
    const float2 behind = float2(kCell) + float2(0, 0.5f), inFront = float2(kCell) - float2(0, 0.25f);

    const Entity cow = AddCreature("Cow-walk", behind);
    EXPECT_EQ(CountHidden(app.Capture(), TileSprite("tree"), kCell), 0);
    world->Get<AnimationRenderData>(cow).wpos = {inFront, 0};
    EXPECT_TRUE(ShowsCreature(app.Capture(), "Cow_walk", inFront));
    world->Destroy(cow);

    SceneObject& box = Spawn<SpriteRenderer>(&TileSprite("box")).Object();
    box.SetPosition({behind, Utils::SetZIndex(MapLayerEnum::Obstacle, behind.y)});
    EXPECT_EQ(CountHidden(app.Capture(), TileSprite("tree"), kCell), 0);
    box.SetPosition({inFront, Utils::SetZIndex(MapLayerEnum::Obstacle, inFront.y)});
    EXPECT_EQ(CountHidden(app.Capture(), TileSprite("box"), inFront), 0);
}

TEST_F(RenderersTest, AShadowDarkensTheGroundButNothingThatStandsOnIt) {
    const Sprite& tree = TileSprite("tree");
    // Climbs the pivot's column from the bottom to the first texel that is not transparent; the
    // ASSERT makes sure that it is a translucent shadow and not the trunk.
    int2 shadow{int(tree.pivot.x), 0};
    while (TexelOf(tree, shadow).a == 0)
        ++shadow.y;
    ASSERT_LT(TexelOf(tree, shadow).a, 255);
    const float2 point = float2(kCell) + tree.Bounds().min + (float2(shadow) + 0.5f) * kTexel;
    const Pixel ground = PixelAt(app.Capture(), point);
    Plant("tree");
    EXPECT_LT(Brightness(PixelAt(app.Capture(), point)), Brightness(ground));

    // Farther away than the tree, and drawn after it.
    const Entity shot = AddShot("fire-walk", {point, 0.5f});
    const Pixel behindTheTree = PixelAt(app.Capture(), point);
    // Brought to the front, the shot must look the same, so the shadow may neither hide nor tint
    // it while it is farther away.
    world->Get<AnimationRenderData>(shot).wpos.z = 0;
    EXPECT_EQ(behindTheTree, PixelAt(app.Capture(), point));
}

TEST_F(RenderersTest, AHalfTurnIsAMirrorAndADevicesHeadIsInFrontOfItsPedestal) {
    Plant("device_turret");
    // This matrix is a half turn, which would put the picture upside down; what is expected swaps
    // left and right only.
    world->Get<AnimationRenderData>(AddCreature("Turret-idle", kCell)).rotationMat = {-1, 0, 0, -1};
    EXPECT_TRUE(ShowsCreature(app.Capture(), "Turret_idle", kCell, true));
}

TEST_F(RenderersTest, ADevicesHeadIsDrawnOnTopOfItsPedestal) {
    Plant("device_turret");
    AddCreatureWith("Turret-idle", CastTarget{});
    // The entity is at kCell, yet its CastTarget has it drawn 12 texels, or 0.75 units, higher.
    EXPECT_TRUE(ShowsCreature(app.Capture(), "Turret_idle", float2(kCell) + float2(0, 12 * kTexel)));
}

TEST_F(RenderersTest, AnAnimalMovesItsLegsOnlyWhileItWalks) {
    const Sprite& standing = LoadRes::Load<SpriteAtlas>(FrameAnimationRenderer::kAtlasKey).Get("Cow_walk_01");
    const Entity cow = AddCreatureWith("Cow-walk", AnimalTag{}, Movement{});
    const auto standsStill = [&] {
        const bool before = CountHidden(app.Capture(), standing, kCell) == 0;
        // A walking cow could match the standing frame once by chance, so it is compared again
        // seven frames later.
        RunFrames(7);
        return before && CountHidden(app.Capture(), standing, kCell) == 0;
    };
    EXPECT_TRUE(standsStill());
    world->Get<Movement>(cow).direction = {1, 0};
    EXPECT_FALSE(standsStill());
}

TEST_F(RenderersTest, ByNightALampsHeadGlowsAndItsPostDoesNot) {
    Plant("lamp");
    const float2 head = float2(kCell) + float2(-0.5f, 11.5f) * kTexel, post = float2(kCell) - 0.5f * kTexel;
    const Image day = app.Capture();
    sun->intensity = kNight;
    const Image night = app.Capture();
    EXPECT_EQ(PixelAt(night, head), PixelAt(day, head));
    EXPECT_LT(Brightness(PixelAt(night, post)), Brightness(PixelAt(day, post)) / 2);
}

TEST_F(RenderersTest, AnExplosionPlaysFromItsBirthAndHoldsItsLastFrame) {
    const auto frames = LoadRes::Load<SpriteAtlas>(FrameAnimationUnlitRenderer::kAtlasKey).Frames("boom_play");
    RunFrames(10);
    // The world clock is already past zero, so the first frame appears only if playing counts from
    // the timer's start.
    world->Get<Timer>(AddShot("boom-play", {kCell, 0})) = {world->ElapsedTime(), 0.35f, 1};
    EXPECT_EQ(CountHidden(app.Capture(), *frames.front(), kCell), 0);
    RunFrames(23);
    EXPECT_EQ(CountHidden(app.Capture(), *frames.back(), kCell), 0);
}

TEST_F(RenderersTest, ByNightCreaturesAreDarkUntilALampIsNearAndLootStillShows) {
    LookAt(kOpenSea);
    const float2 creature = kOpenSea - 3.0f, loot = kOpenSea + 3.0f;
    AddCreature("Sheep0-walk", creature);
    AddLoot(9, loot);
    const Image day = app.Capture();
    const auto lightLeftAt = [&](float2 point) {
        // A share of the day's brightness at the same point, in floats because whole-number
        // division would give 0 for anything darker.
        return float(Brightness(PixelAt(app.Capture(), point))) / float(Brightness(PixelAt(day, point)));
    };

    sun->intensity = kNight;
    EXPECT_LT(lightLeftAt(creature), 0.3f);
    EXPECT_GT(lightLeftAt(loot), 0.7f);
    AddLamp(creature, 4);
    EXPECT_GT(lightLeftAt(creature), 0.7f);
}

TEST_F(RenderersTest, NumbersShowTheirDigitsInOrderAndUnlit) {
    sun->intensity = kNight;
    AddNumber(0, 7, {0, 0});
    AddNumber(2, 908172635, {18, 18 + kTexel / 2});
    const Image frame = app.Capture();

    const auto digits = LoadRes::Load<SpriteAtlas>("Sprite/Digits.spriteatlasv2").Frames("style2");
    float x = 18;
    for (const int digit : {9, 0, 8, 1, 7, 2, 6, 3, 5}) {
        const Sprite& glyph = *digits[digit];
        EXPECT_EQ(CountHidden(frame, glyph, {x + glyph.pivot.x * kTexel, 18 + kTexel / 2}), 0) << digit;
        // Neighbouring glyphs overlap by one texel: one that is 8 wide moves the next by 7/16 of a
        // unit. x is the left edge, which is why the pivot is added above.
        x += (glyph.rect.size.x - 1) * kTexel;
    }
}

TEST(FixedSceneBlackLine, NudgesAllButMultiplesOfTwo) {
    // Odd whole numbers are nudged as well, and negative values also move upwards, so -1.5 becomes
    // -1.499999.
    for (const auto& [value, nudged] : {std::pair(3.0f, 3.000001f), {2, 2}, {1.5f, 1.500001f}, {-1.5f, -1.499999f}})
        EXPECT_EQ(::Other::FixedSceneBlackLine::Force(value), nudged);
}

} // namespace
