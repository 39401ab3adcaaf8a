#pragma once
// Pages of synthetic handwriting whose every measure is known: letters drawn
// from strokes, each letter sheared by its own slant, set along base lines of
// given angles, with given zones, gaps and margins. The tests and the
// evaluation of the measuring draw them.

#include <QImage>
#include <vector>

#include "pagemeasurement.h"

struct THandwritingLayout {
    double Dpi = 300;
    double PageWidthMm = 210;
    double PageHeightMm = 297;
    double LeftMm = 25;    // where the first line starts
    double TopMm = 25;     // the first base line, from the top
    double RightMm = 20;   // no word ends closer to the right edge
    double BottomMm = 25;  // no base line closer to the bottom edge
    int Lines = 0;         // 0: as many as fit
    double LineSpacingMm = 10;
    double XHeightMm = 3;  // ink, edge to edge
    double AscenderMm = 3;
    double DescenderMm = 3;
    double StrokeMm = 0.4;
    double SlantDeg = 15;
    double SlantJitterDeg = 2;  // the spread of the letters' slants
    double LineAngleDeg = 0;
    double LineAngleJitterDeg = 0;  // each line's own angle varies this much
    double WordGapMm = 4;
    double WordGapJitter = 0.15;  // a share of the gap
    double WordJumpMm = 0;        // how far a word sits off its line, typically
    measure::TMarginShape LeftShape = measure::TMarginShape::Straight;
    double MarginDriftMm = 15;  // from the first line to the last, widening or narrowing
    double RaggedMm = 9;        // irregular starts jump in and out this far
    bool Cursive = false;       // the letters of a word joined
    double RuledMm = 0;         // faint ruled lines of the paper this far apart; 0: none
    int Ink = 30;               // the ink's grey level
    unsigned Seed = 1;
};

struct THandwritingTruth {
    std::vector<double> LineAngles;  // degrees, positive climbing
    std::vector<double> BaselineYs;  // at the line's horizontal middle
    std::vector<double> LineLefts;   // pixels
    double SlantDeg = 0;             // the mean over the downstrokes drawn
    double XHeightMm = 0;
    double WordGapMm = 0;  // the median of the gaps drawn
    double LineSpacingMm = 0;
    measure::TMargins MarginsMm;
    double StrokeMm = 0;
};

// Draws the page `layout` describes, in grey, and what it holds into `truth`.
QImage DrawHandwriting(const THandwritingLayout& layout, THandwritingTruth* truth);
