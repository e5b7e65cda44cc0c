// The preview of one block of a building: its picture under a green or red frame. Pooled, on a world canvas.
#pragma once

#include "game/services/PoolManager.h"

namespace Engine {
class Picture;
struct Sprite;
} // namespace Engine

namespace QEL::inline UI {

class BuildIcon : public Component, public IPoolEvent {
public:
    static constexpr std::string_view kPoolKey = "BuildIcon";

    BuildIcon(Picture& frame, Picture& icon) : frame_(frame), icon_(icon) {}

    /// Without a sprite only the frame shows. The canvas must stand at the world's origin.
    void SetIcon(const Sprite* sprite, Color color, int2 pos);
    Color FrameColor() const;

    void OnPoolRelese() override;

private:
    Picture& frame_;
    Picture& icon_;
};

void BuildBuildIcon(SceneObject& object);

} // namespace QEL::inline UI
