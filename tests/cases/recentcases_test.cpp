/*
 * Tests a recent-cases list kept in a file in a temporary folder. Each TRecentCases reads that
 * file when it is built, so a second object built on the same path shows what the first one saved.
 */
#include "recentcases.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tempfolder.h"

namespace {

class RecentCases : public TTempFolderTest {
  protected:
    // Both objects in a test are built on this one path, which is how the tests see that the list
    // outlives an object.
    std::string File() const { return Path("recent-cases"); }
};

TEST_F(RecentCases, NewestFirstOnceEachAndKeptAcrossRuns) {
    {
        TRecentCases recent(File());
        EXPECT_TRUE(recent.Paths().empty());
        for (const char* path : {"/a.veltra", "/b.veltra", "/c с пробелом.veltra", "/a.veltra"})
            EXPECT_TRUE(recent.Add(path));
    }
    // Adding /a.veltra a second time moves it to the front and does not list it twice, giving a,
    // then c, then b.
    const std::vector<std::string> expected = {"/a.veltra", "/c с пробелом.veltra", "/b.veltra"};
    EXPECT_EQ(TRecentCases(File()).Paths(), expected);
}

TEST_F(RecentCases, KeepsTheLastTenAndForgetsARemovedOne) {
    TRecentCases recent(File());
    for (int i = 1; i <= 12; ++i) recent.Add("/" + std::to_string(i));
    // After twelve adds of /1 to /12 only the ten newest stay, /12 down to /3, so /1 and /2 are
    // dropped.
    ASSERT_EQ(recent.Paths().size(), 10u);
    EXPECT_EQ(recent.Paths().front(), "/12");
    EXPECT_EQ(recent.Paths().back(), "/3");
    recent.Remove("/7");
    // A fresh reader sees nine entries, so Remove reaches the file and not just this object.
    EXPECT_EQ(TRecentCases(File()).Paths().size(), 9u);
}

// The user's settings folder may not exist yet when the first case is saved.
TEST_F(RecentCases, MakesTheFolderOfItsFile) {
    const std::string file = (dir_ / "config" / "veltra" / "recent-cases").string();
    EXPECT_TRUE(TRecentCases(file).Add("/a.veltra"));
    EXPECT_EQ(TRecentCases(file).Paths(), std::vector<std::string>{"/a.veltra"});
}

}  // namespace
