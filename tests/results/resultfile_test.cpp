/*
 * Checks ReplaceFileContents, which returns an empty string on success and a message on failure.
 * It must replace the whole content, keep the permission bits and write through a symbolic link,
 * leaving nothing new in the folder.
 */
#include "resultfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "tempfolder.h"

namespace fs = std::filesystem;

namespace {

class ReplaceFileContentsTest : public TTempFolderTest {
  protected:
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_))
            names.push_back(entry.path().filename());
        // The entries are sorted because directory_iterator yields them in no set order.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(ReplaceFileContentsTest, ReplacesTheWholeFileAndKeepsItsPermissions) {
    // The old content is longer than "new", so any tail that survived would show in the read-back.
    std::ofstream(Path("итог.rtf")) << "a much longer old content";
    // An unusual mode, so a file recreated with default permissions would be noticed.
    fs::permissions(Path("итог.rtf"),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(ReplaceFileContents(Path("итог.rtf"), "new"), "");
    EXPECT_EQ(Read(Path("итог.rtf")), "new");
    EXPECT_EQ(fs::status(Path("итог.rtf")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Names(), std::vector<std::string>{"итог.rtf"});  // no temporary file left
}

// Saving over a link replaces the file it points at, not the link.
TEST_F(ReplaceFileContentsTest, WritesThroughALink) {
    std::ofstream(Path("real.rtf")) << "old";
    fs::create_symlink(Path("real.rtf"), Path("link.rtf"));
    EXPECT_EQ(ReplaceFileContents(Path("link.rtf"), "new"), "");
    // The link must stay a link while its target takes the new content.
    EXPECT_TRUE(fs::is_symlink(Path("link.rtf")));
    EXPECT_EQ(Read(Path("real.rtf")), "new");
}

TEST_F(ReplaceFileContentsTest, ReportsAMissingDirectoryAndCreatesNothing) {
    EXPECT_NE(ReplaceFileContents(Path("нет/итог.rtf"), "new"), "");
    // Neither the missing directory nor any temporary file may appear.
    EXPECT_TRUE(Names().empty());
}

}  // namespace
