#include "pageanalysis.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace measure {

namespace {

// How the page is read. Sizes are in pixels of a reduced picture, in stroke
// widths or in heights of the small letters (the middle zone), so that they
// hold at any resolution.

// The paper's brightness is what remains when the writing is taken away: the
// lightest level within this many pixels of a picture reduced this much.
constexpr int kBackgroundReduction = 8;
constexpr int kBackgroundReach = 7;
// Ink is darker than its paper by at least this many levels of 255, however
// the levels split.
constexpr double kLeastInkContrast = 24;
// A straight horizontal run of ink this share of the page's width is a ruled
// line of the paper, not writing.
constexpr int kRuledLineFraction = 8;
// Specks of fewer pixels than this many squared stroke widths are noise.
constexpr double kSpeck = 0.6;
// The written lines show as bands when the ink is blurred this many middle
// zones across and down; the band keeps what is denser than this share of
// the densest writing.
constexpr double kBandAcross = 1.5;
constexpr double kBandDown = 0.3;
constexpr double kBandLevel = 0.3;
// Two pieces of a line join when their base lines meet within this share of
// a middle zone.
constexpr double kSameLine = 0.5;
// The lines are looked for again with the middle zone they show when it is
// this many times off the first guess.
constexpr double kRefind = 1.3;
// A line needs this many letter bottoms and this many middle zones of length.
constexpr int kFewestBottoms = 3;
constexpr double kShortestLine = 2;
// Letter bottoms further than this share of a middle zone from the base line
// are descenders or the bottoms of letters that stand above it.
constexpr double kOffBaseline = 0.3;
// Tops above this many middle zones are ascenders; bottoms below this share
// of a middle zone under the base line are descenders.
constexpr double kAscender = 1.5;
constexpr double kDescender = 0.5;
// A gap in the writing wider than this share of a middle zone parts words.
constexpr double kWordGap = 0.6;
// A downstroke: a straight run of ink at least this share of a middle zone
// tall, no wider than this many stroke widths across, straight within this
// share of a stroke width, leaning less than this many degrees.
constexpr double kShortestDownstroke = 0.6;
constexpr double kWidestDownstroke = 2.6;
constexpr double kCrookedDownstroke = 0.3;
constexpr double kFlattestDownstroke = 50;
// The mean slant is taken over the strokes within this many degrees, or this
// many times their typical deviation, of the median slant.
constexpr double kSlantReach = 6;
constexpr double kSlantDeviations = 2.5 * 1.4826;
// Too little writing to say anything: fewer pieces of ink than this.
constexpr int kFewestPieces = 3;
// The fewest findings for a measurement, and how many make it fully trusted.
constexpr int kFewestDownstrokes = 8;
constexpr int kTrustedDownstrokes = 60;
constexpr int kFewestHumps = 5;
constexpr int kTrustedHumps = 60;
constexpr int kFewestWordGaps = 3;
constexpr int kTrustedWordGaps = 20;
constexpr int kTrustedLines = 5;
constexpr int kFewestMarginLines = 4;

double Degrees(double radians) { return radians * 180 / std::numbers::pi; }

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + values.size() / 2;
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

double Trust(std::size_t found, int trusted) { return std::min(1.0, double(found) / trusted); }

// A point of a profile.
struct TPoint {
    double X;
    double Y;
};

// y = A + B x
struct TFit {
    double A = 0;
    double B = 0;
    double At(double x) const { return A + B * x; }
};

TFit LeastSquares(const std::vector<TPoint>& points) {
    double sx = 0, sy = 0;
    for (const TPoint& p : points) {
        sx += p.X;
        sy += p.Y;
    }
    const double n = double(points.size());
    const double mx = sx / n, my = sy / n;
    double sxx = 0, sxy = 0;
    for (const TPoint& p : points) {
        sxx += (p.X - mx) * (p.X - mx);
        sxy += (p.X - mx) * (p.Y - my);
    }
    const double b = sxx > 0 ? sxy / sxx : 0;
    return {my - b * mx, b};
}

// A fit that ignores a minority of outliers: the median of the pairwise
// slopes, then least squares over the points near it.
TFit RobustFit(const std::vector<TPoint>& points, double tolerance) {
    std::vector<double> slopes;
    const std::size_t step = std::max<std::size_t>(1, points.size() / 60);
    for (std::size_t i = 0; i < points.size(); i += step)
        for (std::size_t j = i + step; j < points.size(); j += step)
            if (points[j].X != points[i].X)
                slopes.push_back((points[j].Y - points[i].Y) / (points[j].X - points[i].X));
    TFit fit;
    fit.B = Median(slopes);
    std::vector<double> intercepts;
    for (const TPoint& p : points) intercepts.push_back(p.Y - fit.B * p.X);
    fit.A = Median(intercepts);
    for (int round = 0; round < 3; ++round) {
        std::vector<TPoint> near;
        for (const TPoint& p : points)
            if (std::abs(p.Y - fit.At(p.X)) <= tolerance) near.push_back(p);
        if (near.size() < 2) break;
        fit = LeastSquares(near);
    }
    return fit;
}

// The ink: a mask of the writing and how much darker than its paper each
// pixel is.
struct TInk {
    cv::Mat Mask;      // 255 on ink
    cv::Mat Contrast;  // paper minus pixel
    cv::Mat Paper;
};

TInk FindInk(const cv::Mat& grey) {
    TInk ink;
    cv::Mat reduced;
    cv::resize(grey, reduced,
               cv::Size(std::max(1, grey.cols / kBackgroundReduction),
                        std::max(1, grey.rows / kBackgroundReduction)),
               0, 0, cv::INTER_AREA);
    cv::dilate(
        reduced, reduced,
        cv::getStructuringElement(cv::MORPH_RECT, cv::Size(kBackgroundReach, kBackgroundReach)));
    cv::blur(reduced, reduced, cv::Size(kBackgroundReach, kBackgroundReach));
    cv::resize(reduced, ink.Paper, grey.size(), 0, 0, cv::INTER_LINEAR);
    cv::max(ink.Paper, grey, ink.Paper);
    cv::subtract(ink.Paper, grey, ink.Contrast);
    cv::Mat smooth;
    cv::GaussianBlur(ink.Contrast, smooth, cv::Size(3, 3), 0);
    const double otsu =
        cv::threshold(smooth, ink.Mask, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
    if (otsu < kLeastInkContrast)
        cv::threshold(smooth, ink.Mask, kLeastInkContrast, 255, cv::THRESH_BINARY);

    // Ruled lines of the paper: long straight horizontal runs, found on a
    // reduced mask, taken out of the writing.
    constexpr int kReduction = 4;
    cv::Mat small;
    cv::resize(ink.Mask, small,
               cv::Size(std::max(1, grey.cols / kReduction), std::max(1, grey.rows / kReduction)),
               0, 0, cv::INTER_AREA);
    cv::threshold(small, small, 64, 255, cv::THRESH_BINARY);
    const int length = std::max(3, small.cols / kRuledLineFraction);
    cv::Mat ruled;
    cv::morphologyEx(small, ruled, cv::MORPH_OPEN,
                     cv::getStructuringElement(cv::MORPH_RECT, cv::Size(length, 1)));
    if (cv::countNonZero(ruled) > 0) {
        cv::dilate(ruled, ruled, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3)));
        cv::resize(ruled, ruled, grey.size(), 0, 0, cv::INTER_NEAREST);
        ink.Mask.setTo(0, ruled);
    }
    return ink;
}

// The typical width of the strokes: twice the distance from the middle of a
// stroke to the edge of the ink.
std::optional<double> StrokeWidth(const cv::Mat& mask) {
    cv::Mat distance;
    cv::distanceTransform(mask, distance, cv::DIST_L2, cv::DIST_MASK_PRECISE);
    std::vector<double> ridge;
    for (int y = 1; y + 1 < distance.rows; ++y) {
        const float* above = distance.ptr<float>(y - 1);
        const float* row = distance.ptr<float>(y);
        const float* below = distance.ptr<float>(y + 1);
        for (int x = 1; x + 1 < distance.cols; ++x) {
            const float d = row[x];
            // The middle of a stroke: no nearer the edge than any neighbour.
            if (d > 0 && d >= row[x - 1] && d >= row[x + 1] && d >= above[x] && d >= below[x])
                ridge.push_back(2 * d - 1);
        }
    }
    if (ridge.size() < 50) return std::nullopt;
    return std::max(1.0, Median(std::move(ridge)));
}

// A piece of ink.
struct TPiece {
    cv::Rect Box;
    int Area = 0;
    int Band = -1;  // the band of the line it belongs to
    int Line = -1;
};

// Ink profiles of one line, column by column: the lowest and highest ink.
struct TProfile {
    std::vector<int> Bottom;  // -1: no ink in the column
    std::vector<int> Top;
};

struct TLineWork {
    int Id = 0;  // its place among the lines first found
    std::vector<int> Bands;
    int Left = 0;
    int Right = 0;
    TFit Base;  // the base line: y of the bottom of the ink at x
    double XHeight = 0;
    std::vector<TPoint> Bottoms = {};  // letter bottoms
    std::vector<TPoint> Humps = {};    // letter tops: x, height above the base line
    int InkTop = 0;
    int InkBottom = 0;
};

// The local extremes of a profile: columns that are the lowest (or highest)
// ink within `reach` columns either way, one per flat stretch.
std::vector<TPoint> Extremes(const std::vector<int>& profile, int reach, bool lowest) {
    std::vector<TPoint> found;
    const int size = int(profile.size());
    auto beyond = [lowest](int other, int v) { return lowest ? other > v : other < v; };
    for (int x = 0; x < size; ++x) {
        const int v = profile[x];
        if (v < 0 || (x > 0 && profile[x - 1] == v)) continue;
        int flat = x;
        while (flat + 1 < size && profile[flat + 1] == v) ++flat;
        bool extreme = true;
        for (int at = std::max(0, x - reach); at <= std::min(size - 1, flat + reach); ++at)
            if (profile[at] >= 0 && beyond(profile[at], v)) extreme = false;
        if (extreme) found.push_back({(x + flat) / 2.0, double(v)});
    }
    return found;
}

struct TStroke {
    double X0, Y0, X1, Y1;  // bottom, top
    double Slant;
    double Length;
};

// Downstrokes: chains of horizontal runs of ink, one under the next, each
// overlapping only the other, narrow and along a straight line.
std::vector<TStroke> FindDownstrokes(const cv::Mat& mask, double strokeWidth, double xHeight) {
    struct TRun {
        int X0, X1;
        int Chain;
    };
    struct TChain {
        std::vector<TPoint> Centres;  // x of the middle, y
        bool Open = true;
    };
    std::vector<TChain> chains;
    std::vector<TRun> previous, current;
    const double widest = kWidestDownstroke * strokeWidth;
    for (int y = 0; y < mask.rows; ++y) {
        const std::uint8_t* row = mask.ptr<std::uint8_t>(y);
        current.clear();
        for (int x = 0; x < mask.cols;) {
            if (row[x] == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < mask.cols && row[x] != 0) ++x;
            current.push_back({start, x - 1, -1});
        }
        // Match runs with the row above: a chain goes on where a run
        // overlaps exactly one run above, which overlaps only it.
        std::size_t j = 0;
        for (TRun& run : current) {
            while (j < previous.size() && previous[j].X1 < run.X0 - 1) ++j;
            std::size_t k = j;
            int overlaps = 0;
            std::size_t match = 0;
            while (k < previous.size() && previous[k].X0 <= run.X1 + 1) {
                ++overlaps;
                match = k;
                ++k;
            }
            if (overlaps != 1 || run.X1 - run.X0 + 1 > widest) continue;
            const TRun& above = previous[match];
            if (above.Chain < 0) continue;
            // The run above must not touch another run of this row.
            const bool alone = (&run == &current.front() || (&run - 1)->X1 < above.X0 - 1) &&
                               (&run == &current.back() || (&run + 1)->X0 > above.X1 + 1);
            if (alone) run.Chain = above.Chain;
        }
        for (TRun& run : current) {
            if (run.X1 - run.X0 + 1 > widest) continue;
            if (run.Chain < 0) {
                run.Chain = int(chains.size());
                chains.push_back({});
            }
            chains[run.Chain].Centres.push_back({(run.X0 + run.X1) / 2.0, double(y)});
        }
        std::swap(previous, current);
    }
    std::vector<TStroke> strokes;
    const double shortest = std::max(4.0, kShortestDownstroke * xHeight);
    for (const TChain& chain : chains) {
        const auto& c = chain.Centres;
        if (double(c.size()) < shortest) continue;
        // x = A + B y
        // The rows of the stroke's round ends are cut short on one side.
        const std::size_t end = std::size_t(std::ceil(strokeWidth / 2));
        std::vector<TPoint> swapped;
        swapped.reserve(c.size());
        for (std::size_t k = end; k + end < c.size(); ++k) swapped.push_back({c[k].Y, c[k].X});
        if (swapped.size() < 3) continue;
        const TFit fit = LeastSquares(swapped);
        double squares = 0;
        for (const TPoint& p : swapped) squares += std::pow(p.Y - fit.At(p.X), 2);
        if (std::sqrt(squares / double(swapped.size())) > kCrookedDownstroke * strokeWidth + 0.3)
            continue;
        const double slant = Degrees(std::atan(-fit.B));
        if (std::abs(slant) > kFlattestDownstroke) continue;
        const double bottom = c.back().Y, top = c.front().Y;
        strokes.push_back({fit.At(bottom), bottom + 0.5, fit.At(top), top - 0.5, slant,
                           (bottom - top) / std::cos(slant * std::numbers::pi / 180)});
    }
    return strokes;
}

// The written lines, top to bottom, found with `guess` for the height of
// the middle zone; each piece of ink is given its line (or none).
struct TLayout {
    std::vector<TLineWork> Lines;
    double Zone = 0;  // the middle zone's height the lines show
};

TLayout FindLines(const cv::Mat& mask, const cv::Mat& labels, std::vector<TPiece>& pieces, double w,
                  double guess) {
    // The bands of the written lines: the ink blurred along the lines.
    const int reduction = std::max(1, int(guess / 6));
    cv::Mat small;
    cv::resize(mask, small,
               cv::Size(std::max(1, mask.cols / reduction), std::max(1, mask.rows / reduction)), 0,
               0, cv::INTER_AREA);
    small.convertTo(small, CV_32F, 1.0 / 255);
    cv::GaussianBlur(small, small, cv::Size(0, 0), kBandAcross * guess / reduction,
                     std::max(0.5, kBandDown * guess / reduction));
    std::vector<double> levels;
    for (int y = 0; y < small.rows; ++y)
        for (int x = 0; x < small.cols; ++x)
            if (small.at<float>(y, x) > 0.01f) levels.push_back(small.at<float>(y, x));
    if (levels.empty()) return {};
    std::nth_element(levels.begin(), levels.begin() + levels.size() * 95 / 100, levels.end());
    const double densest = levels[levels.size() * 95 / 100];
    cv::Mat bandMask = small > kBandLevel * densest;
    cv::Mat bands;
    const int bandCount = cv::connectedComponents(bandMask, bands, 8, CV_32S);

    // Each piece of ink goes to the band most of it lies in.
    const int count = int(pieces.size());
    std::vector<std::vector<int>> votes(count);
    for (int y = 0; y < labels.rows; ++y) {
        const int* row = labels.ptr<int>(y);
        const int* bandRow = bands.ptr<int>(std::min(y / reduction, bands.rows - 1));
        for (int x = 0; x < labels.cols; ++x) {
            if (row[x] == 0) continue;
            const int band = bandRow[std::min(x / reduction, bands.cols - 1)];
            if (band == 0) continue;
            auto& v = votes[row[x]];
            if (v.empty()) v.assign(bandCount, 0);
            ++v[band];
        }
    }
    for (int i = 1; i < count; ++i) {
        if (votes[i].empty() || pieces[i].Area < kSpeck * w * w) continue;
        pieces[i].Band = int(std::max_element(votes[i].begin(), votes[i].end()) - votes[i].begin());
    }

    // The profiles of each band.
    const int width = mask.cols;
    std::vector<TProfile> profiles(bandCount);
    for (auto& p : profiles) {
        p.Bottom.assign(width, -1);
        p.Top.assign(width, -1);
    }
    auto addToProfiles = [&](std::vector<TProfile>& to, auto lineOf) {
        for (int y = 0; y < labels.rows; ++y) {
            const int* row = labels.ptr<int>(y);
            for (int x = 0; x < width; ++x) {
                if (row[x] == 0) continue;
                const int line = lineOf(row[x]);
                if (line < 0) continue;
                TProfile& p = to[line];
                if (p.Top[x] < 0) p.Top[x] = y;
                p.Bottom[x] = y;
            }
        }
    };
    addToProfiles(profiles, [&](int piece) { return pieces[piece].Band; });

    // A base line for each band from the bottoms of its letters.
    const int reach = std::max(2, int(std::lround(w)));
    struct TBand {
        int Index;
        int Left = 0, Right = 0;
        TFit Base = {};
        std::vector<TPoint> Bottoms = {};
    };
    std::vector<TBand> found;
    for (int b = 1; b < bandCount; ++b) {
        TBand band{.Index = b};
        std::vector<TPoint> bottoms = Extremes(profiles[b].Bottom, reach, true);
        if (int(bottoms.size()) < kFewestBottoms) continue;
        for (TPoint& p : bottoms) p.Y += 1;  // the lower edge of the lowest ink pixel
        band.Base = RobustFit(bottoms, kOffBaseline * guess);
        band.Bottoms = bottoms;
        band.Left = int(bottoms.front().X);
        band.Right = int(bottoms.back().X);
        const auto& bottom = profiles[b].Bottom;
        band.Left = int(std::find_if(bottom.begin(), bottom.end(), [](int v) { return v >= 0; }) -
                        bottom.begin());
        band.Right =
            int(std::find_if(bottom.rbegin(), bottom.rend(), [](int v) { return v >= 0; }).base() -
                bottom.begin()) -
            1;
        found.push_back(band);
    }
    // Pieces of one line (parted by a wide gap, or a band split in two) join,
    // the longest first: a piece joins the line whose base line, drawn on,
    // meets its own.
    std::sort(found.begin(), found.end(),
              [](const TBand& a, const TBand& b) { return a.Right - a.Left > b.Right - b.Left; });
    std::vector<TLineWork> lines;
    for (const TBand& band : found) {
        TLineWork* best = nullptr;
        double bestDistance = 0;
        const double x = (band.Left + band.Right) / 2.0;
        for (TLineWork& line : lines) {
            const double distance = std::abs(line.Base.At(x) - band.Base.At(x));
            if (distance > kSameLine * guess) continue;
            if (best == nullptr || distance < bestDistance) {
                best = &line;
                bestDistance = distance;
            }
        }
        if (best == nullptr) {
            lines.push_back({.Id = int(lines.size()),
                             .Bands = {band.Index},
                             .Left = band.Left,
                             .Right = band.Right,
                             .Base = band.Base,
                             .Bottoms = band.Bottoms});
        } else {
            best->Bands.push_back(band.Index);
            best->Left = std::min(best->Left, band.Left);
            best->Right = std::max(best->Right, band.Right);
            best->Bottoms.insert(best->Bottoms.end(), band.Bottoms.begin(), band.Bottoms.end());
            best->Base = RobustFit(best->Bottoms, kOffBaseline * guess);
        }
    }
    std::vector<int> lineOfBand(bandCount, -1);
    for (std::size_t l = 0; l < lines.size(); ++l)
        for (int band : lines[l].Bands) lineOfBand[band] = int(l);
    for (int i = 1; i < count; ++i)
        if (pieces[i].Band > 0) pieces[i].Line = lineOfBand[pieces[i].Band];

    std::vector<TProfile> lineProfiles(lines.size());
    for (auto& p : lineProfiles) {
        p.Bottom.assign(width, -1);
        p.Top.assign(width, -1);
    }
    addToProfiles(lineProfiles, [&](int piece) { return pieces[piece].Line; });

    // Each line: its base line, its letters' tops, its middle zone.
    for (std::size_t l = 0; l < lines.size(); ++l) {
        TLineWork& line = lines[l];
        const TProfile& p = lineProfiles[l];
        line.Bottoms = Extremes(p.Bottom, reach, true);
        for (TPoint& b : line.Bottoms) b.Y += 1;
        if (int(line.Bottoms.size()) < kFewestBottoms) continue;
        line.Base = RobustFit(line.Bottoms, kOffBaseline * guess);
        for (const TPoint& top : Extremes(p.Top, reach, false)) {
            const double height = line.Base.At(top.X) - top.Y;
            if (height > w) line.Humps.push_back({top.X, height});
        }
        line.Left = width;
        line.Right = -1;
        line.InkTop = mask.rows;
        line.InkBottom = -1;
        for (int x = 0; x < width; ++x) {
            if (p.Bottom[x] < 0) continue;
            line.Left = std::min(line.Left, x);
            line.Right = x;
            line.InkTop = std::min(line.InkTop, p.Top[x]);
            line.InkBottom = std::max(line.InkBottom, p.Bottom[x]);
        }
        // The middle zone: the height most letter tops reach, the ascenders
        // left out.
        std::vector<double> heightsHere;
        for (const TPoint& h : line.Humps) heightsHere.push_back(h.Y);
        double zone = Median(heightsHere);
        for (int round = 0; round < 4 && zone > 0; ++round) {
            std::vector<double> near;
            for (double h : heightsHere)
                if (h > 0.6 * zone && h < 1.35 * zone) near.push_back(h);
            if (near.empty()) break;
            zone = Median(near);
        }
        line.XHeight = zone;
    }
    // The lines worth the name: long enough and with letters.
    std::vector<double> zones;
    for (const TLineWork& line : lines)
        if (line.XHeight > 0) zones.push_back(line.XHeight);
    const double pageZone = zones.empty() ? guess : Median(zones);
    const std::size_t linesFound = lines.size();
    std::erase_if(lines, [&](const TLineWork& line) {
        return int(line.Bottoms.size()) < kFewestBottoms || line.XHeight <= 0 ||
               line.Right - line.Left < kShortestLine * pageZone;
    });
    if (lines.empty()) return {};
    std::sort(lines.begin(), lines.end(), [](const TLineWork& a, const TLineWork& b) {
        return a.Base.At((a.Left + a.Right) / 2.0) < b.Base.At((b.Left + b.Right) / 2.0);
    });
    // The pieces now belong to the lines kept, in their order.
    std::vector<int> keptLine(linesFound, -1);
    for (std::size_t l = 0; l < lines.size(); ++l) keptLine[lines[l].Id] = int(l);
    for (int i = 1; i < count; ++i)
        if (pieces[i].Line >= 0) pieces[i].Line = keptLine[pieces[i].Line];
    return {std::move(lines), pageZone};
}

}  // namespace

TPageMeasurement MeasurePage(const TGreyPicture& picture, std::optional<double> dpi,
                             TDpiSource source) {
    TPageMeasurement page;
    page.Width = picture.Width;
    page.Height = picture.Height;
    page.Dpi = dpi;
    page.DpiSource = dpi ? source : TDpiSource::None;
    if (picture.Width < 8 || picture.Height < 8) return page;
    const cv::Mat grey(picture.Height, picture.Width, CV_8UC1,
                       const_cast<std::uint8_t*>(picture.Pixels), picture.Stride);

    const TInk ink = FindInk(grey);
    const std::optional<double> strokeWidth = StrokeWidth(ink.Mask);
    if (!strokeWidth) return page;
    const double w = *strokeWidth;

    cv::Mat labels, stats, centroids;
    const int count =
        cv::connectedComponentsWithStats(ink.Mask, labels, stats, centroids, 8, CV_32S);
    std::vector<TPiece> pieces(count);
    std::vector<double> heights;
    for (int i = 1; i < count; ++i) {
        pieces[i].Box = {stats.at<int>(i, cv::CC_STAT_LEFT), stats.at<int>(i, cv::CC_STAT_TOP),
                         stats.at<int>(i, cv::CC_STAT_WIDTH), stats.at<int>(i, cv::CC_STAT_HEIGHT)};
        pieces[i].Area = stats.at<int>(i, cv::CC_STAT_AREA);
        if (pieces[i].Area >= kSpeck * w * w && pieces[i].Box.height > 2 * w)
            heights.push_back(pieces[i].Box.height);
    }
    if (int(heights.size()) < kFewestPieces) return page;
    // A first guess of the middle zone, from the pieces of ink.
    const double guess = std::max(3 * w, Median(heights) * 0.6);

    // The lines, found again when the middle zone proves far from the guess
    // (a hand whose pieces of ink are whole words with their loops).
    TLayout layout = FindLines(ink.Mask, labels, pieces, w, guess);
    if (layout.Zone > 0 && (layout.Zone * kRefind < guess || layout.Zone > kRefind * guess))
        layout = FindLines(ink.Mask, labels, pieces, w, layout.Zone);
    std::vector<TLineWork>& lines = layout.Lines;
    if (lines.empty()) return page;
    const double pageZone = layout.Zone;
    const int width = grey.cols;
    std::vector<double> allHumps;

    // The middle zone and the zones above and below it over the page.
    std::vector<double> ascenders, descenders;
    for (const TLineWork& line : lines) {
        for (const TPoint& h : line.Humps) {
            allHumps.push_back(h.Y);
            if (h.Y > kAscender * line.XHeight) ascenders.push_back(h.Y - line.XHeight);
        }
        for (const TPoint& b : line.Bottoms) {
            const double depth = b.Y - line.Base.At(b.X);
            if (depth > kDescender * line.XHeight) descenders.push_back(depth);
        }
    }
    std::vector<double> humpsAtZone;
    for (double h : allHumps)
        if (h > 0.6 * pageZone && h < 1.35 * pageZone) humpsAtZone.push_back(h);
    if (int(humpsAtZone.size()) >= kFewestHumps)
        page.XHeightPx = TValue{Median(humpsAtZone), Trust(humpsAtZone.size(), kTrustedHumps)};
    if (int(ascenders.size()) >= kFewestHumps)
        page.AscenderPx = TValue{Median(ascenders), Trust(ascenders.size(), kTrustedHumps)};
    if (int(descenders.size()) >= kFewestHumps)
        page.DescenderPx = TValue{Median(descenders), Trust(descenders.size(), kTrustedHumps)};

    // Downstrokes, kept where they stand in a line.
    const std::vector<TStroke> strokes = FindDownstrokes(ink.Mask, w, pageZone);
    std::vector<double> slants;
    std::vector<TStroke> kept;
    for (const TStroke& s : strokes) {
        const int piece = labels.at<int>(int(s.Y0 - 0.5), std::clamp(int(s.X0), 0, width - 1));
        if (piece <= 0 || pieces[piece].Line < 0) continue;
        page.Downstrokes.push_back({{s.X0, s.Y0}, {s.X1, s.Y1}, s.Slant});
        slants.push_back(s.Slant);
        kept.push_back(s);
    }
    if (int(slants.size()) >= kFewestDownstrokes) {
        // The mean of the strokes about the typical slant: the hairlines
        // that join letters and the backs of loops lean far from it.
        const double typical = Median(slants);
        std::vector<double> deviations;
        for (double s : slants) deviations.push_back(std::abs(s - typical));
        const double reach = std::max(kSlantReach, kSlantDeviations * Median(deviations));
        double weighted = 0, weights = 0;
        for (const TStroke& s : kept)
            if (std::abs(s.Slant - typical) <= reach) {
                weighted += s.Slant * s.Length;
                weights += s.Length;
            }
        const double mean = weighted / weights;
        double squares = 0;
        TSlantShares shares;
        for (double s : slants) {
            squares += (s - mean) * (s - mean);
            if (s < -measurement::kVerticalSlant) {
                shares.Left += 1;
            } else if (s > measurement::kVerticalSlant) {
                shares.Right += 1;
            } else {
                shares.Vertical += 1;
            }
        }
        const double n = double(slants.size());
        shares = {shares.Left / n, shares.Vertical / n, shares.Right / n};
        const double trust = Trust(slants.size(), kTrustedDownstrokes);
        page.SlantDeg = TValue{mean, trust};
        page.SlantSpreadDeg = TValue{std::sqrt(squares / n), trust};
        page.SlantShares = shares;
    }
    const double deslant =
        page.SlantDeg ? std::tan(page.SlantDeg->Value * std::numbers::pi / 180) : 0;

    // Words: the line's ink straightened upright, parted by gaps wider than a
    // letter's space.
    std::vector<std::vector<char>> columns(lines.size(), std::vector<char>(width, 0));
    for (int y = 0; y < labels.rows; ++y) {
        const int* row = labels.ptr<int>(y);
        for (int x = 0; x < width; ++x) {
            if (row[x] == 0) continue;
            const int l = pieces[row[x]].Line;
            if (l < 0) continue;
            const double above = lines[l].Base.At(x) - y;
            const int upright = int(std::lround(x - above * deslant));
            if (upright >= 0 && upright < width) columns[l][upright] = 1;
        }
    }
    std::vector<double> gaps;
    std::vector<double> jumps;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        TLineWork& line = lines[l];
        const auto& c = columns[l];
        std::vector<std::pair<int, int>> words;
        int start = -1, last = -1;
        for (int x = 0; x < width; ++x) {
            if (!c[x]) continue;
            if (start < 0) {
                start = x;
            } else if (x - last - 1 > kWordGap * line.XHeight) {
                gaps.push_back(x - last - 1);
                words.push_back({start, last});
                start = x;
            }
            last = x;
        }
        if (start >= 0) words.push_back({start, last});
        // How far each word's letters sit off the line.
        std::vector<double> offsets;
        for (const auto& [from, to] : words) {
            std::vector<double> residuals;
            for (const TPoint& b : line.Bottoms) {
                const double r = b.Y - line.Base.At(b.X);
                if (b.X >= from && b.X <= to && std::abs(r) < kDescender * line.XHeight)
                    residuals.push_back(r);
            }
            if (!residuals.empty()) offsets.push_back(std::abs(Median(residuals)));
        }
        TTextLine out;
        const double middle = (line.Left + line.Right) / 2.0;
        out.AngleDeg = Degrees(std::atan(-line.Base.B));
        out.BaselineYPx = line.Base.At(middle);
        out.LeftPx = line.Left;
        out.RightPx = line.Right + 1;
        out.XHeightPx = line.XHeight;
        out.Words = int(words.size());
        if (offsets.size() >= 3) {
            out.WordJumpPx = Median(offsets);
            jumps.push_back(out.WordJumpPx / line.XHeight);
        }
        page.Lines.push_back(out);
    }
    if (int(gaps.size()) >= kFewestWordGaps)
        page.WordGapPx = TValue{Median(gaps), Trust(gaps.size(), kTrustedWordGaps)};

    // Line direction and spacing.
    std::vector<double> angles, spacings;
    for (const TTextLine& line : page.Lines) angles.push_back(line.AngleDeg);
    const double lineTrust = Trust(page.Lines.size(), kTrustedLines);
    page.LineAngleDeg = TValue{Median(angles), lineTrust};
    page.WordsJump = !jumps.empty() && Median(jumps) > measurement::kWordJump;
    for (std::size_t l = 1; l < lines.size(); ++l) {
        const double from = std::max(lines[l - 1].Left, lines[l].Left);
        const double to = std::min(lines[l - 1].Right, lines[l].Right);
        const double x = from < to ? (from + to) / 2 : (lines[l].Left + lines[l].Right) / 2.0;
        spacings.push_back(lines[l].Base.At(x) - lines[l - 1].Base.At(x));
    }
    if (!spacings.empty())
        page.LineSpacingPx = TValue{Median(spacings), Trust(spacings.size() + 1, kTrustedLines)};

    // Margins: the box of the written lines.
    TMargins margins{double(width), double(width), double(grey.rows), double(grey.rows)};
    bool touches = false;
    for (const TLineWork& line : lines) {
        margins.Left = std::min(margins.Left, double(line.Left));
        margins.Right = std::min(margins.Right, double(width - 1 - line.Right));
        margins.Top = std::min(margins.Top, double(line.InkTop));
        margins.Bottom = std::min(margins.Bottom, double(grey.rows - 1 - line.InkBottom));
    }
    touches = margins.Left <= 0 || margins.Right <= 0 || margins.Top <= 0 || margins.Bottom <= 0;
    page.MarginsPx = margins;
    page.MarginConfidence = lineTrust * (touches ? 0.5 : 1.0);
    if (int(lines.size()) >= kFewestMarginLines) {
        std::vector<TPoint> starts;
        for (const TTextLine& line : page.Lines) starts.push_back({line.BaselineYPx, line.LeftPx});
        const TFit drift = RobustFit(starts, 1e9);
        std::vector<double> scatter;
        for (const TPoint& s : starts) scatter.push_back(std::abs(s.Y - drift.At(s.X)));
        const double ragged = 1.4826 * Median(scatter) / pageZone;
        const double moved = drift.B * (starts.back().X - starts.front().X) / pageZone;
        if (ragged > measurement::kRaggedMargin) {
            page.LeftMarginShape = TMarginShape::Irregular;
        } else if (moved > measurement::kMarginDrift) {
            page.LeftMarginShape = TMarginShape::Widening;
        } else if (moved < -measurement::kMarginDrift) {
            page.LeftMarginShape = TMarginShape::Narrowing;
        } else {
            page.LeftMarginShape = TMarginShape::Straight;
        }
    }

    // The pen: stroke width and how dark the ink is against its paper.
    page.StrokeWidthPx = TValue{w, 0.5};
    const cv::Scalar contrast = cv::mean(ink.Contrast, ink.Mask);
    const cv::Scalar paper = cv::mean(ink.Paper, ink.Mask);
    if (paper[0] > 0) page.InkDarkness = TValue{std::clamp(contrast[0] / paper[0], 0.0, 1.0), 0.5};

    page.Suggestions = Suggest(page);
    return page;
}

}  // namespace measure
