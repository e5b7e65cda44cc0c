// A whole frame of the real game at 1280 x 720: input, simulation, lights and interface, finished on the GPU's side.
#include "engine/core/Random.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Graphics.h"
#include "game/items/LevelSpawnSettingSO.h"
#include "game/shell/GameManager.h"
#include "game/shell/TimeManager.h"
#include "support/Gateway.h"
#include "support/Session.h"

#include <benchmark/benchmark.h>

using namespace Testing;

namespace {

/// Of every kind, spread over the view. They stand still and take no harm, so that every frame costs the same.
void Besiege(int count) {
    AnimBufferManager& gateway = Gateway();
    const auto& kinds = LoadRes::Load<LevelSpawnSettingSO>("Config/Waves.asset").spawnConfigs;
    const Rect view = Camera::Main()->View();
    for (int i = 0; i < count; ++i) {
        const float x = Random::Value(), y = Random::Value();
        const Entity enemy =
            gateway.AddEnemy(*kinds[i % kinds.size()].enemyInfoSo, {view.min + view.size * float2(x, y), 0}, 1);
        gateway.SetData(enemy, Movement{});
        gateway.SetData(enemy, Atk{});
        gateway.SetData(enemy, Hp{1'000'000'000});
    }
}

void FullFrame(benchmark::State& state) {
    Session session;
    TimeManager::Instance()->dayTime = 2;
    TimeManager::Instance()->nightTime = 1e6f;
    Besiege(int(state.range()));
    Session::Pass(4);
    session.app.Capture(); // the driver compiles its shaders at their first use
    session.Shoot("full_frame");

    for (auto _ : state) {
        session.app.Step();
        session.app.Draw();
        Graphics::Finish();
    }
}

BENCHMARK(FullFrame)->Arg(0)->Arg(1000)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
