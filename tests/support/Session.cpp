/*
 * Drives the whole game for tests: starts it, steps its frames, walks the player about by key
 * presses and sets up bag and map. A walk searches the obstacle layer for a path of cells, then
 * holds keys cell by cell until the player's world position catches up. Nothing moves unless
 * frames are stepped, so each wait goes through Step, directly or by way of Pass and PassUntil.
 * Apart from the screenshot methods, the work is done in static methods that reach the running
 * game through its global instances, so a Session must be alive while they are used.
 */
#include "support/Session.h"

#include "engine/gfx/Camera.h"
#include "game/map/MyMap.h"
#include "game/scenes/Game.h"
#include "game/services/EventHandler.h"
#include "game/services/Settings.h"
#include "support/Environment.h"
#include "support/Frames.h"

#include <cstdlib>
#include <deque>
#include <unordered_map>

namespace Testing {
namespace {

constexpr int2 kSteps[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};

// Expects a step from kSteps. Y is tested first, and a zero step would fall through to "D".
const char* KeyFor(int2 step) {
    return step.y > 0 ? "W" : step.y < 0 ? "S" : step.x < 0 ? "A" : "D";
}

// A cell with no obstacle tile counts as open; one with a tile must be marked Walkable.
bool IsOpenGround(int2 cell) {
    const MyTiled* tile = MapData::Get(MapLayerEnum::Obstacle, cell);
    return MapData::CheckPos(cell) && !MapData::IsWater(cell) && (!tile || tile->areaType == AreaType::Walkable);
}

// Searches the scene tree on every call, which is why FindPath asks this last.
bool IsPortal(int2 cell) {
    const auto portal = [cell](const SceneObject& object) {
        return object.name.starts_with("Portal") && Utils::WorldToCell(object.Position()) == cell;
    };
    return Stage::Get().FindByName("Island")->FindInTree(portal) != nullptr;
}

/// From the player's cell to the nearest goal, both included; empty when there is no way. Portals are walked round.
std::deque<int2> FindPath(const std::function<bool(int2)>& isGoal) {
    const int2 start = Session::Farmer().CurrentCell();
    // Doubles as the visited set. The start is its own predecessor, so it is never queued again.
    std::unordered_map<int2, int2, Int2Hash> cameFrom{{start, start}};
    // Breadth first: cells leave the queue in order of distance, so the first goal met is a
    // nearest one in steps. The front is popped only after the body, which still reads it while
    // adding neighbours.
    for (std::deque<int2> open{start}; !open.empty(); open.pop_front()) {
        if (const int2 cell = open.front(); isGoal(cell)) {
            std::deque<int2> path{cell};
            while (path.front() != start)
                path.push_front(cameFrom.at(path.front()));
            return path;
        }
        // A portal cell is entered only when it is itself a goal. A goal must still be open
        // ground, unless the player already stands on it.
        for (const int2 step : kSteps)
            if (const int2 next = open.front() + step;
                !cameFrom.contains(next) && IsOpenGround(next) && (isGoal(next) || !IsPortal(next)))
                open.push_back(cameFrom.emplace(next, open.front()).first->first);
    }
    return {};
}

/// Holds a key until the player is level with the cell in that direction.
bool Stride(int2 step, int2 cell) {
    constexpr float kNearEnough = 0.08f;
    const auto arrived = [&] {
        // Distance still to go along the step; negative once past, so overshooting counts as
        // arrived. With the player at x 4.6 and the cell at x 5, the step {1, 0} has 0.4 left and
        // holds D, while {-1, 0} gives -0.4 and is done at once.
        return glm::dot(float2(cell) - float2(Session::Farmer().WPos()), float2(step)) < kNearEnough;
    };
    if (arrived())
        return true;
    Send::KeyDown(KeyFor(step));
    const bool succeeded = Session::PassUntil(arrived, 1);
    // Released on a timeout too, or the player would walk on into the next attempt.
    Send::KeyUp(KeyFor(step));
    return succeeded;
}

bool WalkToAny(const std::function<bool(int2)>& isGoal) {
    // A resource may grow back in the way, so a walk that is stopped is planned again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::deque<int2> path = FindPath(isGoal);
        const auto reach = [](int2 cell) {
            // Trying all four directions corrects both axes, so drift from one cell is not carried
            // into the next.
            return std::ranges::all_of(kSteps, [cell](int2 step) { return Stride(step, cell); });
        };
        const bool walked = std::ranges::all_of(path, reach);
        Step(3);
        // An empty path also counts as walked, so having no way returns false here without another
        // attempt.
        if (walked)
            return !path.empty();
    }
    return false;
}

} // namespace

Options SessionOptions(std::uint64_t seed) {
    return {.seed = seed, .assets = ShippedAssets(), .signedIn = true};
}

Session::Session(const Options& options) : app(options) {
    InstallGame();
    if (options.signedIn)
        AwaitPlay();
    else
        Step(10);
}

ItemSO& Session::ItemNamed(std::string_view name) {
    // Walking the folders is slow, and the keys are the same in every game.
    static std::map<std::string, std::string, std::less<>> keys;
    if (keys.empty())
        for (const ItemSO* item : AssetStore::Get().LoadLabel<ItemSO>("SO"))
            keys[item->Name()] = item->Key();
    // If two items share a name, the one loaded last has its key kept.
    const auto found = keys.find(name);
    if (found == keys.end())
        throw Error("there is no item \"{}\"", name);
    return LoadRes::Load<ItemSO>(found->second);
}

int Session::Count(std::string_view item) {
    return PlayerBag().GetItemTotal(&ItemNamed(item)).Amount();
}

float2 Session::ScreenOf(int2 cell) {
    return Camera::Main()->WorldToScreen(Utils::CellToWorld(cell));
}

ILogicBase* Session::LogicAt(int2 cell) {
    const MyTiled* tile = MapData::Get(MapLayerEnum::Obstacle, cell);
    return tile ? tile->logic.get() : nullptr;
}

std::optional<int2> Session::Nearest(std::string_view picture) {
    const auto distance = [](int2 cell) { return Distance2D(cell, Farmer().WPos()); };
    std::optional<int2> nearest;
    for (int x = 0; x < Settings::mapSize.x; ++x)
        for (int y = 0; y < Settings::mapSize.y; ++y)
            if (const MyTiled* tile = MapData::Get(MapLayerEnum::Obstacle, {x, y}); tile && tile->Img() == picture)
                if (!nearest || distance(tile->pos) < distance(*nearest))
                    nearest = tile->pos;
    return nearest;
}

void Session::Pass(float seconds) {
    Step(int(std::lround(seconds / kFrame)));
}

bool Session::PassUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last, so zero seconds
    // still gives it one test.
    for (long frames = std::lround(seconds / kFrame); !condition(); --frames) {
        if (frames == 0)
            return false;
        Step();
    }
    return true;
}

void Session::AwaitPlay() {
    bool playing = false;
    // The handler writes to a local by reference, and is called while PassUntil steps the frames.
    const Subscription begun = EventHandler::FlowFieldInitDoneEvent.Subscribe([&] { playing = true; });
    if (!PassUntil([&] { return playing; }, 5))
        throw Error("play did not begin");
    Pass(1); // the first dawn, and the bag's views
}

bool Session::WalkTo(int2 cell) {
    return WalkToAny([cell](int2 reached) { return reached == cell; });
}

bool Session::Approach(int2 cell) {
    // True for the four side neighbours only, not for diagonals or the cell itself. The cell may
    // therefore be an obstacle.
    const auto beside = [cell](int2 reached) { return std::ranges::count(kSteps, cell - reached) > 0; };
    if (!WalkToAny(beside) || !beside(Farmer().CurrentCell()))
        return false;
    // The player is beside the cell, so the difference is a single step: cell {4, 7} seen from {4,
    // 6} gives {0, 1}, hence W. A short press is enough to turn.
    const char* key = KeyFor(cell - Farmer().CurrentCell());
    Send::KeyDown(key);
    Step(2);
    Send::KeyUp(key);
    Step(3);
    return true;
}

bool Session::InteractWith(int2 cell) {
    // The button is looked for only after the approach. True means it was tapped, not that the
    // interaction had an effect.
    if (!Approach(cell) || !FindReachable("icon_hand"))
        return false;
    TapOn("icon_hand");
    Step();
    return true;
}

void Session::Give(std::string_view item, int amount) {
    ItemBlock stack(&ItemNamed(item), amount);
    if (!PlayerBag().AddStackItem(stack))
        throw Error("the bag has no room for {}", item);
}

void Session::FillBag() {
    for (Slot& slot : PlayerBag().MySlots()) {
        // An empty slot needs an item first, since the full amount is read from the slot's own
        // item.
        if (slot.IsEmpty())
            slot.MyItems().itemSO = &ItemNamed("BatWing");
        slot.MyItems().SetAmount(slot.MyItemSo()->stackSize);
    }
}

void Session::Place(std::string_view building, int2 cell) {
    // Throws std::bad_cast if the named item is not a building.
    auto& so = dynamic_cast<ArchitectureSO&>(ItemNamed(building));
    // Each block is an offset from the cell: {1, 0} at cell {10, 5} clears {11, 5}. Only the
    // building's own layer is cleared, before the fit is tested.
    for (const BuildAreaBlock& block : so.buildShowConfig)
        MyMap::Instance()->RemoveTiled(so.GetLayer(), cell + block.pos);
    if (!MyMap::Instance()->Place(so, cell, true))
        throw Error("{} does not fit at {}, {}", building, cell.x, cell.y);
}

void Session::Shoot(std::string_view name) {
    if (const char* folder = std::getenv("DUSKFIELD_SHOTS"))
        app.Screenshot(fmt::format("{}/{}.png", folder, name));
}

void Session::ShootAtAllSizes(std::string_view name) {
    for (const int2 size : {int2(1024, 768), int2(1600, 720), Screen::kDefaultSize}) {
        app.Resize(size);
        // Runs a frame at the new size before the picture is taken.
        Step();
        Shoot(fmt::format("{}_{}", name, size.x));
    }
}

} // namespace Testing
