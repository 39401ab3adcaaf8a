/*
 * Tests reading and writing the settings file, an eleven-byte record: byte 0 is an ASCII delay
 * digit, bytes 1 to 8 are check bytes, byte 9 is an ASCII copies digit and byte 10 is the
 * choose-printer byte. Each test gets a SettingsFile in a fresh temporary directory, fills it with
 * raw bytes, calls ReadSettingsFile or WriteSettingsFile and compares the resulting TSettings or
 * the bytes on disk. Reads start from Current(), so any field a read wrongly leaves alone shows up
 * as a mismatch. Failed writes are checked for their two messages and for leaving the old file and
 * no temporary behind.
 */
#include "settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A settings file in a fresh directory of its own.
class SettingsFile {
  public:
    SettingsFile() {
        // The name joins the process id and a per-process counter, so two processes or two
        // SettingsFile objects in one test never share a directory.
        dir_ = fs::temp_directory_path() /
               ("veltra_settings_" + std::to_string(::getpid()) + "_" + std::to_string(next_++));
        // Clears a directory left over from an earlier run that happened to get the same pid.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~SettingsFile() {
        // MakeReadOnly and the closed-directory test strip write bits, so the owner's bits go back
        // on first or remove_all could fail.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        if (fs::exists(Path()))
            fs::permissions(Path(), fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
    }
    fs::path Dir() const { return dir_; }
    std::string Path() const { return (dir_ / kSettingsFileName).string(); }
    // The temporary stream truncates any existing file and, being binary, writes zero bytes
    // unchanged.
    void Write(const std::string& bytes) const { std::ofstream(Path(), std::ios::binary) << bytes; }
    std::string Bytes() const {
        std::ifstream in(Path(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Removes write bits for everyone, so only a process that ignores permission bits, such as one
    // running as root, could still open the file for writing.
    void MakeReadOnly() const {
        fs::permissions(Path(),
                        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    }

  private:
    // Shared by every instance in the process and only ever incremented.
    static inline int next_ = 0;
    fs::path dir_;
};

// Builds the string byte by byte because most cases hold zero bytes; Bytes({'1', 0}) is two bytes,
// 0x31 and 0.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out += static_cast<char>(v);
    return out;
}

// Settings that differ from the defaults everywhere, to see what a read
// leaves alone.
TSettings Current() {
    TSettings s;
    s.StartDelay = TStartDelay::Long;
    s.AskSubjectAtStart = s.CheckSamples = s.AskOnExit = s.AskSaveOnExit = true;
    s.AnalyseBeforeShow = s.AnalyseBeforePrint = s.NoRepeatAnalysis = true;
    s.ShowAfterAnalysis = s.ChoosePrinter = true;
    s.Copies = 3;
    return s;
}

// Takes s by value, so it returns a changed copy and the argument stays as it was.
TSettings With(TSettings s, auto&& change) {
    change(s);
    return s;
}

struct ReadCase {
    const char* name;
    std::optional<std::string> file;  // none: no file at all
    // When true the file is written first and then has its write bits removed.
    bool readOnly = false;
    bool read;           // whether ReadSettingsFile reports a read
    TSettings expected;  // starting from Current()
};

class ReadSettings : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadSettings, GivesTheSettingsOfTheBytes) {
    const ReadCase& c = GetParam();
    SettingsFile file;
    if (c.file) file.Write(*c.file);
    if (c.readOnly) file.MakeReadOnly();
    TSettings settings = Current();
    EXPECT_EQ(ReadSettingsFile(file.Path(), settings), c.read);
    EXPECT_EQ(settings, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    OptionsOpt, ReadSettings,
    testing::Values(
        ReadCase{"Missing", std::nullopt, false, false, Current()},
        ReadCase{"Empty", "", false, false, Current()},
        ReadCase{"FiveBytesAreIgnoredAsAWhole", "3\1\1\1\1", false, false, Current()},
        ReadCase{"TenBytesAreIgnoredAsAWhole", Bytes({'3', 0, 0, 0, 0, 0, 0, 0, 0, '2'}), false,
                 false, Current()},
        ReadCase{"AllOff", Bytes({'1', 0, 0, 0, 0, 0, 0, 0, 0, '1', 0}), false, true, TSettings{}},
        ReadCase{"NoDelayAndSubjectAtStart", Bytes({'3', 1, 0, 0, 0, 0, 0, 0, 0, '1', 0}), false,
                 true,
                 With(TSettings{},
                      [](TSettings& s) {
                          // Byte 0 '3' gives None and byte 1 turns AskSubjectAtStart on; the other
                          // check bytes are 0, so they turn off what Current() had on.
                          s.StartDelay = TStartDelay::None;
                          s.AskSubjectAtStart = true;
                      })},
        // Every check byte sits at its own offset: one on, the rest off.
        ReadCase{"OnlyShowAfterAnalysis", Bytes({'2', 0, 0, 0, 0, 0, 0, 0, 1, '2', 0}), false, true,
                 With(TSettings{},
                      [](TSettings& s) {
                          // '2' in byte 0 means Short and '2' in byte 9 means two copies; the 1 at
                          // offset 8, the last check byte, is ShowAfterAnalysis.
                          s.StartDelay = TStartDelay::Short;
                          s.ShowAfterAnalysis = true;
                          s.Copies = 2;
                      })},
        ReadCase{"OnlyChoosePrinter", Bytes({'0', 0, 0, 0, 0, 0, 0, 0, 0, '3', 1}), false, true,
                 With(TSettings{},
                      [](TSettings& s) {
                          // '0' means Long and '3' three copies, the same as Current(), and byte
                          // 10 sets ChoosePrinter.
                          s.StartDelay = TStartDelay::Long;
                          s.Copies = 3;
                          s.ChoosePrinter = true;
                      })},
        ReadCase{"CheckByteTwoReadsOn", Bytes({'1', 0, 2, 0, 0, 0, 0, 0, 0, '1', 0}), false, true,
                 With(TSettings{}, [](TSettings& s) { s.CheckSamples = true; })},
        ReadCase{"CheckByteAsciiOneReadsOn", Bytes({'1', 0, 0, 0, 0, '1', 0, 0, 0, '1', 0}), false,
                 true, With(TSettings{}, [](TSettings& s) { s.AnalyseBeforeShow = true; })},
        ReadCase{"InvalidDelayAndCopiesKeepTheirChoice",
                 Bytes({'4', 0, 0, 0, 0, 0, 0, 0, 0, '0', 0}), false, true,
                 With(TSettings{},
                      [](TSettings& s) {
                          // '4' is no delay digit and '0' no copies digit, so both keep
                          // Current()'s Long and 3, while the check bytes are still read and turn
                          // every other field off.
                          s.StartDelay = TStartDelay::Long;
                          s.Copies = 3;
                      })},
        ReadCase{"BinaryDelayAndCopiesKeepTheirChoice", Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0}),
                 false, true,
                 With(TSettings{},
                      [](TSettings& s) {
                          // Raw values 0 and 2 instead of ASCII digits are rejected the same way,
                          // keeping Long and 3.
                          s.StartDelay = TStartDelay::Long;
                          s.Copies = 3;
                      })},
        ReadCase{"TwelveBytesReadFromTheFirstEleven",
                 Bytes({'2', 0, 0, 0, 0, 0, 0, 0, 0, '2', 1, 1}), false, true,
                 With(TSettings{},
                      [](TSettings& s) {
                          // Only the first eleven bytes count: the 1 at offset 11 is ignored and
                          // the one at offset 10 turns ChoosePrinter on.
                          s.StartDelay = TStartDelay::Short;
                          s.Copies = 2;
                          s.ChoosePrinter = true;
                      })},
        // The file must open for writing as well; a read-only one is not read.
        ReadCase{"ReadOnlyIsNotRead", Bytes({'3', 0, 0, 0, 0, 0, 0, 0, 0, '1', 0}), true, false,
                 Current()}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST(WriteSettings, WritesOneByteASettingInTableOrder) {
    SettingsFile file;
    TSettings s;
    s.StartDelay = TStartDelay::None;
    s.AskSubjectAtStart = true;
    s.AskSaveOnExit = true;
    s.NoRepeatAnalysis = true;
    s.Copies = 2;
    s.ChoosePrinter = true;
    // An empty message list means the write succeeded.
    EXPECT_TRUE(WriteSettingsFile(file.Path(), s).empty());
    // '3' for None, 1 at offsets 1, 4 and 7 for the three checks, '2' for two copies and 1 at
    // offset 10 for the printer.
    EXPECT_EQ(file.Bytes(), Bytes({'3', 1, 0, 0, 1, 0, 0, 1, 0, '2', 1}));
}

TEST(WriteSettings, DefaultsWithoutAFile) {
    SettingsFile file;
    EXPECT_TRUE(WriteSettingsFile(file.Path(), TSettings{}).empty());
    EXPECT_EQ(file.Bytes(), Bytes({'1', 0, 0, 0, 0, 0, 0, 0, 0, '1', 0}));
}

// A twelve-byte file becomes exactly eleven bytes, and a check byte of 2 is
// written back as 1.
TEST(WriteSettings, WriteBackNormalisesTheFile) {
    SettingsFile file;
    // Byte 1 holds 2, which reads as on, and offset 11 holds an extra 7.
    file.Write(Bytes({'2', 2, 0, 0, 0, 0, 0, 0, 0, '3', 0, 7}));
    TSettings s;
    ASSERT_TRUE(ReadSettingsFile(file.Path(), s));
    EXPECT_TRUE(WriteSettingsFile(file.Path(), s).empty());
    EXPECT_EQ(file.Bytes(), Bytes({'2', 1, 0, 0, 0, 0, 0, 0, 0, '3', 0}));
}

TEST(WriteSettings, EveryStartDelayAndCopiesRoundTrips) {
    for (TStartDelay delay :
         {TStartDelay::Long, TStartDelay::Standard, TStartDelay::Short, TStartDelay::None}) {
        for (int copies = 1; copies <= 3; ++copies) {
            SettingsFile file;
            TSettings s;
            s.StartDelay = delay;
            s.Copies = copies;
            ASSERT_TRUE(WriteSettingsFile(file.Path(), s).empty());
            // Reading into Current() rather than defaults proves both fields come from the file
            // for each of the twelve combinations.
            TSettings back = Current();
            ASSERT_TRUE(ReadSettingsFile(file.Path(), back));
            EXPECT_EQ(back, s);
        }
    }
}

// prepare sets the scene and path picks the target; capture-free lambdas convert to these plain
// function pointers.
struct Unwritable {
    const char* name;
    void (*prepare)(const SettingsFile&);
    std::string (*path)(const SettingsFile&);
};

class UnwritableSettings : public testing::TestWithParam<Unwritable> {};

// Both messages in order, and whatever was there before is still there.
TEST_P(UnwritableSettings, GivesBothMessagesAndKeepsTheOldFile) {
    const Unwritable& c = GetParam();
    SettingsFile file;
    c.prepare(file);
    const std::string path = c.path(file);
    const bool existed = fs::exists(path);
    // Bytes are only compared for a regular file; a missing path or a directory in its place has
    // none.
    const std::string before = existed && fs::is_regular_file(path) ? file.Bytes() : "";

    EXPECT_EQ(WriteSettingsFile(path, Current()),
              (std::vector<std::string>{"Файл настроек защищён от записи.",
                                        "Невозможно произвести запись настроек программы."}));
    EXPECT_EQ(fs::exists(path), existed);
    if (existed && fs::is_regular_file(path)) {
        EXPECT_EQ(file.Bytes(), before);
    }
    // No half-written temporary file is left beside it.
    const fs::path dir = fs::path(path).parent_path();
    if (fs::is_directory(dir)) {
        for (const auto& entry : fs::directory_iterator(dir))
            EXPECT_FALSE(entry.path().filename().string().starts_with("Options.opt."))
                << entry.path();
    }
}

INSTANTIATE_TEST_SUITE_P(
    OptionsOpt, UnwritableSettings,
    testing::Values(Unwritable{"ReadOnlyFile",
                               [](const SettingsFile& f) {
                                   // Every field differs from Current(), so an overwrite would
                                   // show up in the byte comparison.
                                   f.Write(Bytes({'0', 1, 1, 1, 1, 1, 1, 1, 1, '3', 1}));
                                   f.MakeReadOnly();
                               },
                               [](const SettingsFile& f) { return f.Path(); }},
                    Unwritable{"MissingDirectory", [](const SettingsFile&) {},
                               [](const SettingsFile& f) {
                                   // The directory "gone" is never created, so no file can be made
                                   // there.
                                   return (f.Dir() / "gone" / kSettingsFileName).string();
                               }},
                    Unwritable{"DirectoryInItsPlace",
                               [](const SettingsFile& f) { fs::create_directory(f.Path()); },
                               [](const SettingsFile& f) { return f.Path(); }}),
    [](const testing::TestParamInfo<Unwritable>& info) { return std::string(info.param.name); });

// Where the directory takes no new file, a writable file is still
// overwritten in place, and nothing is left beside it. Directory permissions
// bind only an ordinary user: under root the write runs in a child process
// as the user nobody, who owns the file.
TEST(WriteSettings, WritableFileInAClosedDirectory) {
    SettingsFile file;
    file.Write(Bytes({'0', 1, 1, 1, 1, 1, 1, 1, 1, '3', 1, 9, 9}));
    const bool root = ::geteuid() == 0;
    if (root) {
        // Hands the file to uid and gid 65534 so the child, after dropping to that user, owns it.
        ASSERT_EQ(::chown(file.Path().c_str(), 65534, 65534), 0);
    }
    // Removes write bits from the directory, so no new file such as a temporary can be created in
    // it.
    fs::permissions(file.Dir(),
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const pid_t child = ::fork();
    if (child == 0) {
        // Exit code 2 marks a failed privilege drop, 1 a write that returned messages; _exit
        // leaves the child without running the test framework's shutdown.
        if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
        ::_exit(WriteSettingsFile(file.Path(), TSettings{}).empty() ? 0 : 1);
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // The thirteen-byte file is cut to the eleven default bytes, showing it was truncated in
    // place.
    EXPECT_EQ(file.Bytes(), Bytes({'1', 0, 0, 0, 0, 0, 0, 0, 0, '1', 0}));
    // Exactly one entry, the settings file itself.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.Dir()), {}), 1);
}

TEST(StartDelay, Milliseconds) {
    // Each delay maps to a fixed time: Long 3000, Standard 1000, Short 500 and None still 30
    // milliseconds.
    EXPECT_EQ(DelayMilliseconds(TStartDelay::Long), 3000);
    EXPECT_EQ(DelayMilliseconds(TStartDelay::Standard), 1000);
    EXPECT_EQ(DelayMilliseconds(TStartDelay::Short), 500);
    EXPECT_EQ(DelayMilliseconds(TStartDelay::None), 30);
}

}  // namespace
