/*
 * Gives each test a temporary folder, points Resources at it during SetUp and deletes it in
 * TearDown.
 */
#pragma once
// A fresh assets folder per test, which Resources and SceneManager read instead of assets/.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/resources/Resources.h"
#include "tests/platform/content/ContentFixtures.h"
#include "tests/support/EngineTest.h"

namespace content_fixtures {

class TempAssetsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterFixtureComponents();
    std::string pattern =
        (std::filesystem::temp_directory_path() / "citydrive-assets-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable string, and dir can only be set
    // from it afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    platform::Resources::SetAssetsDirectory(dir);
  }
  void TearDown() override {
    EngineTest::TearDown();
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing out of TearDown.
    std::filesystem::remove_all(dir, ec);
  }
  // Writes <assets>/<relative>, making folders as needed.
  void Write(const std::string& relative, const std::string& text) {
    std::filesystem::path file = dir / relative;
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so the file is flushed and closed when this statement ends.
    std::ofstream(file, std::ios::binary) << text;
  }
  void WriteResource(const std::string& relative, const std::string& text) {
    Write("Resources/" + relative, text);
  }

  std::filesystem::path dir;
};

}  // namespace content_fixtures
