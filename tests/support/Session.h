// The whole game, running offscreen, and a player's way of getting about in it. Gestures are in Hands.h.
#pragma once

#include "engine/app/App.h"
#include "game/items/PlayerBag.h"
#include "game/map/ArchitectureSO.h"
#include "game/map/MapData.h"
#include "game/player/MyPlayer.h"
#include "game/services/LoadRes.h"
#include "game/ui/UIManager.h"
#include "support/Hands.h"

namespace Testing {

using namespace QEL;

/// Signed in, with the shipped assets.
Options SessionOptions(std::uint64_t seed = 1);

class Session {
public:
    /// A signed-in game is run until play has begun; any other stays at the login screen.
    explicit Session(const Options& options = SessionOptions());
    virtual ~Session() = default;

    App app;

    static MyPlayer& Farmer() { return *MyPlayer::Instance(); }
    static float StatOf(StatEnum stat) { return Farmer().GetStatGroup().GetValue(stat); }
    template <class T>
    static T& Panel() {
        return *UIManager::Instance()->GetUI<T>();
    }

    /// An item by the name of its file: "Wood".
    static ItemSO& ItemNamed(std::string_view name);
    /// How many are in the bag.
    static int Count(std::string_view item);
    static float2 ScreenOf(int2 cell);
    static ILogicBase* LogicAt(int2 cell);
    /// The nearest cell of the obstacle layer that shows this picture.
    static std::optional<int2> Nearest(std::string_view picture);

    static void Pass(float seconds);
    /// False when it has not come true within that time.
    static bool PassUntil(const std::function<bool()>& condition, float seconds);
    static void AwaitPlay();

    /// By keyboard, round whatever is in the way. False when there is no way.
    static bool WalkTo(int2 cell);
    /// Walks up to the cell and faces it.
    static bool Approach(int2 cell);
    /// Approaches the cell and taps the interact button.
    static bool InteractWith(int2 cell);

    // Set-up that no player could do.
    static void Give(std::string_view item, int amount = 1);
    static void SetCoins(int coins) { Farmer().UseCoin(Farmer().GetCoin() - coins); }
    /// Leaves no room in the bag, not even for more of what it holds.
    static void FillBag();
    /// Clears the ground if need be.
    static void Place(std::string_view building, int2 cell);

    /// Saves "<name>.png" in the folder that DUSKFIELD_SHOTS names, if it is set.
    void Shoot(std::string_view name);
    /// The same at 4:3, 20:9 and 16:9, with the width after the name. The window ends at its usual size.
    void ShootAtAllSizes(std::string_view name);
};

} // namespace Testing
