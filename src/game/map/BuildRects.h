// The preview of build mode: where the building would stand, where it fits, and the button that confirms it.
#pragma once

#include "game/map/BuildIcon.h"
#include "game/shell/ControlStates.h"

#include <span>

namespace Engine {
class LineRenderer;
class SpriteRenderer;
} // namespace Engine

namespace QEL::inline Definitions {
class ArchitectureSO;
}

namespace QEL::inline Architecture {

/// Its own object carries the confirm button, and moves to the player's cell.
class BuildRects : public SceneSingleton<BuildRects>, public IBuildPreview {
public:
    enum class BuildStatus { Succeeded, Fail };
    using BuildHandle = std::function<void(std::span<const int2> cells)>;

    struct Parts {
        SceneObject& iconParent;
        SceneObject& button;
        /// Says how to build and how to leave.
        SceneObject& hint;
        SpriteRenderer& grid;
        LineRenderer& line;
    };

    static constexpr Color placeColor{0, 1, 0, 1};
    static constexpr Color notplaceColor{1, 0, 0, 1};

    explicit BuildRects(Parts parts) : parts_(parts) {}

    void ShowGrid() override;
    /// Previews one building with its origin at `pos`.
    void Show(ArchitectureSO& so, int2 pos, BuildHandle handle) { Show(so, pos, pos, std::move(handle)); }
    /// Previews one at every cell of the rectangle, both corners included.
    void Show(ArchitectureSO& so, int2 min, int2 max, BuildHandle handle);
    void Hide() override;
    /// Builds. The preview stays, and can be confirmed again, until the stock has run out.
    void OnOk();

    void DrawLine(std::vector<float3> corners);
    void ClearLine() { DrawLine({}); }

    bool IsOpen() const { return bool(buildHandle_); }
    const std::vector<BuildIcon*>& Icons() const { return rects_; }

private:
    void DrawGrid();
    void DrawBuildIconUI(int2 origin);
    void ClearBuildIcon();

    Parts parts_;
    ArchitectureSO* so_ = nullptr;
    BuildHandle buildHandle_;
    std::vector<BuildIcon*> rects_;
    std::vector<int2> placePos_;
};

} // namespace QEL::inline Architecture
