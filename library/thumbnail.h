#pragma once
// The small picture of a handwriting sample the case library keeps.

#include <string>

// The sample (PNG bytes) reduced to fit kThumbnailSize square, as PNG bytes;
// empty when the bytes are no picture.
std::string SampleThumbnail(const std::string& png);

inline constexpr int kThumbnailSize = 96;
