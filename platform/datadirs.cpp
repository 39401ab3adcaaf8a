/*
 * Chooses where the program's files live. Probe reads whether the program folder is writable and
 * whether a data folder exists, and Locate turns those facts into folders. ListFile gives a list's
 * path, seeding the user's copy from a shipped one when there is one.
 */
#include "datadirs.h"

#include <unistd.h>

#include <filesystem>

namespace datadirs {
namespace {

namespace fs = std::filesystem;

std::string WithSeparator(std::string dir) {
    // An empty folder stays empty, so a name appended later stays relative rather than starting at
    // the root.
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

}  // namespace

TDataDirs Portable(const std::string& programDir) {
    std::string dir = WithSeparator(programDir);
    return {.Settings = dir, .Lists = dir, .ShippedLists = {}, .Examples = dir + "Example/"};
}

TDataDirs Locate(const TProgramFolder& folder, const std::string& configHome,
                 const std::string& dataHome) {
    // A writable folder with no data folder beside it is treated as portable.
    if (folder.Writable && !folder.Installed) return Portable(folder.ProgramDir);
    // Shipped copies come from the installation's data folder, or otherwise from the read-only
    // program folder.
    std::string data = WithSeparator(folder.Installed ? folder.ShareDir : folder.ProgramDir);
    return {.Settings = WithSeparator(configHome) + kFolderName + "/",
            .Lists = WithSeparator(dataHome) + kFolderName + "/",
            .ShippedLists = data,
            .Examples = data + "Example/"};
}

TProgramFolder Probe(const std::string& programDir, const std::string& shareDir) {
    std::string share = WithSeparator(programDir) + shareDir;
    std::error_code error;
    return {.ProgramDir = programDir,
            .ShareDir = share,
            .Writable = ::access(programDir.c_str(), W_OK) == 0,
            .Installed = fs::is_directory(share, error)};
}

std::string ListFile(const TDataDirs& dirs, const std::string& name) {
    std::string path = dirs.Lists + name;
    if (dirs.ShippedLists.empty()) return path;
    std::error_code error;
    fs::create_directories(dirs.Lists, error);
    // An existing user list is never overwritten, and with no shipped copy the path names an
    // absent file.
    if (fs::exists(path, error) || !fs::exists(dirs.ShippedLists + name, error)) return path;
    fs::copy_file(dirs.ShippedLists + name, path, error);
    if (!error) {
        // The shipped copy may be read-only; the user's own list is not.
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add,
                        error);
    }
    return path;
}

}  // namespace datadirs
