/*
 * Works out the way to one destination at the start, then steers the agents along it. OnStart
 * scatters agents and obstacles, lays the cubes, counts steps outward from the destination and
 * turns the counts into a direction for each cell. Each stage reads what the one before left in
 * the grids, so their order is fixed. OnFrame only reads the directions: moving the destination or
 * an obstacle later changes nothing.
 */
#include "game/extras/demo/MyFlowField.h"

#include "engine/canvas/Label.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <queue>

namespace QEL::inline Other {
namespace {

constexpr int kAgentCount = 24, kObstacleDraws = 156;
constexpr Color kWhite, kRed = Color::Hex(0xff0000), kBlack = Color::Hex(0x000000);
constexpr int2 kStraightSteps[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};

bool IsOnBoard(int2 cell) {
    return cell.x >= 0 && cell.y >= 0 && cell.x < MyFlowField::Width && cell.y < MyFlowField::Height;
}

/// Never in the last row or column.
int2 RandomCell(int lowestRow = 0) {
    return {Random::Range(0, MyFlowField::Width - 1), Random::Range(lowestRow, MyFlowField::Height - 1)};
}

template <class Visit>
void ForEachCell(Visit visit) {
    for (int x = 0; x < MyFlowField::Width; ++x)
        for (int y = 0; y < MyFlowField::Height; ++y)
            visit(int2(x, y));
}

} // namespace

int MyFlowField::DistanceAt(int2 cell) const {
    return IsOnBoard(cell) ? dijkstraGrid_[cell.x][cell.y] : kObstacle;
}

float2 MyFlowField::FlowAt(int2 cell) const {
    return IsOnBoard(cell) ? flowField_[cell.x][cell.y] : float2(0);
}

// Only the places change; an agent keeps its velocity.
void MyFlowField::ResetAgent() {
    for (FlowFieldAgent* agent : agents)
        if (agent)
            agent->SetPos({RandomCell(), 0});
}

void MyFlowField::OnStart() {
    if (!IsOnBoard(destination))
        throw Error("the destination {} is off the board", destination);

    for (int i = 0; i < kAgentCount; ++i)
        agents.emplace_back(Copy("agent", agentCube_, {RandomCell(), 0}).Get<FlowFieldAgent>());
    // A draw that hits the destination is dropped, since the distance 0 would overwrite the
    // obstacle there. Draws may repeat, so there can be fewer blocked cells than draws.
    for (int i = 0; i < kObstacleDraws; ++i)
        if (const int2 cell = RandomCell(1); cell != destination)
            obstacles.push_back(cell);

    LayBoard();
    MeasureDistances();
    PointDownhill();
    Paint(destination, kBlack);
}

void MyFlowField::OnFrame() {
    for (FlowFieldAgent* agent : agents)
        if (agent)
            agent->Steer(BlendedFlow(agent->Object().Position()), Time::Delta());
}

SceneObject& MyFlowField::Copy(const char* name, const ObjectTemplate& build, float3 position) {
    SceneObject& copy = Object().Instantiate(name, build);
    copy.SetPosition(position);
    return copy;
}

void MyFlowField::LayBoard() {
    ForEachCell([&](int2 cell) {
        dijkstraGrid_[cell.x][cell.y] = kUnreached;
        cubes_[cell] = Copy("cube", cube_, {cell, 0}).Get<SpriteRenderer>();
        Paint(cell, kWhite);
    });
    for (const int2 cell : obstacles) {
        // The list is public and may hold cells added before the start; at() throws for one off
        // the board.
        dijkstraGrid_.at(cell.x).at(cell.y) = kObstacle;
        Paint(cell, kRed);
    }
}

// Searches breadth first. A cell is numbered as it is queued and is then no longer kUnreached, so
// it enters once, by a shortest way. Cells off the board read as obstacles, which stops the search
// at the edge. With 625 cells no distance exceeds 624, well below kUnreached.
void MyFlowField::MeasureDistances() {
    dijkstraGrid_[destination.x][destination.y] = 0;
    for (std::queue<int2> open({destination}); !open.empty(); open.pop())
        for (const int2 step : kStraightSteps)
            if (const int2 next = open.front() + step; DistanceAt(next) == kUnreached) {
                dijkstraGrid_[next.x][next.y] = DistanceAt(open.front()) + 1;
                Write(next, std::to_string(DistanceAt(next)));
                open.push(next);
            }
}

void MyFlowField::PointDownhill() {
    ForEachCell([&](int2 cell) {
        if (DistanceAt(cell) == kObstacle)
            return;
        const float2 flow = flowField_[cell.x][cell.y] = Downhill(cell);
        // Replaces the distance that MeasureDistances wrote on the cube.
        Write(cell, fmt::format("{0:.1f}\n{1:.1f}", flow.x, flow.y));
    });
}

// Diagonal neighbours count too, though distances are in straight steps. Only a strictly smaller
// distance wins, so the first of several equals stays. A best neighbour at offset (1, 1) gives
// about (0.7, 0.7).
float2 MyFlowField::Downhill(int2 cell) const {
    int2 best = cell;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            if (const int2 neighbour = cell + int2(x, y); DistanceAt(neighbour) < DistanceAt(best))
                best = neighbour;
    return Normalized(float2(best - cell));
}

// Mixes the flow of the four cells around the position. At (3.25, 7.5) the cell is (3, 7) and the
// fraction (0.25, 0.5): column 3 weighs three quarters, column 4 one quarter, and rows 7 and 8
// count equally.
float2 MyFlowField::BlendedFlow(float2 position) const {
    const int2 cell = position;
    const float2 fraction = position - float2(cell);
    const float2 below = glm::mix(FlowAt(cell), FlowAt(cell + int2(1, 0)), fraction.x);
    const float2 above = glm::mix(FlowAt(cell + int2(0, 1)), FlowAt(cell + int2(1, 1)), fraction.x);
    return Normalized(glm::mix(below, above, fraction.y));
}

SpriteRenderer* MyFlowField::CubeAt(int2 cell) {
    SpriteRenderer* cube = cubes_[cell];
    if (!cube)
        Log::Error("can not find cube");
    return cube;
}

void MyFlowField::Paint(int2 cell, Color color) {
    if (SpriteRenderer* cube = CubeAt(cell))
        cube->color = color;
}

void MyFlowField::Write(int2 cell, std::string_view text) {
    if (const SpriteRenderer* cube = CubeAt(cell))
        for (Label* label : cube->Object().GetAllInTree<Label>())
            label->SetText(text);
}

} // namespace QEL::inline Other
