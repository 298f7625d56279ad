/*
 * Registers the platform components twice, then creates a range of types by name through
 * ComponentRegistry, so a type lost from registration is reported by its name.
 */
#include <gtest/gtest.h>

#include "platform/content/ComponentRegistry.h"
#include "platform/modules/PlatformComponents.h"
#include "platform/scene/Component.h"
#include "tests/support/EngineTest.h"

using namespace platform;

using RegistrationTest = testing_support::EngineTest;

TEST_F(RegistrationTest, EveryModuleRegistersAndRepeatingIsHarmless) {
  RegisterPlatformComponents();
  RegisterPlatformComponents();
  for (const char* type :
       {"Camera", "Light", "AudioSource", "SplinePath", "Button", "AlphaTween", "RigidBody",
        "BoxCollider", "WheelCollider", "VehicleController", "FollowCamera"})
    EXPECT_TRUE(ComponentRegistry::Create(type)) << type;
}
