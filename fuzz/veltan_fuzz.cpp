// Links: veltan bstr
// The C interface of veltan driven by sequences of calls with hostile wide strings
// (lone surrogates, zero units, long and null strings, keys of its own vocabulary with
// such values): no call fails, every result list reads back whole, out-of-range reads
// give the empty string, and the version stays as it is.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzzcheck.h"
#include "veltan.h"

namespace {

// Keys and values of the module's vocabulary, so that hostile strings beside them reach
// its rules.
const char16_t* const kWords[] = {
    u"Фамилия",
    u"Имя",
    u"Отчество",
    u"Пол",
    u"Тип анализирования",
    u"Наклон почерка",
    u"Наклон строки",
    u"Мужской",
    u"Лично",
    u"А: Просторность",
    u"а: Отделение штриха",
    u"Ё",
};

// A wide string made from the input: null, a word of the vocabulary, or any code units.
BSTR Hostile(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 3)) {
        case 0:
            return nullptr;
        case 1: {
            const std::u16string_view word =
                kWords[input.ConsumeIntegralInRange<std::size_t>(0, std::size(kWords) - 1)];
            return SysAllocStringLen(word.data(), static_cast<unsigned>(word.size()));
        }
        default: {
            std::u16string units(input.ConsumeIntegralInRange(0, 300), u'\0');
            for (char16_t& unit : units) unit = input.ConsumeIntegral<char16_t>();
            return SysAllocStringLen(units.data(), static_cast<unsigned>(units.size()));
        }
    }
}

bool WellFormed(std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool high = text[i] >= 0xD800 && text[i] <= 0xDBFF;
        const bool low = text[i] >= 0xDC00 && text[i] <= 0xDFFF;
        if (low) return false;
        if (high && (++i == text.size() || text[i] < 0xDC00 || text[i] > 0xDFFF)) return false;
    }
    return true;
}

void ReadList(const void* list) {
    const int count = ResultCount(list);
    FUZZ_CHECK(count >= 0);
    BSTR item = nullptr;
    for (int i = 0; i < count; ++i) {
        ResultItem(list, i, &item);
        const unsigned length = SysStringLen(item);
        FUZZ_CHECK(length == 0 || item[length] == u'\0');
        FUZZ_CHECK(WellFormed({item, length}));
    }
    SysFreeString(item);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The progress window would only slow the runs down.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("QT_QPA_PLATFORM");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    // Each input starts from a module without features and with empty person fields.
    ClearINFO();
    for (const char16_t* key : {u"Фамилия", u"Имя", u"Отчество", u"Пол", u"Тип анализирования"}) {
        BSTR wide = SysAllocStringLen(key, static_cast<unsigned>(std::u16string_view(key).size()));
        ChangeParameters(wide, nullptr);
        SysFreeString(wide);
    }
    const void* list = Analizing();
    while (input.remaining_bytes() > 0) {
        switch (input.ConsumeIntegralInRange(0, 6)) {
            case 0:
                ClearINFO();
                break;
            case 1:
            case 2: {
                BSTR key = Hostile(input);
                BSTR value = Hostile(input);
                (input.ConsumeBool() ? ChangeParameters : AddParameters)(key, value);
                SysFreeString(key);
                SysFreeString(value);
                break;
            }
            case 3:
                FUZZ_CHECK(Analizing() == list);
                ReadList(list);
                break;
            case 4: {
                BSTR text = Hostile(input);
                Version(&text);
                FUZZ_CHECK(std::u16string_view(text, SysStringLen(text)) == u"2.0.0.2 - 0001");
                SysFreeString(text);
                Version(nullptr);
                break;
            }
            case 5: {
                // Reads beside the list: a wrong list or index gives nothing.
                const int index = input.ConsumeIntegral<int>();
                const void* other = input.ConsumeBool() ? nullptr : &input;
                FUZZ_CHECK(ResultCount(other) == 0);
                const bool wrongList = input.ConsumeBool();
                BSTR text = Hostile(input);
                ResultItem(wrongList ? other : list, index, &text);
                if (wrongList || index < 0 || index >= ResultCount(list))
                    FUZZ_CHECK(SysStringLen(text) == 0);
                SysFreeString(text);
                ResultItem(list, index, nullptr);
                break;
            }
            default:
                ReadList(list);
        }
    }
    return 0;
}
