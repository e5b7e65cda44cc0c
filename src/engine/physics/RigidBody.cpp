/*
 * Carries positions both ways between the object and its Box2D body. current_ and previous_ are
 * where the body was after the last two steps, and shown_ is what the object was last given; if
 * the object stands elsewhere, something else moved it. FollowObject therefore has to run before
 * ShowAt, which would overwrite such a move.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Pieces.h"
#include "engine/scene/Stage.h"

namespace Engine {

void RigidBody::OnEnable() {
    previous_ = current_ = shown_ = Object().Position();
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = ToBox2D(current_);
    definition.fixedRotation = true;
    definition.allowSleep = false; // a sleeper would not notice a collider that is moved onto it
    body_ = Physics::Get().world_->CreateBody(&definition);
    Physics::Get().bodies_.push_back(this);
    Object().ForEach<Collider>([](Collider& collider) { collider.DropFixtures(); });
}

void RigidBody::OnFixedStep() {
    FollowObject();
    ShowAt(current_);
}

void RigidBody::OnFrame() {
    FollowObject();
    const Clock& clock = Stage::Get().clock;
    // With previous_ at 2, current_ at 4 and a quarter of a step gone since fixedNow, the object
    // is shown at 2.5.
    ShowAt(previous_ + (current_ - previous_) * float((clock.now - clock.fixedNow) / Time::kFixedDelta));
}

void RigidBody::OnDisable() {
    Object().ForEach<Collider>([](Collider& collider) { collider.DropFixtures(); });
    // If the physics world went first, it took the body with it.
    if (Physics::Exists()) {
        std::erase(Physics::Get().bodies_, this);
        Physics::Get().world_->DestroyBody(body_);
    }
    body_ = nullptr;
}

void RigidBody::FollowObject() {
    const float2 position = Object().Position();
    if (position == shown_)
        return;
    // Setting all three makes it a jump; otherwise OnFrame would glide from the old place.
    previous_ = current_ = shown_ = position;
    body_->SetTransform(ToBox2D(position), 0);
}

void RigidBody::ShowAt(float2 position) {
    Object().SetPosition({position, Object().Position().z});
    shown_ = Object().Position(); // as it reads back, which under a moved parent is not exactly what was written
}

void RigidBody::BeforeStep() {
    FollowObject();
    body_->SetLinearVelocity(ToBox2D(velocity));
}

void RigidBody::AfterStep() {
    velocity = FromBox2D(body_->GetLinearVelocity());
    previous_ = std::exchange(current_, FromBox2D(body_->GetPosition()));
    ShowAt(current_);
}

} // namespace Engine
