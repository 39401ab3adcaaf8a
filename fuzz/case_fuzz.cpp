// Links: cases_model
// A case file read from any bytes: it is refused with a reason or read whole; what is
// read holds only known answers in catalogue order, one of each choice group, sections
// in range and a PNG sample; written and read back it is the same case; put on an
// answer sheet it gives back the same answers and at least its touched sections.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "casefile.h"
#include "catalogue.h"
#include "fuzzcheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const TCaseParse read = ParseCase({reinterpret_cast<const char*>(data), size});
    FUZZ_CHECK(read.Case.has_value() == read.Error.empty());
    if (!read.Case) return 0;
    const TCase& c = *read.Case;

    FUZZ_CHECK(std::ranges::is_sorted(c.Answers));
    FUZZ_CHECK(std::ranges::adjacent_find(c.Answers) == c.Answers.end());
    for (OptionId id : c.Answers)
        for (OptionId other : catalogue::ChoiceGroup(id))
            FUZZ_CHECK(other == id || !std::ranges::binary_search(c.Answers, other));
    FUZZ_CHECK(std::ranges::is_sorted(c.Touched));
    FUZZ_CHECK(std::ranges::adjacent_find(c.Touched) == c.Touched.end());
    for (int section : c.Touched) FUZZ_CHECK(section >= 1 && section <= catalogue::kSectionCount);
    FUZZ_CHECK(c.Sample.empty() || c.Sample.starts_with("\x89PNG\r\n\x1a\n"));

    const std::string json = CaseJson(c);
    const TCaseParse again = ParseCase(json);
    FUZZ_CHECK(again.Case.has_value());
    FUZZ_CHECK(CaseJson(*again.Case) == json);

    // The sheet keeps every answer and every touched section; a section touched
    // besides holds an answer that was clicked.
    TAnswerSheet sheet;
    RestoreAnswers(c, sheet);
    FUZZ_CHECK(!sheet.AnalysisDone());
    TCase captured;
    CaptureAnswers(sheet, captured);
    FUZZ_CHECK(captured.Answers == c.Answers);
    FUZZ_CHECK(std::ranges::includes(captured.Touched, c.Touched));
    for (int section : captured.Touched)
        FUZZ_CHECK(std::ranges::binary_search(c.Touched, section) ||
                   std::ranges::any_of(c.Answers, [section](OptionId id) {
                       return catalogue::Option(id).Section == section;
                   }));
    return 0;
}
