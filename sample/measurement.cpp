/*
 * Turns lines drawn over the sample into angles and lengths and maps them onto questionnaire
 * options, keeping no state. Both angle functions first orient the segment so that the order in
 * which its ends were drawn does not matter. They then convert the atan2 result with Degrees and
 * fold it into (-90, 90] with Normalised. Lengths pass through a TResolution into millimetres, and
 * RulerOptions picks options by the thresholds of measurement.h, reading the margin options from a
 * table of the four sides.
 */
#include "measurement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace measurement {

namespace {

double Degrees(double radians) { return radians * 180 / std::numbers::pi; }

// An angle of a line, which has no direction, in (-90, 90].
double Normalised(double degrees) { return degrees <= -90 ? degrees + 180 : degrees; }

}  // namespace

// A line exactly kShortestLine (4) long still counts as drawn; the units are those of the
// segment's points.
bool IsDrawn(const TSegment& line) {
    return std::hypot(line.To.X - line.From.X, line.To.Y - line.From.Y) >= kShortestLine;
}

double SlantFromVertical(const TSegment& line) {
    double dx = line.To.X - line.From.X;
    double dy = line.To.Y - line.From.Y;
    // Read from the bottom end upwards.
    if (dy > 0 || (dy == 0 && dx < 0)) {
        // Flipping makes dy <= 0, so the vector points up the screen (y grows downwards); a
        // horizontal line is made to point right.
        dx = -dx;
        dy = -dy;
    }
    // With -dy >= 0, atan2(dx, -dy) lies within ±90 degrees. Example: from (0, 10) to (5, 0) gives
    // dx 5, dy -10 and atan2(5, 10) ≈ 26.6°, a top leaning right.
    return Normalised(Degrees(std::atan2(dx, -dy)));
}

std::optional<TSlant> MeasureSlant(std::span<const TSegment> downstrokes) {
    // Fewer than kFewestDownstrokes (2) lines, an empty span included, give no measurement, so
    // minmax_element below always sees a non-empty vector.
    if (std::ssize(downstrokes) < kFewestDownstrokes) return std::nullopt;
    std::vector<double> slants;
    for (const TSegment& line : downstrokes) slants.push_back(SlantFromVertical(line));
    const auto [least, most] = std::minmax_element(slants.begin(), slants.end());
    TSlant slant;
    slant.Lines = static_cast<int>(slants.size());
    // Each slant is divided by the count before summing: slants 10, 20 and 30 give 10/3 + 20/3 +
    // 30/3 = 20.
    for (double one : slants) slant.Mean += one / slant.Lines;

    // Slants -8 and 7 lean past ±kVerticalSlant both ways and are mixed; 0 and 25 are mixed by
    // their spread of 25 > 20; 10 and 25 are not mixed. The mixed test comes first, so a mixed set
    // whose mean is near zero is not reported as vertical.
    const bool bothWays = (*least < -kVerticalSlant) && (*most > kVerticalSlant);
    const double size = std::abs(slant.Mean);
    if (bothWays || *most - *least > kMixedSlantSpread) {
        slant.Option = OptionId::RB1_6;
    } else if (size <= kVerticalSlant) {
        slant.Option = OptionId::RB1_5;
    } else if (slant.Mean > 0) {
        // A mean of exactly kStrongSlant (30) is not yet strong; the left-leaning branch below
        // mirrors this.
        slant.Option = size > kStrongSlant ? OptionId::RB1_4 : OptionId::RB1_3;
    } else {
        slant.Option = size > kStrongSlant ? OptionId::RB1_2 : OptionId::RB1_1;
    }
    return slant;
}

double RiseFromHorizontal(const TSegment& baseLine) {
    double dx = baseLine.To.X - baseLine.From.X;
    double dy = baseLine.To.Y - baseLine.From.Y;
    // Read from the left end rightwards.
    if (dx < 0 || (dx == 0 && dy > 0)) {
        // Flipping makes dx >= 0 so the line runs left to right; a vertical line is made to point
        // up the screen.
        dx = -dx;
        dy = -dy;
    }
    // -dy is the rise on a screen whose y grows downwards. Example: from (0, 10) to (100, 0) gives
    // atan2(10, 100) ≈ 5.7°, a line rising to the right.
    return Normalised(Degrees(std::atan2(-dy, dx)));
}

std::vector<OptionId> LineDirectionOptions(double riseDegrees) {
    // The boundary of 2° counts as straight. Past kSteepLine the indented option follows the
    // choice: 7° gives RB2_2 then RB2_3, while -3° gives RB2_4 alone.
    if (std::abs(riseDegrees) <= kStraightLine) return {OptionId::RB2_1};
    const bool steep = std::abs(riseDegrees) > kSteepLine;
    if (riseDegrees > 0) {
        if (steep) return {OptionId::RB2_2, OptionId::RB2_3};
        return {OptionId::RB2_2};
    }
    if (steep) return {OptionId::RB2_4, OptionId::RB2_5};
    return {OptionId::RB2_4};
}

std::optional<TResolution> StatedResolution(double dpiX, double dpiY) {
    // Both axes must lie within [kLowestScanDpi, kHighestScanDpi]; 72 by 72, or 300 by 96, gives
    // none.
    auto plausible = [](double dpi) { return dpi >= kLowestScanDpi && dpi <= kHighestScanDpi; };
    if (!plausible(dpiX) || !plausible(dpiY)) return std::nullopt;
    return TResolution{dpiX, dpiY};
}

double LengthInMillimetres(const TSegment& line, const TResolution& resolution) {
    // Each axis is divided by its own resolution before the diagonal is taken. Example: 600 pixels
    // across and 0 down at 300 dpi is 2 inches, 50.8 mm.
    const double across = (line.To.X - line.From.X) / resolution.X;
    const double down = (line.To.Y - line.From.Y) / resolution.Y;
    return std::hypot(across, down) * kMillimetresPerInch;
}

namespace {

// The margin options of one side: wide, narrow, none.
struct TMarginSide {
    TRulerUse Use;
    OptionId Wide;
    OptionId Narrow;
    OptionId None;
};

// RulerOptions finds a row by its Use, taking the first that matches.
constexpr TMarginSide kMarginSides[] = {
    {TRulerUse::TopMargin, OptionId::RB4_1_1, OptionId::RB4_1_2, OptionId::RB4_1_3},
    {TRulerUse::BottomMargin, OptionId::RB4_2_1, OptionId::RB4_2_2, OptionId::RB4_2_3},
    {TRulerUse::LeftMargin, OptionId::RB4_3_1, OptionId::RB4_3_2, OptionId::RB4_3_3},
    {TRulerUse::RightMargin, OptionId::RB4_4_1, OptionId::RB4_4_2, OptionId::RB4_4_3},
};

}  // namespace

std::vector<OptionId> RulerOptions(TRulerUse use, double millimetres) {
    switch (use) {
        case TRulerUse::LetterHeight:
            // Under 1.5 mm gives RB7_1 and RB7_2, under 2.5 RB7_1 alone, up to 3.5 inclusive
            // RB7_3, up to 5 RB7_4, and above 5 RB7_4 with RB7_5.
            if (millimetres < kTinyLetters) return {OptionId::RB7_1, OptionId::RB7_2};
            if (millimetres < kSmallLetters) return {OptionId::RB7_1};
            if (millimetres <= kLargeLetters) return {OptionId::RB7_3};
            if (millimetres <= kHugeLetters) return {OptionId::RB7_4};
            return {OptionId::RB7_4, OptionId::RB7_5};
        case TRulerUse::WordSpacing:
            if (millimetres < kNarrowWordGap) return {OptionId::RB3_1};
            if (millimetres <= kWideWordGap) return {OptionId::RB3_2};
            if (millimetres <= kVeryWideWordGap) return {OptionId::RB3_3};
            return {OptionId::RB3_3, OptionId::RB3_4};
        default:
            break;
    }
    for (const TMarginSide& side : kMarginSides) {
        if (side.Use != use) continue;
        // Under kNoMargin (5 mm) gives the side's none option, over kWideMargin (25 mm) the wide
        // one, and 5 to 25 inclusive the narrow one: a 30 mm left margin gives RB4_3_1.
        if (millimetres < kNoMargin) return {side.None};
        return {millimetres > kWideMargin ? side.Wide : side.Narrow};
    }
    // A use that matches no row gets no options.
    return {};
}

// Has to agree with RulerOptions: the options it returns for a use belong to the section returned
// here.
int SectionOf(TRulerUse use) {
    switch (use) {
        case TRulerUse::LetterHeight:
            return 7;
        case TRulerUse::WordSpacing:
            return 3;
        default:
            return 4;
    }
}

}  // namespace measurement
