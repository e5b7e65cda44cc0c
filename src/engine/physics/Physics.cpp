/*
 * Each step brings the fixtures up to date with their colliders, hands the bodies' velocities to
 * Box2D, steps its world, copies the result back and only then tells trigger listeners. Trigger
 * reports and outside queries share one search, Collect, which leaves its answer in found_ until
 * the next search overwrites it. It looks at fixtures, so a sync has to come before it.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Pieces.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Stage.h"

namespace Engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

template <class Visit>
class FixtureVisitor final : public b2QueryCallback {
public:
    explicit FixtureVisitor(Visit visit) : visit_(visit) {}

private:
    bool ReportFixture(b2Fixture* fixture) override {
        visit_(*fixture);
        return true;
    }

    Visit visit_;
};

bool Holds(const std::vector<Handle<Collider>>& list, const Collider* collider) {
    return std::ranges::find(list, collider, &Handle<Collider>::Get) != list.end();
}

} // namespace

// stepping_ is declared last and so is destroyed first, which ends the subscription before the
// world is freed.
Physics::Physics(Stage& stage)
    : world_(std::make_unique<b2World>(b2Vec2(0, 0))), stepping_(stage.physicsStep.Subscribe([this] { Step(); })) {}

Physics::~Physics() = default;

std::span<Collider*> Physics::Overlap(const Shape& shape, float2 position, LayerMask layers,
                                      std::span<Collider*> results) {
    // Colliders may have moved since the last step, and Collect would find them at their old
    // places.
    SyncColliders(layers);
    Collect(shape, position, layers);
    std::ranges::sort(found_, {}, [&](Collider* each) { return Distance2D(each->Object().Position(), position); });
    // Sorted before it is cut: with room for 4 and 6 found, the 2 farthest are dropped.
    results = results.first(std::min(results.size(), found_.size()));
    std::copy_n(found_.begin(), results.size(), results.begin());
    return results;
}

void Physics::Step() {
    SyncColliders(kAllLayers);
    for (RigidBody* body : bodies_)
        body->BeforeStep();
    world_->Step(Time::kFixedDelta, kVelocityIterations, kPositionIterations);
    // The trigger search starts from the objects' positions, so these must be written first.
    for (RigidBody* body : bodies_)
        body->AfterStep();

    // Listeners may change the list; the memory of what they destroy lasts until the frame ends.
    std::vector<Collider*> listening;
    std::ranges::copy_if(colliders_, std::back_inserter(listening),
                         [](Collider* collider) { return collider->Object().Get<ITriggerListener>() != nullptr; });
    for (Collider* collider : listening)
        if (collider->IsLive())
            ReportTriggers(*collider);
}

void Physics::SyncColliders(LayerMask layers) {
    for (Collider* collider : colliders_)
        if (collider->layer & layers)
            collider->Sync();
}

void Physics::Collect(const Shape& shape, float2 position, LayerMask layers) {
    found_.clear();
    const b2Transform place(ToBox2D(position), b2Rot(0));
    ForEachPiece(shape, [&](const b2Shape& piece) {
        FixtureVisitor visitor([&](b2Fixture& fixture) {
            auto* collider = reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
            // A capsule has up to three pieces that may meet the same collider, so it is added
            // only once. The bounding box gives mere candidates; b2TestOverlap decides.
            if (collider->layer & layers && std::ranges::count(found_, collider) == 0 &&
                b2TestOverlap(&piece, 0, fixture.GetShape(), 0, place, fixture.GetBody()->GetTransform()))
                found_.push_back(collider);
        });
        b2AABB bounds{};
        piece.ComputeAABB(&bounds, place, 0);
        world_->QueryAABB(&visitor, bounds);
    });
}

// Box2D's own sensor contacts need a dynamic body on one side and arrive while its world is locked; a query does not.
void Physics::ReportTriggers(Collider& collider) {
    Collect(collider.shape_, collider.Object().Position(), kAllLayers);
    std::vector<Handle<Collider>> now;
    for (Collider* other : found_)
        if (&other->Object() != &collider.Object() && (collider.isTrigger || other->isTrigger))
            now.emplace_back(other);
    // touching_ gets a copy, so the loop below keeps its own list. What was only in the old one is
    // forgotten without a call, and counts as entering if it returns.
    const std::vector<Handle<Collider>> before = std::exchange(collider.touching_, now);

    for (const Handle<Collider>& other : now) {
        if (!other || !other->IsLive())
            continue;
        const auto tell = Holds(before, other) ? &ITriggerListener::OnTriggerStay : &ITriggerListener::OnTriggerEnter;
        // Both are checked again before each call, since a listener may destroy either collider.
        collider.Object().ForEach<ITriggerListener>([&](ITriggerListener& listener) {
            if (collider.IsLive() && other)
                (listener.*tell)(*other);
        });
    }
}

} // namespace Engine
