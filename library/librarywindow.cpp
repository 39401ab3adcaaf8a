/*
 * Lists the library's cases with a search field and filters, and acts on the selected rows. Every
 * filter control calls ApplyFilter, which builds a TLibraryFilter and hands it to the table model
 * with the connection's library. After each load it asks RecoverIfDamaged and reloads when the
 * library was rebuilt. SelectionChanged sets the buttons by how many rows are selected and shows
 * the thumbnail of a single one. The commands work on pointers into the model's rows, read before
 * anything reloads the model. The folder chooser and the file revealer are stored functions that
 * SetFolderChooser and SetFileRevealer can replace.
 */
#include "librarywindow.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QUrl>
#include <filesystem>

#include "catalogue.h"
#include "comparisonwindow.h"
#include "libraryconnection.h"
#include "librarymodel.h"
#include "messages.h"
#include "thumbnail.h"

namespace {

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

QLabel* Caption(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

std::string IsoDay(const QDate& date) { return date.toString(Qt::ISODate).toStdString(); }

QString EntryName(const TLibraryEntry& entry) {
    // The three name parts are joined with spaces and trimmed. When all of them are empty, the
    // file name from the path is used instead.
    QString name = Utf8(entry.Surname + ' ' + entry.FirstName + ' ' + entry.Patronymic).trimmed();
    return name.isEmpty() ? QFileInfo(Utf8(entry.Path)).fileName() : name;
}

}  // namespace

TLibraryWindow::TLibraryWindow(TProgram& program, TLibraryConnection& library,
                               std::function<bool(const QString&)> openCase)
    : TSecondaryWindow(program), library_(library), openCase_(std::move(openCase)) {
    setObjectName(QStringLiteral("LibraryWindow"));
    setWindowTitle(QStringLiteral("Библиотека случаев"));
    // The dialog returns an empty string when cancelled, which AddFolder treats as nothing to do.
    chooseFolder_ = [this] {
        return QFileDialog::getExistingDirectory(this, QStringLiteral("Добавить папку"));
    };
    // The folder holding the file is opened, not the file itself: absolutePath drops the file
    // name.
    reveal_ = [](const QString& path) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
    };
    // The widgets must exist before connectCommands connects their signals.
    createControls();
    connectCommands();
    resize(900, 560);
}

TLibraryWindow::~TLibraryWindow() = default;

void TLibraryWindow::createControls() {
    auto* layout = new QVBoxLayout(this);
    search_ = new QLineEdit;
    search_->setObjectName(QStringLiteral("LibrarySearch"));
    search_->setAccessibleName(QStringLiteral("Поиск по именам и заметкам"));
    search_->setPlaceholderText(QStringLiteral("Фамилия, имя, отчество или слово из заметок"));
    search_->setClearButtonEnabled(true);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(Caption(QStringLiteral("&Поиск:"), search_));
    searchRow->addWidget(search_, 1);
    layout->addLayout(searchRow);
    layout->addLayout(createFilters());

    model_ = new TLibraryTableModel(this);
    table_ = new QTableView;
    table_->setObjectName(QStringLiteral("LibraryTable"));
    table_->setAccessibleName(QStringLiteral("Случаи библиотеки"));
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows can be selected, which removing and comparing need.
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab moves focus out of the table instead of from cell to cell.
    table_->setTabKeyNavigation(false);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setWordWrap(false);

    sample_ = new QLabel;
    sample_->setObjectName(QStringLiteral("LibrarySample"));
    sample_->setAccessibleName(QStringLiteral("Образец почерка выбранного случая"));
    // The label is 8 pixels wider and taller than kThumbnailSize, leaving room for the frame
    // around a full-size thumbnail.
    sample_->setFixedSize(kThumbnailSize + 8, kThumbnailSize + 8);
    sample_->setAlignment(Qt::AlignCenter);
    sample_->setFrameShape(QFrame::StyledPanel);
    auto* tableRow = new QHBoxLayout;
    tableRow->addWidget(table_, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(sample_);
    side->addStretch();
    tableRow->addLayout(side);
    layout->addLayout(tableRow, 1);

    count_ = new QLabel;
    count_->setObjectName(QStringLiteral("LibraryCount"));
    layout->addWidget(count_);
    layout->addLayout(createCommands());
}

QLayout* TLibraryWindow::createFilters() {
    auto* filters = new QGridLayout;
    gender_ = new QComboBox;
    gender_->setObjectName(QStringLiteral("LibraryGender"));
    gender_->setAccessibleName(QStringLiteral("Пол тестируемого"));
    gender_->addItems(
        {QStringLiteral("любой"), QStringLiteral("мужской"), QStringLiteral("женский")});
    perspective_ = new QComboBox;
    perspective_->setObjectName(QStringLiteral("LibraryPerspective"));
    perspective_->setAccessibleName(QStringLiteral("Тип анализирования"));
    perspective_->addItems({QStringLiteral("любой"), QStringLiteral("лично"),
                            QStringLiteral("анализ чужого почерка")});
    option_ = new QComboBox;
    option_->setObjectName(QStringLiteral("LibraryOption"));
    option_->setAccessibleName(QStringLiteral("Отмеченный признак"));
    option_->addItem(QStringLiteral("любой"));
    // Each option item carries IndexOf(option.Option) as its data, which ApplyFilter reads back as
    // an OptionId. The first item, "any", carries none and is told apart by its index 0.
    for (const TOptionInfo& option : catalogue::Options()) {
        const TSectionInfo& section = catalogue::Section(option.Section);
        option_->addItem(
            QStringLiteral("%1. %2: %3")
                .arg(section.Number)
                .arg(QString::fromUtf8(section.Name.data(), static_cast<int>(section.Name.size())),
                     QString::fromUtf8(option.Caption.data(),
                                       static_cast<int>(option.Caption.size()))),
            IndexOf(option.Option));
    }
    option_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    option_->setMinimumContentsLength(30);
    period_ = new QCheckBox(QStringLiteral("П&ериод с"));
    period_->setObjectName(QStringLiteral("LibraryPeriod"));
    // The period defaults to the last year up to today. Both date edits stay disabled until the
    // check box turns them on.
    from_ = new QDateEdit(QDate::currentDate().addYears(-1));
    from_->setObjectName(QStringLiteral("LibraryFrom"));
    from_->setAccessibleName(QStringLiteral("Начало периода"));
    to_ = new QDateEdit(QDate::currentDate());
    to_->setObjectName(QStringLiteral("LibraryTo"));
    to_->setAccessibleName(QStringLiteral("Конец периода"));
    for (QDateEdit* edit : {from_, to_}) {
        edit->setCalendarPopup(true);
        edit->setEnabled(false);
    }
    filters->addWidget(Caption(QStringLiteral("По&л:"), gender_), 0, 0);
    filters->addWidget(gender_, 0, 1);
    filters->addWidget(Caption(QStringLiteral("&Тип анализирования:"), perspective_), 0, 2);
    filters->addWidget(perspective_, 0, 3);
    filters->addWidget(period_, 1, 0);
    auto* dates = new QHBoxLayout;
    dates->addWidget(from_);
    dates->addWidget(Caption(QStringLiteral("по"), to_));
    dates->addWidget(to_);
    filters->addLayout(dates, 1, 1);
    filters->addWidget(Caption(QStringLiteral("Отмечен при&знак:"), option_), 1, 2);
    filters->addWidget(option_, 1, 3);
    filters->setColumnStretch(3, 1);
    return filters;
}

QLayout* TLibraryWindow::createCommands() {
    auto* commands = new QHBoxLayout;
    auto button = [&](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        commands->addWidget(b);
        return b;
    };
    open_ = button("LibraryOpen", QStringLiteral("&Открыть"));
    showFile_ = button("LibraryShowFile", QStringLiteral("Показать &файл"));
    compare_ = button("LibraryCompare", QStringLiteral("&Сравнить"));
    remove_ = button("LibraryRemove", QStringLiteral("&Убрать из библиотеки…"));
    addFolder_ = button("LibraryAddFolder", QStringLiteral("&Добавить папку…"));
    AddCloseButton(commands, QStringLiteral("LibraryClose"), QStringLiteral("&Закрыть"));
    return commands;
}

void TLibraryWindow::connectCommands() {
    connect(search_, &QLineEdit::textChanged, this, &TLibraryWindow::ApplyFilter);
    for (QComboBox* box : {gender_, perspective_, option_})
        connect(box, &QComboBox::currentIndexChanged, this, &TLibraryWindow::ApplyFilter);
    // The dates count only while the box is checked, so toggling it enables the edits and filters
    // again.
    connect(period_, &QCheckBox::toggled, this, [this](bool on) {
        from_->setEnabled(on);
        to_->setEnabled(on);
        ApplyFilter();
    });
    for (QDateEdit* edit : {from_, to_})
        connect(edit, &QDateEdit::dateChanged, this, &TLibraryWindow::ApplyFilter);
    connect(table_, &QTableView::activated, this, &TLibraryWindow::OpenSelected);
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TLibraryWindow::SelectionChanged);
    // A model reset clears the selection, so buttons, count and sample are refreshed after every
    // Show or Reload as well.
    connect(model_, &QAbstractItemModel::modelReset, this, &TLibraryWindow::SelectionChanged);
    connect(open_, &QPushButton::clicked, this, &TLibraryWindow::OpenSelected);
    connect(showFile_, &QPushButton::clicked, this, &TLibraryWindow::RevealSelected);
    connect(compare_, &QPushButton::clicked, this, &TLibraryWindow::CompareSelected);
    connect(remove_, &QPushButton::clicked, this, &TLibraryWindow::RemoveSelected);
    connect(addFolder_, &QPushButton::clicked, this, &TLibraryWindow::AddFolder);
    // WidgetShortcut makes Delete act only while the table has focus, so Delete in the search
    // field still edits text.
    auto* removeKey = new QAction(table_);
    removeKey->setShortcut(QKeySequence::Delete);
    removeKey->setShortcutContext(Qt::WidgetShortcut);
    connect(removeKey, &QAction::triggered, this, &TLibraryWindow::RemoveSelected);
    table_->addAction(removeKey);
    auto* findKey = new QAction(this);
    findKey->setShortcut(QKeySequence::Find);
    connect(findKey, &QAction::triggered, this, [this] {
        search_->setFocus();
        search_->selectAll();
    });
    addAction(findKey);
}

void TLibraryWindow::ShowLibrary() {
    // ApplyFilter opens the library through the connection if needed, so the rows are loaded
    // before the window appears.
    ApplyFilter();
    Open();
    search_->setFocus();
    // The rows come first; the files are looked at once they are on screen.
    QTimer::singleShot(0, this, &TLibraryWindow::CheckFiles);
}

void TLibraryWindow::ApplyFilter() {
    TLibraryFilter filter;
    filter.Text = search_->text().toStdString();
    // Combo indexes map by position: 0 leaves the field unset, 1 and 2 pick the values in the
    // order the items were added in createFilters. Reordering those items means changing this too.
    if (gender_->currentIndex() > 0)
        filter.Gender = gender_->currentIndex() == 1 ? TGender::Male : TGender::Female;
    if (perspective_->currentIndex() > 0)
        filter.Perspective =
            perspective_->currentIndex() == 1 ? TPerspective::Self : TPerspective::Other;
    if (option_->currentIndex() > 0)
        filter.Checked = static_cast<OptionId>(option_->currentData().toInt());
    // The dates go as ISO days, for example "2025-03-07". An unchecked period leaves From and To
    // unset.
    if (period_->isChecked()) {
        filter.From = IsoDay(from_->date());
        filter.To = IsoDay(to_->date());
    }
    // Library() may be none, and the model then shows no rows. RecoverIfDamaged runs after the
    // read that may have hit a damaged database, and the reload reads the rebuilt library.
    model_->Show(library_.Library(), std::move(filter));
    if (library_.RecoverIfDamaged()) model_->Reload();
}

void TLibraryWindow::Reload() {
    model_->Reload();
    if (library_.RecoverIfDamaged()) model_->Reload();
}

void TLibraryWindow::CheckFiles() {
    TCaseLibrary* library = library_.Library();
    if (library == nullptr) return;
    // The model is reloaded only when the check indexed, missed or refused some file, or left the
    // library damaged. Otherwise the rows shown, and the place in them, stay.
    const TIndexingCount count = library->CheckFiles();
    if (count.Indexed + count.Missing + count.Refused > 0 || library->Damaged()) Reload();
}

std::vector<const TLibraryEntry*> TLibraryWindow::SelectedEntries() const {
    std::vector<const TLibraryEntry*> entries;
    // selectedRows gives one index per fully selected row. The pointers stay valid until the model
    // is next reset.
    for (const QModelIndex& index : table_->selectionModel()->selectedRows())
        entries.push_back(&model_->Entry(index.row()));
    return entries;
}

void TLibraryWindow::SelectionChanged() {
    const std::vector<const TLibraryEntry*> selected = SelectedEntries();
    // Open and Show file need exactly one row, Compare exactly two, and Remove at least one.
    const bool one = selected.size() == 1;
    open_->setEnabled(one);
    showFile_->setEnabled(one);
    remove_->setEnabled(!selected.empty());
    compare_->setEnabled(selected.size() == 2);
    // Total counts every entry that passes the filter, not only the rows read so far.
    count_->setText(model_->Total() == 0
                        ? QStringLiteral("Случаев не найдено.")
                        : QStringLiteral("Найдено случаев: %1.").arg(model_->Total()));
    QPixmap thumbnail;
    TCaseLibrary* library = library_.Library();
    if (one && library != nullptr) {
        const std::string png = library->Thumbnail(selected[0]->Id);
        // Empty or undecodable bytes leave the pixmap null, which is handled below.
        thumbnail.loadFromData(reinterpret_cast<const uchar*>(png.data()),
                               static_cast<uint>(png.size()), "PNG");
    }
    if (thumbnail.isNull()) {
        sample_->setPixmap({});
        // "No sample" is written only when one row is selected; with none or several the label is
        // blank.
        sample_->setText(one ? QStringLiteral("нет образца") : QString());
    } else {
        sample_->setPixmap(thumbnail);
    }
}

void TLibraryWindow::OpenSelected() {
    const std::vector<const TLibraryEntry*> selected = SelectedEntries();
    if (selected.size() != 1) return;
    // The window closes only when the callback reports that the case was opened. If it declines,
    // for example over unsaved changes, the window stays.
    if (openCase_ && openCase_(Utf8(selected[0]->Path))) close();
}

void TLibraryWindow::RevealSelected() {
    const std::vector<const TLibraryEntry*> selected = SelectedEntries();
    if (selected.size() == 1) reveal_(Utf8(selected[0]->Path));
}

void TLibraryWindow::RemoveSelected() {
    const std::vector<const TLibraryEntry*> selected = SelectedEntries();
    TCaseLibrary* library = library_.Library();
    if (selected.empty() || library == nullptr) return;
    const QString what =
        selected.size() == 1
            ? QStringLiteral("Случай «%1» будет убран из библиотеки.").arg(EntryName(*selected[0]))
            : QStringLiteral("Выбранные случаи (%1) будут убраны из библиотеки.")
                  .arg(selected.size());
    // Yes deletes the files and removes the entries, No removes only the entries, and Cancel does
    // nothing.
    const TAnswer answer = AskYesNoCancel(
        QStringLiteral("Убрать из библиотеки"),
        what +
            QStringLiteral("\nУдалить с диска и файлы случаев? «Нет» оставляет файлы на месте."));
    if (answer == TAnswer::Cancel) return;
    QStringList notDeleted;
    for (const TLibraryEntry* entry : selected) {
        if (answer == TAnswer::Yes) {
            std::error_code error;
            // The error_code overload reports failure without throwing. A file that is already
            // gone is not an error, so its entry is still removed.
            std::filesystem::remove(entry->Path, error);
            if (error) {
                // The entry stays with its file.
                notDeleted << QStringLiteral("«%1»: %2")
                                  .arg(Utf8(entry->Path),
                                       QString::fromLocal8Bit(error.message().c_str()));
                continue;
            }
        }
        // The model is not reloaded until after the loop, so the entry pointers stay valid while
        // entries are removed.
        library->Remove(entry->Id);
    }
    Reload();
    if (!notDeleted.isEmpty())
        ShowError(QStringLiteral("Не удалось удалить файлы; эти случаи остались в библиотеке:\n") +
                  notDeleted.join(QLatin1Char('\n')));
}

void TLibraryWindow::CompareSelected() {
    const std::vector<const TLibraryEntry*> selected = SelectedEntries();
    if (selected.size() != 2) return;
    std::vector<TCase> cases;
    for (const TLibraryEntry* entry : selected) {
        // Both files are read before any window opens. The first that fails to read stops the
        // comparison with its error.
        TCaseParse read = ReadCaseFile(entry->Path);
        if (!read.Case) {
            ShowError(QStringLiteral("Случай «%1» не открыт.\n%2")
                          .arg(Utf8(entry->Path), Utf8(read.Error)));
            return;
        }
        cases.push_back(std::move(*read.Case));
    }
    // The older case first: what changed reads from the first to the second.
    if (selected[0]->Created > selected[1]->Created) std::swap(cases[0], cases[1]);
    // comparison_ is a QPointer, so Comparison() returns null once this window is destroyed.
    comparison_ = new TComparisonWindow(CompareCases(cases[0], cases[1]), this);
    comparison_->show();
}

void TLibraryWindow::AddFolder() {
    const QString folder = chooseFolder_();
    TCaseLibrary* library = library_.Library();
    if (folder.isEmpty() || library == nullptr) return;
    const TIndexingCount count = library->AddFolder(folder.toStdString());
    // The reload comes before the error check, so cases added before a failure still show.
    Reload();
    if (!library->Error().empty()) {
        ShowError(Utf8(library->Error()));
        return;
    }
    QString text =
        QStringLiteral("Из папки «%1» добавлено случаев: %2.").arg(folder).arg(count.Indexed);
    // The extra lines appear only for counts above zero.
    if (count.Unchanged > 0)
        text += QStringLiteral("\nУже были в библиотеке: %1.").arg(count.Unchanged);
    if (count.Refused > 0)
        text += QStringLiteral("\nНе читаются как случаи: %1.").arg(count.Refused);
    ShowInformation(QStringLiteral("Библиотека случаев"), text);
}

TComparisonWindow* TLibraryWindow::Comparison() const { return comparison_.data(); }
