// Links: results_model
// The RTF writer over documents of any text: the stream stays well-formed RTF, so no
// text can end a group, start a control word or carry a byte a reader would misread.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

#include "fuzzcheck.h"
#include "rtfcheck.h"
#include "rtfwriter.h"

namespace {

void CheckRtf(const std::string& rtf, fuzz::RtfPart part) {
    const std::string fault = fuzz::RtfFault(rtf, part);
    if (!fault.empty()) std::fprintf(stderr, "%s in:\n%s\n", fault.c_str(), rtf.c_str());
    FUZZ_CHECK(fault.empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    TResultDocument document;
    document.DefaultFontName = input.ConsumeRandomLengthString(40);
    document.DefaultPointSize = input.ConsumeIntegralInRange(1, 144) / 2.0;
    while (input.remaining_bytes() > 0) {
        TParagraph& paragraph = document.Paragraphs.emplace_back();
        paragraph.LeftIndentTwips = input.ConsumeIntegralInRange(-2000, 20000);
        for (int runs = input.ConsumeIntegralInRange(0, 4); runs > 0; --runs) {
            TTextRun run;
            run.Text = input.ConsumeRandomLengthString(200);
            run.FontName = input.ConsumeBool() ? input.ConsumeRandomLengthString(40) : "";
            run.PointSize = input.ConsumeIntegralInRange(0, 144) / 2.0;
            run.Bold = input.ConsumeBool();
            CheckRtf(RtfText(run.Text), fuzz::RtfPart::Text);
            paragraph.Runs.push_back(std::move(run));
        }
    }
    CheckRtf(WriteRtf(document), fuzz::RtfPart::Document);
    return 0;
}
