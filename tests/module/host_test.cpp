// veltan-host, the example host, run as a user runs it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "command.h"

namespace {

// Rows of the case tables print as their names.
template <typename Row>
requires requires(const Row& row) { row.name; }
// GoogleTest finds this overload by argument lookup, so a failing parameterised case prints its
// name rather than a dump of its bytes; the constraint admits any row type that has a name member,
// such as HostCase.
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

// Output captured from one run of the host; status stays -1 only if nothing fills it.
struct HostRun {
    std::string out;
    std::string err;
    int status = -1;
};

// Runs veltan-host with the arguments and the input under env with environment changes.
HostRun Host(const std::string& environment, const std::string& arguments,
             const std::string& input) {
    // Without VELTRA_BIN_DIR the host is looked for in the current directory.
    const std::string dir = std::getenv("VELTRA_BIN_DIR") ? std::getenv("VELTRA_BIN_DIR") : ".";
    static int runs = 0;
    // The counter gives each call in this process its own input and stderr files, so one case
    // never reads another's leftovers.
    const std::string base = testing::TempDir() + "veltan_host_" + std::to_string(++runs);
    // Binary mode writes the input bytes unchanged, so the CRLF case reaches the host with its
    // carriage returns.
    std::ofstream(base + ".in", std::ios::binary) << input;
    // The environment string goes to env, so "-u NAME" unsets a variable and "NAME=value" sets
    // one. The arguments are pasted into a shell command unquoted, so the single quotes in
    // FeaturesOnTheCommandLine are parsed by the shell. For "--name Анна" the command is roughly
    // "env  DIR/veltan-host --name Анна <BASE.in 2>BASE.err".
    const std::string command = "env " + environment + " " + dir + "/veltan-host " + arguments +
                                " <" + base + ".in 2>" + base + ".err";
    const veltantest::CommandRun done = veltantest::RunCommand(command);
    HostRun run{done.out, "", done.status};
    // Stderr went to a file through the redirection and is read back only after the command has
    // ended.
    std::ifstream err(base + ".err", std::ios::binary);
    run.err.assign(std::istreambuf_iterator<char>(err), {});
    return run;
}

// Three feature lines of the form "letter: name=value", one per line; the paragraphs below are
// what the host prints for them.
const std::string kRule4Input =
    "А: Просторность=Узкая\nА: Крючок=Маленький\nА: Остроконечность=Остроконечная\n";

// The expected text ends in a space before the newline, and Contains must match that too.
const std::string kRule4OtherFemale =
    "Анна мягка, кротка, честна и откровенна. Она любит влюбляться. Однако, Анна небрежна. \n";
const std::string kRule4SelfMale =
    "Вы мягки, кротки, честны и откровенны. Иван, Вы любите влюбляться. Однако, Вы небрежны. \n";

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

struct HostCase {
    const char* name;
    std::string environment;
    std::string arguments;
    std::string input;
    std::string paragraph;  // a line the output holds
};

class Prints : public testing::TestWithParam<HostCase> {};

// A nonzero status prints stderr; a missing paragraph prints the whole output.
TEST_P(Prints, TheParagraphsOnTheirOwnLines) {
    const HostRun run = Host(GetParam().environment, GetParam().arguments, GetParam().input);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Contains(run.out, GetParam().paragraph)) << run.out;
}

// Every row expects exit status 0 and the same paragraph whether options use a space or "=", the
// input uses CRLF with blank lines, the features come as arguments with empty stdin, or the
// display variables are unset or point to an unreachable display.
INSTANTIATE_TEST_SUITE_P(
    VeltanHost, Prints,
    testing::Values(
        HostCase{"FeaturesFromInput", "", "--name Анна", kRule4Input, kRule4OtherFemale},
        HostCase{"OptionsWithEquals", "", "--name=Иван --gender=Мужской --type=Лично", kRule4Input,
                 kRule4SelfMale},
        HostCase{
            "AllPersonOptions", "",
            "--surname Петров --name Иван --patronymic Сергеевич --gender Мужской --type Лично",
            kRule4Input, kRule4SelfMale},
        HostCase{"CrLfInputAndBlankLines", "", "--name Анна",
                 "\r\nА: Просторность=Узкая\r\nА: Крючок=Маленький\r\n\r\n"
                 "А: Остроконечность=Остроконечная\r\n",
                 kRule4OtherFemale},
        HostCase{"FeaturesOnTheCommandLine", "",
                 "--name Анна 'А: Просторность=Узкая' "
                 "'А: Крючок=Маленький' 'А: Остроконечность=Остроконечная'",
                 "", kRule4OtherFemale},
        HostCase{"NoWindowSystem", "-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM",
                 "--name Анна", kRule4Input, kRule4OtherFemale},
        HostCase{"UnreachableDisplay", "-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:97",
                 "--name Анна", kRule4Input, kRule4OtherFemale}),
    [](const auto& info) { return info.param.name; });

// A line without "=" makes the exit status 1 and is named on stderr by its number, yet the valid
// lines after it still give the paragraph.
TEST(VeltanHost, ReportsALineWithoutEqualsAndAnalysesTheRest) {
    const HostRun run = Host("", "--name Анна", "А: Просторность Узкая\n" + kRule4Input);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(Contains(run.err, "строка 1")) << run.err;
    EXPECT_TRUE(Contains(run.out, kRule4OtherFemale)) << run.out;
}

// In the third person the downward line gives an empty paragraph, printed as an empty line.
TEST(VeltanHost, PrintsAnEmptyItemAsAnEmptyLine) {
    const HostRun run = Host("", "--name Анна --type Другой", "Наклон строки=Вниз\n");
    EXPECT_EQ(run.status, 0) << run.err;
    // The empty paragraph still takes a line, so the output opens with a bare newline.
    EXPECT_TRUE(run.out.starts_with("\n")) << run.out;
}

// Without features only the rule whose condition is a negation speaks.
TEST(VeltanHost, PrintsOneParagraphForAnEmptyInput) {
    const HostRun run = Host("", "--name Анна", "");
    EXPECT_EQ(run.status, 0) << run.err;
    // Exactly one newline means exactly one paragraph, and that paragraph opens with the given
    // name.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
    EXPECT_TRUE(run.out.starts_with("Анна ") && run.out.ends_with(". \n")) << run.out;
}

TEST(VeltanHost, RefusesAnUnknownOption) {
    // Status 2 marks a usage error: the unknown option is named on stderr and nothing is printed
    // to stdout.
    const HostRun run = Host("", "--colour red", kRule4Input);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(Contains(run.err, "--colour")) << run.err;
    EXPECT_EQ(run.out, "");
}

TEST(VeltanHost, RefusesAnOptionWithoutValue) {
    // "--name" as the last argument has no value after it and is refused the same way.
    const HostRun run = Host("", "--name", kRule4Input);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(Contains(run.err, "--name")) << run.err;
}

TEST(VeltanHost, PrintsItsUsage) {
    const HostRun run = Host("", "--help", "");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(Contains(run.out, "--gender")) << run.out;
}

}  // namespace
