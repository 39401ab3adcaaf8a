/*
 * Keeps an SQLite index of case files on disk, one row per absolute path, holding each case's
 * subject names, dates, notes, answers, an optional thumbnail and a full-text search row, together
 * with the file's size and modification time so that changed files can be read again. Open
 * connects, brings the schema up through the migration steps under a write lock, and, when SQLite
 * reports damage, renames the file aside and rebuilds a new library from the paths it still
 * yields. Indexing goes through IndexRead, which needs a transaction opened by its caller; Index,
 * AddFolder and CheckFiles open it, and the last two commit every kBatch files. Check stores the
 * last error text in error_ and sets damaged_, which Open reads after each step. Queries turn a
 * filter into a WHERE clause whose text and number parameters are bound in order.
 */
#include "caselibrary.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "datadirs.h"
#include "utf8.h"

namespace {

namespace fs = std::filesystem;

// How long a writer waits for another program holding the library.
constexpr int kBusyTimeoutMs = 5000;
// Files indexed in one transaction by "add folder" and the check of the files.
constexpr int kBatch = 256;

// The schema, one step per version: step i brings version i to version i + 1.
// A step never changes; a new version adds a step.
constexpr std::array<std::string_view, TCaseLibrary::kSchemaVersion> kMigrations = {
    // 0 -> 1: the cases, their answers, the folders added and the search index.
    R"(CREATE TABLE cases(
         id INTEGER PRIMARY KEY,
         path TEXT NOT NULL UNIQUE,
         surname TEXT NOT NULL DEFAULT '',
         first_name TEXT NOT NULL DEFAULT '',
         patronymic TEXT NOT NULL DEFAULT '',
         gender INTEGER,
         perspective INTEGER,
         created TEXT NOT NULL DEFAULT '',
         modified TEXT NOT NULL DEFAULT '',
         date TEXT NOT NULL DEFAULT '',
         notes TEXT NOT NULL DEFAULT '',
         file_size INTEGER NOT NULL DEFAULT -1,
         file_time INTEGER NOT NULL DEFAULT -1,
         state INTEGER NOT NULL DEFAULT 0);
       CREATE INDEX cases_by_date ON cases(date, id);
       CREATE TABLE answers(
         option INTEGER NOT NULL,
         case_id INTEGER NOT NULL REFERENCES cases(id) ON DELETE CASCADE,
         PRIMARY KEY(option, case_id)) WITHOUT ROWID;
       CREATE INDEX answers_by_case ON answers(case_id);
       CREATE TABLE folders(path TEXT PRIMARY KEY);
       CREATE VIRTUAL TABLE search USING fts5(names, notes,
         tokenize = 'unicode61 remove_diacritics 0', prefix = '1 2 3');
       CREATE TRIGGER cases_removed AFTER DELETE ON cases BEGIN
         DELETE FROM search WHERE rowid = old.id;
       END;)",
    // 1 -> 2: the thumbnails of the samples; every file is read again for them.
    R"(CREATE TABLE thumbnails(
         case_id INTEGER PRIMARY KEY REFERENCES cases(id) ON DELETE CASCADE,
         png BLOB NOT NULL);
       UPDATE cases SET file_time = -1;)",
};

// ReadEntry reads these columns by position, so changing this order or list means changing
// ReadEntry too; date, file_size and file_time are not selected.
constexpr std::string_view kEntryColumns =
    "id, path, surname, first_name, patronymic, gender, perspective, created, modified, notes, "
    "state";

// Expects a row selected with kEntryColumns. A NULL gender or perspective, as stored for a case
// without a subject, leaves the optional unset; 0 maps to Male or Self and any other value to
// Female or Other. State is cast straight from the stored integer.
TLibraryEntry ReadEntry(const sql::TStatement& row) {
    TLibraryEntry entry;
    entry.Id = row.Integer(0);
    entry.Path = row.Text(1);
    entry.Surname = row.Text(2);
    entry.FirstName = row.Text(3);
    entry.Patronymic = row.Text(4);
    if (!row.IsNull(5)) entry.Gender = row.Integer(5) == 0 ? TGender::Male : TGender::Female;
    if (!row.IsNull(6))
        entry.Perspective = row.Integer(6) == 0 ? TPerspective::Self : TPerspective::Other;
    entry.Created = row.Text(7);
    entry.Modified = row.Text(8);
    entry.Notes = row.Text(9);
    entry.State = static_cast<TFileState>(row.Integer(10));
    return entry;
}

// Matches the file_size and file_time columns; -1 in both, also the column default, means no stamp
// was taken.
struct TFileStamp {
    std::int64_t Size = -1;
    std::int64_t Time = -1;  // modification time in nanoseconds
};

// Gives nothing when stat fails or the path is not a regular file, so a directory named like a
// case counts as missing. Time joins seconds and nanoseconds: 1700000000 s and 5 ns give
// 1700000000000000005.
std::optional<TFileStamp> Stamp(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return TFileStamp{info.st_size,
                      std::int64_t{info.st_mtim.tv_sec} * 1'000'000'000 + info.st_mtim.tv_nsec};
}

// Paths are stored absolute and lexically normal so that "./x/../a" and "a" find the same row;
// when fs::absolute fails the given path is normalized as it stands.
std::string Absolute(const std::string& path) {
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    return (error ? fs::path(path) : absolute).lexically_normal().string();
}

// Only lowercase ASCII letters are tested because the text is folded first; every code point from
// 0x80 up counts as a word character.
bool IsLetterOrDigit(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || c >= 0x80;
}

// The words of the folded text, each a prefix query: "иван"* "пет"*.
std::string MatchQuery(std::string_view text) {
    // Each word is quoted so FTS5 reads it as a plain string, never as an operator or column
    // filter, and the trailing * makes it a prefix match served by the prefix index. Example:
    // "Иван, Пет" folds to "иван, пет" and gives "иван"* "пет"*. Text without letters or digits
    // gives an empty query, which WhereOf drops; a quote can never reach a word because it is not
    // a letter or digit.
    std::string query;
    std::string word;
    auto flush = [&] {
        if (word.empty()) return;
        if (!query.empty()) query += ' ';
        query += '"' + word + "\"*";
        word.clear();
    };
    // Replacement characters left by undecodable bytes split words instead of joining them.
    for (char32_t c : utf8::Decode(FoldForSearch(text))) {
        if (IsLetterOrDigit(c) && c != utf8::kReplacement)
            utf8::Append(word, c);
        else
            flush();
    }
    flush();
    return query;
}

// The WHERE clause of the filter and its parameters, in order.
struct TWhere {
    std::string Clause;
    std::vector<std::string> Texts;  // bound as text, then
    std::vector<std::int64_t> Numbers;
    // One flag per placeholder in clause order; BindWhere walks it to take the next value from
    // Texts or Numbers.
    std::vector<bool> IsText;  // per parameter
};

// Conditions join with AND after a single WHERE and use plain "?", so their parameter numbers
// follow the order they are added here.
TWhere WhereOf(const TLibraryFilter& filter) {
    TWhere where;
    auto text = [&](std::string_view condition, std::string value) {
        where.Clause += where.Clause.empty() ? " WHERE " : " AND ";
        where.Clause += condition;
        where.Texts.push_back(std::move(value));
        where.IsText.push_back(true);
    };
    auto number = [&](std::string_view condition, std::int64_t value) {
        where.Clause += where.Clause.empty() ? " WHERE " : " AND ";
        where.Clause += condition;
        where.Numbers.push_back(value);
        where.IsText.push_back(false);
    };
    if (const std::string match = MatchQuery(filter.Text); !match.empty())
        text("id IN (SELECT rowid FROM search WHERE search MATCH ?)", match);
    // From and To compare as text against date, which holds Created or else Modified; From needs
    // no suffix because "2026-12-13" already sorts before every time of that day.
    if (!filter.From.empty()) text("date >= ?", filter.From);
    // "2026-12-13T..." sorts before "2026-12-13~".
    if (!filter.To.empty()) text("date < ?", filter.To + "~");
    // The same 0 and 1 coding that IndexRead writes.
    if (filter.Gender) number("gender = ?", *filter.Gender == TGender::Male ? 0 : 1);
    if (filter.Perspective)
        number("perspective = ?", *filter.Perspective == TPerspective::Self ? 0 : 1);
    // Matches cases having a row for that option's index in answers.
    if (filter.Checked)
        number("id IN (SELECT case_id FROM answers WHERE option = ?)", IndexOf(*filter.Checked));
    return where;
}

// Placeholders are 1-based and two cursors walk Texts and Numbers. Example: a text match, From and
// Gender give IsText {true, true, false}, binding ?1 to Texts[0], ?2 to Texts[1] and ?3 to
// Numbers[0].
void BindWhere(sql::TStatement& statement, const TWhere& where) {
    std::size_t texts = 0;
    std::size_t numbers = 0;
    for (std::size_t i = 0; i < where.IsText.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        if (where.IsText[i])
            statement.Bind(index, std::string_view(where.Texts[texts++]));
        else
            statement.Bind(index, where.Numbers[numbers++]);
    }
}

// Joined with spaces and folded like queries, so the names column and MatchQuery tokens agree.
std::string Names(const TSubject& s) {
    return FoldForSearch(s.Surname + ' ' + s.FirstName + ' ' + s.Patronymic);
}

// UTC time to the second, such as "20261213-094501", used in the name of the set-aside file.
std::string TimeSuffix() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

// An error ends the walk and returns what was found so far; unreadable directories are skipped.
// The extension must equal kCaseExtension exactly, case included.
std::vector<std::string> CaseFilesUnder(const std::string& folder) {
    std::vector<std::string> files;
    std::error_code error;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied,
                                        error);
    for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (it->path().extension() == kCaseExtension && it->is_regular_file(error))
            files.push_back(it->path().string());
    }
    return files;
}

}  // namespace

std::string LibraryFile(const datadirs::TDataDirs& dirs) { return dirs.Lists + "library.sqlite"; }

std::string FoldForSearch(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    for (char32_t c : utf8::Decode(text)) {
        // Ё (U+0401) lies inside 0x400..0x40F, so it must be tested before that range, or it would
        // become ё instead of е.
        if (c >= U'A' && c <= U'Z')
            c += U'a' - U'A';
        else if (c == U'Ё' || c == U'ё')
            c = U'е';
        else if (c >= U'А' && c <= U'Я')
            c += U'а' - U'А';
        else if (c >= 0x400 && c <= 0x40F)  // Ѐ..Џ
            c += 0x50;
        utf8::Append(folded, c);
    }
    return folded;
}

TCaseLibrary::TCaseLibrary(std::string path, TThumbnailer thumbnailer)
    : path_(std::move(path)), thumbnailer_(std::move(thumbnailer)) {}

TCaseLibrary::~TCaseLibrary() = default;

// Gives a Library only when the file opened at the current schema, or was damaged and rebuilt, in
// which case Message holds the rebuild report. Without a Library, Message says why. The parent
// folder is created first so SQLite can create the file in it.
TCaseLibrary::TOpened TCaseLibrary::Open(const std::string& path, TThumbnailer thumbnailer) {
    TOpened opened;
    std::unique_ptr<TCaseLibrary> library(new TCaseLibrary(path, std::move(thumbnailer)));
    std::error_code error;
    const fs::path folder = fs::path(path).parent_path();
    if (!folder.empty()) fs::create_directories(folder, error);
    // A failed Connect that set damaged_ goes on to the rebuild instead of giving up. Migrate can
    // set damaged_ too, on its first read, which is why damaged_ is tested again after it.
    if (!library->Connect() && !library->damaged_) {
        opened.Message = "Библиотеку случаев «" + path +
                         "» не удалось открыть: " + library->db_.Failure().Text + ".";
        return opened;
    }
    std::string message = library->damaged_ ? std::string() : library->Migrate();
    if (library->damaged_) {
        message = library->SetAsideAndRebuild();
        if (!library->db_.IsOpen()) {
            opened.Message = message;
            return opened;
        }
    } else if (!message.empty()) {
        opened.Message = message;
        return opened;
    }
    opened.Message = message;
    opened.Library = std::move(library);
    return opened;
}

// The busy timeout makes a locked file be waited on up to five seconds instead of failing at once.
// foreign_keys is set per connection and is needed for the ON DELETE CASCADE of answers and
// thumbnails to act.
bool TCaseLibrary::Connect() {
    damaged_ = false;
    if (!db_.Open(path_, true, true)) return Check(false);
    sqlite3_busy_timeout(db_.Handle(), kBusyTimeoutMs);
    return Check(db_.Execute("PRAGMA foreign_keys = ON"));
}

// Every SQLite step ends here: success clears error_; failure stores a message and sets damaged_
// when the failure reports damage. Only Connect clears damaged_.
bool TCaseLibrary::Check(bool ok) {
    if (ok) {
        error_.clear();
        return true;
    }
    const sql::TFailure& failure = db_.Failure();
    if (failure.Damaged()) damaged_ = true;
    error_ = damaged_ ? "Библиотека случаев повреждена (" + failure.Text + ")."
                      : "Ошибка библиотеки случаев: " + failure.Text + ".";
    return false;
}

std::string TCaseLibrary::Migrate() {
    // A file that is no database shows itself on this first read.
    const std::optional<std::int64_t> current = db_.Integer("PRAGMA user_version");
    if (!Check(current.has_value())) return error_;
    if (*current > kSchemaVersion) return NewerMessage();
    // Two programs may share the file; the journal mode is kept in the file.
    if (!Check(db_.Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL")))
        return error_;
    // A new file is at version 0 and gets every step; CheckFiles is skipped for it since it holds
    // no cases yet.
    if (*current == kSchemaVersion) return {};
    // Another program may bring the same file up to date at the same moment:
    // the version is read again under the write lock.
    if (!Check(db_.Execute("BEGIN IMMEDIATE"))) return error_;
    const std::optional<std::int64_t> version = db_.Integer("PRAGMA user_version");
    if (!version) {
        Check(false);
        db_.Execute("ROLLBACK");
        return error_;
    }
    if (*version > kSchemaVersion) {
        db_.Execute("ROLLBACK");
        return NewerMessage();
    }
    // All steps run in one transaction, so a failing step leaves the file whole at its older
    // version.
    for (std::int64_t step = *version; step < kSchemaVersion; ++step) {
        if (!Check(db_.Execute(kMigrations[static_cast<std::size_t>(step)]))) {
            db_.Execute("ROLLBACK");
            return error_;
        }
    }
    // The version is set in the same Execute as COMMIT, so it only changes together with the
    // schema.
    if (!Check(
            db_.Execute("PRAGMA user_version = " + std::to_string(kSchemaVersion) + "; COMMIT"))) {
        db_.Execute("ROLLBACK");
        return error_;
    }
    // Files of an older schema are read again for what it lacked.
    if (*version != 0 && *version < kSchemaVersion) CheckFiles();
    return {};
}

std::string TCaseLibrary::NewerMessage() const {
    return "Библиотека случаев «" + path_ +
           "» создана более новой версией программы; эта версия её не открывает и не изменяет.";
}

// A file that cannot be stamped is stored with -1 and -1, which never equals a real stamp, so
// AddFolder and CheckFiles read it again. A failure from IndexRead is returned in preference to
// error_.
std::string TCaseLibrary::Index(const std::string& path, const TCase& c) {
    const std::string file = Absolute(path);
    const TFileStamp stamp = Stamp(file).value_or(TFileStamp{});
    if (!Check(db_.Execute("BEGIN IMMEDIATE"))) return error_;
    std::string failure = IndexRead(file, c, stamp.Size, stamp.Time);
    if (!failure.empty() || !Check(db_.Execute("COMMIT"))) {
        db_.Execute("ROLLBACK");
        return failure.empty() ? error_ : failure;
    }
    return {};
}

// A parse failure returns the reader's message and writes nothing.
std::string TCaseLibrary::IndexFile(const std::string& path) {
    const TCaseParse read = ReadCaseFile(path);
    if (!read.Case) return read.Error;
    return Index(path, *read.Case);
}

// The caller must hold an open transaction; nothing here commits or rolls back. The row is found
// by path and updated, or else inserted; both statements share placeholder numbers, ?12 being the
// id or the path, and an update resets state to 0.
std::string TCaseLibrary::IndexRead(const std::string& path, const TCase& c, std::int64_t size,
                                    std::int64_t mtime) {
    std::int64_t id = 0;
    {
        sql::TStatement find(db_, "SELECT id FROM cases WHERE path = ?");
        find.Bind(1, std::string_view(path));
        if (find.Next()) id = find.Integer(0);
        if (!Check(find.Ok())) return error_;
    }
    // A case without a subject gets empty names and NULL gender and perspective.
    const TSubject none;
    const TSubject& s = c.Subject ? *c.Subject : none;
    {
        sql::TStatement write(
            db_, id != 0 ? "UPDATE cases SET surname = ?1, first_name = ?2, patronymic = ?3, "
                           "gender = ?4, perspective = ?5, created = ?6, modified = ?7, "
                           "date = ?8, notes = ?9, file_size = ?10, file_time = ?11, state = 0 "
                           "WHERE id = ?12"
                         : "INSERT INTO cases(surname, first_name, patronymic, gender, "
                           "perspective, created, modified, date, notes, file_size, file_time, "
                           "path) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)");
        write.Bind(1, std::string_view(s.Surname))
            .Bind(2, std::string_view(s.FirstName))
            .Bind(3, std::string_view(s.Patronymic));
        if (c.Subject) {
            write.Bind(4, std::int64_t{s.Gender == TGender::Male ? 0 : 1})
                .Bind(5, std::int64_t{s.Perspective == TPerspective::Self ? 0 : 1});
        } else {
            write.BindNull(4).BindNull(5);
        }
        write.Bind(6, std::string_view(c.Created))
            .Bind(7, std::string_view(c.Modified))
            .Bind(8, std::string_view(c.Created.empty() ? c.Modified : c.Created))
            .Bind(9, std::string_view(c.Notes))
            .Bind(10, size)
            .Bind(11, mtime);
        if (id != 0)
            write.Bind(12, id);
        else
            write.Bind(12, std::string_view(path));
        if (!Check(write.Run())) return error_;
        if (id == 0) id = db_.LastInsertId();
    }
    // Dependent rows are deleted and written again so a re-read file leaves no stale answers,
    // search row or thumbnail. The search row is removed by hand because the cases_removed trigger
    // fires only when a case is deleted.
    for (std::string_view clear :
         {"DELETE FROM answers WHERE case_id = ?", "DELETE FROM search WHERE rowid = ?",
          "DELETE FROM thumbnails WHERE case_id = ?"}) {
        sql::TStatement statement(db_, clear);
        if (!Check(statement.Bind(1, id).Run())) return error_;
    }
    {
        // OR IGNORE lets a repeated answer collapse into the one row its primary key allows.
        sql::TStatement answer(db_, "INSERT OR IGNORE INTO answers(option, case_id) VALUES (?, ?)");
        for (OptionId option : c.Answers) {
            answer.Bind(1, std::int64_t{IndexOf(option)}).Bind(2, id);
            if (!Check(answer.Run())) return error_;
        }
    }
    {
        // The search rowid equals the case id; WhereOf and the cases_removed trigger rely on that
        // link.
        sql::TStatement search(db_, "INSERT INTO search(rowid, names, notes) VALUES (?, ?, ?)");
        if (!Check(search.Bind(1, id)
                       .Bind(2, std::string_view(Names(s)))
                       .Bind(3, std::string_view(FoldForSearch(c.Notes)))
                       .Run()))
            return error_;
    }
    // An empty PNG from the thumbnailer stores nothing, and Thumbnail then gives an empty string.
    if (thumbnailer_ && !c.Sample.empty()) {
        if (const std::string png = thumbnailer_(c.Sample); !png.empty()) {
            sql::TStatement thumbnail(db_, "INSERT INTO thumbnails(case_id, png) VALUES (?, ?)");
            if (!Check(thumbnail.Bind(1, id).BindBlob(2, png).Run())) return error_;
        }
    }
    // Skipped when Created is empty, so such cases are never matched this way; only rows in state
    // 1 with the same creation time and names are deleted, their dependents going by cascade and
    // trigger.
    if (!c.Created.empty()) {
        // The same case missing from elsewhere has moved here.
        sql::TStatement moved(db_,
                              "DELETE FROM cases WHERE state = 1 AND id <> ? AND created = ? AND "
                              "surname = ? AND first_name = ? AND patronymic = ?");
        moved.Bind(1, id)
            .Bind(2, std::string_view(c.Created))
            .Bind(3, std::string_view(s.Surname))
            .Bind(4, std::string_view(s.FirstName))
            .Bind(5, std::string_view(s.Patronymic));
        if (!Check(moved.Run())) return error_;
    }
    return {};
}

// The folder is remembered even when nothing is found, so a rebuild adds it again. Files go in
// transactions of kBatch; a failure rolls back only the current batch, earlier ones stay
// committed, and the counts so far are returned.
TIndexingCount TCaseLibrary::AddFolder(const std::string& folder) {
    TIndexingCount count;
    const std::string root = Absolute(folder);
    {
        sql::TStatement remember(db_, "INSERT OR IGNORE INTO folders(path) VALUES (?)");
        if (!Check(remember.Bind(1, std::string_view(root)).Run())) return count;
    }
    const std::vector<std::string> files = CaseFilesUnder(root);
    for (std::size_t start = 0; start < files.size(); start += kBatch) {
        if (!Check(db_.Execute("BEGIN IMMEDIATE"))) return count;
        for (std::size_t i = start; i < files.size() && i < start + kBatch; ++i) {
            const std::string file = Absolute(files[i]);
            const std::optional<TFileStamp> stamp = Stamp(file);
            {
                sql::TStatement known(
                    db_,
                    "SELECT 1 FROM cases WHERE path = ? AND file_size = ? AND file_time = ? "
                    "AND state = 0");
                // An unstattable file binds -2, which no stored stamp holds, so it is never
                // counted unchanged and ends as refused.
                known.Bind(1, std::string_view(file))
                    .Bind(2, stamp ? stamp->Size : -2)
                    .Bind(3, stamp ? stamp->Time : -2);
                if (known.Next()) {
                    ++count.Unchanged;
                    continue;
                }
            }
            const TCaseParse read = ReadCaseFile(file);
            // Refused files write nothing here, whereas CheckFiles marks a known row unreadable.
            if (!read.Case || !stamp) {
                ++count.Refused;
                continue;
            }
            if (!IndexRead(file, *read.Case, stamp->Size, stamp->Time).empty()) {
                db_.Execute("ROLLBACK");
                return count;
            }
            ++count.Indexed;
        }
        if (!Check(db_.Execute("COMMIT"))) {
            db_.Execute("ROLLBACK");
            return count;
        }
    }
    return count;
}

// All rows are read before any write. Per row: same stamp and not Missing counts unchanged; a
// vanished file is marked Missing; a readable file is indexed again, resetting its state; an
// unreadable one is marked Unreadable. A transaction opens only when a row needs writing and
// commits every kBatch written rows.
TIndexingCount TCaseLibrary::CheckFiles() {
    TIndexingCount count;
    struct TKnown {
        std::int64_t Id;
        std::string Path;
        TFileStamp Stamp;
        TFileState State;
    };
    std::vector<TKnown> known;
    {
        sql::TStatement all(db_, "SELECT id, path, file_size, file_time, state FROM cases");
        while (all.Next())
            known.push_back({all.Integer(0),
                             all.Text(1),
                             {all.Integer(2), all.Integer(3)},
                             static_cast<TFileState>(all.Integer(4))});
        if (!Check(all.Ok())) return count;
    }
    auto mark = [this](std::int64_t id, TFileState state) {
        sql::TStatement statement(db_, "UPDATE cases SET state = ? WHERE id = ?");
        return Check(statement.Bind(1, static_cast<std::int64_t>(state)).Bind(2, id).Run());
    };
    int inBatch = 0;
    bool open = false;
    for (const TKnown& entry : known) {
        const std::optional<TFileStamp> stamp = Stamp(entry.Path);
        const bool same =
            stamp && stamp->Size == entry.Stamp.Size && stamp->Time == entry.Stamp.Time;
        // A Missing row whose file returned with its old stamp still falls through and is indexed
        // again, leaving the Missing state.
        if (same && entry.State != TFileState::Missing) {
            ++count.Unchanged;
            continue;
        }
        if (!open) {
            if (!Check(db_.Execute("BEGIN IMMEDIATE"))) return count;
            open = true;
        }
        bool ok = true;
        if (!stamp) {
            // A row already Missing is not written again but is still counted.
            ok = entry.State == TFileState::Missing || mark(entry.Id, TFileState::Missing);
            ++count.Missing;
        } else if (const TCaseParse read = ReadCaseFile(entry.Path); read.Case) {
            ok = IndexRead(entry.Path, *read.Case, stamp->Size, stamp->Time).empty();
            ++count.Indexed;
        } else {
            ok = mark(entry.Id, TFileState::Unreadable);
            ++count.Refused;
        }
        if (!ok) {
            db_.Execute("ROLLBACK");
            return count;
        }
        if (++inBatch == kBatch) {
            if (!Check(db_.Execute("COMMIT"))) {
                db_.Execute("ROLLBACK");
                return count;
            }
            open = false;
            inBatch = 0;
        }
    }
    if (open && !Check(db_.Execute("COMMIT"))) db_.Execute("ROLLBACK");
    return count;
}

// Filter parameters take ?1..?n, so limit and offset get explicit numbers after them: two
// conditions give "LIMIT ?3 OFFSET ?4". Newest date first, with id breaking ties, so pages keep a
// stable order.
std::vector<TLibraryEntry> TCaseLibrary::Entries(const TLibraryFilter& filter, int offset,
                                                 int count) {
    std::vector<TLibraryEntry> entries;
    const TWhere where = WhereOf(filter);
    const int limit = static_cast<int>(where.IsText.size()) + 1;
    sql::TStatement query(db_, "SELECT " + std::string(kEntryColumns) + " FROM cases" +
                                   where.Clause + " ORDER BY date DESC, id DESC LIMIT ?" +
                                   std::to_string(limit) + " OFFSET ?" + std::to_string(limit + 1));
    BindWhere(query, where);
    query.Bind(limit, std::int64_t{count}).Bind(limit + 1, std::int64_t{offset});
    while (query.Next()) entries.push_back(ReadEntry(query));
    Check(query.Ok());
    return entries;
}

// Gives 0 on failure, as for an empty result; error_ tells the two apart.
int TCaseLibrary::Count(const TLibraryFilter& filter) {
    const TWhere where = WhereOf(filter);
    sql::TStatement query(db_, "SELECT count(*) FROM cases" + where.Clause);
    BindWhere(query, where);
    const bool ok = query.Next();
    Check(ok);
    return ok ? static_cast<int>(query.Integer(0)) : 0;
}

std::optional<TLibraryEntry> TCaseLibrary::Entry(std::int64_t id) {
    sql::TStatement query(db_, "SELECT " + std::string(kEntryColumns) + " FROM cases WHERE id = ?");
    query.Bind(1, id);
    if (query.Next()) return ReadEntry(query);
    Check(query.Ok());
    return std::nullopt;
}

// Stored indices outside 0..kOptionCount-1 are skipped instead of cast to OptionId.
std::vector<OptionId> TCaseLibrary::Answers(std::int64_t id) {
    std::vector<OptionId> answers;
    sql::TStatement query(db_, "SELECT option FROM answers WHERE case_id = ? ORDER BY option");
    query.Bind(1, id);
    while (query.Next()) {
        const std::int64_t option = query.Integer(0);
        if (option >= 0 && option < catalogue::kOptionCount)
            answers.push_back(static_cast<OptionId>(option));
    }
    return answers;
}

// Gives an empty string when the case has no thumbnail.
std::string TCaseLibrary::Thumbnail(std::int64_t id) {
    sql::TStatement query(db_, "SELECT png FROM thumbnails WHERE case_id = ?");
    query.Bind(1, id);
    return query.Next() ? query.Text(0) : std::string();
}

// Cascades remove the answers and thumbnail and the trigger the search row; the case file is not
// touched.
bool TCaseLibrary::Remove(std::int64_t id) {
    sql::TStatement remove(db_, "DELETE FROM cases WHERE id = ?");
    return Check(remove.Bind(1, id).Run());
}

std::string TCaseLibrary::Recover() { return SetAsideAndRebuild(); }

// Salvages the paths of cases and folders as far as the damaged file still reads, renames it
// aside, moves its WAL with it and deletes the shared memory, then builds a fresh library by
// indexing those files and adding those folders again. When the rename fails the database stays
// closed, which Open detects through IsOpen.
std::string TCaseLibrary::SetAsideAndRebuild() {
    // What the damaged file still tells: the paths of its cases and folders.
    std::vector<std::string> files;
    std::vector<std::string> folders;
    if (db_.IsOpen()) {
        // Ends any transaction the failing step left open before reading.
        db_.Execute("ROLLBACK");
        for (auto [query, into] : {std::pair{"SELECT path FROM cases", &files},
                                   std::pair{"SELECT path FROM folders", &folders}}) {
            sql::TStatement statement(db_, query);
            while (statement.Next()) into->push_back(statement.Text(0));
        }
    }
    db_.Close();
    const std::string aside = path_ + ".damaged-" + TimeSuffix();
    std::error_code error;
    fs::rename(path_, aside, error);
    if (error) {
        return "Библиотека случаев «" + path_ +
               "» повреждена, и её не удалось отложить: " + error.message() + ".";
    }
    // The journal belongs to the damaged file; the shared memory to nobody.
    std::error_code ignored;
    fs::rename(path_ + "-wal", aside + "-wal", ignored);
    fs::remove(path_ + "-shm", ignored);
    if (!Connect() || !Migrate().empty()) {
        db_.Close();
        return "Библиотека случаев была повреждена и отложена в файл «" + aside +
               "», а новую создать не удалось: " + error_;
    }
    // Failures of single files are not reported; a file also under a saved folder is indexed here
    // first and then found unchanged by AddFolder.
    for (const std::string& file : files) IndexFile(file);
    for (const std::string& folder : folders) AddFolder(folder);
    return "Библиотека случаев была повреждена и отложена в файл «" + aside +
           "». Новая библиотека собрана из файлов случаев; случаев в ней: " +
           std::to_string(Count({})) + ".";
}
