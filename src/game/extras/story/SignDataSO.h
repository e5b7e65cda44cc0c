// The texts of signboards, by cell and scene.
#pragma once

#include "engine/assets/Asset.h"
#include "game/services/Prelude.h"
#include "game/services/SceneName.h"

#include <vector>

namespace QEL::inline Definitions {

struct SignData {
    int3 pos{};
    std::string content;
    SceneName sceneName = SceneName::Main;

    void Read(const Json& json);
};

/// Positions are those of the world, rounded down to a cell.
class SignDataSO : public Definition {
public:
    std::vector<SignData> datas;

    void Read(const Json& json) override;

    /// Null when there is none; valid until a sign is added or removed.
    SignData* GetData(float3 pos, SceneName sceneName);
    /// A sign takes its cell in every scene.
    bool IsEmpty(float3 pos, SceneName sceneName) const;
    /// Does nothing when the cell is taken.
    void AddData(float3 pos, SceneName sceneName, std::string str);
    void RemoveData(float3 pos, SceneName sceneName);

private:
    std::vector<SignData>::iterator Find(float3 pos, SceneName sceneName);
};

} // namespace QEL::inline Definitions
