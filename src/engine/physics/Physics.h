// The physics world: steps the rigid bodies, reports triggers, and answers what overlaps a shape.
#pragma once

#include "engine/core/Service.h"
#include "engine/physics/Collider.h"

class b2World;

namespace Engine {

class Stage;

/// Listeners are called when the step is over, so they may do anything to any collider.
class Physics : public Service<Physics> {
public:
    /// It may end before the stage and its colliders do.
    explicit Physics(Stage& stage);
    ~Physics();

    /// Writes the colliders in `layers` that overlap the shape at `position` into `results`, nearest first, as many
    /// as fit, and returns those.
    std::span<Collider*> Overlap(const Shape& shape, float2 position, LayerMask layers, std::span<Collider*> results);

private:
    friend class Collider;
    friend class RigidBody;

    void Step();
    void SyncColliders(LayerMask layers);
    /// Fills `found_`.
    void Collect(const Shape& shape, float2 position, LayerMask layers);
    void ReportTriggers(Collider& collider);

    std::unique_ptr<b2World> world_;
    std::vector<Collider*> colliders_; // the live ones
    std::vector<RigidBody*> bodies_;
    std::vector<Collider*> found_;
    Subscription stepping_;
};

} // namespace Engine
