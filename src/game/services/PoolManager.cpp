/*
 * Hands out scene objects by key and takes them back for reuse. Each key has a queue of idle
 * objects: the start fills it, Get takes from its front or builds a new object, and Release
 * appends to its back. Objects in use are not tracked here.
 */
#include "game/services/PoolManager.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace QEL::inline Manager {

PoolManager::PoolManager(std::vector<Pool> table) {
    for (Pool& row : table) {
        // Copied before the row is moved into the queue in the next statement.
        const std::string_view key = row.key;
        pools_.try_emplace(key, Queue{std::move(row), {}});
    }
}

void PoolManager::OnStart() {
    for (auto& [key, pool] : pools_) {
        for (int i = 0; i < pool.row.size; ++i) {
            SceneObject& object = Object().Instantiate(std::string(key), pool.row.build);
            object.SetActive(false);
            pool.idle.emplace_back(object);
        }
    }
}

SceneObject* PoolManager::Get(std::string_view key, SceneObject& parent) {
    const auto found = pools_.find(key);
    if (found == pools_.end())
        return nullptr;
    Queue& pool = found->second;

    SceneObject* object = nullptr;
    // The pop also runs after the pass that finds an object, so the one handed out leaves the
    // queue along with the dead entries before it.
    for (; !object && !pool.idle.empty(); pool.idle.pop_front())
        object = pool.idle.front(); // null when it was destroyed with the parent it was left under

    if (object) {
        const float3 position = object->Position();
        object->SetParent(parent);
        object->SetPosition(position);
        object->SetActive(true);
    } else {
        object = &parent.Instantiate(std::string(key), pool.row.build);
    }
    if (auto* listener = object->Get<IPoolEvent>())
        listener->OnPoolGet();
    return object;
}

void PoolManager::Release(std::string_view key, SceneObject* object) {
    if (!object)
        return;
    const auto found = pools_.find(key);
    if (found == pools_.end())
        return Log::Info("对象池没有该数据");
    auto& idle = found->second.idle;
    // Without this check an object released twice would be queued twice, and two callers could get
    // the same one.
    if (std::ranges::find(idle, object, &Handle<SceneObject>::Get) != idle.end())
        return;
    idle.emplace_back(object);
    // The listener is told while the object is still active.
    if (auto* listener = object->Get<IPoolEvent>())
        listener->OnPoolRelese();
    object->SetActive(false);
}

} // namespace QEL::inline Manager
