// Colour specifications: presets, lists of names, where a list stops, and monochrome displays.

#include <gtest/gtest.h>

#include "console/color_settings.h"

namespace quelm {
namespace {

// Compares all five fields, so a case fails if any single setting differs.
bool operator==(const ColorSettings& a, const ColorSettings& b) {
  return a.textColor == b.textColor && a.inputColor == b.inputColor && a.backgroundColor == b.backgroundColor &&
         a.statusColor == b.statusColor && a.statusBackground == b.statusBackground;
}

struct SpecCase {
  const char* spec;
  bool monochrome;
  ColorSettings expected;  // starting from the default preset: 3, 14, 0, 4, 7
};

class ColorSpecs : public ::testing::TestWithParam<SpecCase> {};

TEST_P(ColorSpecs, ChangeTheSettings) {
  ColorSettings colors = kDefaultColors;
  ParseColorSettings(colors, GetParam().spec, GetParam().monochrome);
  EXPECT_TRUE(colors == GetParam().expected) << GetParam().spec;
}

// Names fill text, input, background, status and status background in that order, and commas or
// semicolons separate them like blanks. An unknown word such as PINK or lower-case white ends the
// list, so the YELLOW after PINK is ignored. In a background field a light colour becomes the
// colour eight below it: LIGHTRED 12 gives 4 and LIGHTBLUE 9 gives 1. A monochrome display ends
// with kMonoColors whatever the spec.
INSTANTIATE_TEST_SUITE_P(
    Specs, ColorSpecs,
    ::testing::Values(SpecCase{"COLORS WHITE BLUE", false, {15, 1, 0, 4, 7}},
                      SpecCase{"COLORS YELLOW WHITE LIGHTBLUE", false, {14, 15, 1, 4, 7}},
                      SpecCase{"COLORS WHITE PINK YELLOW", false, {15, 14, 0, 4, 7}},
                      SpecCase{"COLORS MONOCHROME", false, kMonoColors},
                      SpecCase{"COLORS", false, kDefaultColors},
                      SpecCase{"COLOR LIGHTCYAN YELLOW BLACK WHITE RED", false, {11, 14, 0, 15, 4}},
                      SpecCase{"COLORS BLACK,WHITE;GREEN", false, {0, 15, 2, 4, 7}},
                      SpecCase{"COLORS LIGHTRED LIGHTRED LIGHTRED LIGHTRED LIGHTRED", false, {12, 12, 4, 12, 4}},
                      SpecCase{"COLORS WHITE white", false, {15, 14, 0, 4, 7}},
                      SpecCase{"DEFAULT", true, kMonoColors},
                      SpecCase{"COLORS WHITE BLUE", true, kMonoColors}));

TEST(ColorSpecs, DefaultAfterOtherSettings) {
  ColorSettings colors = kMonoColors;
  // DEFAULT restores the default preset even from the monochrome settings.
  ParseColorSettings(colors, "COLOR DEFAULT", false);
  EXPECT_TRUE(colors == kDefaultColors);
}

TEST(ColorNumbers, OnlyTheSixteenNamesExactly) {
  EXPECT_EQ(ColorNumber("BLACK"), 0);
  EXPECT_EQ(ColorNumber("LIGHTGRAY"), 7);
  EXPECT_EQ(ColorNumber("WHITE"), 15);
  // Only the exact upper-case names count; any other spelling gives -1.
  EXPECT_EQ(ColorNumber("LIGHTGREY"), -1);
  EXPECT_EQ(ColorNumber("white"), -1);
  EXPECT_EQ(ColorNumber("BLU"), -1);
  EXPECT_EQ(ColorNumber(""), -1);
}

}  // namespace
}  // namespace quelm
