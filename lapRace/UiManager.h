#pragma once
// The director of a lap race: holds the four cars on the grid through a three-lamp start
// sequence, releases them at the green light, fills the HUD from the player's car (car 0) every
// frame, ranks the player by progress while the race runs and shows the finish screen once the
// player has completed the laps. It also cycles the driving cameras and restarts or quits.
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "lapRace/CarEngine.h"
#include "lapRace/TrackManager.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/ScreenKit.h"
#include "platform/ui/Slider.h"

namespace game {

// The HUD's speed texts for a forward speed; standing or reversing gives digits "000" and leaves
// the unit and the dashboard text as they were (empty here).
struct SpeedTexts {
  std::string digits, unit, panel;
};
SpeedTexts FormatSpeed(float mph, float kph, bool useMph);
// The gear as the dashboard shows it: "R" backwards, else the gear counted from 1.
std::string GearText(int gearIndex, bool reversing);

class UiManager : public Behaviour {
  COMPONENT(UiManager)
  DECLARE_METHODS()

 public:
  static constexpr float kFirstLampDelay = 5;
  static constexpr int kCars = 4;

  std::vector<Ref<CarEngine>> car;
  Ref<GameObject> prefabMenu;
  std::vector<Ref<GameObject>> cameras;
  Ref<GameObject> finalCam;
  std::vector<Ref<GameObject>> startLights;
  Ref<GameObject> interiorHi, interiorLow, speedometer, btoCams, finalMenu;
  Ref<Text> txtCamName, txtSpeed, txtKm, txtSpeedPainel, txtRPMPainel;
  Ref<Text> txtGear;  // the gear as a figure; the window cannot draw the gear pictures
  Ref<Image> imgGear;
  std::vector<std::string> sptGear;  // sprite names, one per gear index
  Ref<Slider> rpmSlider;
  Ref<Material> lightTextureG, lightTextureR;
  Ref<Renderer> rendStartLight;
  float waitTime = 2;
  bool running = false;
  Ref<Text> pos1, txtLap, txtFinal;
  int lap = 0;
  int totalLaps = 1;
  int currentActiveCam = 0;
  Ref<GameObject> instMenuUi;
  std::vector<Ref<TrackManager>> carControl = std::vector<Ref<TrackManager>>(kCars);

  void IniciaStartGird();
  void NextCamera();
  void SceneLoad();
  void Quit();
  void Posicao();
  // Starts the start-light sequence; during a countdown it begins again, once the cars are
  // released it does nothing (the lamps never light again mid-race).
  void StartLightSequence();
  bool finished() const { return finished_; }
  // The player's place among the cars with a tracker: 1 plus the cars strictly ahead, so a tie
  // (all still behind the first waypoint, say) counts in the player's favour.
  int Place() const;

  void Fields(FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  // The start lights, one routine a step: lamp 0 after 5 s, then lamps 1 and 2, then the release.
  Routine StartWait();
  Routine Lamp01Wait();
  Routine Lamp02Wait();
  Routine Lamp03Wait();
  void ShowLamp(int index, bool shown);
  void ShowSpeed(const CarEngine& player);
  void Finish();
  RoutineHandle lights_;
  bool countingDown_ = false;
  bool finished_ = false;
};

}  // namespace game
