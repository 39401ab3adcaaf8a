#pragma once
// Generated cases for measuring the library: varied names, genders,
// perspectives, dates, notes and one answer of every radio group, the same
// for the same number on every machine.

#include <cstdint>
#include <string>

#include "casefile.h"

TCase GeneratedCase(std::uint32_t number);

// Writes cases first..first+count-1 below folder, a thousand to a sub-folder;
// returns an empty string or the first failure.
std::string WriteGeneratedCases(const std::string& folder, std::uint32_t first,
                                std::uint32_t count);
