#include "tests/scenarios/ScreenStates.h"

#include <chrono>
#include <fstream>
#include <optional>
#include <thread>
#include <vector>

#include "core/GameSettings.h"
#include "core/SceneLoaderManager.h"
#include "core/TheManager.h"
#include "driving/MenuController.h"
#include "garage/FirstRun.h"
#include "garage/MainGarageManager.h"
#include "lapRace/TrackManager.h"
#include "lapRace/UiManager.h"
#include "platform/app/Settings.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/physics/RigidBody.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scenes/SceneManager.h"
#include "platform/vehicle/VehicleController.h"
#include "services/DailyRewards.h"
#include "services/JsonController.h"
#include "tests/platform/net/TestHttpServer.h"

namespace game::tests {
namespace {

using namespace platform;

constexpr float kFrame = 1.0f / 60;

// As `--scene` starts a scene other than the garage: the save a first garage visit leaves, the
// garage's daylight, and the city built through the transit scene.
bool StartScene(const std::string& scene) {
  const auto& list = SceneManager::BuildList();
  if (!list.empty() && scene == list.front()) return SceneManager::LoadFirstScene(scene);
  EnsureFirstTimeSetup();
  if (!MainGarageManager::hourSet) {
    TheManager::theGameHour = 12;
    MainGarageManager::hourSet = true;
  }
  if (scene == "LapRace") return SceneManager::LoadFirstScene(scene);
  SceneLoaderManager::sceneNameToLoad = scene;
  return SceneManager::LoadFirstScene(SceneLoaderManager::kTransitScene);
}

// The active object with that tag nearest to `from` (a pickup on the road ahead, say).
Ref<GameObject> Nearest(const std::string& tag, Vector3 from) {
  Ref<GameObject> best;
  float nearest = 1e30f;
  for (const Ref<GameObject>& o : GameObject::FindGameObjectsWithTag(tag))
    if (const float d = (o->transform().position() - from).sqrMagnitude(); o && d < nearest)
      best = o, nearest = d;
  return best;
}

// What a set-up step left: an error, or that it runs again so many seconds later.
struct SetUpDone {
  std::string error;
  float again = -1;  // seconds until it runs again; negative: done
};

// The running course's next gate: the car put on its marker as if it drove in (gates stand a
// metre above the surface the car stands on), keeping its heading, at rest, once the countdown
// has let it go. Done when the run has ended or its marker is gone.
SetUpDone ThroughNextGate(const nlohmann::json& setup) {
  const float every = setup["throughGates"].get<float>();
  const MenuController* menu = MenuController::Instance.get();
  if (!menu || !TheManager::carObject) return {"the set-up's gates find no city"};
  if (menu->runOutcome != MenuController::RunOutcome::Running) return {};
  if (!TheManager::vehicleController || !TheManager::vehicleController->canControl)
    return {"", every};  // still counting down
  const Ref<GameObject>& marker = menu->checkpointCollider;
  if (!marker || !marker->activeInHierarchy()) return {};
  TheManager::carObject->transform().set_position(marker->transform().position() + Vector3{0, -0.7f, 0});
  if (const auto body = TheManager::carObject->GetComponent<RigidBody>()) {
    body->set_velocity({});
    body->set_angularVelocity({});
  }
  return {"", every};
}

// A drift of that many metres closed by the drift scoring, as when the car straightens out.
SetUpDone BankDrift(const nlohmann::json& setup) {
  MenuController* menu = MenuController::Instance.get();
  if (!menu) return {"the set-up's drift finds no city"};
  menu->scoreType = "drift";
  menu->scoreToShow = setup["drift"].get<float>();
  menu->FinishedScore();
  return {};
}

// Where a set-up puts the car: at an object of the scene at road height, turned as it is, or at a point with a
// heading; `back` metres short of it, moving `speed` metres a second towards it.
SetUpDone SetUp(const nlohmann::json& setup) {
  if (setup.contains("throughGates")) return ThroughNextGate(setup);
  if (setup.contains("drift")) return BankDrift(setup);
  if (setup.contains("message")) {  // the message panel, as the store's grant tells of a full disk
    if (!MenuController::Instance) return {"the set-up's message finds no city"};
    MenuController::Instance->OpenMessage(setup["message"].get<std::string>());
    return {};
  }
  if (setup.contains("lapsDone")) {  // the player's car has driven that many laps
    const Ref<GameObject> manager = GameObject::Find("RaceManager");
    const Ref<UiManager> race = manager ? manager->GetComponent<UiManager>() : Ref<UiManager>();
    if (!race || race->carControl.empty() || !race->carControl[0])
      return {"the set-up's laps find no race"};
    race->carControl[0]->_progressDistance = setup["lapsDone"].get<float>() * TrackManager::kLapLength;
    return {};
  }
  if (!TheManager::carObject) return {"the set-up finds no car in the scene"};
  Transform& car = TheManager::carObject->transform();
  Vector3 at;
  Quaternion turn;
  const nlohmann::json where = setup.value("car", nlohmann::json());
  if (where.is_string() || where.is_object()) {
    const Ref<GameObject> target = where.is_string() ? GameObject::Find(where.get<std::string>())
                                                     : Nearest(where.value("tag", ""), car.position());
    if (!target) return {"the set-up finds no object for " + where.dump()};
    // On the road beside it: the car keeps its height above the street.
    at = target->transform().position();
    at.y = car.position().y;
    turn = Quaternion::Euler(0, target->transform().rotation().eulerAngles().y, 0);  // level
  } else if (where.is_array() && where.size() == 3) {
    at = {where[0].get<float>(), where[1].get<float>(), where[2].get<float>()};
    turn = Quaternion::Euler(0, setup.value("yaw", 0.0f), 0);
  } else {
    turn = car.rotation() * Quaternion::Euler(0, setup.value("turn", 0.0f), 0);
    at = car.position();
  }
  car.set_rotation(turn);
  car.set_position(at - car.forward() * setup.value("back", 0.0f));
  if (const auto body = TheManager::carObject->GetComponent<RigidBody>()) {
    body->set_velocity(car.forward() * setup.value("speed", 0.0f));
    body->set_angularVelocity({});
  }
  return {};
}

// The world a state starts from: the save a player would have (a wallet, the garage opened so
// many times) and the build's settings (a room server that does not answer).
void StartFrom(const nlohmann::json& state) {
  const nlohmann::json save = state.value("save", nlohmann::json::object());
  const nlohmann::json settings = state.value("settings", nlohmann::json::object());
  for (const auto& [key, value] : save.items()) {
    if (value.is_number_integer())
      Prefs::SetInt(key, value.get<int>());
    else if (value.is_number())
      Prefs::SetFloat(key, value.get<float>());
    else
      Prefs::SetString(key, value.get<std::string>());
  }
  for (const auto& [key, value] : settings.items()) Settings::Set(key, value.get<std::string>());
}

// A state's "webTime" ("2026-12-29T10:00Z") is what the time service answers: served from this
// machine while the state is reached, and waited for on the wall clock (the fetch runs beside
// the frames), so the garage's calendar knows its day before the steps press anything.
void ServeWebTime(const nlohmann::json& state, std::optional<test::TestHttpServer>& server) {
  if (!state.contains("webTime")) return;
  server.emplace();
  test::CannedResponse time;
  time.body = nlohmann::json{{"currentDateTime", state["webTime"]}}.dump();
  server->Route(JsonController::kWebTimePath, time);
  Settings::Set(SettingKey::WebTimeHost, "http://127.0.0.1:" + std::to_string(server->port()));
}

bool AwaitWebTime(const StepSeconds& step) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!(DailyRewards::Instance && !DailyRewards::Instance->currentTimeFromWebsite.empty())) {
    if (std::chrono::steady_clock::now() > end) return false;
    step(kFrame);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace

nlohmann::json ScreenStates() {
  std::ifstream in("tools/screens/states.json");
  return nlohmann::json::parse(in, nullptr, false);
}

const nlohmann::json* FindScreenState(const nlohmann::json& doc, const std::string& name) {
  if (doc.is_object())
    for (const auto& s : doc["states"])
      if (s["name"] == name) return &s;
  return nullptr;
}

std::string ReachScreenState(const nlohmann::json& doc, const nlohmann::json& state,
                             const StepSeconds& step) {
  const std::string scene = state["scene"].get<std::string>();
  StartFrom(state);
  std::optional<test::TestHttpServer> timeService;
  ServeWebTime(state, timeService);
  if (!StartScene(scene)) return "the scene " + scene + " did not load";
  for (int k = 0; k < 120 && SceneManager::GetActiveScene().name() != scene; ++k) step(kFrame);
  if (SceneManager::GetActiveScene().name() != scene) return "the scene " + scene + " never came";
  if (timeService && !AwaitWebTime(step)) return "the garage never heard the served web time";
  step(doc["start"].get<float>());
  // Set-ups at their times ("at": seconds after the steps begin), between the steps' frames; one
  // that repeats (the gates of a course) comes back at its next time.
  struct Due {
    float at;
    nlohmann::json setup;
  };
  std::vector<Due> setups;
  if (state.contains("setup"))
    for (const auto& s : state["setup"].is_array() ? state["setup"] : nlohmann::json::array({state["setup"]}))
      setups.push_back({s.value("at", 0.0f), s});
  InputScriptLoad script = ParseInputScriptText(nlohmann::json{{"steps", state["steps"]}}.dump());
  if (!script.script) return script.error;
  InputScriptPlayer::Play(std::move(*script.script));
  float clock = 0;
  for (int k = 0; k < 3600 * 3 && (InputScriptPlayer::playing() || !setups.empty()); ++k) {
    for (std::size_t i = 0; i < setups.size();) {
      if (setups[i].at > clock) {
        ++i;
        continue;
      }
      const SetUpDone done = SetUp(setups[i].setup);
      if (!done.error.empty()) return done.error;
      if (done.again >= 0)
        setups[i++].at = clock + done.again;
      else
        setups.erase(setups.begin() + std::ptrdiff_t(i));
    }
    step(kFrame);
    clock += kFrame;
  }
  if (!InputScriptPlayer::failure().empty()) return InputScriptPlayer::failure();
  step(doc["settle"].get<float>());
  return "";
}

}  // namespace game::tests
