/*
 * Shows library entries as a paged Qt table. Show stores the library and filter, and Reload resets
 * the model with the filter's total count and the first kPage entries. While fewer rows are held
 * than that total, canFetchMore lets the view ask fetchMore for the next page. data formats each
 * column of a cached entry through the helpers below. The Notes column shows the first line, and
 * its tooltip shows the whole notes.
 */
#include "librarymodel.h"

namespace {

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

// "2026-12-01T10:00:00Z" as "01.12.2026".
QString DateText(const TLibraryEntry& entry) {
    // Created is used when set, otherwise Modified. The text is cut at fixed positions:
    // "2024-03-07..." gives "07", "03" and "2024". Anything shorter than ten characters gives an
    // empty cell.
    const std::string& iso = entry.Created.empty() ? entry.Modified : entry.Created;
    if (iso.size() < 10) return {};
    return Utf8(iso.substr(8, 2) + '.' + iso.substr(5, 2) + '.' + iso.substr(0, 4));
}

QString GenderText(const TLibraryEntry& entry) {
    // An entry with no recorded gender gets an empty cell; any value other than Male shows the
    // second word.
    if (!entry.Gender) return {};
    return *entry.Gender == TGender::Male ? QStringLiteral("мужской") : QStringLiteral("женский");
}

// The file, and in words what became of it.
QString FileText(const TLibraryEntry& entry) {
    const QString path = Utf8(entry.Path);
    switch (entry.State) {
        case TFileState::Present:
            return path;
        case TFileState::Missing:
            return QStringLiteral("файл не найден: ") + path;
        case TFileState::Unreadable:
            return QStringLiteral("файл не читается: ") + path;
    }
    // A State not handled by the cases above shows the bare path.
    return path;
}

// The first line of the notes.
QString NotesText(const TLibraryEntry& entry) {
    const QString notes = Utf8(entry.Notes);
    // Section 0 to 0 is the text before the first newline; notes without a newline come back
    // whole, and empty notes give an empty cell.
    return notes.section(QLatin1Char('\n'), 0, 0);
}

}  // namespace

TLibraryTableModel::TLibraryTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void TLibraryTableModel::Show(TCaseLibrary* library, TLibraryFilter filter) {
    library_ = library;
    filter_ = std::move(filter);
    Reload();
}

void TLibraryTableModel::Reload() {
    // The reset brackets replacing rows_, so views drop their indexes and selection instead of
    // pointing at rows that are gone.
    beginResetModel();
    rows_.clear();
    total_ = 0;
    // With no library there are no rows and Total is zero.
    if (library_ != nullptr) {
        total_ = library_->Count(filter_);
        rows_ = library_->Entries(filter_, 0, kPage);
    }
    endResetModel();
}

int TLibraryTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TLibraryTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TLibraryTableModel::data(const QModelIndex& index, int role) const {
    // Entry uses at(), which throws for a row past the end, so rows beyond those read are turned
    // away here first.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const TLibraryEntry& entry = Entry(index.row());
    // The tooltip is checked before the role filter below, which would otherwise reject it.
    if (role == Qt::ToolTipRole && index.column() == Notes) return Utf8(entry.Notes);
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
    switch (index.column()) {
        case Surname:
            return Utf8(entry.Surname);
        case FirstName:
            return Utf8(entry.FirstName);
        case Patronymic:
            return Utf8(entry.Patronymic);
        case Gender:
            return GenderText(entry);
        case Date:
            return DateText(entry);
        case Notes:
            return NotesText(entry);
        case File:
            return FileText(entry);
        default:
            return {};
    }
}

QVariant TLibraryTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static const char* const kCaptions[ColumnCount] = {"Фамилия", "Имя",     "Отчество", "Пол",
                                                       "Дата",    "Заметки", "Файл"};
    if (section < 0 || section >= ColumnCount) return {};
    return QString::fromUtf8(kCaptions[section]);
}

bool TLibraryTableModel::canFetchMore(const QModelIndex& parent) const {
    // Only the top level has rows. Reading stops once as many rows are held as the count reported.
    return !parent.isValid() && library_ != nullptr && static_cast<int>(rows_.size()) < total_;
}

void TLibraryTableModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent)) return;
    std::vector<TLibraryEntry> more =
        library_->Entries(filter_, static_cast<int>(rows_.size()), kPage);
    if (more.empty()) {
        // The library shrank meanwhile (another program): nothing more to read.
        total_ = static_cast<int>(rows_.size());
        return;
    }
    // The new rows follow the old: with 200 rows held and 200 more read, rows 200 to 399 are
    // inserted.
    const int first = static_cast<int>(rows_.size());
    beginInsertRows({}, first, first + static_cast<int>(more.size()) - 1);
    rows_.insert(rows_.end(), std::make_move_iterator(more.begin()),
                 std::make_move_iterator(more.end()));
    endInsertRows();
}
