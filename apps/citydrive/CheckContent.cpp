#include "apps/citydrive/CheckContent.h"

#include "apps/citydrive/BindingsCheck.h"
#include "apps/citydrive/Registration.h"
#include "core/CarContentCheck.h"
#include "core/GameSettings.h"
#include "platform/app/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scenes/ContentCheck.h"

namespace citydrive {

int RunContentCheck(std::FILE* out, const std::filesystem::path& assets) {
  using namespace platform;
  game::RegisterGameSettings();
  RegisterComponents();
  // The problems are the report; the log would only repeat them.
  Log::SetEcho(false);
  const std::filesystem::path folder = assets.empty() ? Resources::AssetsDirectory() : assets;
  std::vector<ContentError> problems = CheckContent(folder);
  // The game's own rules over the same tree: its car list and the key bindings.
  const std::filesystem::path before = Resources::AssetsDirectory();
  Resources::SetAssetsDirectory(folder);
  for (std::vector<ContentError> more : {game::CheckCarContent(), CheckBindings(folder)})
    problems.insert(problems.end(), more.begin(), more.end());
  Resources::SetAssetsDirectory(before);
  Log::SetEcho(true);
  for (const ContentError& problem : problems) std::fprintf(out, "%s\n", problem.Line().c_str());
  if (problems.empty())
    std::fprintf(out, "content check: no problems\n");
  else
    std::fprintf(out, "content check: %zu problem%s\n", problems.size(),
                 problems.size() == 1 ? "" : "s");
  return problems.empty() ? 0 : 2;
}

}  // namespace citydrive
