/*
 * Checks pure arithmetic, with no stage or assets: easing curves, map hash keys, depths and turns,
 * and the packing of a number's digits into glyph slots. Expected values are written out as
 * numbers or derived by symmetry from a few of them. Input out of range is covered too, because
 * the functions differ in how they treat it.
 */
#include "game/combat/DigitPacker.h"
#include "game/combat/DovoHelper.h"
#include "game/combat/EasingFunctions.h"

#include <gtest/gtest.h>

namespace QEL {
namespace {

using EasingFunctions::Ease;

TEST(Easing, EveryFamilyHasItsPublishedShape) {
    struct Family {
        EaseType in;
        float inAtQuarter, inOutAtQuarter;
    };
    const Family families[] = {
        {EaseType::QuadraticIn, 0.0625f, 0.125f},         {EaseType::CubicIn, 0.015625f, 0.0625f},
        {EaseType::QuarticIn, 0.0039063f, 0.03125f},      {EaseType::QuinticIn, 0.0009766f, 0.015625f},
        {EaseType::SinusoidalIn, 0.0761205f, 0.1464466f}, {EaseType::ExponentialIn, 0.0055243f, 0.015625f},
        {EaseType::CircularIn, 0.0317542f, 0.0669873f},   {EaseType::ElasticIn, -0.0055243f, 0.0119694f},
        {EaseType::BackIn, -0.0641366f, -0.0996818f},     {EaseType::BounceIn, 0.0273438f, 0.1171875f},
    };
    // The variants of a family follow one another in the enum as in, out and in-out, and the later
    // two are reached by adding 1 and 2. Out is in turned round, so out(0.75) = 1 - in(0.25); for
    // the quadratic, 1 - 0.0625. In-out has its own column because elastic and back do not simply
    // halve the in curve.
    for (const auto& [in, inAtQuarter, inOutAtQuarter] : families) {
        SCOPED_TRACE(int(in));
        const auto out = EaseType(int(in) + 1), inOut = EaseType(int(in) + 2);
        EXPECT_NEAR(Ease(in, 0.25f), inAtQuarter, 1e-5);
        EXPECT_NEAR(Ease(out, 0.75f), 1 - inAtQuarter, 1e-5);
        EXPECT_NEAR(Ease(inOut, 0.25f), inOutAtQuarter, 1e-5);
        EXPECT_NEAR(Ease(inOut, 0.75f), 1 - inOutAtQuarter, 1e-5);
        for (const EaseType type : {in, out, inOut})
            for (const float end : {0.0f, 1.0f})
                EXPECT_NEAR(Ease(type, end), end, 1e-6);
    }
    // An unknown type gives its input back. Beyond 0 to 1 the curves differ: the elastic and
    // exponential ones hold their end values, while the quadratic is not clamped and gives (-1) *
    // (-1) = 1.
    EXPECT_EQ(Ease(EaseType(31), 0.3f), 0.3f);
    EXPECT_EQ(Ease(EaseType::ElasticOut, 2.5f), 1);
    EXPECT_EQ(Ease(EaseType::ExponentialIn, -1), 0);
    EXPECT_EQ(Ease(EaseType::QuadraticIn, -1), 1);
}

TEST(DovoHelper, KeysDepthsAndTurns) {
    // Halves round to the even number, so 0.5 counts as 0 and 1.5 as 2, and the x of -3 counts as
    // 0. That leaves the constant alone here and 1 and 2 as factors below. Depth plays no part,
    // and the sum wraps at 32 bits.
    EXPECT_EQ(DovoHelper::WorldToHashKey({-3, 0.5f, 9}), 0xA9D919BFu);
    EXPECT_EQ(DovoHelper::WorldToHashKey({1, 1.5f, 0}), 0x83B58237u + 2 * 0x833E3E29u + 0xA9D919BFu);
    EXPECT_EQ(DovoHelper::SetZIndex(MapLayerEnum::Obstacle, 0), 1);
    EXPECT_FLOAT_EQ(DovoHelper::SetZIndex(MapLayerEnum::Obstacle, -2.59f), 0.0025f);
    EXPECT_LT(glm::distance(DovoHelper::GetDirectionTRS({0, 1, 0}), float4(0, -1, 1, 0)), 1e-6);
}

TEST(DigitPacker, LaysDigitsOutFromTheLeftInMatrixOrder) {
    constexpr std::uint32_t kBlank = 0xA0A1A2A3;
    // A digit takes four byte values in a row and a font forty: digit 2 of font 1 starts at 40 + 2
    // * 4 = 48 = 0x30, and digit 5 at 40 + 5 * 4 = 60 = 0x3C.
    EXPECT_EQ(FontMeshHelper::SetIndex(1, 25),
              (GlyphSlots{0x30313233, kBlank, kBlank, 0x3C3D3E3F, kBlank, kBlank, kBlank, kBlank, kBlank}));

    // Negative numbers show as 0. There are nine slots, so a number of ten digits loses its last
    // one.
    const std::pair<int, std::string> cases[] = {
        {0, "0"}, {-12, "0"}, {1000, "1000"}, {9'999'999, "9999999"}, {2'147'483'647, "214748364"}};
    for (const auto& [number, shown] : cases) {
        const GlyphSlots slots = FontMeshHelper::SetIndex(0, number);
        std::string text;
        // Slots are stored by column but read by row, so the second digit is in slot 3 and the
        // fourth in slot 1. Dividing by four finds the digit again, as the font here is 0.
        for (const int word : {0, 3, 6, 1, 4, 7, 2, 5, 8})
            if (slots[word] != kBlank)
                text += char('0' + FontMeshHelper::UnpackUint4(slots[word]).x / 4);
        EXPECT_EQ(text, shown);
    }
}

} // namespace
} // namespace QEL
