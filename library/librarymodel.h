#pragma once
// The cases of the library as a table for the library window: the rows that
// pass the filter, newest first, read from the database a page at a time as
// the view scrolls to them.

#include <QAbstractTableModel>
#include <vector>

#include "caselibrary.h"

class TLibraryTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum TColumn { Surname, FirstName, Patronymic, Gender, Date, Notes, File, ColumnCount };
    // The rows read at a time.
    static constexpr int kPage = 200;

    explicit TLibraryTableModel(QObject* parent = nullptr);

    // Shows the entries of `library` (none: no rows) that pass `filter`.
    void Show(TCaseLibrary* library, TLibraryFilter filter);
    // Reads the rows again, as after a change to the library.
    void Reload();

    // The number of entries that pass the filter, read or not.
    int Total() const { return total_; }
    const TLibraryEntry& Entry(int row) const { return rows_.at(static_cast<std::size_t>(row)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

  private:
    TCaseLibrary* library_ = nullptr;
    TLibraryFilter filter_;
    std::vector<TLibraryEntry> rows_;
    int total_ = 0;
};
