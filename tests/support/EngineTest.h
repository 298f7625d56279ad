#pragma once
// A fixture that gives each test a fresh engine: no objects, clocks at zero, empty log sink.
#include <gtest/gtest.h>

#include "platform/app/Log.h"
#include "platform/runtime/Runtime.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Runtime::Reset();
    platform::Log::SetEcho(false);
    platform::Log::Clear();
  }
  void TearDown() override { platform::Runtime::Reset(); }
};

}  // namespace testing_support
