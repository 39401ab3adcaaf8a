/*
 * Tests how datadirs chooses the folders for settings, lists, shipped lists and examples from
 * where the program lies, and how ListFile prepares a user's list. A parameter table covers the
 * writable and installed cases. A fixture builds a temporary tree with a read-only shipped list
 * and checks the copy, keep and no-copy outcomes. A last test checks the portable layout, where
 * everything stays beside the program.
 */
#include "datadirs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

struct LocateCase {
    const char* name;
    bool writable;
    bool installed;
    const char* settings;
    const char* lists;
    const char* shipped;
    const char* examples;
};

class LocateTable : public testing::TestWithParam<LocateCase> {};

// Only a writable folder outside an installation is the program's own; an
// installed program (even one that root may write into) and a read-only copy
// keep the user's files in the user's folders.
TEST_P(LocateTable, ChoosesTheFolders) {
    const LocateCase& c = GetParam();
    // The last two arguments are the config and data homes; user folders are made by appending
    // "veltra/" to them.
    datadirs::TDataDirs dirs = datadirs::Locate({.ProgramDir = "/opt/v/bin/",
                                                 .ShareDir = "/opt/v/share/veltra/",
                                                 .Writable = c.writable,
                                                 .Installed = c.installed},
                                                "/home/u/.config", "/home/u/.local/share");
    EXPECT_EQ(dirs.Settings, c.settings);
    EXPECT_EQ(dirs.Lists, c.lists);
    EXPECT_EQ(dirs.ShippedLists, c.shipped);
    EXPECT_EQ(dirs.Examples, c.examples);
}

// In BuildFolder the lists are the program's own, so there is no separate shipped folder ("").
// ReadOnlyCopy ships its lists from the program folder, and the installed cases ship them from
// ShareDir; every case other than BuildFolder keeps settings and lists in the user's homes.
INSTANTIATE_TEST_SUITE_P(
    Folders, LocateTable,
    testing::Values(LocateCase{"BuildFolder", true, false, "/opt/v/bin/", "/opt/v/bin/", "",
                               "/opt/v/bin/Example/"},
                    LocateCase{"ReadOnlyCopy", false, false, "/home/u/.config/veltra/",
                               "/home/u/.local/share/veltra/", "/opt/v/bin/",
                               "/opt/v/bin/Example/"},
                    LocateCase{"InstalledWritableByRoot", true, true, "/home/u/.config/veltra/",
                               "/home/u/.local/share/veltra/", "/opt/v/share/veltra/",
                               "/opt/v/share/veltra/Example/"},
                    LocateCase{"InstalledReadOnly", false, true, "/home/u/.config/veltra/",
                               "/home/u/.local/share/veltra/", "/opt/v/share/veltra/",
                               "/opt/v/share/veltra/Example/"}),
    [](const testing::TestParamInfo<LocateCase>& info) { return info.param.name; });

class ListSeeding : public testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps concurrent test processes apart, and TearDown removes the tree
        // after each test, so every test starts from an empty tree.
        root_ = fs::temp_directory_path() / ("datadirs_" + std::to_string(::getpid()));
        fs::create_directories(root_ / "share");
        Write(root_ / "share" / "NameM.sps", "Иван\r\n");
        // With the shipped copy read-only for its owner, the first test can show that the seeded
        // copy gains owner write.
        fs::permissions(root_ / "share" / "NameM.sps", fs::perms::owner_read);
        // Not writable and installed, so user lists go to data/veltra and shipped lists come from
        // share; ShareDir is given here without a trailing slash.
        dirs_ = datadirs::Locate({.ProgramDir = (root_ / "bin").string(),
                                  .ShareDir = (root_ / "share").string(),
                                  .Writable = false,
                                  .Installed = true},
                                 (root_ / "config").string(), (root_ / "data").string());
    }
    void TearDown() override { fs::remove_all(root_); }

    static void Write(const fs::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path root_;
    datadirs::TDataDirs dirs_;
};

TEST_F(ListSeeding, CopiesTheShippedListTheFirstTimeAndWritably) {
    // The first call copies the shipped file into the user's data folder and returns that path.
    std::string path = datadirs::ListFile(dirs_, "NameM.sps");
    EXPECT_EQ(path, (root_ / "data" / "veltra" / "NameM.sps").string());
    EXPECT_EQ(Read(path), "Иван\r\n");
    EXPECT_NE(fs::status(path).permissions() & fs::perms::owner_write, fs::perms::none);
}

// A list the user has added to is never overwritten by the shipped copy.
TEST_F(ListSeeding, KeepsTheUsersOwnList) {
    fs::create_directories(root_ / "data" / "veltra");
    // A user list already present, with an extra line, must come back unchanged rather than
    // replaced by the shipped single line.
    Write(root_ / "data" / "veltra" / "NameM.sps", "Иван\r\nСЁ\r\n");
    EXPECT_EQ(Read(datadirs::ListFile(dirs_, "NameM.sps")), "Иван\r\nСЁ\r\n");
}

// Without a shipped copy the list stays absent, but its folder is there to
// write a first name into.
TEST_F(ListSeeding, MakesTheFolderForAListWithoutShippedCopy) {
    // NameW.sps is not shipped, so only its folder is created.
    std::string path = datadirs::ListFile(dirs_, "NameW.sps");
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(fs::is_directory(root_ / "data" / "veltra"));
}

TEST(PortableDirs, LeavesEverythingBesideTheProgram) {
    // Portable puts settings and lists under the given folder with a trailing slash added.
    datadirs::TDataDirs dirs = datadirs::Portable("/tmp/bin");
    EXPECT_EQ(datadirs::ListFile(dirs, "NameM.sps"), "/tmp/bin/NameM.sps");
    EXPECT_EQ(dirs.Settings, "/tmp/bin/");
}

}  // namespace
