#pragma once
// Replacing a file's content without ever losing the old content. Qt-free.
//
// The usual way: the new bytes go completely into a fresh file beside the old
// one, which gets the old file's owner, group and permissions, is flushed to
// disk, and only then takes the old file's place.
//
// Where that way would change the file's owner or group (the process may not
// give the fresh file the old one's), split its hard links, or where the
// folder takes no new file although the file itself is writable, the file is
// rewritten in place instead. Before that its old content is copied into
// `name~` beside it (a file of that name is replaced) and flushed to disk, so
// that a crash half-way through the rewrite leaves the old content there;
// after a successful rewrite the copy is removed, as it would only be an
// outdated file next to the right one. A
// folder that takes no new file takes no copy either: then the old content is
// kept in memory only, and a rewrite that fails is undone from there, so only
// a crash in the middle of the rewrite itself could damage the file.
//
// A symbolic link is followed: the file it names gets the content and the
// link stays as it is. A link that names no file (dangling) or leads round
// in a circle is an error, and the link is kept.

#include <string>
#include <string_view>

namespace safefile {

enum class TReplaceStatus {
    Done,
    // There was no file, and the directory takes no new one; nothing was changed.
    NoTemporaryFile,
    // Anything else failed; the old file is as it was.
    Failed,
};

struct TReplaceResult {
    TReplaceStatus Status;
    int Error;  // errno of the failure, 0 when done

    bool Ok() const { return Status == TReplaceStatus::Done; }
    // The failure in words: see ErrorText.
    std::string Message() const;
};

// Replaces the content of the file at path by bytes, creating the file when
// it is missing. An existing file the user may not write is left alone
// (Failed).
TReplaceResult ReplaceFileContents(const std::string& path, std::string_view bytes);

// A system error (errno) of a failed save as the user reads it: Russian for
// the common ones (no permission, no such folder, a folder in the file's
// place, a full disk, a file too large, a read-only file system, a circle of
// links), the system's own text for the rest. UTF-8.
std::string ErrorText(int error);

// From now on a write past the file size limit (ulimit -f) fails with EFBIG,
// to be reported like any other failed write, instead of ending the process.
void IgnoreFileSizeSignal();

}  // namespace safefile
