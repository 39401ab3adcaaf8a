#pragma once
// A case: the subject, the answers, the notes and the handwriting sample,
// kept in a ".veltra" file (UTF-8 JSON, one object) to come back to later.
// Qt-free.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "answersheet.h"
#include "subject.h"

inline constexpr std::string_view kCaseFormat = "veltra-case";
inline constexpr int kCaseVersion = 1;
inline constexpr std::string_view kCaseExtension = ".veltra";

struct TCase {
    std::optional<TSubject> Subject;  // none: no subject was confirmed
    std::vector<OptionId> Answers;    // the checked options, catalogue order
    std::vector<int> Touched;         // the touched sections, ascending
    std::string Created;              // ISO 8601; empty until first saved
    std::string Modified;
    std::string Notes;
    std::string Sample;  // the sample image as PNG bytes; empty: none
    // The members of the file this program does not know, in file order: the
    // name and the member's JSON text. Written back unchanged.
    std::vector<std::pair<std::string, std::string>> UnknownFields;
};

// The case as the file holds it (pretty-printed JSON, ends with a line end).
std::string CaseJson(const TCase& c);

struct TCaseParse {
    std::optional<TCase> Case;
    std::string Error;  // a whole Russian sentence when there is no case
};

// Reads a case strictly: anything damaged, truncated, of a newer version or
// out of bounds is refused with the reason, and no case is returned.
TCaseParse ParseCase(std::string_view bytes);

// The same for a file on disk.
TCaseParse ReadCaseFile(const std::string& path);

// Writes the case through the safe file replacement. Returns an empty string
// when it is on disk, or the Russian message of the failure. A case that
// ReadCaseFile would refuse (too large a sample, too long notes or names) is
// not written, and the file keeps what it held.
std::string WriteCaseFile(const std::string& path, const TCase& c);

// The answers and touched sections of a sheet, as a case holds them.
void CaptureAnswers(const TAnswerSheet& sheet, TCase& c);

// Puts the case's answers on the sheet through the sheet's own operations:
// every section is cleared, the answers are clicked in catalogue order (so the
// enabled states follow as they do for the user), an answer the user had left
// checked under a disabled state is set as it stood, the touched sections are
// marked, and the analysis is no longer done.
void RestoreAnswers(const TCase& c, TAnswerSheet& sheet);

// The current time in ISO 8601, UTC: "2026-12-12T15:04:05Z".
std::string IsoNow();
