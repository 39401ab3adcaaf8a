#pragma once
// Where the program keeps its files. No Qt.
//
// A portable program (its folder is writable and is not part of an
// installation, as the build folder is) keeps everything beside itself. Any
// other program keeps the settings in the user's configuration folder and the
// name lists in the user's data folder; the lists are seeded the first time
// they are needed from the shipped copies: those of the installation's data
// folder, or those beside a program that lies in a read-only folder.

#include <string>

namespace datadirs {

// Every folder ends with a separator.
struct TDataDirs {
    std::string Settings;      // Options.opt
    std::string Lists;         // the name lists the user adds to
    std::string ShippedLists;  // the copies new lists are seeded from; empty when portable
    std::string Examples;      // Example/<code>.bmp
};

// The name of the program's folder below the user's XDG folders and the
// installation's data folder.
inline constexpr const char* kFolderName = "veltra";

// The facts the choice rests on.
struct TProgramFolder {
    std::string ProgramDir;  // the executable's folder
    std::string ShareDir;    // the installation's data folder of the program
    bool Writable = false;   // the user may create files in the program's folder
    bool Installed = false;  // the installation's data folder exists
};

// Everything beside the program.
TDataDirs Portable(const std::string& programDir);

// `configHome` and `dataHome` are the user's XDG configuration and data
// folders.
TDataDirs Locate(const TProgramFolder& folder, const std::string& configHome,
                 const std::string& dataHome);

// Reads the facts about `programDir` from the file system; `shareDir` is the
// data folder relative to it.
TProgramFolder Probe(const std::string& programDir, const std::string& shareDir);

// The path of the name list `name`. Unless the program is portable, the
// user's folder is made first and, when the user has no list of that name yet
// and a shipped copy exists, the copy is made; a failed copy leaves the list
// absent, which reads as empty.
std::string ListFile(const TDataDirs& dirs, const std::string& name);

}  // namespace datadirs
