// The game's input actions, by name and with their default controls.
//
//     GameInput input;
//     Listen(input.Player.Move.changed, [this](const ActionContext& context) { ... });
//     input.Player.Enable();
#pragma once

#include "engine/input/ActionMap.h"

#include <algorithm>
#include <map>

// Wraps the parsed action set in one typed member for each map, so that callers write
// input.Player.Move instead of looking up names. There are two ways to listen: subscribe to a
// single action's changed event, or implement a map's listener interface and register it with
// AddCallbacks, which subscribes one method for each action. Enabling is separate from listening
// and can be done for one map or for the whole set. The action set owns what the typed members
// refer to.
class GameInput {
public:
    using Context = Engine::ActionContext;

    class IPlayerActions {
    public:
        virtual void OnMove(const Context& context) = 0;
        virtual void OnFire(const Context& context) = 0;
        virtual void OnMapTouch(const Context& context) = 0;
        virtual void OnPosition(const Context& context) = 0;
        virtual void OnMapInfoTouch(const Context& context) = 0;

    protected:
        // Protected, so a listener cannot be deleted through the interface; whoever registers it
        // keeps ownership.
        virtual ~IPlayerActions() = default;
    };

    class IUIActions {
    public:
        virtual void OnNavigate(const Context& context) = 0;
        virtual void OnSubmit(const Context& context) = 0;
        virtual void OnCancel(const Context& context) = 0;
        virtual void OnPoint(const Context& context) = 0;
        virtual void OnClick(const Context& context) = 0;
        virtual void OnScrollWheel(const Context& context) = 0;
        virtual void OnMiddleClick(const Context& context) = 0;
        virtual void OnRightClick(const Context& context) = 0;
        virtual void OnTrackedDevicePosition(const Context& context) = 0;
        virtual void OnTrackedDeviceOrientation(const Context& context) = 0;

    protected:
        virtual ~IUIActions() = default;
    };

    /// One map, and the listeners that receive every phase of all its actions.
    template <class Listener>
    class Actions {
    public:
        explicit Actions(Engine::ActionMap& map) : map_(map) {}

        Engine::ActionMap& Get() const { return map_; }
        void Enable() { map_.Enable(); }
        void Disable() { map_.Disable(); }

        /// Ignores null, and a listener that is already there. Remove a listener before it is destroyed.
        void AddCallbacks(Listener* instance) {
            // A second registration would otherwise append another set of subscriptions, and each
            // change would reach the listener twice.
            if (!instance || listeners_.contains(instance))
                return;
            // Binds each route's method to this listener and keeps the subscription under the
            // listener's key. A listener of the Player map ends up with five, one for each action.
            for (const auto& [action, handler] : routes_)
                listeners_[instance].push_back(action->changed.Subscribe(std::bind_front(handler, instance)));
        }
        // Erasing the entry destroys its subscriptions, which is what ends the calls. A listener
        // that was not registered is ignored.
        void RemoveCallbacks(Listener* instance) { listeners_.erase(instance); }
        // Replaces all listeners of the map, including those that others added through
        // AddCallbacks.
        void SetCallbacks(Listener* instance) {
            listeners_.clear();
            AddCallbacks(instance);
        }

    protected:
        using Handler = void (Listener::*)(const Context&);

        // Looks the action up by name and records which listener method it goes to. The derived
        // structs call this from their member initializers, which works because the base class and
        // its route list are constructed before them.
        Engine::Action& Route(std::string_view action, Handler handler) {
            // The result refers to the action itself and not to the list entry, so it stays valid
            // when the list grows.
            return *routes_.emplace_back(&map_[action], handler).first;
        }

    private:
        Engine::ActionMap& map_;
        std::vector<std::pair<Engine::Action*, Handler>> routes_;
        // Holding the subscriptions here ties them to the registration: they end when the entry is
        // erased or this object is destroyed.
        std::map<Listener*, std::vector<Engine::Subscription>> listeners_;
    };

    // A new action needs a method in the interface, a Route line here and an entry of the same
    // name in the JSON text. Without the Route line, listeners registered through AddCallbacks do
    // not hear of it.
    struct PlayerActions : Actions<IPlayerActions> {
        using Actions::Actions;
        Engine::Action& Move = Route("Move", &IPlayerActions::OnMove);
        Engine::Action& Fire = Route("Fire", &IPlayerActions::OnFire);
        Engine::Action& MapTouch = Route("MapTouch", &IPlayerActions::OnMapTouch);
        Engine::Action& Position = Route("Position", &IPlayerActions::OnPosition);
        Engine::Action& MapInfoTouch = Route("MapInfoTouch", &IPlayerActions::OnMapInfoTouch);
    };

    struct UIActions : Actions<IUIActions> {
        using Actions::Actions;
        Engine::Action& Navigate = Route("Navigate", &IUIActions::OnNavigate);
        Engine::Action& Submit = Route("Submit", &IUIActions::OnSubmit);
        Engine::Action& Cancel = Route("Cancel", &IUIActions::OnCancel);
        Engine::Action& Point = Route("Point", &IUIActions::OnPoint);
        Engine::Action& Click = Route("Click", &IUIActions::OnClick);
        Engine::Action& ScrollWheel = Route("ScrollWheel", &IUIActions::OnScrollWheel);
        Engine::Action& MiddleClick = Route("MiddleClick", &IUIActions::OnMiddleClick);
        Engine::Action& RightClick = Route("RightClick", &IUIActions::OnRightClick);
        Engine::Action& TrackedDevicePosition = Route("TrackedDevicePosition", &IUIActions::OnTrackedDevicePosition);
        Engine::Action& TrackedDeviceOrientation =
            Route("TrackedDeviceOrientation", &IUIActions::OnTrackedDeviceOrientation);
    };

    GameInput();

    /// Also has the binding mask, the devices and the control schemes.
    Engine::ActionSet asset;
    // Must stay below the action set: members are initialized in the order of their declaration,
    // and these two look up their maps in it. Destruction runs in reverse, so the subscriptions go
    // before the actions they belong to.
    PlayerActions Player{asset["Player"]};
    UIActions UI{asset["UI"]};

    // Acts on the whole set, whereas Player.Enable() turns on that one map and leaves the UI map
    // as it is.
    void Enable() { asset.Enable(); }
    void Disable() { asset.Disable(); }
    Engine::Action* FindAction(std::string_view name) { return asset.FindAction(name); }
    const Engine::Binding* FindBinding(std::string_view path) { return asset.FindBinding(path); }
    /// Ends all input and drops the listeners before the object itself goes.
    void Dispose();
};
