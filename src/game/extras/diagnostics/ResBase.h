// Loaded things paired with the handlers that wait for them, so that all can be handed over at once.
#pragma once

#include "engine/gfx/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "game/services/Prelude.h"

#include <map>

namespace QEL::inline Other {

class ResBase {
public:
    virtual ~ResBase() = default;

    virtual void Func() = 0;
};

template <class T>
class ResOf : public ResBase {
public:
    ResOf(T& resource, std::function<void(T&)> handler) : resource_(resource), handler_(std::move(handler)) {}

    void Func() override { handler_(resource_); }

private:
    T& resource_;
    std::function<void(T&)> handler_;
};

using SpriteRes = ResOf<const Sprite>;
using SceneRes = ResOf<SceneObject>;

struct Test111 {
    std::map<std::string, std::vector<std::unique_ptr<ResBase>>> waiting;

    void CallAll() const {
        for (const auto& [key, list] : waiting)
            for (const auto& res : list)
                res->Func();
    }
};

} // namespace QEL::inline Other
