// Gives an object an outline that stops rigid bodies or, as a trigger, only notices what is in it.
#pragma once

#include "engine/physics/Layers.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

class b2Body;
class b2Fixture;

namespace Engine {

class Collider;
class RigidBody;

/// Told after each physics step of the colliders that overlap one on its own object, where at least one of the two is
/// a trigger.
class ITriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// At every step after the one in which it entered.
    virtual void OnTriggerStay(Collider& /*other*/) {}

protected:
    virtual ~ITriggerListener() = default;
};

/// Follows the position of its object, but not its rotation or scale. It may be moved, changed, disabled or destroyed
/// at any time. Beside a `RigidBody` it is that body's outline.
class Collider : public Component {
public:
    explicit Collider(Shape shape) : shape_(std::move(shape)) {}

    bool isTrigger = false;
    LayerMask layer = kDefaultLayer;

    void SetShape(Shape shape);

private:
    friend class Physics;
    friend class RigidBody;

    void OnEnable() override;
    void OnDisable() override;

    /// Brings the simulation up to date with the object and the fields.
    void Sync();
    void DropFixtures();

    Shape shape_;
    Handle<RigidBody> carrier_;
    b2Body* body_ = nullptr; // the physics world owns these
    std::vector<b2Fixture*> fixtures_;
    std::vector<Handle<Collider>> touching_;
};

class PolygonCollider : public Collider {
public:
    PolygonCollider() : Collider({}) {}

    /// A convex outline round the object's position, in world units.
    void SetPath(std::span<const float2> points) { SetShape(Shape::Polygon(points)); }
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(float2 size) : Collider(Shape::Box(size)) {}
};

class CircleCollider : public Collider {
public:
    explicit CircleCollider(float radius) : Collider(Shape::Circle(radius)) {}
};

class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float2 size) : Collider(Shape::Capsule(size)) {}
};

} // namespace Engine
