/*
 * Stores three prefs out of key order in memory and checks the listing: rows sorted by key, tabs
 * and newlines escaped so that each entry stays on one line.
 */
#include <gtest/gtest.h>

#include "apps/citydrive/PrintPrefs.h"
#include "platform/prefs/Prefs.h"

using namespace platform;

TEST(PrintPrefsTest, OneSortedLinePerKeyWithItsType) {
  Prefs::UseMemory();
  Prefs::SetString("b", "two\tparts\nand a line");
  Prefs::SetInt("a", 3);
  Prefs::SetFloat("c", 0.5f);
  EXPECT_EQ(citydrive::FormatPrefsListing(),
            "a\tint\t3\n"
            "b\tstring\ttwo\\tparts\\nand a line\n"
            "c\tfloat\t0.5\n");
  Prefs::Close();
}
