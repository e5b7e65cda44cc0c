/*
 * Keeps signboard texts in a flat list, searched from the front by cell and scene. World positions
 * are floored to cells before they are compared or stored. Lookup and removal need both cell and
 * scene to match, while adding is refused if any scene has a sign in that cell.
 */
#include "game/extras/story/SignDataSO.h"

#include "engine/core/Log.h"
#include "game/items/Records.h"

#include <algorithm>

namespace QEL::inline Definitions {
namespace {

int3 CellOf(float3 pos) {
    // Floors rather than truncates, so -0.5 falls in cell -1 and not in cell 0 beside it.
    return glm::floor(pos);
}

} // namespace

void SignData::Read(const Json& json) {
    pos = json["pos"].As<int3>();
    json.Read("content", content);
    json.Read("sceneName", sceneName, kSceneNames);
}

void SignDataSO::Read(const Json& json) {
    ReadRecords(json, "datas", datas);
}

SignData* SignDataSO::GetData(float3 pos, SceneName sceneName) {
    const auto sign = Find(pos, sceneName);
    return sign == datas.end() ? nullptr : &*sign;
}

bool SignDataSO::IsEmpty(float3 pos, SceneName /*sceneName*/) const {
    return std::ranges::count(datas, CellOf(pos), &SignData::pos) == 0;
}

void SignDataSO::AddData(float3 pos, SceneName sceneName, std::string str) {
    // A sign from another scene blocks the cell too, even though a lookup for this scene finds
    // nothing there.
    if (!IsEmpty(pos, sceneName))
        return;
    datas.push_back({CellOf(pos), std::move(str), sceneName});
    Log::Info("添加公告牌: {0}", CellOf(pos));
}

void SignDataSO::RemoveData(float3 pos, SceneName sceneName) {
    const auto sign = Find(pos, sceneName);
    if (sign == datas.end())
        return;
    datas.erase(sign);
    Log::Info("删除公告牌: {0}", CellOf(pos));
}

std::vector<SignData>::iterator SignDataSO::Find(float3 pos, SceneName sceneName) {
    return std::ranges::find_if(
        datas, [&](const SignData& sign) { return sign.pos == CellOf(pos) && sign.sceneName == sceneName; });
}

} // namespace QEL::inline Definitions
