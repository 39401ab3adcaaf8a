#pragma once
// The program's texts are UTF-8 in std::string; Qt's are QString. Every
// conversion between the two goes through here.

#include <QString>
#include <string>
#include <string_view>

// UTF-8 bytes as a QString; a malformed byte becomes U+FFFD.
QString FromUtf8(std::string_view text);

// A QString as UTF-8 bytes.
std::string ToUtf8(const QString& text);
