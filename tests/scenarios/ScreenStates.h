#pragma once
// A screen state of tools/screens/states.json reached as a player reaches it: the scene started
// as `--scene` starts it (the city through the transit scene, with the save a garage would leave),
// the state's set-up, then its input-script steps pressed as a player presses them. The headless
// screen check and the window's gallery reach each state through this one path.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace game::tests {

// The table, read from the source tree (tests run from it); a non-object when it does not parse.
nlohmann::json ScreenStates();
// The state of that name, or null.
const nlohmann::json* FindScreenState(const nlohmann::json& doc, const std::string& name);

// Steps the game by `seconds` of game time; the window's version also pumps its events and draws.
using StepSeconds = std::function<void(float seconds)>;

// Starts the state's scene from its "save" (keys written into the store first: a wallet, the
// garage opened so many times) and "settings" (the build's, e.g. a room server that does not
// answer) and "webTime" (the time service's answer, served locally and awaited), applies its
// set-up, plays its steps and lets it settle. Returns what
// kept the state from being reached (a scene that did not load, a press no player could make, a
// set-up naming nothing), or "".
//
// A set-up is what the world does where a press alone cannot reach the state (the car arrives
// somewhere); one object or a list, each at its "at" seconds after the steps begin (default 0):
// {"car": PATH} puts the car on that object of the scene, turned as it is (a starter, a pickup,
// a shop's door); {"car": {"tag": TAG}} on the nearest object with that tag (a pickup on the
// road); {"car": [x, y, z], "yaw": degrees} at a point with a heading; {"turn": degrees}
// turns it where it stands. "back": metres puts it that far short instead, and "speed": metres a
// second sets it moving ahead. {"message": TEXT} opens the city's message panel, as the store's
// grant does when a purchase cannot be saved. {"lapsDone": N} in the lap race: the player's car
// has driven N laps. {"throughGates": S} puts the car on the running course's gate marker every
// S seconds once the countdown lets it go, as a driver reaching gate after gate, until the run
// ends. {"drift": METRES} closes a drift that long, as the drift scoring does.
std::string ReachScreenState(const nlohmann::json& doc, const nlohmann::json& state,
                             const StepSeconds& step);

}  // namespace game::tests
