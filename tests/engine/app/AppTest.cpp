/*
 * Covers the command line and the life of the app: how options are parsed, when the main loop
 * ends, and what an error says. The app tests construct a real App with a small window and let Run
 * return by itself, through a frame limit or a quit event.
 */
#include "engine/app/App.h"

#include "engine/scene/Stage.h"
#include "support/Environment.h"

#include <SDL.h>
#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;
using testing::HasSubstr;

namespace {

std::variant<Options, int> Parse(std::vector<const char*> arguments) {
    // Parsing expects the program's name in the first place, as in main.
    arguments.insert(arguments.begin(), "duskfield");
    return ParseOptions(int(arguments.size()), arguments.data());
}

TEST(Options, AreRead) {
    const auto options =
        std::get<Options>(Parse({"--size", "800x600", "--seed", "7", "--signed-in", "--compliance", "1100"}));
    EXPECT_EQ(options.size, int2(800, 600));
    EXPECT_EQ(options.seed, 7u);
    EXPECT_TRUE(options.signedIn);
    EXPECT_EQ(options.compliance, 1100);
    // An option that was not given stays empty, which differs from a limit of 0.
    EXPECT_FALSE(options.frames);
}

TEST(Options, ABadOneGivesTheUsageAndAFailingStatus) {
    for (const char* bad : {"--size=800", "--size=0x600", "--size=8x6x4", "--size=x", "--size=99999x1", "--frames=-1",
                            "--seed=many", "--cheat", "stray"}) {
        testing::internal::CaptureStderr();
        const auto parsed = Parse({bad});
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("Usage")) << bad;
        // The variant must hold a status instead of options, and not 0, which would pass for
        // success.
        EXPECT_THAT(parsed, testing::VariantWith<int>(testing::Ne(0))) << bad;
    }
}

TEST(App, RunsTheFramesAskedForAndSavesTheLast) {
    const ScratchFolder folder;
    App app({.size = {64, 48}, .frames = 30, .screenshot = folder.Path() / "last.png"});
    app.Run();
    // Thirty frames make half a second, so each counts as a sixtieth, however long it really took.
    EXPECT_NEAR(Time::Now(), 0.5, 1e-6);
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "last.png"));
    EXPECT_THAT(ErrorOf([&] { app.Screenshot(folder.Path() / "no/such.png"); }), HasSubstr("no/such.png"));
}

TEST(App, StopsWhenTheWindowIsClosed) {
    App app({.size = {64, 48}});
    SDL_Event quit{.type = SDL_QUIT};
    // The event already waits when the loop starts, so a single frame is run.
    SDL_PushEvent(&quit);
    app.Run();
    EXPECT_EQ(Time::FrameCount(), 1);
}

TEST(App, ABrokenShaderIsOneLineThatNamesIt) {
    const ScratchFolder folder;
    folder.CopyShippedAssets();
    // The last source includes itself, which must end in an error instead of going round for good.
    for (const char* source : {"nonsense", "", "#include \"Shaders/Sprite.glsl\""}) {
        folder.Write("Shaders/Sprite.glsl", source);
        EXPECT_THAT(ErrorOf([&] { App({.assets = folder.Path()}); }),
                    testing::AllOf(testing::StartsWith("Shaders/Sprite.glsl: "), testing::Not(HasSubstr("\n"))));
    }
}

} // namespace
