#pragma once
// A throw-away assets folder for one test: scenes and resources written as text, the build list
// from the scenes written, and real files of the game's assets copied in by name. The folder's
// name holds the process id: checkouts side by side run the same tests at the same time.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/resources/Resources.h"

namespace game::tests {

class ScratchAssets {
 public:
  ScratchAssets() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = std::filesystem::temp_directory_path() /
            ("citydrive-garage-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
             std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "scenes");
    std::filesystem::create_directories(root_ / "Resources");
  }
  ~ScratchAssets() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

  void Scene(const std::string& name, const std::string& json) {
    Write(root_ / "scenes" / (name + ".json"), json);
    scenes_.push_back(name);
  }
  // A scene with one object of that name, to see which scene is active.
  void MarkerScene(const std::string& name) {
    Scene(name, R"({"kind": "scene", "objects": [{"name": ")" + name + R"(Marker"}]})");
  }
  // A scene file of the game's own assets.
  void GameScene(const std::string& name) {
    std::ifstream in(Resources::AssetsDirectory() / "scenes" / (name + ".json"));
    ASSERT_TRUE(in) << "no game scene " << name;
    Scene(name, std::string(std::istreambuf_iterator<char>(in), {}));
  }
  // A resource of the game's own assets, whatever its file (a template, a clip, a model).
  void GameResource(const std::string& path) {
    const std::filesystem::path from = Resources::AssetsDirectory() / "Resources" / path;
    bool found = false;
    for (const char* ext : {".json", ".wav", ".glb", ".png"}) {
      std::ifstream in(from.string() + ext, std::ios::binary);
      if (!in) continue;
      const auto file = root_ / "Resources" / (path + ext);
      std::filesystem::create_directories(file.parent_path());
      Write(file, std::string(std::istreambuf_iterator<char>(in), {}));
      found = true;
    }
    ASSERT_TRUE(found) << "no game resource " << path;
  }
  void Resource(const std::string& path, const std::string& json) {
    const auto file = root_ / "Resources" / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    Write(file, json);
  }
  // Writes the build list and points the resources and scenes at this folder.
  void Use() {
    std::string list = R"({"scenes": [)";
    for (std::size_t k = 0; k < scenes_.size(); ++k)
      list += (k ? ", \"" : "\"") + scenes_[k] + "\"";
    Write(root_ / "scenes" / "build.json", list + "]}");
    Resources::SetAssetsDirectory(root_);
  }

 private:
  static void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file) << text;
  }
  std::filesystem::path root_;
  std::vector<std::string> scenes_;
};

}  // namespace game::tests
