#pragma once
// --after-script S: the run ends S seconds of the game's unscaled clock (the clock input scripts
// run on) after the script's last step, so a screenshot shows where the script led however slow
// the frames are.
#include <optional>

namespace citydrive {

class AfterScript {
 public:
  explicit AfterScript(std::optional<double> seconds) : seconds_(seconds) {}
  // True once the script has finished and the seconds have passed since.
  bool Over();

 private:
  std::optional<double> seconds_;
  std::optional<double> finishedAt_;
};

}  // namespace citydrive
