#include "apps/citydrive/CheckContent.h"

#include "apps/citydrive/Registration.h"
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
  const std::vector<ContentError> problems =
      CheckContent(assets.empty() ? Resources::AssetsDirectory() : assets);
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
