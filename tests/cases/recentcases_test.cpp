#include "recentcases.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

class RecentCases : public testing::Test {
  protected:
    void SetUp() override {
        file_ =
            (std::filesystem::temp_directory_path() / ("recentcases_" + std::to_string(::getpid())))
                .string();
    }
    void TearDown() override { std::filesystem::remove(file_); }
    std::string file_;
};

TEST_F(RecentCases, NewestFirstOnceEachAndKeptAcrossRuns) {
    {
        TRecentCases recent(file_);
        EXPECT_TRUE(recent.Paths().empty());
        for (const char* path : {"/a.veltra", "/b.veltra", "/c с пробелом.veltra", "/a.veltra"})
            EXPECT_TRUE(recent.Add(path));
    }
    const std::vector<std::string> expected = {"/a.veltra", "/c с пробелом.veltra", "/b.veltra"};
    EXPECT_EQ(TRecentCases(file_).Paths(), expected);
}

TEST_F(RecentCases, KeepsTheLastTenAndForgetsARemovedOne) {
    TRecentCases recent(file_);
    for (int i = 1; i <= 12; ++i) recent.Add("/" + std::to_string(i));
    ASSERT_EQ(recent.Paths().size(), 10u);
    EXPECT_EQ(recent.Paths().front(), "/12");
    EXPECT_EQ(recent.Paths().back(), "/3");
    recent.Remove("/7");
    EXPECT_EQ(TRecentCases(file_).Paths().size(), 9u);
}

}  // namespace
