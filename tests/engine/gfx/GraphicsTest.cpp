/*
 * Draws small scenes through a real App, captures the frame and compares pixels, so that depth
 * order, lighting, screen quads and texture tiling are judged by what is seen. The fixture
 * supplies a camera with a black background and a helper that adds coloured squares. World
 * positions are read with PixelAt, frame pixels with Image::At. A change to the scene shows only
 * in a new capture.
 */
#include "engine/app/App.h"
#include "engine/gfx/Light2D.h"
#include "engine/gfx/SpriteRenderer.h"
#include "support/Frames.h"
#include "support/Pixels.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Engine;
using namespace Testing;

namespace {

constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};

class GraphicsTest : public testing::Test {
protected:
    GraphicsTest() { Spawn<Camera>().background = Color::Hex(0); }

    /// Two units wide.
    SpriteRenderer& AddSquare(float3 position, Color color) {
        auto& renderer = Spawn<SpriteRenderer>(&square);
        renderer.Object().SetPosition(position);
        renderer.color = color;
        return renderer;
    }

    App app{{.size = {320, 240}}};
    // One texel at half a pixel per unit gives 1 / 0.5 = 2 units, and the central pivot makes a
    // square reach one unit to either side of its position.
    Sprite square{.texture = &Texture::White(), .rect = {{}, {1, 1}}, .pivot = float2(0.5f), .pixelsPerUnit = 0.5f};
};

// Red covers y from -1 to 1 and green from 0 to 2. Where they overlap, at 0.5, the smaller z must
// win although green was made later; at 1.5 there is only green.
TEST_F(GraphicsTest, TheNearerSpriteIsInFrontWhicheverWasMadeFirst) {
    SpriteRenderer& near = AddSquare({0, 0, 0.01f}, Color::Hex(0xff0000));
    AddSquare({0, 1, 0.02f}, Color::Hex(0x00ff00));
    const Image frame = app.Capture();
    EXPECT_EQ(PixelAt(frame, {0, 0.5f}), kRed);
    EXPECT_EQ(PixelAt(frame, {0, 1.5f}), kGreen);

    near.material = SpriteMaterial::Flash;
    EXPECT_EQ(PixelAt(app.Capture(), {0, 0.5f}), kWhite);
    near.Object().SetActive(false);
    EXPECT_EQ(PixelAt(app.Capture(), {0, 0.5f}), kGreen);
}

TEST_F(GraphicsTest, NightIsColdAndFaintButForWarmPoolsThatTheDayHides) {
    const float2 byLamp{-5, 3}, inDark{5, 3}, unlit{5, -3};
    AddSquare({byLamp, 0}, {});
    AddSquare({inDark, 0}, {});
    AddSquare({unlit, 0}, {}).material = SpriteMaterial::Unlit;
    Spawn<Light2D>(Light2D::Kind::Point).Object().SetPosition({byLamp, 0});
    auto& sun = Spawn<Light2D>(Light2D::Kind::Global);
    EXPECT_EQ(PixelAt(app.Capture(), byLamp), kWhite);

    sun.intensity = 0.012f;
    const Image night = app.Capture();
    const Pixel warm = PixelAt(night, byLamp), cold = PixelAt(night, inDark);
    EXPECT_GT(Brightness(warm), 180);
    EXPECT_GT(warm.r, warm.b);
    EXPECT_NEAR(Brightness(cold), 50, 25);
    EXPECT_GT(cold.b, cold.r);
    EXPECT_EQ(PixelAt(night, unlit), kWhite);
}

TEST_F(GraphicsTest, ScreenQuadsLieOnTheirPixelsAlsoAfterAResize) {
    struct Fills : Drawable {
        Fills() : Drawable(DrawPass::Screen) {}
        void Draw(QuadBatch& batch) override {
            batch.AddFill({{410, 300}, {10, 20}}, Color::Hex(0xff0000));
            batch.AddFill({{}, {1, 1}}, {});
        }
    };
    Spawn<Fills>();
    // The fill at (410, 300) lies outside the fixture's 320 x 240 frame, so it can appear only if
    // the projection follows the new size.
    app.Resize({640, 360});
    const Image frame = app.Capture();
    ASSERT_EQ(frame.Size(), int2(640, 360));
    EXPECT_EQ(std::ranges::count(frame.Pixels(), kRed), 10 * 20);
    EXPECT_EQ(frame.At({410, 300}), kRed);
    EXPECT_EQ(frame.At({409, 300}), kBlack);
    EXPECT_EQ(frame.At({0, 0}), kWhite);
}

TEST_F(GraphicsTest, ATextureOffsetWrapsThePictureRound) {
    Image halves({2, 1}, kRed);
    halves.At({1, 0}) = kGreen;
    const Texture texture(halves);
    const Sprite sprite{.texture = &texture, .rect = {{}, {2, 1}}, .pivot = {1, 0.5f}, .pixelsPerUnit = 1};
    auto& renderer = Spawn<SpriteRenderer>(&sprite);
    // Two tiles of a two-unit picture span x from -2 to 2. At x = -1.5 the texture coordinate is
    // 0.125 * 2 - 0.5 = -0.25, which wraps to 0.75, the green half. The samples at -2.5 and 2.5
    // miss the sprite.
    renderer.tiling = {2, 1};
    renderer.textureOffset = {-0.5f, 0};
    const Image frame = app.Capture();
    float x = -2.5f;
    for (const Pixel expected : {kBlack, kGreen, kRed, kGreen, kRed, kBlack})
        EXPECT_EQ(PixelAt(frame, {x++, 0}), expected);
}

} // namespace
