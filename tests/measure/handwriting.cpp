/*
 * Draws a synthetic handwritten page from a layout and reports the truth a measure should find on
 * it. Letters are built from a small set of stroke glyphs in zone units, picked by weight, sheared
 * by a jittered slant and laid out in words along base lines tilted by the line angle, each line
 * starting at a left margin shaped by the layout. While drawing, the ink's bounding box, every
 * letter's slant and every word gap are collected. After the last line these become the margins,
 * the mean slant and the median gap. All randomness comes from the layout's seed, so the same
 * layout repeats the same page.
 */
#include "handwriting.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace {

// A letter's strokes in zone units: x in middle-zone heights from the
// letter's left, y 0 on the base line, 1 at the mean line, 2 at the
// ascenders' tops, -1 at the descenders' bottoms.
struct TGlyphPoint {
    double X;
    double Y;
};
using TStrokeLine = std::vector<TGlyphPoint>;
struct TGlyph {
    std::vector<TStrokeLine> Strokes;
    // Advance in middle-zone heights before the next letter's gap; 0 for the letters made of one
    // vertical stroke.
    double Width;
};

TStrokeLine Ellipse(double cx, double cy, double rx, double ry, double from = 0, double to = 360) {
    TStrokeLine points;
    // Points every 15 degrees from from to to inclusive, the 1e-9 letting the end angle in despite
    // rounding; a full turn gives 25 points ending where it starts, closing the loop, and since
    // angle 0 is on the right, 45 to 315 leaves the right side open.
    for (double a = from; a <= to + 1e-9; a += 15) {
        const double r = a * std::numbers::pi / 180;
        points.push_back({cx + rx * std::cos(r), cy + ry * std::sin(r)});
    }
    return points;
}

std::vector<TGlyph> Glyphs() {
    // The shared hump, rising from 0.6 to the mean line and coming down the right stem to the base
    // line.
    const TStrokeLine arch = {{0, 0.6}, {0.1, 0.9}, {0.3, 1}, {0.5, 0.9}, {0.55, 0.7}, {0.55, 0}};
    // The order here must match kWeights, which picks glyphs by index.
    return {
        {{{{0, 1}, {0, 0}}}, 0},           // i
        {{{{0, 1}, {0, 0}}, arch}, 0.55},  // n
        {{{{0, 1}, {0, 0.25}, {0.1, 0.05}, {0.3, 0}, {0.5, 0.1}, {0.55, 0.3}},
          {{0.55, 1}, {0.55, 0}}},
         0.55},                                                                     // u
        {{Ellipse(0.3, 0.5, 0.3, 0.5)}, 0.6},                                       // o
        {{Ellipse(0.28, 0.5, 0.28, 0.5, 45, 315)}, 0.5},                            // c
        {{Ellipse(0.28, 0.5, 0.28, 0.5), {{0.56, 1}, {0.56, 0}}}, 0.56},            // a
        {{{{0, 2}, {0, 0}}}, 0},                                                    // l
        {{Ellipse(0.28, 0.5, 0.28, 0.5), {{0.56, 2}, {0.56, 0}}}, 0.56},            // d
        {{{{0, 2}, {0, 0}}, arch}, 0.55},                                           // h
        {{{{0, 1}, {0, -1}}, Ellipse(0.28, 0.5, 0.28, 0.5)}, 0.56},                 // p
        {{{{0.56, 1}, {0.56, -1}}, Ellipse(0.28, 0.5, 0.28, 0.5)}, 0.56},           // q
        {{{{0, 1}, {0, 0}}, {{0, 0.6}, {0.1, 0.9}, {0.3, 1}, {0.45, 0.9}}}, 0.45},  // r
        {{{{0, 1}, {0, 0}},
          arch,
          {{0.55, 0.6}, {0.65, 0.9}, {0.85, 1}, {1.05, 0.9}, {1.1, 0.7}, {1.1, 0}}},
         1.1},  // m
    };
}

// How often each glyph of Glyphs() is written.
constexpr int kWeights[] = {10, 12, 8, 12, 6, 10, 5, 4, 4, 3, 2, 6, 5};

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

}  // namespace

QImage DrawHandwriting(const THandwritingLayout& layout, THandwritingTruth* truth) {
    const double px = layout.Dpi / 25.4;  // pixels per millimetre
    QImage image(int(std::lround(layout.PageWidthMm * px)),
                 int(std::lround(layout.PageHeightMm * px)), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (layout.RuledMm > 0) {
        // Ruled lines are pale and 0.15 mm wide; the first lies 0.37 of a spacing below the top
        // edge.
        painter.setPen(QPen(QColor(200, 200, 215), 0.15 * px));
        for (double y = layout.RuledMm * 0.37 * px; y < image.height(); y += layout.RuledMm * px)
            painter.drawLine(QPointF(0, y), QPointF(image.width(), y));
    }
    const double w = layout.StrokeMm * px;
    // Round caps let stroke ends reach half a pen width past their points, which the ink box and
    // height() both allow for.
    painter.setPen(QPen(QColor(layout.Ink, layout.Ink, layout.Ink), w, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));

    // Every random choice comes from this one generator in drawing order, so adding or removing
    // any draw shifts every later one and changes the page.
    std::mt19937 random(layout.Seed);
    std::normal_distribution<double> normal(0, 1);
    std::uniform_real_distribution<double> uniform(-1, 1);
    std::discrete_distribution<int> pick(std::begin(kWeights), std::end(kWeights));
    const std::vector<TGlyph> glyphs = Glyphs();

    const double xh = layout.XHeightMm * px;
    // The height above the base line of the middle of a stroke at zone y.
    auto height = [&](double y) {
        // Stroke centres are inset by half the pen width so the ink's lower edge rests on the base
        // line at y 0 and its upper edge on the x-height at y 1; with a 4 mm x-height and 0.3 mm
        // pen at 300 dpi (47.2 and 3.5 px), y 0.5 lies at 1.8 + 0.5 × 43.7 ≈ 23.6 px, while below
        // 0 and above 1 the descender and ascender lengths scale the rest.
        if (y <= 0) return w / 2 + y * layout.DescenderMm * px;
        if (y <= 1) return w / 2 + y * (xh - w);
        return xh - w / 2 + (y - 1) * layout.AscenderMm * px;
    };
    const double unit = xh;  // x of the zone units
    const double letterGap = 0.35 * xh;

    THandwritingTruth found;
    double left = 1e18, right = -1e18, top = 1e18, bottom = -1e18;
    // Grows the ink's bounding box by half a pen width around a stroke point; only glyph points
    // feed it, not the joining hairlines.
    auto ink = [&](double x, double y) {
        left = std::min(left, x - w / 2);
        right = std::max(right, x + w / 2);
        top = std::min(top, y - w / 2);
        bottom = std::max(bottom, y + w / 2);
    };
    double slantSum = 0;
    int slantCount = 0;
    std::vector<double> gaps;

    const double rightLimit = (layout.PageWidthMm - layout.RightMm) * px;
    // Without a given count, as many lines as fit between the top and bottom margins at the line
    // spacing, plus one for the line sitting on the top margin itself.
    const int lineCount =
        layout.Lines > 0
            ? layout.Lines
            : int((layout.PageHeightMm - layout.BottomMm - layout.TopMm) / layout.LineSpacingMm) +
                  1;
    for (int l = 0; l < lineCount; ++l) {
        double start = layout.LeftMm;
        // share runs from 0 on the first line to 1 on the last, driving the widening and narrowing
        // drift.
        const double share = lineCount > 1 ? double(l) / (lineCount - 1) : 0;
        switch (layout.LeftShape) {
            case measure::TMarginShape::Widening:
                start += layout.MarginDriftMm * share;
                break;
            case measure::TMarginShape::Narrowing:
                start += layout.MarginDriftMm * (1 - share);
                break;
            case measure::TMarginShape::Irregular:
                // Starts that jump in and out.
                start += layout.RaggedMm * (l % 2) * (0.75 + 0.25 * uniform(random));
                break;
            case measure::TMarginShape::Straight:
                // Even a straight margin wobbles by up to 0.2 mm either way.
                start += 0.2 * uniform(random);
                break;
        }
        const double angle = layout.LineAngleDeg + layout.LineAngleJitterDeg * uniform(random);
        const double x0 = start * px;
        const double y0 = (layout.TopMm + l * layout.LineSpacingMm) * px;
        // A positive angle raises the line toward the right, since y falls by s × rise.
        const double along = std::cos(Radians(angle)), rise = std::sin(Radians(angle));
        double s = 0;  // along the base line from the line's start
        double lineRight = x0;
        bool firstWord = true;
        for (;;) {
            // Words have 2 to 7 letters.
            const int letters = 2 + int(random() % 6);
            std::vector<int> word;
            double wordWidth = 0;
            for (int i = 0; i < letters; ++i) {
                word.push_back(pick(random));
                wordWidth += glyphs[word.back()].Width * unit + (i > 0 ? letterGap : 0);
            }
            if (!firstWord) {
                const double gap = layout.WordGapMm * (1 + layout.WordGapJitter * uniform(random));
                // A word whose right end, pen width included, would cross the right limit ends the
                // line; the first word of a line is drawn whatever its width.
                if (x0 + (s + gap * px + wordWidth + w) * along > rightLimit) break;
                gaps.push_back(gap);
                s += gap * px + w;  // between the inks' edges
            }
            firstWord = false;
            // The whole word shifts up or down together by one normal jump.
            const double jump = layout.WordJumpMm * px * normal(random);
            QPointF previousEnd;
            bool joined = false;
            for (std::size_t i = 0; i < word.size(); ++i) {
                const TGlyph& glyph = glyphs[word[i]];
                const double slant = layout.SlantDeg + layout.SlantJitterDeg * normal(random);
                slantSum += slant;
                ++slantCount;
                // The shear moves each point right by its height times tan(slant), so a positive
                // slant leans letters right; the glyph is not rotated with the line, only its base
                // point follows the line.
                const double shear = std::tan(Radians(slant));
                const double bx = x0 + s * along, by = y0 - s * rise + jump;
                auto place = [&](const TGlyphPoint& p) {
                    const double h = height(p.Y);
                    return QPointF(bx + p.X * unit + h * shear, by - h);
                };
                for (const TStrokeLine& line : glyph.Strokes) {
                    QPainterPath path(place(line.front()));
                    for (std::size_t k = 1; k < line.size(); ++k) path.lineTo(place(line[k]));
                    painter.drawPath(path);
                    for (const TGlyphPoint& p : line) {
                        const QPointF at = place(p);
                        ink(at.x(), at.y());
                        lineRight = std::max(lineRight, at.x() + w / 2);
                    }
                }
                if (layout.Cursive && joined) {
                    // A hairline from the previous letter's foot to this one's top.
                    const QPointF to = place({0, 0.8});
                    QPainterPath path(previousEnd);
                    path.quadTo(QPointF(to.x() - 0.1 * unit, previousEnd.y()), to);
                    painter.drawPath(path);
                }
                // This letter's foot, at its width on the base line, is where the next letter's
                // hairline starts.
                previousEnd = place({glyph.Width, 0});
                joined = true;
                // No letter gap after a word's last letter, so only the word gap separates words.
                s += glyph.Width * unit + (i + 1 < word.size() ? letterGap : 0);
            }
        }
        found.LineAngles.push_back(angle);
        const double middle = (x0 + lineRight) / 2;
        // The true base line is taken at the middle of the written line, where a straight tilted
        // line sits at its average height.
        found.BaselineYs.push_back(y0 - (middle - x0) * std::tan(Radians(angle)));
        found.LineLefts.push_back(x0);
    }
    painter.end();
    // The partial sort puts the median gap at size/2, the upper of the two middle values for an
    // even count.
    std::nth_element(gaps.begin(), gaps.begin() + gaps.size() / 2, gaps.end());
    // The true slant is the mean of the slants actually drawn, jitter included, not the layout's
    // value.
    found.SlantDeg = slantCount > 0 ? slantSum / slantCount : 0;
    found.XHeightMm = layout.XHeightMm;
    found.WordGapMm = gaps.empty() ? 0 : gaps[gaps.size() / 2];
    found.LineSpacingMm = layout.LineSpacingMm;  // down, between base lines at one x
    // Margins are the distances from the ink box to each page edge, in millimetres.
    found.MarginsMm = {left / px, (image.width() - right) / px, top / px,
                       (image.height() - bottom) / px};
    found.StrokeMm = layout.StrokeMm;
    // truth may be null when only the picture is wanted.
    if (truth != nullptr) *truth = found;
    // The picture is returned at one byte per pixel.
    return image.convertToFormat(QImage::Format_Grayscale8);
}
