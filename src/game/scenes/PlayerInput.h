// Connects the actions of the "Player" map to the components that handle them.
#pragma once

#include "game/player/MyPlayer.h"
#include "game/shell/GameInput.h"
#include "game/shell/InputManager.h"

namespace QEL {

// Subscribes the player's movement handler and the input manager's three pointer handlers to the
// Player map once the component starts, and only then enables the map, so a change finds its
// handler attached. The handlers are bound to plain pointers.
class PlayerInput : public Component {
public:
    PlayerInput(MyPlayer& player, InputManager& map) : player_(player), map_(map) {}

private:
    void OnStart() override {
        GameInput::PlayerActions& actions = input_.Player;
        Listen(actions.Move.changed, std::bind_front(&MyPlayer::OnPlayerInput, &player_));
        Listen(actions.Position.changed, std::bind_front(&InputManager::OnPositionInput, &map_));
        Listen(actions.MapTouch.changed, std::bind_front(&InputManager::OnMapTouchInput, &map_));
        Listen(actions.MapInfoTouch.changed, std::bind_front(&InputManager::OnMapInfoTouch, &map_));
        actions.Enable();
    }

    // Held by reference and not owned, so both objects must outlive this component.
    MyPlayer& player_;
    InputManager& map_;
    GameInput input_;
};

} // namespace QEL
