/*
 * Keeps the tree through unique pointers, so moving a node is Detach followed by an insertion
 * elsewhere. Activity flows downwards: each object stores whether it and all above it are active,
 * and RefreshActive passes a change to the components and then the children. Destruction first
 * disables the tree, then ends it from the leaves up, and leaves the memory to the stage.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Stage.h"

#include <algorithm>

namespace Engine {
namespace {

/// Callbacks may add, move and destroy children, so loops that run callbacks walk a copy of the list.
std::vector<SceneObject*> Snapshot(const std::vector<std::unique_ptr<SceneObject>>& objects) {
    std::vector<SceneObject*> copy(objects.size());
    std::ranges::transform(objects, copy.begin(), [](const auto& object) { return object.get(); });
    return copy;
}

} // namespace

float3 SceneObject::Position() const {
    float3 position = localPosition;
    // A child at x 3, z 2 under an unrotated root at x 10, z 1 with scale 2 is at x 16, z 3: scale
    // does not touch z.
    for (const SceneObject* above = parent_; above; above = above->parent_)
        position = {Affine::Of(above->localPosition, above->rotation, above->scale).Point(position),
                    position.z + above->localPosition.z};
    return position;
}

void SceneObject::SetPosition(float3 worldPosition) {
    localPosition = worldPosition;
    if (parent_)
        localPosition = {parent_->LocalToWorld().Inverse().Point(worldPosition),
                         worldPosition.z - parent_->Position().z};
}

Affine SceneObject::LocalToWorld() const {
    const Affine local = Affine::Of(localPosition, rotation, scale);
    return parent_ ? parent_->LocalToWorld() * local : local;
}

SceneObject& SceneObject::AddChild(std::string childName, float3 position) {
    SceneObject& child = *children_.emplace_back(std::make_unique<SceneObject>(std::move(childName)));
    child.parent_ = this;
    child.localPosition = position;
    // Copied directly, as a new child has no components to tell.
    child.activeInTree_ = activeInTree_;
    return child;
}

SceneObject& SceneObject::Instantiate(std::string childName, const ObjectTemplate& build) {
    SceneObject& child = AddChild(std::move(childName));
    Stage::Get().Build(child, build);
    return child;
}

void SceneObject::SetParent(SceneObject& parent) {
    parent.children_.push_back(Detach());
    parent_ = &parent;
    // The new parent may differ in activity from the old one.
    RefreshActive();
}

int SceneObject::SiblingIndex() const {
    if (!parent_)
        return 0;
    const auto& siblings = parent_->children_;
    return int(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = parent_->children_;
    std::unique_ptr<SceneObject> self = Detach();
    // The index counts without the object itself: in A, B, C, moving A to 1 gives B, A, C. Too
    // large an index means last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), std::move(self));
}

void SceneObject::SetActive(bool active) {
    active_ = active;
    RefreshActive();
}

void SceneObject::Destroy() {
    // A callback run further down may call Destroy again.
    if (ending_)
        return;
    ending_ = true;
    // Whatever is still live in the tree gets its OnDisable here, before the first OnDestroy.
    RefreshActive();
    EndTree();
    Stage::Get().graveyard_.push_back(Detach());
    parent_ = nullptr;
}

SceneObject* SceneObject::FindInTree(const std::function<bool(const SceneObject&)>& test) {
    if (test(*this))
        return this;
    for (const auto& child : children_)
        if (SceneObject* found = child->FindInTree(test))
            return found;
    return nullptr;
}

void SceneObject::Send(std::string_view message) const {
    ForEach<Component>([&](Component& component) { component.OnMessage(message); });
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components_.emplace_back(std::move(component));
    // Has to come before Enrol, which may create the component at once and so need its object.
    attached.object_ = this;
    Stage::Get().Enrol(attached);
    return attached;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    assert(parent_ && "the stage's own roots stay where they are");
    const auto place = parent_->children_.begin() + SiblingIndex();
    // parent_ still names the old parent afterwards: SetParent and Destroy replace it, while
    // SetSiblingIndex keeps it.
    std::unique_ptr<SceneObject> self = std::move(*place);
    parent_->children_.erase(place);
    return self;
}

void SceneObject::RefreshActive() {
    const bool active = active_ && !ending_ && (!parent_ || parent_->activeInTree_);
    // The objects below take only this flag from above, so an unchanged one ends the descent.
    if (active == activeInTree_)
        return;
    // Stored first, because RefreshLive and the children's RefreshActive read it.
    activeInTree_ = active;
    ForEach<Component>([](Component& component) { component.RefreshLive(); });
    for (SceneObject* child : Snapshot(children_))
        child->RefreshActive();
}

void SceneObject::EndTree() {
    ending_ = true;
    // Last made, first ended: what was built later may lean on what was built before it.
    const std::vector<SceneObject*> children = Snapshot(children_);
    std::for_each(children.rbegin(), children.rend(), [](SceneObject* child) { child->EndTree(); });
    for (std::size_t i = components_.size(); i-- > 0;)
        components_[i]->Destroy();
    Expire();
}

} // namespace Engine
