#pragma once
// veltra-measure: measures handwriting samples from the command line, one
// line of JSON for each file.

#include <ostream>
#include <string_view>
#include <vector>

// Runs the command with `args` (without the program's name); the results go
// to `out`, complaints to `err`. Returns the exit status: 0; 1 when a file
// could not be read (the others are still measured); 2 for a wrong flag.
int RunMeasureCommand(const std::vector<std::string_view>& args, std::ostream& out,
                      std::ostream& err);
