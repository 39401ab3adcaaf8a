#pragma once
// Reads a handwriting page by itself (OpenCV's core and image processing; no
// Qt): the written lines and their base lines, the downstrokes and their
// slant, the zones of the letters, the gaps between words and lines, the
// margins and the stroke. The page is taken as stored: it is not turned to
// straighten the lines, which would hide the rise and fall they show.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "pagemeasurement.h"

namespace measure {

// A grey picture, row by row: 0 is black, 255 white.
struct TGreyPicture {
    const std::uint8_t* Pixels = nullptr;
    int Width = 0;
    int Height = 0;
    std::size_t Stride = 0;  // bytes from one row to the next
};

// Measures `picture`, of resolution `dpi` (none: unknown, then nothing is
// said in millimetres) from `source`, and fills in the suggestions.
TPageMeasurement MeasurePage(const TGreyPicture& picture, std::optional<double> dpi,
                             TDpiSource source);

}  // namespace measure
