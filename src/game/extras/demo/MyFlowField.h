// A flow field that can be watched: a board with scattered obstacles, and agents that find their way across it.
// The game's own fields are in combat/flow.
#pragma once

#include "engine/gfx/SpriteRenderer.h"
#include "game/extras/demo/FlowFieldAgent.h"

#include <array>
#include <limits>
#include <unordered_map>

namespace QEL::inline Other {

/// Cell (x, y) is centred on the world point (x, y).
class MyFlowField : public Component {
public:
    static constexpr int Width = 25, Height = 25;
    static constexpr int kUnreached = 1000, kObstacle = std::numeric_limits<int>::max();

    /// A cube has a `SpriteRenderer`, and a `Label` somewhere below it. An agent's has a `FlowFieldAgent`.
    MyFlowField(ObjectTemplate cube, ObjectTemplate agentCube)
        : cube_(std::move(cube)), agentCube_(std::move(agentCube)) {}

    /// Read once, at the start.
    int2 destination{23, 12};
    std::vector<Handle<FlowFieldAgent>> agents;
    std::vector<int2> obstacles;

    /// Straight steps to the destination. What is off the board counts as an obstacle.
    int DistanceAt(int2 cell) const;
    /// Zero on an obstacle, and where no neighbour is nearer.
    float2 FlowAt(int2 cell) const;

    /// Scatters the agents again.
    void ResetAgent();

private:
    template <class T>
    using Board = std::array<std::array<T, Height>, Width>;

    void OnStart() override;
    void OnFrame() override;

    SceneObject& Copy(const char* name, const ObjectTemplate& build, float3 position);
    void LayBoard();
    void MeasureDistances();
    void PointDownhill();
    float2 Downhill(int2 cell) const;
    float2 BlendedFlow(float2 position) const;

    SpriteRenderer* CubeAt(int2 cell);
    void Paint(int2 cell, Color color);
    void Write(int2 cell, std::string_view text);

    ObjectTemplate cube_, agentCube_;
    Board<int> dijkstraGrid_{};
    Board<float2> flowField_{};
    std::unordered_map<int2, Handle<SpriteRenderer>, Int2Hash> cubes_;
};

class TestFlowField : public Component {};

/// The board and a camera that sees all of it. The numbers are sharpest in a window 800 pixels high.
MyFlowField& BuildFlowFieldDemo(SceneObject& scene);

} // namespace QEL::inline Other
