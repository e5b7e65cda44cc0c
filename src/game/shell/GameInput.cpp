/*
 * Holds the default controls as JSON text and builds the input object from it. The constructor
 * parses the text into the action set, from which the header's members then look up their maps and
 * actions by name. Dispose undoes the use of the object.
 */
#include "game/shell/GameInput.h"

namespace {

// The map and action names must match the strings in the header's lookups, so rename both
// together. In a fourButtons binding the paths stand in the order up, down, left, right, as
// Navigate shows, and its Gamepad entry lists two such sets, one for each stick. MapTouch and
// MapInfoTouch have the same bindings and differ in their interaction, press against hold. Actions
// without bindings, such as Point, have no default control.
constexpr std::string_view kActions = R"({ "maps": [
  { "name": "Player", "actions": [
    { "name": "Move", "initialStateCheck": true, "bindings": [
      { "paths": ["<Gamepad>/leftStick"] },
      { "kind": "fourButtons", "name": "2D Vector",
        "paths": ["<Keyboard>/w", "<Keyboard>/s", "<Keyboard>/a", "<Keyboard>/d"] } ] },
    { "name": "Fire", "interaction": "press", "bindings": [
      { "paths": ["<Touchscreen>/primaryTouch/tap"] }, { "paths": ["<Keyboard>/j"] } ] },
    { "name": "Position", "initialStateCheck": true, "bindings": [
      { "paths": ["<Mouse>/position"] }, { "paths": ["<Touchscreen>/position"] } ] },
    { "name": "MapTouch", "interaction": "press", "pressPoint": 0.2, "bindings": [
      { "kind": "oneModifier", "name": "Mouse", "paths": ["<Mouse>/press", "<Mouse>/position"] },
      { "kind": "oneModifier", "name": "Touch", "paths": ["<Touchscreen>/Press", "<Touchscreen>/position"] } ] },
    { "name": "MapInfoTouch", "interaction": "hold", "bindings": [
      { "kind": "oneModifier", "name": "Mouse", "paths": ["<Mouse>/press", "<Mouse>/position"] },
      { "kind": "oneModifier", "name": "Touch", "paths": ["<Touchscreen>/Press", "<Touchscreen>/position"] } ] } ] },

  { "name": "UI", "actions": [
    { "name": "Navigate", "bindings": [
      { "kind": "fourButtons", "name": "Gamepad", "paths": [
        "<Gamepad>/leftStick/up", "<Gamepad>/leftStick/down", "<Gamepad>/leftStick/left", "<Gamepad>/leftStick/right",
        "<Gamepad>/rightStick/up", "<Gamepad>/rightStick/down", "<Gamepad>/rightStick/left",
        "<Gamepad>/rightStick/right"] },
      { "paths": ["<Gamepad>/dpad"] },
      { "kind": "fourButtons", "name": "Joystick", "paths": [] },
      { "kind": "fourButtons", "name": "Keyboard", "paths": [] } ] },
    { "name": "Submit", "interaction": "press", "bindings": [ { "paths": ["*/{Submit}"] } ] },
    { "name": "Cancel", "interaction": "press", "bindings": [ { "paths": ["*/{Cancel}"] } ] },
    { "name": "Point", "initialStateCheck": true },
    { "name": "Click", "initialStateCheck": true, "bindings": [
      { "paths": ["<Mouse>/leftButton"] }, { "paths": ["<Pen>/tip"] } ] },
    { "name": "ScrollWheel", "bindings": [ { "paths": ["<Mouse>/scroll"] } ] },
    { "name": "MiddleClick", "bindings": [ { "paths": ["<Mouse>/middleButton"] } ] },
    { "name": "RightClick", "bindings": [ { "paths": ["<Mouse>/rightButton"] } ] },
    { "name": "TrackedDevicePosition" },
    { "name": "TrackedDeviceOrientation" } ] } ] })";

} // namespace

GameInput::GameInput() : asset(Engine::Json::Parse(kActions, "GameInput")) {}

// Passing null to SetCallbacks clears the listeners and adds none. Handlers that were subscribed
// directly to an action's changed event are not in those lists, so their owners must drop them.
void GameInput::Dispose() {
    Disable();
    Player.SetCallbacks(nullptr);
    UI.SetCallbacks(nullptr);
}
