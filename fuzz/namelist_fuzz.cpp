// Links: subject_model
// A name list read, added to, written and read back: the entries come back as the list
// showed them, in the same order.
//
// The input: the bytes of a list file up to the first zero byte, then the UTF-8 text of
// a name to add.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzzcheck.h"
#include "namelist.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t zero = input.find('\0');
    const std::string_view file = input.substr(0, zero);
    const std::string_view added = zero == std::string_view::npos ? "" : input.substr(zero + 1);

    TNameList list;
    FUZZ_CHECK(list.Load(fuzz::WriteFile("List.sps", file)));
    const std::size_t before = list.Size();
    const bool isNew = list.Add(added);
    FUZZ_CHECK(list.Size() == before + (isNew ? 1 : 0));
    FUZZ_CHECK(list.Save(fuzz::FilePath("List.sps")));

    TNameList again;
    FUZZ_CHECK(again.Load(fuzz::FilePath("List.sps")));
    FUZZ_CHECK(again.Texts() == list.Texts());
    // The added name is there again, so it is refused as a duplicate.
    FUZZ_CHECK(!isNew || !again.Add(added));
    return 0;
}
