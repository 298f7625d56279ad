/*
 * Runs a race from the start lamps to the finish screen. Awake holds the cars and starts a chain
 * of routines whose last step sets running and frees them. From then on Update, which fills the
 * HUD on each frame that has a player's car, also ranks the player, until the lap count passes the
 * total and Finish sets finished_. The two flags gate the flow: running bars a new countdown,
 * finished_ freezes the ranking. Scene references go through null-tolerant helpers, so a scene may
 * leave widgets out.
 */
#include "lapRace/UiManager.h"

#include <algorithm>

#include "platform/app/Application.h"
#include "platform/runtime/Routine.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Methods.h"
#include "platform/scenes/SceneManager.h"

namespace game {

DEFINE_METHODS(UiManager, Behaviour, {"IniciaStartGird", Method(&UiManager::IniciaStartGird)},
               {"NextCamera", Method(&UiManager::NextCamera)},
               {"SceneLoad", Method(&UiManager::SceneLoad)}, {"Quit", Method(&UiManager::Quit)})

namespace {
void Show(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
void Say(const Ref<Text>& label, std::string text) {
  if (label) label->text = std::move(text);
}
// Indexed by place minus one, so it needs one text for each place up to kCars.
const char* const kFinishTexts[] = {"You finished 1st.", "You finished 2nd.", "You finished 3rd.",
                                    "You finished 4th."};
}  // namespace

// The cars are held before the sequence starts, as its last step is what sets _start again.
// carControl keeps the index of car, so entry 0 is the player's tracker; a car beyond its size is
// held and released but not ranked.
void UiManager::Awake() {
  if (!instMenuUi && prefabMenu) instMenuUi = Instantiate(prefabMenu);
  Show(speedometer, false);
  Show(interiorHi, false);
  Show(interiorLow, true);
  running = false;
  Say(txtCamName, "Change camera");
  for (size_t k = 0; k < car.size(); ++k) {
    if (!car[k]) continue;
    car[k]->_start = false;
    if (k < carControl.size()) carControl[k] = car[k]->GetComponent<TrackManager>();
  }
  StartLightSequence();
  if (rendStartLight) rendStartLight->set_sharedMaterial(lightTextureR);
  for (size_t k = 0; k < startLights.size(); ++k) ShowLamp(static_cast<int>(k), false);
}

void UiManager::ShowLamp(int index, bool shown) {
  if (index >= 0 && index < static_cast<int>(startLights.size())) Show(startLights[index], shown);
}

// Awake calls this and IniciaStartGird calls it again, so the first lamp's delay counts from the
// later call. The old routine must stop first, or two chains would switch the same lamps and the
// earlier one would release the cars too soon.
void UiManager::StartLightSequence() {
  if (running) return;
  if (countingDown_) {
    StopCoroutine(lights_);
    for (int k = 0; k < 3; ++k) ShowLamp(k, false);
  }
  countingDown_ = true;
  lights_ = StartCoroutine(StartWait());
}

// Each step starts the next and hands it the handle, so a restart stops whichever step runs.
// The waits run on the scaled clock, so a pause holds the lamps where they are.
Routine UiManager::StartWait() {
  co_await Wait(kFirstLampDelay);
  ShowLamp(0, true);
  lights_ = StartCoroutine(Lamp01Wait());
}

// With waitTime at 2, lamp 0 lights at 5 s, lamp 1 at 7 s, lamp 2 at 9 s and the cars go at 11 s.
Routine UiManager::Lamp01Wait() {
  co_await Wait(waitTime);
  ShowLamp(0, false);
  ShowLamp(1, true);
  lights_ = StartCoroutine(Lamp02Wait());
}

Routine UiManager::Lamp02Wait() {
  co_await Wait(waitTime);
  ShowLamp(0, false);
  ShowLamp(1, false);
  ShowLamp(2, true);
  lights_ = StartCoroutine(Lamp03Wait());
}

Routine UiManager::Lamp03Wait() {
  co_await Wait(waitTime);
  if (rendStartLight) rendStartLight->set_sharedMaterial(lightTextureG);
  // From here StartLightSequence returns at once, so lights_ is no longer used to stop anything.
  running = true;
  countingDown_ = false;
  for (const auto& c : car)
    if (c) c->_start = true;
}

void UiManager::IniciaStartGird() {
  if (!cameras.empty()) Show(cameras[0], true);
  StartLightSequence();
  Show(btoCams, true);
  Show(speedometer, true);
  Show(interiorLow, true);
  Show(interiorHi, false);
}

// Steps to the next camera and wraps: with three cameras, index 2 goes to 3 and so back to 0. Each
// camera is set on every call, which leaves just the chosen one active.
void UiManager::NextCamera() {
  if (cameras.empty()) return;
  int index = currentActiveCam + 1;
  if (index >= static_cast<int>(cameras.size()) || index < 0) index = 0;
  for (int k = 0; k < static_cast<int>(cameras.size()); ++k) Show(cameras[k], k == index);
  currentActiveCam = index;
  const std::string name = cameras[index] ? cameras[index]->name() : std::string();
  Say(txtCamName, name);
  // The object's name decides the cockpit view, so renaming that camera in the scene loses the
  // interior and keeps the outside HUD.
  const bool driver = name == "Driver Camera";
  if (!car.empty() && car[0]) car[0]->interiorActive = driver ? 1 : 0;
  Show(speedometer, !driver);
  Show(interiorLow, !driver);
  Show(interiorHi, driver);
}

void UiManager::SceneLoad() { SceneManager::LoadScene(SceneManager::GetActiveScene().name()); }

void UiManager::Quit() { Application::Quit(); }

// The comparison is written so that NaN speeds also give "000". Fractions are cut, not rounded,
// and only km/h is padded to three digits: 7.6 km/h gives "007", 99.5 gives "099", while 7.6 mph
// gives "7".
SpeedTexts FormatSpeed(float mph, float kph, bool useMph) {
  if (!(mph > 0 || kph > 0)) return {"000", "", ""};
  if (useMph) {
    const std::string whole = std::to_string(static_cast<int>(mph));
    return {whole, "mph", whole + " mph"};
  }
  const std::string pad = kph < 10 ? "00" : kph < 100 ? "0" : "";
  const std::string digits = pad + std::to_string(static_cast<int>(kph));
  return {digits, "Km/h", digits + " Km/h"};
}

// A negative index is raised to 0 first, so -1 reads "1", as index 0 does.
std::string GearText(int gearIndex, bool reversing) {
  return reversing ? "R" : std::to_string(std::max(gearIndex, 0) + 1);
}

void UiManager::ShowSpeed(const CarEngine& player) {
  const SpeedTexts texts =
      FormatSpeed(player.GetCurrentMPH(), player.GetCurrentKPH(), player.speedTypeMPH);
  Say(txtSpeed, texts.digits);
  if (texts.unit.empty()) return;
  Say(txtKm, texts.unit);
  Say(txtSpeedPainel, texts.panel);
}

void UiManager::Update() {
  if (car.empty() || !car[0]) return;  // no player's car: nothing to show
  const CarEngine& player = *car[0];
  ShowSpeed(player);
  const int gear = player.GetCurrentGear();
  if (imgGear && gear >= 0 && gear < static_cast<int>(sptGear.size()))
    imgGear->spriteName = sptGear[gear];
  // Creeping back on the grid is no reverse gear.
  Say(txtGear, GearText(gear, player.isReversing() && player.GetCurrentKPH() > 2));
  if (rpmSlider) rpmSlider->set_value(player.GetCurrentRPM());
  Say(txtRPMPainel, std::to_string(static_cast<int>(player.GetCurrentRPM())));
  // Ranking comes before the finish check, so on the frame that ends the race the final text still
  // gets that frame's place; afterwards it stays fixed.
  if (running && !finished_) Posicao();
  // Without a player's tracker lap keeps its value of 0, and the race doesn't finish.
  if (!carControl.empty() && carControl[0]) lap = carControl[0]->CurrentLap();
  // A total of zero or less counts as one lap. With one lap, the tracker's lap 2 ends the race
  // while the label still reads "1".
  const int laps = std::max(totalLaps, 1);
  // Past the line the tracker counts a lap the race never runs: the readout stops at the last.
  Say(txtLap, std::to_string(std::min(lap, laps)));
  if (lap > laps && !finished_) Finish();
}

// Runs once, since finished_ is never cleared in this class. Update goes on filling the speed,
// gear and lap labels behind the finish screen.
void UiManager::Finish() {
  finished_ = true;
  Show(btoCams, false);
  // The camera's name captions the camera button, which the finish takes away.
  if (txtCamName) Show(txtCamName->gameObject().self(), false);
  Show(finalMenu, true);
  Show(finalCam, true);
  for (const auto& camera : cameras) Show(camera, false);
}

// A player at 500 against rivals at 620, 500 and 480 is second: only the 620 is strictly ahead.
// Empty tracker slots are skipped.
int UiManager::Place() const {
  if (carControl.empty() || !carControl[0]) return 1;
  const float mine = carControl[0]->_progressDistance;
  int place = 1;
  for (size_t k = 1; k < carControl.size(); ++k)
    if (carControl[k] && carControl[k]->_progressDistance > mine) ++place;
  return place;
}

// Refreshes the finish text along with the live place, so it is ready before the final menu
// appears. The cap at kCars keeps the index inside the table.
void UiManager::Posicao() {
  if (carControl.empty() || !carControl[0]) return;
  const int place = Place();
  Say(pos1, std::to_string(place));
  carControl[0]->_startPosition = place;
  Say(txtFinal, kFinishTexts[std::min(place, kCars) - 1]);
}

// Race state such as running, lap and carControl is not visited; Awake fills carControl from car.
void UiManager::Fields(FieldVisitor& v) {
  Field(v, "car", car);
  Field(v, "prefabMenu", prefabMenu);
  Field(v, "cameras", cameras);
  Field(v, "finalCam", finalCam);
  Field(v, "startLights", startLights);
  Field(v, "interiorHi", interiorHi);
  Field(v, "interiorLow", interiorLow);
  Field(v, "speedometer", speedometer);
  Field(v, "btoCams", btoCams);
  Field(v, "finalMenu", finalMenu);
  Field(v, "txtCamName", txtCamName);
  Field(v, "txtSpeed", txtSpeed);
  Field(v, "txtKm", txtKm);
  Field(v, "txtSpeedPainel", txtSpeedPainel);
  Field(v, "txtRPMPainel", txtRPMPainel);
  Field(v, "txtGear", txtGear);
  Field(v, "imgGear", imgGear);
  Field(v, "sptGear", sptGear);
  Field(v, "rpmSlider", rpmSlider);
  Field(v, "lightTextureG", lightTextureG);
  Field(v, "lightTextureR", lightTextureR);
  Field(v, "rendStartLight", rendStartLight);
  Field(v, "waitTime", waitTime);
  Field(v, "pos1", pos1);
  Field(v, "txtLap", txtLap);
  Field(v, "txtFinal", txtFinal);
  Field(v, "totalLaps", totalLaps);
}

}  // namespace game
