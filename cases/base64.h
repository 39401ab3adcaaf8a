#pragma once
// Base64 (RFC 4648, with padding, no line breaks). Qt-free.

#include <optional>
#include <string>
#include <string_view>

std::string Base64Encode(std::string_view bytes);

// None for anything but canonical base64: a foreign character, a wrong
// length, padding in the middle or bits left over after the padding.
std::optional<std::string> Base64Decode(std::string_view text);
