// The measuring against pages of known truth: synthetic handwriting at 150 to
// 300 dpi over a range of slants, line angles, sizes, gaps and left margins,
// each clean and degraded (noise, blur, JPEG, uneven light, faint ruled
// lines). Prints the errors of each measure, their mean, median and 95th
// percentile, clean and degraded. Run by scripts/evaluate-measure.sh; it is
// not a test.
//
// Usage: measure_evaluation [PAGES]   (default 24 clean pages, each also degraded five ways)

#include <QBuffer>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "handwriting.h"
#include "pageanalysis.h"

namespace {

// The six ways a page is presented to the measure; main() runs every page through each in this
// order, and kDamageNames holds their labels by the same index.
enum class TDamage { None, Noise, Blur, Jpeg, Light, Ruled };
constexpr const char* kDamageNames[] = {"clean", "noise", "blur", "jpeg", "light", "ruled"};

// Returns a damaged copy of a one-byte-per-pixel grey page; the seed is the page's own, so every
// run gives the same noise.
QImage Damaged(const QImage& clean, TDamage damage, double dpi, unsigned seed) {
    QImage image = clean.copy();
    std::mt19937 random(seed);
    switch (damage) {
        case TDamage::Noise: {
            // Gaussian noise with a standard deviation of 14 grey levels is added to each pixel
            // and clamped to 0..255.
            std::normal_distribution<double> noise(0, 14);
            for (int y = 0; y < image.height(); ++y) {
                uchar* row = image.scanLine(y);
                for (int x = 0; x < image.width(); ++x)
                    row[x] = uchar(std::clamp(row[x] + noise(random), 0.0, 255.0));
            }
            break;
        }
        case TDamage::Blur: {
            // Three box blurs of 0.1 mm either way: nearly a Gaussian.
            const int r = std::max(1, int(std::lround(0.1 * dpi / 25.4)));
            for (int pass = 0; pass < 3; ++pass) {
                // The horizontal pass reads image and writes next, so each average uses unblurred
                // neighbours.
                QImage next = image.copy();
                for (int y = 0; y < image.height(); ++y) {
                    const uchar* in = image.constScanLine(y);
                    uchar* out = next.scanLine(y);
                    for (int x = 0; x < image.width(); ++x) {
                        int sum = 0, n = 0;
                        for (int d = -r; d <= r; ++d)
                            if (x + d >= 0 && x + d < image.width()) sum += in[x + d], ++n;
                        out[x] = uchar(sum / n);
                    }
                }
                image = next.copy();
                // The vertical pass reads next and writes back into image, ending one pass; three
                // passes repeat both directions.
                for (int y = 0; y < image.height(); ++y) {
                    uchar* out = image.scanLine(y);
                    for (int x = 0; x < image.width(); ++x) {
                        int sum = 0, n = 0;
                        for (int d = -r; d <= r; ++d)
                            if (y + d >= 0 && y + d < image.height())
                                sum += next.constScanLine(y + d)[x], ++n;
                        out[x] = uchar(sum / n);
                    }
                }
            }
            break;
        }
        case TDamage::Jpeg: {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            // Decoding may return another format, so the result is converted back to one byte per
            // pixel.
            image.save(&buffer, "JPG", 40);
            image = QImage::fromData(bytes, "JPG").convertToFormat(QImage::Format_Grayscale8);
            break;
        }
        case TDamage::Light:
            // A photo lit from one corner: the far corner at half the light.
            for (int y = 0; y < image.height(); ++y) {
                uchar* row = image.scanLine(y);
                for (int x = 0; x < image.width(); ++x) {
                    // light falls linearly from 1 at the top left to 0.5 at the bottom right; at
                    // the centre it is 1 - 0.25 × (0.5 + 0.5) = 0.75.
                    const double light =
                        1 - 0.5 * (double(x) / image.width() + double(y) / image.height()) / 2;
                    row[x] = uchar(row[x] * light);
                }
            }
            break;
        case TDamage::None:
        // Ruled pages are redrawn with lines by main() rather than altered here, so both cases
        // return the copy unchanged.
        case TDamage::Ruled:
            break;
    }
    return image;
}

// Errors pooled over pages: each vector holds one value per page, except LineAngle with one per
// matched line and Margin with four per page that has margins; the counters tally lines and margin
// shapes.
struct TErrors {
    std::vector<double> Slant, LineAngle, XHeight, WordGap, LineSpacing, Margin, Stroke;
    int Shapes = 0, ShapesRight = 0, Lines = 0, Missed = 0, Found = 0, Spurious = 0;
};

double Percentile(std::vector<double> values, double share) {
    // No values give NaN, which printf shows as nan.
    if (values.empty()) return NAN;
    std::sort(values.begin(), values.end());
    // Takes a copy so sorting leaves the caller's vector alone; the index is share × size rounded
    // down and capped at the last, so with 10 values the median is the sixth and p95 the tenth.
    return values[std::min(values.size() - 1, std::size_t(share * values.size()))];
}

double Mean(const std::vector<double>& values) {
    if (values.empty()) return NAN;
    double sum = 0;
    for (double v : values) sum += v;
    return sum / values.size();
}

void Print(const char* group, const char* what, const std::vector<double>& errors,
           const char* unit) {
    // One line per measure: group, measure, sample count, then mean, median and 95th percentile of
    // the errors.
    std::printf("%-9s %-22s n=%-5zu mean %7.3f  median %7.3f  p95 %7.3f %s\n", group, what,
                errors.size(), Mean(errors), Percentile(errors, 0.5), Percentile(errors, 0.95),
                unit);
}

void Compare(const measure::TPageMeasurement& page, const THandwritingTruth& truth,
             const THandwritingLayout& layout, TErrors& e) {
    // Converts an optional pixel measure to millimetres, staying empty when the measure is absent.
    auto mm = [&](const std::optional<measure::TValue>& v) {
        return v ? page.Millimetres(v->Value) : std::nullopt;
    };
    // A page with no slant counts as a 99-degree error, so failures weigh on the mean and
    // percentiles instead of vanishing.
    e.Slant.push_back(page.SlantDeg ? std::abs(page.SlantDeg->Value - truth.SlantDeg) : 99);
    const double px = layout.Dpi / 25.4;
    std::vector<bool> used(page.Lines.size(), false);
    // Each true base line takes the nearest found line within 0.4 of the line spacing; at a 3 mm
    // x-height and 200 dpi that is 0.4 × 9.6 mm × 7.87 px/mm ≈ 30 px.
    for (std::size_t t = 0; t < truth.BaselineYs.size(); ++t) {
        ++e.Lines;
        int best = -1;
        for (std::size_t f = 0; f < page.Lines.size(); ++f)
            if (std::abs(page.Lines[f].BaselineYPx - truth.BaselineYs[t]) <
                    0.4 * layout.LineSpacingMm * px &&
                (best < 0 || std::abs(page.Lines[f].BaselineYPx - truth.BaselineYs[t]) <
                                 std::abs(page.Lines[best].BaselineYPx - truth.BaselineYs[t])))
                best = int(f);
        // With no candidate, or a candidate already claimed by an earlier true line, the true line
        // counts as missed; a claimed line is not passed on to the next nearest.
        if (best < 0 || used[best]) {
            ++e.Missed;
            continue;
        }
        used[best] = true;
        e.LineAngle.push_back(std::abs(page.Lines[best].AngleDeg - truth.LineAngles[t]));
    }
    e.Found += int(page.Lines.size());
    // Found lines that no true line claimed count as spurious.
    e.Spurious += int(std::count(used.begin(), used.end(), false));
    auto relative = [](std::optional<double> got, double want) {
        // Relative error, with a missing measure scored as 1, that is 100 % off.
        return got ? std::abs(*got - want) / want : 1.0;
    };
    e.XHeight.push_back(relative(mm(page.XHeightPx), truth.XHeightMm));
    e.WordGap.push_back(relative(mm(page.WordGapPx), truth.WordGapMm));
    e.LineSpacing.push_back(relative(mm(page.LineSpacingPx), truth.LineSpacingMm));
    e.Stroke.push_back(relative(mm(page.StrokeWidthPx), truth.StrokeMm));
    // Margins only count when measured; the four sides go in as separate absolute errors in
    // millimetres.
    if (page.MarginsPx) {
        const measure::TMargins& m = *page.MarginsPx;
        e.Margin.push_back(std::abs(*page.Millimetres(m.Left) - truth.MarginsMm.Left));
        e.Margin.push_back(std::abs(*page.Millimetres(m.Right) - truth.MarginsMm.Right));
        e.Margin.push_back(std::abs(*page.Millimetres(m.Top) - truth.MarginsMm.Top));
        e.Margin.push_back(std::abs(*page.Millimetres(m.Bottom) - truth.MarginsMm.Bottom));
    }
    ++e.Shapes;
    // The shape is right only if it was measured and equals the one drawn; an absent shape counts
    // as wrong.
    if (page.LeftMarginShape == layout.LeftShape) ++e.ShapesRight;
}

void Report(const char* group, const TErrors& e) {
    Print(group, "slant", e.Slant, "deg");
    Print(group, "line angle (per line)", e.LineAngle, "deg");
    // Dividing by at least 1 makes an empty group print 0 % instead of dividing by zero.
    std::printf("%-9s %-22s %d of %d missed (%.1f %%), %d of %d found are no line (%.1f %%)\n",
                group, "lines", e.Missed, e.Lines, 100.0 * e.Missed / std::max(1, e.Lines),
                e.Spurious, e.Found, 100.0 * e.Spurious / std::max(1, e.Found));
    Print(group, "x-height (relative)", e.XHeight, "");
    Print(group, "word gap (relative)", e.WordGap, "");
    Print(group, "line spacing (rel.)", e.LineSpacing, "");
    Print(group, "margins", e.Margin, "mm");
    std::printf("%-9s %-22s %d of %d right (%.0f %%)\n", group, "left margin shape", e.ShapesRight,
                e.Shapes, 100.0 * e.ShapesRight / std::max(1, e.Shapes));
    Print(group, "stroke width (rel.)", e.Stroke, "");
}

void Merge(TErrors& to, const TErrors& from) {
    // Pairs each vector of to with the same vector of from and appends; the counters are summed
    // below.
    for (auto [a, b] : {std::pair{&to.Slant, &from.Slant},
                        {&to.LineAngle, &from.LineAngle},
                        {&to.XHeight, &from.XHeight},
                        {&to.WordGap, &from.WordGap},
                        {&to.LineSpacing, &from.LineSpacing},
                        {&to.Margin, &from.Margin},
                        {&to.Stroke, &from.Stroke}})
        a->insert(a->end(), b->begin(), b->end());
    to.Shapes += from.Shapes;
    to.ShapesRight += from.ShapesRight;
    to.Lines += from.Lines;
    to.Missed += from.Missed;
    to.Found += from.Found;
    to.Spurious += from.Spurious;
}

}  // namespace

int main(int argc, char** argv) {
    // Without an argument, 24 pages; atoi gives 0 for a non-number, which runs no pages and prints
    // empty groups.
    const int pages = argc > 1 ? std::atoi(argv[1]) : 24;
    constexpr double kDpis[] = {150, 200, 300};
    constexpr double kSlants[] = {-18, -7, 0, 4, 12, 22, 33, 40};
    constexpr double kAngles[] = {0, 1.5, -2.5, 4, -5, 7};
    constexpr double kXHeights[] = {2.2, 3, 4, 5.5};
    constexpr double kGaps[] = {3, 4.5, 6, 9};
    constexpr measure::TMarginShape kShapes[] = {
        measure::TMarginShape::Straight, measure::TMarginShape::Widening,
        measure::TMarginShape::Narrowing, measure::TMarginShape::Irregular};
    std::map<std::string, TErrors> groups;
    // Each parameter cycles through its table by i modulo the table's own length (3, 8, 6, 4), so
    // the pages mix the values in varied combinations rather than in step.
    for (int i = 0; i < pages; ++i) {
        THandwritingLayout layout;
        layout.PageWidthMm = 148;
        layout.PageHeightMm = 210;
        layout.LeftMm = 15 + i % 4 * 4;
        layout.RightMm = 10 + i % 3 * 5;
        layout.TopMm = 18 + i % 5 * 3;
        layout.Dpi = kDpis[i % 3];
        layout.SlantDeg = kSlants[i % 8];
        layout.LineAngleDeg = kAngles[i % 6];
        layout.LineAngleJitterDeg = i % 2 == 0 ? 0 : 1.5;
        layout.XHeightMm = kXHeights[i % 4];
        // Ascenders, descenders and line spacing scale with the x-height: at 4 mm the lines are
        // 12.8 mm apart.
        layout.AscenderMm = layout.XHeightMm * 0.9;
        layout.DescenderMm = layout.XHeightMm * 0.8;
        layout.LineSpacingMm = layout.XHeightMm * 3.2;
        // The word gap is never below the x-height, so on page 3 a 4.5 mm gap becomes 5.5 mm for
        // 5.5 mm writing.
        layout.WordGapMm = std::max(kGaps[(i / 2) % 4], layout.XHeightMm);
        layout.StrokeMm = 0.3 + (i % 5) * 0.08;
        layout.LeftShape = kShapes[(i / 3) % 4];
        // Irregular margins jump in by about three x-heights.
        layout.RaggedMm = 3 * layout.XHeightMm;
        layout.Cursive = i % 2 == 1;
        // The seed is per page and shared by the drawing and its damage, so every run draws and
        // damages the same pages.
        layout.Seed = 1000 + i;
        THandwritingTruth truth;
        const QImage clean = DrawHandwriting(layout, &truth);
        for (int d = 0; d < 6; ++d) {
            const auto damage = TDamage(d);
            QImage image;
            // Ruled pages are drawn again from the same layout and seed plus lines every 8 mm, so
            // the writing matches and the clean page's truth is reused.
            if (damage == TDamage::Ruled) {
                THandwritingLayout ruled = layout;
                ruled.RuledMm = 8;
                image = DrawHandwriting(ruled, nullptr);
            } else {
                image = Damaged(clean, damage, layout.Dpi, layout.Seed);
            }
            if (const char* folder = std::getenv("MEASURE_EVALUATION_SAVE")) {
                // Saved pictures carry their dpi as dots per metre, 300 dpi becoming 11811.
                image.setDotsPerMeterX(int(std::lround(layout.Dpi / 0.0254)));
                image.setDotsPerMeterY(int(std::lround(layout.Dpi / 0.0254)));
                image.save(QString::asprintf("%s/page%02d-%s.png", folder, i, kDamageNames[d]));
            }
            // The grey picture points into the image's bytes with its row stride, so image must
            // live until MeasurePage returns; the dpi is passed as given, not detected.
            const measure::TGreyPicture grey{image.constBits(), image.width(), image.height(),
                                             std::size_t(image.bytesPerLine())};
            const auto page = measure::MeasurePage(grey, layout.Dpi, measure::TDpiSource::Given);
            TErrors errors;
            Compare(page, truth, layout, errors);
            if (std::getenv("MEASURE_EVALUATION_PAGES") != nullptr)
                std::printf(
                    "page %2d %-5s dpi %3.0f slant %6.2f/%6.2f xh %.2f/%.2f gap %.2f/%.2f "
                    "lines %zu/%zu shape %s/%s\n",
                    i, kDamageNames[d], layout.Dpi, page.SlantDeg ? page.SlantDeg->Value : NAN,
                    truth.SlantDeg, page.XHeightPx ? *page.Millimetres(page.XHeightPx->Value) : NAN,
                    truth.XHeightMm,
                    page.WordGapPx ? *page.Millimetres(page.WordGapPx->Value) : NAN,
                    truth.WordGapMm, page.Lines.size(), truth.BaselineYs.size(),
                    page.LeftMarginShape ? measure::ShapeName(*page.LeftMarginShape) : "-",
                    measure::ShapeName(layout.LeftShape));
            // Each page feeds its damage's group and also the clean or degraded total.
            Merge(groups[kDamageNames[d]], errors);
            Merge(groups[damage == TDamage::None ? "all clean" : "degraded"], errors);
        }
    }
    // The degraded group pools all five damages; clean is printed from its own group.
    for (const char* group : {"clean", "noise", "blur", "jpeg", "light", "ruled", "degraded"}) {
        Report(group, groups[group]);
        std::printf("\n");
    }
    return 0;
}
