#include "safefile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "filesizelimit.h"

namespace {

namespace fs = std::filesystem;

class SafeFile : public testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("safefile_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        fs::permissions(dir_, fs::perms::owner_all);
        fs::remove_all(dir_);
    }

    std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    std::size_t FilesInDir() {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), {}));
    }

    struct stat Status(const fs::path& path) {
        struct stat status {};
        EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
        return status;
    }

    fs::path dir_;
};

// Runs the save in a child process, under root as the user nobody, for whom
// permissions bind as they do for an ordinary user (they do not for root, as
// whom the tests run). The child ends with the save's errno, 0 when it was
// done; a file size limit may be given.
int SaveInChild(const fs::path& path, std::string_view bytes, rlim_t sizeLimit = RLIM_INFINITY) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(255);
        const struct rlimit limit = {sizeLimit, sizeLimit};
        ::signal(SIGXFSZ, SIG_IGN);
        if (sizeLimit != RLIM_INFINITY && ::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(255);
        const safefile::TReplaceResult result = safefile::ReplaceFileContents(path, bytes);
        ::_exit(result.Ok() ? 0 : result.Error);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

constexpr uid_t kOtherUser = 4321;
constexpr gid_t kOtherGroup = 4321;

TEST_F(SafeFile, ReplacesContentAndKeepsPermissions) {
    const fs::path file = dir_ / "list.sps";
    std::ofstream(file, std::ios::binary) << "old content that is longer";
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(safefile::ReplaceFileContents(file, std::string("new\0bytes", 9)).Ok());
    EXPECT_EQ(Read(file), std::string("new\0bytes", 9));
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(FilesInDir(), 1u);
}

// The link stays a link; the file it names gets the content.
TEST_F(SafeFile, FollowsALink) {
    const fs::path file = dir_ / "real.opt";
    const fs::path link = dir_ / "link.opt";
    std::ofstream(file) << "old";
    fs::create_symlink(file, link);
    ASSERT_TRUE(safefile::ReplaceFileContents(link, "new").Ok());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Read(file), "new");
}

TEST_F(SafeFile, MissingDirectoryTakesNoTemporaryFile) {
    auto result = safefile::ReplaceFileContents(dir_ / "no" / "such.opt", "x");
    EXPECT_EQ(result.Status, safefile::TReplaceStatus::NoTemporaryFile);
    EXPECT_FALSE(result.Message().empty());
}

// A write that breaks off half-way (a full disk) leaves the old file whole.
TEST_F(SafeFile, BrokenWriteKeepsTheOldFile) {
    const fs::path file = dir_ / "names.sps";
    std::ofstream(file) << "old";
    safefile::TReplaceResult result{};
    {
        TFileSizeLimit limit(4);
        result = safefile::ReplaceFileContents(file, std::string(100, 'x'));
    }
    EXPECT_EQ(result.Status, safefile::TReplaceStatus::Failed);
    EXPECT_EQ(Read(file), "old");
    EXPECT_EQ(FilesInDir(), 1u);
}

// A list shared by a group keeps its owner, its group and its group write bit.
TEST_F(SafeFile, KeepsOwnerGroupAndMode) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file another group to start with";
    const fs::path file = dir_ / "NameW.sps";
    std::ofstream(file) << "old";
    ASSERT_EQ(::chown(file.c_str(), kOtherUser, kOtherGroup), 0);
    ASSERT_EQ(::chmod(file.c_str(), 02664), 0);
    ASSERT_TRUE(safefile::ReplaceFileContents(file, "new").Ok());
    const struct stat status = Status(file);
    EXPECT_EQ(status.st_uid, kOtherUser);
    EXPECT_EQ(status.st_gid, kOtherGroup);
    EXPECT_EQ(status.st_mode & 07777, 02664u);
    EXPECT_EQ(Read(file), "new");
    EXPECT_EQ(FilesInDir(), 1u);
}

// A file the process may write but not give away (another user's, writable
// by all): rewritten in place, so its owner stays.
TEST_F(SafeFile, AnotherUsersFileIsRewrittenInPlace) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can set up another user's file";
    const fs::path file = dir_ / "NameM.sps";
    std::ofstream(file) << "old content";
    ASSERT_EQ(::chown(file.c_str(), kOtherUser, kOtherGroup), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(dir_.c_str(), 0777), 0);
    const ino_t inode = Status(file).st_ino;
    ASSERT_EQ(SaveInChild(file, "new"), 0);
    const struct stat status = Status(file);
    EXPECT_EQ(status.st_ino, inode);
    EXPECT_EQ(status.st_uid, kOtherUser);
    EXPECT_EQ(status.st_gid, kOtherGroup);
    EXPECT_EQ(status.st_mode & 07777, 0666u);
    EXPECT_EQ(Read(file), "new");
    EXPECT_EQ(FilesInDir(), 1u);  // the backup copy is gone again
}

// Every name of a hard-linked file sees the new content.
TEST_F(SafeFile, HardLinksStayOneFile) {
    const fs::path file = dir_ / "result.rtf";
    const fs::path other = dir_ / "copy.rtf";
    std::ofstream(file) << "old content";
    fs::create_hard_link(file, other);
    ASSERT_TRUE(safefile::ReplaceFileContents(file, "new").Ok());
    EXPECT_EQ(Read(other), "new");
    EXPECT_EQ(Status(file).st_ino, Status(other).st_ino);
    EXPECT_EQ(FilesInDir(), 2u);
}

// The backup copy is a file of its own: a link or a hard link that has its
// name is replaced, and the file it leads to stays as it was.
TEST_F(SafeFile, BackupCopyWritesOverNoOtherFile) {
    const fs::path file = dir_ / "result.rtf";
    const fs::path backup = dir_ / "result.rtf~";
    const fs::path other = dir_ / "other.txt";
    std::ofstream(file) << "old";
    fs::create_hard_link(file, dir_ / "copy.rtf");  // so that the file is rewritten in place
    std::ofstream(other) << "someone else's";
    for (const bool symbolic : {true, false}) {
        symbolic ? fs::create_symlink(other, backup) : fs::create_hard_link(other, backup);
        ASSERT_TRUE(safefile::ReplaceFileContents(file, "new").Ok()) << symbolic;
        EXPECT_EQ(Read(file), "new");
        EXPECT_EQ(Read(other), "someone else's") << symbolic;
        EXPECT_FALSE(fs::exists(fs::symlink_status(backup))) << symbolic;
    }
}

// A rewrite in place that breaks off leaves the old content in the file and
// no backup copy behind.
TEST_F(SafeFile, BrokenRewriteInPlaceKeepsTheOldFile) {
    const fs::path file = dir_ / "result.rtf";
    std::ofstream(file) << "old";
    fs::create_hard_link(file, dir_ / "copy.rtf");
    ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(dir_.c_str(), 0777), 0);
    EXPECT_EQ(SaveInChild(file, std::string(100, 'x'), 16), EFBIG);
    EXPECT_EQ(Read(file), "old");
    EXPECT_EQ(FilesInDir(), 2u);
}

// A writable file in a folder that takes no new file: rewritten in place,
// and where the rewrite breaks off, put back from memory.
TEST_F(SafeFile, WritableFileInReadOnlyFolder) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can hand the file to the user nobody";
    const fs::path file = dir_ / "NameM.sps";
    std::ofstream(file) << "old";
    ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(dir_.c_str(), 0555), 0);
    EXPECT_EQ(SaveInChild(file, std::string(100, 'x'), 16), EFBIG);
    EXPECT_EQ(Read(file), "old");
    ASSERT_EQ(SaveInChild(file, "new content"), 0);
    EXPECT_EQ(Read(file), "new content");
    EXPECT_EQ(Status(file).st_uid, 65534u);
    EXPECT_EQ(FilesInDir(), 1u);
    // A new file cannot be made there.
    EXPECT_EQ(SaveInChild(dir_ / "NameW.sps", "x"), EACCES);
}

// A link that names no file, or a circle of links, is an error; the link stays.
TEST_F(SafeFile, BrokenLinksAreErrorsAndStay) {
    const fs::path dangling = dir_ / "dangling.sps";
    const fs::path loop = dir_ / "loop.sps";
    fs::create_symlink(dir_ / "missing.sps", dangling);
    fs::create_symlink(loop, loop);
    for (const auto& [link, error] : {std::pair{dangling, ENOENT}, std::pair{loop, ELOOP}}) {
        const safefile::TReplaceResult result = safefile::ReplaceFileContents(link, "new");
        EXPECT_EQ(result.Status, safefile::TReplaceStatus::Failed) << link;
        EXPECT_EQ(result.Error, error) << link;
        EXPECT_TRUE(fs::is_symlink(link)) << link;
    }
    EXPECT_EQ(FilesInDir(), 2u);
}

TEST(SafeFileErrorText, CommonFailuresInRussian) {
    const std::pair<int, const char*> rows[] = {
        {EACCES, "Нет прав на запись в этот файл или в его папку."},
        {ENOENT, "Нет такой папки или такого файла."},
        {EISDIR, "Под этим именем находится папка, а не файл."},
        {ENOSPC, "На диске не хватает места."},
        {EFBIG, "Файл получился больше, чем разрешено."},
        {EROFS, "Диск открыт только для чтения."},
        {ELOOP, "Ссылки на файл образуют замкнутый круг."},
        // The rest in the system's words.
        {EIO, "Input/output error"},
    };
    for (const auto& [error, text] : rows) EXPECT_EQ(safefile::ErrorText(error), text) << error;
}

// Under a file size limit a save fails with EFBIG instead of ending the
// process, and leaves no temporary file.
TEST_F(SafeFile, FileSizeLimitFailsTheSave) {
    const fs::path file = dir_ / "names.sps";
    std::ofstream(file) << "old";
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_DFL);
        safefile::IgnoreFileSizeSignal();
        const struct rlimit limit = {16, 16};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(safefile::ReplaceFileContents(file, std::string(100, 'x')).Error);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), EFBIG);
    EXPECT_EQ(Read(file), "old");
    EXPECT_EQ(FilesInDir(), 1u);
}

}  // namespace
