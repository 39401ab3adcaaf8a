/*
 * Builds two compile-time tables, one of sections and one of options, by including catalogue.def
 * twice. In each pass only one of SECTION and OPTION expands to an entry and the other expands to
 * nothing. The functions below answer lookups over these tables. The options table is asserted to
 * be ordered by section, which lets OptionsOfSection find a section's range by binary search and
 * lets ChoiceGroup scan only the section of the option it is given.
 */
#include "catalogue.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

constexpr std::array kSections = {
#define SECTION(no, name, box) TSectionInfo{no, name, box},
#define OPTION(...)
#include "catalogue.def"
#undef SECTION
#undef OPTION
};

constexpr std::array kOptions = {
#define SECTION(...)
#define OPTION(id, sect, kind, grp, enabled, indent, example, caption) \
    TOptionInfo{OptionId::id, #id, sect, TOptionKind::kind, grp, enabled, indent, example, caption},
#include "catalogue.def"
#undef SECTION
#undef OPTION
};

static_assert(kSections.size() == catalogue::kSectionCount);
static_assert(kOptions.size() == catalogue::kOptionCount);
// The numbers of radio and check options are fixed here, so any change to catalogue.def that
// alters either count fails the build until these numbers are updated.
static_assert(std::ranges::count(kOptions, TOptionKind::Radio, &TOptionInfo::Kind) == 98);
static_assert(std::ranges::count(kOptions, TOptionKind::Check, &TOptionInfo::Kind) == 75);
// OptionsOfSection depends on this order: lower_bound and upper_bound give a wrong range over an
// unsorted table.
static_assert(std::ranges::is_sorted(kOptions, {}, &TOptionInfo::Section));

}  // namespace

std::string TSectionInfo::Panel() const { return "APanel_" + std::to_string(Number); }

std::string TSectionInfo::TwoDigits() const {
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02d", Number);
    return digits;
}

namespace catalogue {

std::span<const TSectionInfo> Sections() { return kSections; }

// Section numbers start at 1. at() throws std::out_of_range for 0 or for a number past the last
// section.
const TSectionInfo& Section(int number) { return kSections.at(number - 1); }

std::span<const TOptionInfo> Options() { return kOptions; }

// The equal range of options whose Section is `number`. A section with no options gives an empty
// span.
std::span<const TOptionInfo> OptionsOfSection(int number) {
    const auto* first = std::ranges::lower_bound(kOptions, number, {}, &TOptionInfo::Section);
    const auto* last = std::ranges::upper_bound(kOptions, number, {}, &TOptionInfo::Section);
    return {first, last};
}

const TOptionInfo& Option(OptionId id) { return kOptions[IndexOf(id)]; }

// A linear search on the stringized enumerator name. Returns nullopt when no option has that name.
std::optional<OptionId> FindOption(std::string_view id) {
    auto it = std::ranges::find(kOptions, id, &TOptionInfo::Id);
    if (it == kOptions.end()) return std::nullopt;
    return it->Option;
}

// The other radio options of the same section that share this option's GroupIndex, the option
// itself left out. The result is empty for a check option or for a radio that stands alone.
std::vector<OptionId> ChoiceGroup(OptionId id) {
    const TOptionInfo& self = Option(id);
    std::vector<OptionId> group;
    if (self.Kind != TOptionKind::Radio) return group;
    for (const TOptionInfo& other : OptionsOfSection(self.Section)) {
        if (other.Kind == TOptionKind::Radio && other.GroupIndex == self.GroupIndex &&
            other.Option != id)
            group.push_back(other.Option);
    }
    return group;
}

// An empty example code in the table means the option has no example.
std::optional<std::string_view> ExampleCode(OptionId id) {
    std::string_view code = Option(id).ExampleCode;
    if (code.empty()) return std::nullopt;
    return code;
}

}  // namespace catalogue
