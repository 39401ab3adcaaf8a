#pragma once
// The command line of veltra-report:
//   veltra-report [--male|--female] [--self|--other] [--name NAME] [--case FILE]
//                 [--explain] [--trace] [--rtf FILE] [--txt FILE] [--pdf FILE] OPTION_ID...
//   veltra-report --compare A.veltra B.veltra [--rtf FILE] [--txt FILE] [--pdf FILE]
// --case takes the subject and the answers of a case file; the flags and ids
// after it change them further.
// --rtf, --txt and --pdf write the whole result document (the header with the
// date and the names, then the report) as the result window saves and prints
// it. --pdf needs a QGuiApplication.
// --explain prints why each paragraph is there; with --trace, one line per
// paragraph for programs: "5.4: RB5_1 RB7_1 / RB14_1". The files then end
// with the appendix "Признаки почерка и выводы".
// --compare A B prints the comparison of two case files instead of a report
// (the other flags but the files are then ignored), and the files written hold it.
// --help (or -h) prints the usage and what each flag does, and nothing else.

#include <ostream>
#include <span>
#include <string_view>

// Runs the command; writes the report (or the trace) to out and complaints to err.
// Returns the exit status: 0; 1 when a case file cannot be read or a file cannot
// be written (it is then left as it was); 2 for an unknown option id or flag.
int RunReportCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

// Whether the command line asks for a PDF file, which needs a QGuiApplication.
bool WantsPdf(std::span<const std::string_view> args);
