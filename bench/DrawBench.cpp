// What drawing alone costs: the island by night at 1280 x 720, with a horde in view.
#include "engine/core/Random.h"
#include "engine/gfx/Graphics.h"
#include "game/shell/GameManager.h"
#include "support/RenderedWorld.h"

#include <benchmark/benchmark.h>

using namespace QEL;

namespace {

constexpr int kLamps = 8, kBullets = 200, kNumbers = 50;

void DrawHorde(benchmark::State& state) {
    Testing::RenderedWorld scene;
    const Rect view = scene.camera->View();
    const auto somewhere = [&] { return view.min + view.size * float2(Random::Value(), Random::Value()); };
    scene.sun->intensity = Testing::RenderedWorld::kNight;
    for (int i = 0; i < state.range(); ++i)
        scene.AddCreature(GameManager::clips[i % std::size(GameManager::clips)], somewhere());
    for (int i = 0; i < kLamps; ++i)
        scene.AddLamp(somewhere(), 5);
    for (int i = 0; i < kBullets; ++i)
        scene.AddShot("fire-walk", {somewhere(), 0});
    for (int i = 0; i < kNumbers; ++i)
        scene.AddNumber(0, 25, somewhere());

    scene.app.Capture(); // the driver compiles its shaders at their first use
    for (auto _ : state) {
        scene.app.Draw();
        Graphics::Finish();
    }
}

BENCHMARK(DrawHorde)->Arg(0)->Arg(1000)->Arg(10000)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
