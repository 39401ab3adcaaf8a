#pragma once
// The geometry of the measuring aids of the sample window, and the options of
// the questionnaire a measurement points at. No Qt.
//
// Points are in pixels with y growing downwards, as on the screen. The window
// hands in lines as the user sees them (the picture turned as it is shown), so
// that "vertical" and "horizontal" are those of the straightened page.
//
// A measurement only suggests: the options are shown to the user, never
// ticked.

#include <optional>
#include <span>
#include <vector>

#include "catalogue.h"

namespace measurement {

struct TPoint {
    double X = 0;
    double Y = 0;
};

// A line drawn by the user, from where the press was to where the release was.
struct TSegment {
    TPoint From;
    TPoint To;
};

// Shorter lines are slips of the mouse rather than lines drawn on purpose.
inline constexpr double kShortestLine = 4;  // pixels
bool IsDrawn(const TSegment& line);

// Slant (section 1): the angle of a downstroke from the vertical in degrees,
// whichever end was drawn first; positive when the top leans to the right,
// negative when it leans to the left; in (-90, 90].
double SlantFromVertical(const TSegment& line);

// Copybook writing leans about 20 to 25 degrees from the vertical; a slant
// well past it (beyond 30) is strong. Within 5 degrees of the vertical the
// strokes of a careful hand still scatter, and a line drawn with the mouse
// along a stroke is not more exact than that: such writing counts as
// vertical.
inline constexpr double kVerticalSlant = 5;
inline constexpr double kStrongSlant = 30;
// Strokes that lean both ways by more than the vertical tolerance, or whose
// slants lie this far apart, are letters written now right, now left.
inline constexpr double kMixedSlantSpread = 20;
// One stroke says little about a hand: the mean needs this many.
inline constexpr int kFewestDownstrokes = 2;
// Among the many downstrokes the program finds by itself, a few always lean
// the other way (a loop's back, a misread joint): the slant is mixed only
// when at least this share of them leans each way beyond the vertical
// tolerance.
inline constexpr double kMixedSlantShare = 0.25;

struct TSlant {
    double Mean = 0;  // degrees from the vertical, positive to the right
    int Lines = 0;
    OptionId Option = OptionId::RB1_5;
};

// The mean slant of the drawn downstrokes and the option of section 1 it
// points at; none for fewer than kFewestDownstrokes lines.
std::optional<TSlant> MeasureSlant(std::span<const TSegment> downstrokes);

// Line direction (section 2): the angle of a base line from the horizontal in
// degrees, positive when the written line rises to the right, whichever end
// was drawn first; in (-90, 90].
double RiseFromHorizontal(const TSegment& baseLine);

// Over a written line of 170 mm (an A4 page between its margins) 2 degrees
// lift its end by 6 mm, about the height of a letter: less is a straight
// line written by hand. 6 degrees lift it by 18 mm, two lines of a school
// exercise book: a steep rise or a sharp drop.
inline constexpr double kStraightLine = 2;
inline constexpr double kSteepLine = 6;
// Words of a steady hand sit on their line within a stroke's width or two;
// a word whose base sits a quarter of the small letters' height (about
// 0.7 mm) off the line of its neighbours is seen to jump. The words of a
// line jump when they typically do.
inline constexpr double kWordJump = 0.25;  // of the small letters' height

// The options of section 2 a base line points at: the choice, and the
// indented check box under it when the angle is steep.
std::vector<OptionId> LineDirectionOptions(double riseDegrees);

// Lengths on paper.
struct TResolution {
    double X = 0;  // dots per inch across
    double Y = 0;  // dots per inch down
};

// Resolutions a scan or a photo of a page may plausibly state. Below the
// lowest, the figure is a screen's default (72 or 96) that cameras and
// programs write without meaning it; above the highest it is not a page.
inline constexpr double kLowestScanDpi = 100;
inline constexpr double kHighestScanDpi = 4800;
inline constexpr double kMillimetresPerInch = 25.4;

// The resolution the file states, when it is a plausible one.
std::optional<TResolution> StatedResolution(double dpiX, double dpiY);

// The length of `line` in millimetres, its pixels taken at `resolution`.
double LengthInMillimetres(const TSegment& line, const TResolution& resolution);

// What a ruler measures, and the options of sections 3, 4 and 7 its length
// points at.
enum class TRulerUse {
    TopMargin,
    BottomMargin,
    LeftMargin,
    RightMargin,
    LetterHeight,
    WordSpacing,
};

// Margins (section 4): an A4 letter is typed with margins of 20 to 25 mm
// and an exercise book rules its margin at 25 mm; wider than that is a wide
// margin. Under 5 mm, less than the height of a letter, the writing runs to
// the edge of the sheet.
inline constexpr double kNoMargin = 5;
inline constexpr double kWideMargin = 25;
// The left margin's shape, in heights of the small letters so that it needs
// no resolution: the line starts drifting by more than two of them (about
// 6 mm, the width of two letters) from the top of the writing to its bottom
// widen or narrow the margin; starts scattered by more than one of them
// about their drift are a ragged edge.
inline constexpr double kMarginDrift = 2;
inline constexpr double kRaggedMargin = 1;

// Handwriting size (section 7), the height of the small letters without
// their loops: a school hand writes them between 2.5 and 3.5 mm; under
// 1.5 mm they are hard to read without a glass, over 5 mm they fill most
// of a ruled line of 8 mm.
inline constexpr double kTinyLetters = 1.5;
inline constexpr double kSmallLetters = 2.5;
inline constexpr double kLargeLetters = 3.5;
inline constexpr double kHugeLetters = 5;

// Word spacing (section 3): a letter of an ordinary hand is about 2.5 mm
// wide. Under one letter (1.5 mm) the words nearly touch; one to two
// letters is the schoolbook gap; over 6 mm (more than two letters) the gaps
// are large, and over 10 mm (four letters) considerable.
inline constexpr double kNarrowWordGap = 1.5;
inline constexpr double kWideWordGap = 6;
inline constexpr double kVeryWideWordGap = 10;

// The options a ruler of `millimetres` points at when it measures `use`:
// the choice of its section, and the indented check box under it where the
// length passes its threshold.
std::vector<OptionId> RulerOptions(TRulerUse use, double millimetres);

// The section of the options that a ruler of this use points at.
int SectionOf(TRulerUse use);

}  // namespace measurement
