// The measuring aids: angles of drawn lines, lengths on paper and the options
// they point at on either side of every threshold.

#include "measurement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace measurement;

namespace {

// A line of length 100 leaning `degrees` from the vertical, top to the right
// for positive angles, drawn from the bottom up.
TSegment Downstroke(double degrees, TPoint bottom = {200, 300}) {
    // The line runs from the bottom point up and to the side: x grows with the sine and y shrinks
    // with the cosine, because screen y grows downwards. At 30 degrees from (200, 300) the top
    // lands near (250, 213.4).
    const double radians = degrees * std::numbers::pi / 180;
    return {bottom, {bottom.X + 100 * std::sin(radians), bottom.Y - 100 * std::cos(radians)}};
}

// A line of length 100 rising `degrees` to the right, drawn from the left end.
TSegment BaseLine(double degrees) {
    // Rising to the right means a smaller y at the right end. At 0 degrees the line runs from (50,
    // 400) to (150, 400).
    const double radians = degrees * std::numbers::pi / 180;
    return {{50, 400}, {50 + 100 * std::cos(radians), 400 - 100 * std::sin(radians)}};
}

// Swapping the ends lets each angle test check that the drawing direction does not change the
// result.
TSegment Reversed(const TSegment& line) { return {line.To, line.From}; }

}  // namespace

// One line with its expected slant from the vertical and rise from the horizontal, both in
// degrees.
struct TAngleCase {
    const char* Name;
    TSegment Line;
    double Slant;
    double Rise;
};

class Angles : public testing::TestWithParam<TAngleCase> {};

// Either end may be drawn first: a line has no direction.
TEST_P(Angles, OfLineWhicheverEndFirst) {
    const TAngleCase& c = GetParam();
    EXPECT_NEAR(SlantFromVertical(c.Line), c.Slant, 1e-9);
    // The same tolerance of 1e-9 holds for the reversed line, so the angle functions must fold
    // both directions onto one value.
    EXPECT_NEAR(SlantFromVertical(Reversed(c.Line)), c.Slant, 1e-9);
    EXPECT_NEAR(RiseFromHorizontal(c.Line), c.Rise, 1e-9);
    EXPECT_NEAR(RiseFromHorizontal(Reversed(c.Line)), c.Rise, 1e-9);
}

// The two angles of one line are tied: a vertical line has slant 0 and rise 90. In FallingGently,
// atan(10/100) is 5.7106 degrees, so the rise is -5.71 and the slant is -(90 - 5.71), about
// -84.29.
INSTANTIATE_TEST_SUITE_P(Measurement, Angles,
                         testing::Values(TAngleCase{"Vertical", {{10, 100}, {10, 0}}, 0, 90},
                                         TAngleCase{"Horizontal", {{0, 50}, {100, 50}}, 90, 0},
                                         TAngleCase{"UpRight45", {{0, 100}, {100, 0}}, 45, 45},
                                         TAngleCase{"UpLeft45", {{100, 100}, {0, 0}}, -45, -45},
                                         // The screen's y grows downwards: a line whose right end
                                         // is lower falls.
                                         TAngleCase{"FallingGently",
                                                    {{0, 0}, {100, 10}},
                                                    -(90 - 5.710593137499643),
                                                    -5.710593137499643}),
                         [](const auto& info) { return info.param.Name; });

// The slants of several downstrokes in degrees, and the one option expected for them.
struct TSlantCase {
    const char* Name;
    std::vector<double> Slants;
    OptionId Option;
};

// The rows fix these boundaries: a mean of 5 is still upright and 5.5 is not; 30 is still medium
// and 31 is strong. Strokes spread 20 apart still count as one slant, but 22 apart (6 and 28) give
// RB1_6.
class SlantOption : public testing::TestWithParam<TSlantCase> {};

TEST_P(SlantOption, PointsAtOptionOfSection1) {
    const TSlantCase& c = GetParam();
    std::vector<TSegment> lines;
    double mean = 0;
    for (double slant : c.Slants) {
        // Using lines.size() before the push places the strokes at x = 0, 100, 200, so no two of
        // them share a point.
        lines.push_back(Downstroke(slant, {100.0 * lines.size(), 300}));
        // Dividing each slant by the count builds the mean as it goes. For {20, 25, 22} it ends at
        // 22.333.
        mean += slant / c.Slants.size();
    }
    // The result is optional, so the test stops here if no measurement came back.
    const auto measured = MeasureSlant(lines);
    ASSERT_TRUE(measured);
    EXPECT_NEAR(measured->Mean, mean, 1e-9);
    // The reported line count must equal the number of strokes passed in.
    EXPECT_EQ(measured->Lines, static_cast<int>(c.Slants.size()));
    EXPECT_EQ(measured->Option, c.Option);
}

// Each threshold from both sides, for the right and the left.
INSTANTIATE_TEST_SUITE_P(
    Measurement, SlantOption,
    testing::Values(TSlantCase{"Upright", {0, 0}, OptionId::RB1_5},
                    TSlantCase{"VerticalAtTolerance", {5, 5}, OptionId::RB1_5},
                    TSlantCase{"LightRightPastTolerance", {5.5, 5.5}, OptionId::RB1_3},
                    TSlantCase{"CopybookRight", {20, 25, 22}, OptionId::RB1_3},
                    TSlantCase{"MediumRightAtStrong", {30, 30}, OptionId::RB1_3},
                    TSlantCase{"StrongRight", {31, 35}, OptionId::RB1_4},
                    TSlantCase{"LightLeftPastTolerance", {-5.5, -5.5}, OptionId::RB1_1},
                    TSlantCase{"MediumLeftAtStrong", {-30, -30}, OptionId::RB1_1},
                    TSlantCase{"StrongLeft", {-32, -40}, OptionId::RB1_2},
                    // A mean near zero from strokes leaning both ways is not
                    // vertical writing.
                    TSlantCase{"BothWaysAveragingUpright", {-12, 12}, OptionId::RB1_6},
                    TSlantCase{"SlightlyBothWaysIsUpright", {-4, 4}, OptionId::RB1_5},
                    TSlantCase{"OneWayButFarApart", {6, 28}, OptionId::RB1_6},
                    TSlantCase{"OneWaySpreadAtLimit", {10, 30}, OptionId::RB1_3}),
    [](const auto& info) { return info.param.Name; });

// Fewer than two downstrokes, the empty list included, give no measurement at all.
TEST(Measurement, SlantNeedsTwoDownstrokes) {
    const std::vector<TSegment> one{Downstroke(20)};
    EXPECT_FALSE(MeasureSlant(one));
    EXPECT_FALSE(MeasureSlant({}));
}

TEST(Measurement, ClickWithoutDragIsNoLine) {
    // A drag from (10, 10) to (12, 12), about 2.83 long, counts as a click. A drag of 4 straight
    // down counts as a line.
    EXPECT_FALSE(IsDrawn({{10, 10}, {12, 12}}));
    EXPECT_TRUE(IsDrawn({{10, 10}, {10, 14}}));
}

// A rise in degrees and the options expected for it, in the order they are returned.
struct TLineCase {
    const char* Name;
    double Rise;
    std::vector<OptionId> Options;
};

class LineDirection : public testing::TestWithParam<TLineCase> {};

TEST_P(LineDirection, PointsAtOptionsOfSection2) {
    const TLineCase& c = GetParam();
    // The angle passes through BaseLine and RiseFromHorizontal first, so the option mapping is fed
    // a measured value rather than the raw parameter.
    EXPECT_EQ(LineDirectionOptions(RiseFromHorizontal(BaseLine(c.Rise))), c.Options);
}

// Rises within ±1.9 give RB2_1, and 2.5 to 5.9 give RB2_2. At 6.5 RB2_3 is added; -2.5 gives
// RB2_4, and -7 adds RB2_5.
INSTANTIATE_TEST_SUITE_P(
    Measurement, LineDirection,
    testing::Values(TLineCase{"Level", 0, {OptionId::RB2_1}},
                    TLineCase{"RisingWithinHand", 1.9, {OptionId::RB2_1}},
                    TLineCase{"FallingWithinHand", -1.9, {OptionId::RB2_1}},
                    TLineCase{"Rising", 2.5, {OptionId::RB2_2}},
                    TLineCase{"RisingAtSteep", 5.9, {OptionId::RB2_2}},
                    TLineCase{"RisingSteeply", 6.5, {OptionId::RB2_2, OptionId::RB2_3}},
                    TLineCase{"Falling", -2.5, {OptionId::RB2_4}},
                    TLineCase{"FallingSharply", -7, {OptionId::RB2_4, OptionId::RB2_5}}),
    [](const auto& info) { return info.param.Name; });

// Stated is whether StatedResolution should accept the horizontal and vertical dots per inch.
struct TResolutionCase {
    const char* Name;
    double X;
    double Y;
    bool Stated;
};

class Resolution : public testing::TestWithParam<TResolutionCase> {};

TEST_P(Resolution, PlausibleForPage) {
    const TResolutionCase& c = GetParam();
    // Only the presence of a value is compared here, not the value itself.
    EXPECT_EQ(StatedResolution(c.X, c.Y).has_value(), c.Stated);
}

// The common screen and camera defaults of 96 and 72 are rejected, as are zero on either axis and
// an absurdly large value. Unequal fax resolutions are accepted.
INSTANTIATE_TEST_SUITE_P(Measurement, Resolution,
                         testing::Values(TResolutionCase{"Scan300", 300, 300, true},
                                         TResolutionCase{"Fax", 204, 196, true},
                                         TResolutionCase{"ScreenDefault96", 96, 96, false},
                                         TResolutionCase{"CameraDefault72", 72, 72, false},
                                         TResolutionCase{"None", 0, 0, false},
                                         TResolutionCase{"OneAxisOnly", 300, 0, false},
                                         TResolutionCase{"Absurd", 100000, 100000, false}),
                         [](const auto& info) { return info.param.Name; });

TEST(Measurement, LengthOnPaper) {
    // An inch at 300 dpi across, and half an inch down where the rows are
    // half as dense.
    EXPECT_NEAR(LengthInMillimetres({{0, 0}, {300, 0}}, {300, 300}), 25.4, 1e-9);
    // 75 rows at 150 dpi vertically make half an inch, so 12.7 mm.
    EXPECT_NEAR(LengthInMillimetres({{0, 0}, {0, 75}}, {300, 150}), 12.7, 1e-9);
    // A 300 by 400 pixel diagonal is 500 pixels long; at 100 dpi that is 5 inches, or 127 mm.
    EXPECT_NEAR(LengthInMillimetres({{0, 0}, {300, 400}}, {100, 100}), 5 * 25.4, 1e-9);
}

// A ruler reading of one kind in millimetres, and the options expected for it.
struct TRulerCase {
    const char* Name;
    TRulerUse Use;
    double Millimetres;
    std::vector<OptionId> Options;
};

class Ruler : public testing::TestWithParam<TRulerCase> {};

TEST_P(Ruler, PointsAtOptions) {
    const TRulerCase& c = GetParam();
    EXPECT_EQ(RulerOptions(c.Use, c.Millimetres), c.Options);
    // Each suggested option must come from the catalogue section that belongs to the ruler use, so
    // a margin reading can never point into the letter-height section.
    for (OptionId option : c.Options)
        EXPECT_EQ(catalogue::Option(option).Section, SectionOf(c.Use));
}

// Boundaries checked: a top margin of 4.9 mm counts as none and 5 as narrow. A left margin of 25
// is narrow and 26 wide. Letter heights of 2.5 to 3.5 are medium, 2 is small, and 1.2 and 7 add a
// second option.
INSTANTIATE_TEST_SUITE_P(
    Measurement, Ruler,
    testing::Values(
        TRulerCase{"NoTopMargin", TRulerUse::TopMargin, 4.9, {OptionId::RB4_1_3}},
        TRulerCase{"NarrowTopAtEdge", TRulerUse::TopMargin, 5, {OptionId::RB4_1_2}},
        TRulerCase{"NarrowBottom", TRulerUse::BottomMargin, 12, {OptionId::RB4_2_2}},
        TRulerCase{"NarrowLeftAtWide", TRulerUse::LeftMargin, 25, {OptionId::RB4_3_2}},
        TRulerCase{"WideLeft", TRulerUse::LeftMargin, 26, {OptionId::RB4_3_1}},
        TRulerCase{"NoRight", TRulerUse::RightMargin, 1, {OptionId::RB4_4_3}},
        TRulerCase{"WideRight", TRulerUse::RightMargin, 40, {OptionId::RB4_4_1}},
        TRulerCase{"TinyLetters", TRulerUse::LetterHeight, 1.2, {OptionId::RB7_1, OptionId::RB7_2}},
        TRulerCase{"SmallLetters", TRulerUse::LetterHeight, 2, {OptionId::RB7_1}},
        TRulerCase{"MediumAtSmall", TRulerUse::LetterHeight, 2.5, {OptionId::RB7_3}},
        TRulerCase{"MediumAtLarge", TRulerUse::LetterHeight, 3.5, {OptionId::RB7_3}},
        TRulerCase{"LargeLetters", TRulerUse::LetterHeight, 4, {OptionId::RB7_4}},
        TRulerCase{"HugeLetters", TRulerUse::LetterHeight, 7, {OptionId::RB7_4, OptionId::RB7_5}},
        TRulerCase{"WordsTouching", TRulerUse::WordSpacing, 1, {OptionId::RB3_1}},
        TRulerCase{"ProportionalGap", TRulerUse::WordSpacing, 3, {OptionId::RB3_2}},
        TRulerCase{"LargeGap", TRulerUse::WordSpacing, 8, {OptionId::RB3_3}},
        TRulerCase{
            "ConsiderableGap", TRulerUse::WordSpacing, 12, {OptionId::RB3_3, OptionId::RB3_4}}),
    [](const auto& info) { return info.param.Name; });
