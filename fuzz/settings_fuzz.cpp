// Links: settings_model
// Options.opt read from any bytes: a file shorter than the record changes nothing, a
// longer one gives exactly the settings of its first eleven bytes, every setting stays
// in its range, and what is read is written and read back unchanged.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzzcheck.h"
#include "settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path =
        fuzz::WriteFile(kSettingsFileName, {reinterpret_cast<const char*>(data), size});
    TSettings settings;
    const bool read = ReadSettingsFile(path, settings);
    FUZZ_CHECK(read == (size >= kSettingsRecordSize));
    if (!read) {
        FUZZ_CHECK(settings == TSettings());
        return 0;
    }
    TSettingsRecord record;
    std::copy_n(data, kSettingsRecordSize, record.begin());
    TSettings decoded;
    DecodeSettings(record, decoded);
    FUZZ_CHECK(settings == decoded);
    FUZZ_CHECK(settings.Copies >= 1 && settings.Copies <= 3);
    FUZZ_CHECK(settings.StartDelay >= TStartDelay::Long &&
               settings.StartDelay <= TStartDelay::None);

    FUZZ_CHECK(WriteSettingsFile(path, settings).empty());
    TSettings again;
    again.Copies = 3;
    FUZZ_CHECK(ReadSettingsFile(path, again));
    FUZZ_CHECK(again == settings);
    return 0;
}
