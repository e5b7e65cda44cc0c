/*
 * Builds the demonstration scene: a camera and a board, which gets the two builder functions as
 * templates and calls for the copies itself. The builders supply the components that the board
 * looks up later, the renderer and label of a cube and the agent's FlowFieldAgent.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/gfx/Camera.h"
#include "game/extras/demo/MyFlowField.h"

namespace QEL::inline Other {
namespace {

constexpr float kCubeSize = 0.94f; // the gaps draw the grid
constexpr float kAgentSize = 0.6f;
constexpr float kTextScale = 0.5f; // two lines to a cell
constexpr Color kInk = Color::Hex(0x554c70), kAgentColor = Color::Hex(0x3a8bbd);

SpriteRenderer& AddSquare(SceneObject& object, float size) {
    // Static because the renderers keep its address. It measures one world unit, so the scale is
    // the side length.
    static const Sprite square{
        .texture = &Texture::White(), .rect = {{}, {1, 1}}, .pivot = float2(0.5f), .pixelsPerUnit = 1};
    object.scale = float3(size);
    return object.Add<SpriteRenderer>(&square, SpriteMaterial::Unlit);
}

void BuildCube(SceneObject& object) {
    AddSquare(object, kCubeSize);

    SceneObject& canvas = object.AddChild("canvas");
    canvas.scale = float3(kTextScale);
    canvas.Add<Canvas>(Canvas::Space::World);
    // Dividing by the scale cancels the canvas's shrinking, so the label covers the whole cube.
    auto& label =
        canvas.AddChild("text").Add<Label>(Pinned(Anchor::kCenter, float2(Canvas::kUnitsPerWorldUnit / kTextScale)));
    label.style.align = Anchor::kCenter;
    label.color = kInk;
    label.shadow = kInk.WithAlpha(0);
}

void BuildAgent(SceneObject& object) {
    SpriteRenderer& square = AddSquare(object, kAgentSize);
    square.color = kAgentColor;
    square.order = 1;
    object.Add<FlowFieldAgent>();
}

} // namespace

MyFlowField& BuildFlowFieldDemo(SceneObject& scene) {
    constexpr float2 kBoard(MyFlowField::Width, MyFlowField::Height);
    // Cells are centred on whole numbers, so 25 of them run from -0.5 to 24.5 and their middle is
    // 12, not 12.5.
    scene.AddChild("camera", {(kBoard - 1.0f) / 2.0f, 0}).Add<Camera>().orthographicSize = kBoard.y / 2;
    return scene.AddChild("board").Add<MyFlowField>(BuildCube, BuildAgent);
}

} // namespace QEL::inline Other
