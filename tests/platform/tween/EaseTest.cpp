#include <gtest/gtest.h>

#include "platform/tween/Ease.h"

using namespace platform;

namespace {

struct EaseCase {
  const char* name;
  float at0, atHalf, at1;
};

// Known points of each curve; punch ends where it began.
const EaseCase kCases[] = {
    {"linear", 0, 0.5f, 1},
    {"easeInQuad", 0, 0.25f, 1},
    {"easeOutQuad", 0, 0.75f, 1},
    {"easeInOutQuad", 0, 0.5f, 1},
    {"easeInCubic", 0, 0.125f, 1},
    {"easeOutCubic", 0, 0.875f, 1},
    {"easeInOutCubic", 0, 0.5f, 1},
    {"easeInQuart", 0, 0.0625f, 1},
    {"easeOutQuart", 0, 0.9375f, 1},
    {"easeInOutQuart", 0, 0.5f, 1},
    {"easeInQuint", 0, 0.03125f, 1},
    {"easeOutQuint", 0, 0.96875f, 1},
    {"easeInOutQuint", 0, 0.5f, 1},
    {"easeInSine", 0, 0.2928932f, 1},
    {"easeOutSine", 0, 0.7071068f, 1},
    {"easeInOutSine", 0, 0.5f, 1},
    {"easeInExpo", 0, 0.03125f, 1},
    {"easeOutExpo", 0, 0.96875f, 1},
    {"easeInOutExpo", 0, 0.5f, 1},
    {"easeInCirc", 0, 0.1339746f, 1},
    {"easeOutCirc", 0, 0.8660254f, 1},
    {"easeInOutCirc", 0, 0.5f, 1},
    {"spring", 0, 1.0176024f, 1},
    {"easeInBounce", 0, 0.234375f, 1},
    {"easeOutBounce", 0, 0.765625f, 1},
    {"easeInOutBounce", 0, 0.5f, 1},
    {"easeInBack", 0, -0.0876975f, 1},
    {"easeOutBack", 0, 1.0876975f, 1},
    {"easeInOutBack", 0, 0.5f, 1},
    {"easeInElastic", 0, -0.015625f, 1},
    {"easeOutElastic", 0, 1.015625f, 1},
    {"easeInOutElastic", 0, 0.5f, 1},
    {"punch", 0, 0, 0},
};

}  // namespace

TEST(EaseTest, EveryCurveAtStartMiddleAndEnd) {
  ASSERT_EQ(std::size(kCases), Ease::kNames.size()) << "every ease kind has a row";
  for (const EaseCase& c : kCases) {
    SCOPED_TRACE(c.name);
    std::optional<EaseType> type = Ease::FromName(c.name);
    ASSERT_TRUE(type.has_value());
    EXPECT_EQ(Ease::Name(*type), c.name);
    EXPECT_NEAR(Ease::Evaluate(*type, 0), c.at0, 1e-5f);
    EXPECT_NEAR(Ease::Evaluate(*type, 0.5f), c.atHalf, 1e-5f);
    EXPECT_NEAR(Ease::Evaluate(*type, 1), c.at1, 1e-5f);
  }
}

TEST(EaseTest, NamesAreCaseInsensitiveAndUnknownNamesAreRefused) {
  EXPECT_EQ(Ease::FromName("EASEINOUTCUBIC"), EaseType::EaseInOutCubic);
  EXPECT_EQ(Ease::FromName("easeinoutcubic"), EaseType::EaseInOutCubic);
  EXPECT_FALSE(Ease::FromName("easeSideways").has_value());
  EXPECT_FALSE(Ease::FromName("").has_value());
}

TEST(EaseTest, OutOfRangeInputIsClamped) {
  EXPECT_FLOAT_EQ(Ease::Evaluate(EaseType::EaseInQuad, -2), 0);
  EXPECT_FLOAT_EQ(Ease::Evaluate(EaseType::EaseInQuad, 3), 1);
}
