#pragma once
// The case library: an index of the user's case files in an SQLite database,
// to find a case by its subject's names or its notes, by date, gender,
// perspective or a checked option. The ".veltra" files stay the documents;
// everything here can be rebuilt from them. Several programs may hold the
// same library at once. Qt-free; texts are UTF-8.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "casefile.h"
#include "database.h"

namespace datadirs {
struct TDataDirs;
}

// The library's file: beside the settings of a portable program, in the
// user's data folder otherwise.
std::string LibraryFile(const datadirs::TDataDirs& dirs);

// What the library knows of the file of an entry.
enum class TFileState {
    Present,     // read as it is on disk
    Missing,     // no longer where it was
    Unreadable,  // there, but it no longer reads as a case
};

struct TLibraryEntry {
    std::int64_t Id = 0;
    std::string Path;
    std::string Surname;
    std::string FirstName;
    std::string Patronymic;
    std::optional<TGender> Gender;  // none: the case has no subject
    std::optional<TPerspective> Perspective;
    std::string Created;  // ISO 8601 as the file holds it
    std::string Modified;
    std::string Notes;
    TFileState State = TFileState::Present;
};

// Which entries to show. Empty members do not filter.
struct TLibraryFilter {
    // Words typed so far: every word must begin a word of the names or the
    // notes; case and е/ё do not matter.
    std::string Text = {};
    std::string From = {};  // "YYYY-MM-DD", the first day of the case's date
    std::string To = {};    // the last day
    std::optional<TGender> Gender = {};
    std::optional<TPerspective> Perspective = {};
    std::optional<OptionId> Checked = {};
};

// Makes the small picture kept for a sample from its PNG bytes; returns
// empty bytes when there is none to make. The library itself stays free of
// images.
using TThumbnailer = std::function<std::string(const std::string& png)>;

// What "add folder" and the check of the files did.
struct TIndexingCount {
    int Indexed = 0;    // read and put into the library
    int Unchanged = 0;  // already there as the file is
    int Refused = 0;    // not readable as a case
    int Missing = 0;    // marked missing
};

class TCaseLibrary {
  public:
    // The schema this program writes.
    static constexpr int kSchemaVersion = 2;

    struct TOpened;
    // Opens the library at path, making it and its folder where missing, and
    // brings an older schema up to date. A damaged database is set aside
    // beside it (".damaged-<time>"), a new one made and filled from the files
    // the damaged one still names; the result says so in Russian. A library
    // of a newer program is not touched: no library, and the reason.
    static TOpened Open(const std::string& path, TThumbnailer thumbnailer = {});

    TCaseLibrary(const TCaseLibrary&) = delete;
    TCaseLibrary& operator=(const TCaseLibrary&) = delete;
    ~TCaseLibrary();

    const std::string& Path() const { return path_; }

    // Puts the case held in the file at path into the library (replacing what
    // the library had of that path). An entry of the same case marked missing
    // elsewhere is taken to have moved here and leaves. Returns an empty
    // string or the Russian reason of the failure.
    std::string Index(const std::string& path, const TCase& c);
    // Reads the file first; a file that is no case is refused with its reason.
    std::string IndexFile(const std::string& path);
    // Indexes every case file (".veltra") under the folder and its sub-folders
    // and remembers the folder for a rebuild.
    TIndexingCount AddFolder(const std::string& folder);
    // Looks at every file the library names: a changed file is read again, a
    // file gone or no longer readable is marked so.
    TIndexingCount CheckFiles();

    // The entries that pass the filter, newest first (by the case's creation,
    // else modification, time), `count` of them from the `offset`-th.
    std::vector<TLibraryEntry> Entries(const TLibraryFilter& filter, int offset, int count);
    int Count(const TLibraryFilter& filter);
    std::optional<TLibraryEntry> Entry(std::int64_t id);
    // The checked options of the entry in catalogue order.
    std::vector<OptionId> Answers(std::int64_t id);
    // The thumbnail bytes of the entry; empty: none.
    std::string Thumbnail(std::int64_t id);

    // Takes the entry out of the library; the file is not touched.
    bool Remove(std::int64_t id);

    // The Russian reason of the last failure; empty when the last call went
    // well. A damaged database says so here and in Damaged().
    const std::string& Error() const { return error_; }
    bool Damaged() const { return damaged_; }

    // Sets the damaged database aside and rebuilds the library from the files
    // it still names and the folders added. Returns the message for the user.
    std::string Recover();

  private:
    TCaseLibrary(std::string path, TThumbnailer thumbnailer);

    bool Connect();
    std::string Migrate();
    std::string NewerMessage() const;
    bool Check(bool ok);
    std::string IndexRead(const std::string& path, const TCase& c, std::int64_t size,
                          std::int64_t mtime);
    std::string SetAsideAndRebuild();

    std::string path_;
    TThumbnailer thumbnailer_;
    sql::TDatabase db_;
    std::string error_;
    bool damaged_ = false;
};

struct TCaseLibrary::TOpened {
    std::unique_ptr<TCaseLibrary> Library;  // none when it could not be opened
    std::string Message;                    // for the user; empty when all went well
};

// The text as the search compares it: lower case, ё as е.
std::string FoldForSearch(std::string_view text);
