/*
 * Keeps the Box2D fixtures of a collider in step with its shape and object. `Sync` builds them
 * when `body_` is null, on the body of a live `RigidBody` or else on a static body of the
 * collider's own. `SetShape` and `OnDisable` drop them, and the next `Sync` builds anew.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Pieces.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void Collider::SetShape(Shape shape) {
    if (shape == shape_)
        return;
    shape_ = std::move(shape);
    DropFixtures();
}

void Collider::OnEnable() {
    Physics::Get().colliders_.push_back(this);
}

void Collider::OnDisable() {
    touching_.clear();
    DropFixtures();
    if (Physics::Exists())
        std::erase(Physics::Get().colliders_, this);
}

void Collider::Sync() {
    if (!body_) {
        auto* rigidBody = Object().Get<RigidBody>();
        carrier_ = rigidBody && rigidBody->IsLive() ? rigidBody : nullptr;
        const b2BodyDef fixed;
        body_ = carrier_ ? carrier_->body_ : Physics::Get().world_->CreateBody(&fixed);
        // Box2D clones the shape in `CreateFixture`, so a piece need not outlive the callback.
        ForEachPiece(shape_, [&](const b2Shape& piece) {
            b2FixtureDef fixture;
            fixture.shape = &piece;
            fixture.friction = 0;
            fixture.density = 1; // nothing stops a body without mass
            fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
            fixtures_.push_back(body_->CreateFixture(&fixture));
        });
    }
    // Applied at every `Sync`, so a change of `isTrigger` needs no rebuilding.
    for (b2Fixture* fixture : fixtures_)
        fixture->SetSensor(isTrigger);

    if (carrier_)
        carrier_->FollowObject();
    else if (const b2Vec2 position = ToBox2D(Object().Position()); position != body_->GetPosition())
        body_->SetTransform(position, 0);
}

void Collider::DropFixtures() {
    // Without `Physics` there is no world to ask, so the pointers are merely forgotten.
    if (body_ && Physics::Exists()) {
        for (b2Fixture* fixture : fixtures_)
            body_->DestroyFixture(fixture);
        // A carrier's body belongs to the `RigidBody` and stays.
        if (!carrier_)
            Physics::Get().world_->DestroyBody(body_);
    }
    fixtures_.clear();
    body_ = nullptr;
}

} // namespace Engine
