#include "safefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <system_error>

#include "filedescriptor.h"

namespace {

using safefile::TReplaceResult;
using safefile::TReplaceStatus;

TReplaceResult Failed(int error) { return {TReplaceStatus::Failed, error}; }

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written == 0) errno = EIO;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool ReadAll(int fd, std::string& content) {
    char buffer[1 << 16];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return false;
        if (count == 0) return true;
        content.append(buffer, static_cast<std::size_t>(count));
    }
}

// Makes bytes the whole content of the open file and flushes it to disk.
bool Overwrite(int fd, std::string_view bytes) {
    return ::lseek(fd, 0, SEEK_SET) == 0 && WriteAll(fd, bytes) &&
           ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && ::fsync(fd) == 0;
}

// Errors that say the folder takes no new file, although its files may be writable.
bool TakesNoNewFile(int error) { return error == EACCES || error == EPERM || error == EROFS; }

// The file to write: the path itself, or the file a link there names.
struct TTarget {
    std::string Path;
    bool Exists = false;
    struct stat Status {};
};

// Finds the target of path; returns the errno that forbids writing it, or 0.
int FindTarget(const std::string& path, TTarget& target) {
    struct stat entry {};
    target.Path = path;
    // Nothing there (or no way there): the new file's creation will tell.
    if (::lstat(path.c_str(), &entry) != 0) return 0;
    if (S_ISLNK(entry.st_mode)) {
        // ENOENT for a link that names no file, ELOOP for a circle of links.
        char* resolved = ::realpath(path.c_str(), nullptr);
        if (resolved == nullptr) return errno;
        target.Path = resolved;
        std::free(resolved);
    }
    if (::stat(target.Path.c_str(), &target.Status) != 0) return errno;
    target.Exists = true;
    if (S_ISDIR(target.Status.st_mode)) return EISDIR;
    return ::access(target.Path.c_str(), W_OK) == 0 ? 0 : errno;
}

// Gives the fresh file the old file's owner, group and permissions; false
// when the process may not, or the system changed any of them on the way.
bool TakeOwnerAndMode(int fd, const struct stat& old) {
    struct stat fresh {};
    if (::fstat(fd, &fresh) != 0) return false;
    if ((fresh.st_uid != old.st_uid || fresh.st_gid != old.st_gid) &&
        ::fchown(fd, old.st_uid, old.st_gid) != 0)
        return false;
    if (::fchmod(fd, old.st_mode & 07777) != 0 || ::fstat(fd, &fresh) != 0) return false;
    return fresh.st_uid == old.st_uid && fresh.st_gid == old.st_gid &&
           (fresh.st_mode & 07777) == (old.st_mode & 07777);
}

// The permissions of a new file: everybody may read and write it, less the umask.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The old content goes into `name~` first, where the folder takes it.
TReplaceResult RewriteInPlace(const TTarget& target, std::string_view bytes) {
    TFileDescriptor file(::open(target.Path.c_str(), O_RDWR | O_CLOEXEC));
    std::string old;
    if (!file.IsOpen() || !ReadAll(file.Fd(), old)) return Failed(errno);

    const std::string backup = target.Path + "~";
    // A fresh file, so that no other file that has the name, or that a link
    // there names, is written over.
    ::unlink(backup.c_str());
    TFileDescriptor copy(::open(backup.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!copy.IsOpen() && !TakesNoNewFile(errno)) return Failed(errno);
    const bool backedUp = copy.IsOpen();
    if (backedUp && !(WriteAll(copy.Fd(), old) && ::fsync(copy.Fd()) == 0 && copy.Close())) {
        const int error = errno;
        ::unlink(backup.c_str());
        return Failed(error);
    }

    bool ok = Overwrite(file.Fd(), bytes);
    int error = ok ? 0 : errno;
    // Should the old content not go back either, the copy (where there is one) keeps it.
    if (!ok && !Overwrite(file.Fd(), old)) return Failed(error);
    if (!file.Close() && ok) {
        ok = false;
        error = errno;
    }
    if (backedUp) ::unlink(backup.c_str());
    return ok ? TReplaceResult{TReplaceStatus::Done, 0} : Failed(error);
}

}  // namespace

namespace safefile {

std::string ErrorText(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
            return "Нет прав на запись в этот файл или в его папку.";
        case ENOENT:
        case ENOTDIR:
            return "Нет такой папки или такого файла.";
        case EISDIR:
            return "Под этим именем находится папка, а не файл.";
        case ENOSPC:
        case EDQUOT:
            return "На диске не хватает места.";
        case EFBIG:
            return "Файл получился больше, чем разрешено.";
        case EROFS:
            return "Диск открыт только для чтения.";
        case ELOOP:
            return "Ссылки на файл образуют замкнутый круг.";
        default:
            return std::generic_category().message(error);
    }
}

std::string TReplaceResult::Message() const { return ErrorText(Error); }

TReplaceResult ReplaceFileContents(const std::string& path, std::string_view bytes) {
    TTarget target;
    if (const int error = FindTarget(path, target)) return Failed(error);
    if (target.Exists && target.Status.st_nlink > 1) return RewriteInPlace(target, bytes);
    // A name of its own, so that no file of the user's is overwritten on the way.
    std::string temporary = target.Path + ".XXXXXX";
    TFileDescriptor file(::mkstemp(temporary.data()));
    if (!file.IsOpen()) {
        if (target.Exists && TakesNoNewFile(errno)) return RewriteInPlace(target, bytes);
        return {TReplaceStatus::NoTemporaryFile, errno};
    }
    if (target.Exists ? !TakeOwnerAndMode(file.Fd(), target.Status)
                      : ::fchmod(file.Fd(), NewFileMode()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        if (target.Exists) return RewriteInPlace(target, bytes);
        return Failed(error);
    }
    bool ok = WriteAll(file.Fd(), bytes) && ::fsync(file.Fd()) == 0;
    int error = ok ? 0 : errno;
    if (!file.Close() && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temporary.c_str(), target.Path.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (ok) return {TReplaceStatus::Done, 0};
    ::unlink(temporary.c_str());
    return Failed(error);
}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace safefile
