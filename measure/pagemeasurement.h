#pragma once
// What the program reads off a handwriting sample by itself: one plain record
// per page, with the options of the questionnaire it points at. No Qt and no
// image library: the window, the case file and the command line all hold it.
//
// Positions are in pixels of the picture as stored, y growing downwards;
// angles in degrees; lengths in millimetres when the resolution is known.
// Every measurement is optional: none when it could not be measured (too
// little writing for it), rather than a guess.

#include <optional>
#include <string>
#include <vector>

#include "catalogue.h"
#include "measurement.h"

namespace measure {

// Where the resolution came from: given by the user, stated by the file, or
// nowhere (then no length is given in millimetres).
enum class TDpiSource { Given, File, None };

// A found value and how far it can be trusted, from 0 (not at all) to 1.
struct TValue {
    double Value = 0;
    double Confidence = 0;
};

// One written line.
struct TTextLine {
    double AngleDeg = 0;     // positive when the line climbs to the right
    double BaselineYPx = 0;  // the base line at the line's horizontal middle
    double LeftPx = 0;
    double RightPx = 0;
    double XHeightPx = 0;   // the middle zone above the base line; 0 when not found
    double WordJumpPx = 0;  // how far the words sit off the line, typically
    int Words = 0;

    // The base line's height at `x`.
    double BaselineAt(double x) const;
};

// A downstroke: its ends (bottom first) and its angle from the vertical,
// positive when its top leans to the right.
struct TDownstroke {
    measurement::TPoint Bottom;
    measurement::TPoint Top;
    double SlantDeg = 0;
};

struct TSlantShares {
    double Left = 0;
    double Vertical = 0;
    double Right = 0;
};

struct TMargins {
    double Left = 0;
    double Right = 0;
    double Top = 0;
    double Bottom = 0;
};

enum class TMarginShape { Straight, Widening, Narrowing, Irregular };

// An option the measurements point at.
struct TSuggestion {
    OptionId Option;
    double Confidence = 0;
};

struct TPageMeasurement {
    int Width = 0;
    int Height = 0;
    std::optional<double> Dpi;
    TDpiSource DpiSource = TDpiSource::None;

    std::vector<TTextLine> Lines;        // top to bottom
    std::optional<TValue> LineAngleDeg;  // the median of the lines
    bool WordsJump = false;

    std::vector<TDownstroke> Downstrokes;
    std::optional<TValue> SlantDeg;
    std::optional<TValue> SlantSpreadDeg;
    std::optional<TSlantShares> SlantShares;

    std::optional<TValue> XHeightPx;
    std::optional<TValue> AscenderPx;
    std::optional<TValue> DescenderPx;
    std::optional<TValue> WordGapPx;      // median
    std::optional<TValue> LineSpacingPx;  // median
    std::optional<TMargins> MarginsPx;    // the writing's box within the picture
    std::optional<TMarginShape> LeftMarginShape;
    double MarginConfidence = 0;
    std::optional<TValue> StrokeWidthPx;  // median; a proxy of the pressure
    std::optional<TValue> InkDarkness;    // 0 (as light as the paper) to 1 (black); the same

    std::vector<TSuggestion> Suggestions;

    // `pixels` in millimetres at the page's resolution; none without one.
    std::optional<double> Millimetres(double pixels) const;
};

// The options the measurements of `page` point at, each with the confidence
// of the measurement behind it; thresholds are those of measurement.h.
std::vector<TSuggestion> Suggest(const TPageMeasurement& page);

// The option of section 1 for slants of mean `mean`, spread `spread` and
// `shares` leaning left and right.
OptionId SlantOption(double mean, double spread, const TSlantShares& shares);

// The page as one line of JSON: the fields of the command line's output;
// with `details`, also what the sample window draws.
std::string ToJson(const std::string& file, const TPageMeasurement& page, bool details);
// A page read back from such a line; none when it is not one.
std::optional<TPageMeasurement> FromJson(const std::string& line);

// "straight", "widening", ...
const char* ShapeName(TMarginShape shape);

}  // namespace measure
