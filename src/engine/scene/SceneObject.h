// A node of the scene tree: a name, a place relative to its parent, and the components that make it something.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Engine {

/// Builds one object: adds its components and children. Scenes and pooled objects are both made from these.
using ObjectTemplate = std::function<void(SceneObject&)>;

class SceneObject final : public Tracked {
public:
    explicit SceneObject(std::string objectName) : name(std::move(objectName)) {}

    std::string name, tag;
    /// z is the drawing depth (smaller is nearer) and simply adds up along the tree.
    float3 localPosition{};
    float3 scale{1};
    /// Degrees, anticlockwise.
    float rotation = 0;

    float3 Position() const;
    void SetPosition(float3 worldPosition);
    Affine LocalToWorld() const;

    SceneObject& AddChild(std::string childName, float3 position = {});
    /// A child built by `build`, whose components are created together once all of them are there.
    SceneObject& Instantiate(std::string childName, const ObjectTemplate& build);
    SceneObject* Parent() const { return parent_; }
    /// Becomes the last child of `parent`, keeping its local position.
    void SetParent(SceneObject& parent);
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    bool IsActive() const { return active_; }
    bool IsActiveInTree() const { return activeInTree_; }
    void SetActive(bool active);

    /// Ends the object and all below it now. Its memory lasts until the end of the frame, so a component may destroy
    /// its own object and return.
    void Destroy();

    /// Outside a scene or template that is being built, the component is created and enabled at once.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first component that is a `T`, which may be an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : components_)
            if (auto* typed = dynamic_cast<T*>(component.get()))
                return typed;
        return nullptr;
    }

    /// Visits the object's own components that are a `T`.
    template <class T, class Visit>
    void ForEach(Visit visit) const {
        for (std::size_t i = 0; i < components_.size(); ++i) // a visit may add components
            if (auto* typed = dynamic_cast<T*>(components_[i].get()))
                visit(*typed);
    }

    /// Every `T` on this object and below it, active or not, in tree order.
    template <class T>
    std::vector<T*> GetAllInTree() const {
        std::vector<T*> found;
        ForEach<T>([&](T& component) { found.push_back(&component); });
        for (const auto& child : children_)
            for (T* component : child->GetAllInTree<T>())
                found.push_back(component);
        return found;
    }

    /// The first object at or below this one that passes the test.
    SceneObject* FindInTree(const std::function<bool(const SceneObject&)>& test);

    /// Calls `OnMessage` of every component. For senders that know only a name, such as animation clips.
    void Send(std::string_view message) const;

private:
    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<SceneObject> Detach();
    void RefreshActive();
    void EndTree();

    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true, activeInTree_ = true, ending_ = false;
};

} // namespace Engine
