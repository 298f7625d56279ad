#pragma once
// A fixture that gives each test a fresh engine: no objects, clocks at zero, empty log sink. A
// test fails when a callback dereferenced a null Ref, unless it took the faults it expected.
#include <gtest/gtest.h>

#include "platform/app/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/CallbackGuard.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Runtime::Reset();
    platform::Log::SetEcho(false);
    platform::Log::Clear();
    platform::CallbackGuard::ClearFaults();
  }
  void TearDown() override {
    EXPECT_EQ(platform::CallbackGuard::FaultCount(), 0)
        << "a callback dereferenced a null or destroyed Ref (the log names it)";
    platform::Runtime::Reset();
  }
  // The null-reference faults so far, which the test then expects: they no longer fail it.
  static int TakeNullRefFaults() {
    const int n = platform::CallbackGuard::FaultCount();
    platform::CallbackGuard::ClearFaults();
    return n;
  }
};

}  // namespace testing_support
