/*
 * Keeps the build list, the requested scene and the listeners in one shared state, and carries out
 * scene changes. LoadScene only checks the request and notes the name; an end-of-frame hook later
 * takes that name and applies it. LoadFirstScene applies its scene directly, without waiting for
 * the hook. Both ways meet in Apply, which builds the new scene completely before it touches the
 * World, so a scene that cannot be built leaves the current one running.
 */
#include "platform/scenes/SceneManager.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/app/ShortQuote.h"
#include "platform/content/ContentLoader.h"
#include "platform/resources/ResourceFiles.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Runtime.h"
#include "platform/scenes/BuildList.h"

namespace platform {
namespace {

template <class Fn>
struct Listeners {
  std::vector<std::pair<int, Fn>> list;
  // Ids count up from 1 and are not reused after a removal, so an old id cannot remove a newer
  // listener.
  int next = 1;

  int Add(Fn fn) {
    list.emplace_back(next, std::move(fn));
    return next++;
  }
  void Remove(int id) {
    std::erase_if(list, [&](const auto& l) { return l.first == id; });
  }
  // A listener may add or remove listeners; one removed meanwhile is not called.
  template <class... Args>
  void Call(Args&... args) {
    // The ids are noted first and each is looked up again just before its call, so changes to the
    // list cannot break the loop. A listener added during the call is first run by the next one.
    std::vector<int> ids;
    for (const auto& l : list) ids.push_back(l.first);
    for (int id : ids) {
      auto it =
          std::find_if(list.begin(), list.end(), [&](const auto& l) { return l.first == id; });
      if (it == list.end()) continue;
      Fn fn = it->second;  // a copy: the list may change under the call
      fn(args...);
    }
  }
};

struct State {
  std::optional<std::vector<std::string>> buildList;
  std::filesystem::path buildListFolder;  // read again when the assets folder changes
  std::string pending;
  Listeners<SceneManager::LoadedListener> loaded;
  Listeners<SceneManager::BeforeChangeListener> beforeChange;
};

void ApplyPending();

// The first use registers both hooks, exactly once. A reset assigns a fresh State to the same
// object, so the hooks stay registered while listeners, the pending name and the cached list are
// dropped.
State& S() {
  static State state;
  static bool hooked = [] {
    Runtime::AddEndOfFrameHook("scenes", ApplyPending);
    Runtime::AddResetHook("scenes", [] { S() = State{}; });
    return true;
  }();
  (void)hooked;
  return state;
}

// Builds, swaps and announces; false (logged) when the new scene cannot be built.
bool Apply(const std::string& name) {
  const std::string label = "scenes/" + name + ".json";
  std::string why;
  std::optional<std::string> text =
      resource_files::Read(scene_files::Folder() / (name + ".json"), &why);
  if (!text) {
    Log::Error("SceneManager: " + resource_files::Unread(label, why) + "; the scene stays");
    return false;
  }
  content::SceneBuild built = content::BuildSceneText(*text, label, Resources::ContentResolver());
  // Last way out: past this point the change goes through.
  if (!built.ok()) return false;

  std::string from = World::ActiveScene().name();
  std::string to = name;
  S().beforeChange.Call(from, to);
  Application::NotifySceneChange();  // the store saves here, so a kill after a scene change loses
                                     // nothing

  Scene& next = World::CreateScene(name);
  next.set_buildIndex(SceneManager::BuildIndexOf(name));
  for (auto& root : built.roots) World::Adopt(next, std::move(root));  // not live yet: silent
  // This loop relies on `next` not being live yet; if MakeLive ran earlier, the new scene would be
  // unloaded along with the old ones.
  for (Scene* scene : World::LiveScenes())
    if (scene != &World::PersistentScene()) World::UnloadScene(*scene);
  World::SetActiveScene(next);
  World::MakeLive(next);
  S().loaded.Call(next);
  return true;
}

void ApplyPending() {
  State& s = S();
  if (s.pending.empty()) return;
  // The name is taken out before Apply runs. A LoadScene call from a listener therefore stays
  // pending for a later frame end, and a scene that fails to build is not tried again every frame.
  std::string name = std::exchange(s.pending, {});
  Apply(name);
}

}  // namespace

const std::vector<std::string>& SceneManager::BuildList() {
  State& s = S();
  // An empty list from a failed read is cached too, so its error is not logged on every call. A
  // change of folder replaces the list behind the returned reference.
  if (!s.buildList || s.buildListFolder != scene_files::Folder()) {
    s.buildListFolder = scene_files::Folder();
    s.buildList = scene_files::ReadBuildList();
  }
  return *s.buildList;
}

int SceneManager::BuildIndexOf(std::string_view name) {
  const std::vector<std::string>& list = BuildList();
  auto it = std::find(list.begin(), list.end(), name);
  // For a name listed twice this is the first index.
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

bool SceneManager::LoadScene(std::string_view name) {
  if (BuildIndexOf(name) < 0) {
    Log::Error("SceneManager: scene \"" + std::string(name) +
               "\" is not in the build list; the scene stays");
    return false;
  }
  S().pending = std::string(name);
  return true;
}

bool SceneManager::LoadScene(int buildIndex) {
  const std::vector<std::string>& list = BuildList();
  // With three scenes, 0 to 2 pass; -1 and 3 are refused, and an earlier pending request stays.
  if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) {
    Log::Error("SceneManager: no scene at build index " + std::to_string(buildIndex) +
               "; the scene stays");
    return false;
  }
  S().pending = list[buildIndex];
  return true;
}

bool SceneManager::LoadFirstScene(std::string_view name) {
  const std::vector<std::string>& list = BuildList();
  if (list.empty()) {
    Log::Error("SceneManager: the build list is empty; no first scene");
    return false;
  }
  if (name.empty()) return Apply(list.front());
  if (std::find(list.begin(), list.end(), name) == list.end()) {
    Log::Error("SceneManager: \"" + ShortQuote(name) + "\" is not in the build list");
    return false;
  }
  return Apply(std::string(name));
}

const std::string& SceneManager::PendingScene() { return S().pending; }

int SceneManager::AddSceneLoadedListener(LoadedListener listener) {
  return S().loaded.Add(std::move(listener));
}
void SceneManager::RemoveSceneLoadedListener(int id) { S().loaded.Remove(id); }
int SceneManager::AddBeforeChangeListener(BeforeChangeListener listener) {
  return S().beforeChange.Add(std::move(listener));
}
void SceneManager::RemoveBeforeChangeListener(int id) { S().beforeChange.Remove(id); }

}  // namespace platform
