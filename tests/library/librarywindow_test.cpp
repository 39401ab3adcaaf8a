// The library window and the comparison window as the user drives them:
// search as you type, filters, opening, removing, comparing, and a file gone
// since the library last saw it.

#include "librarywindow.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <filesystem>
#include <memory>

#include "comparisonwindow.h"
#include "libraryconnection.h"
#include "librarymodel.h"
#include "messagelog.h"
#include "program.h"

namespace {

using enum OptionId;

// Letter by letter, as typed; keyClicks() knows Latin-1 only.
void Type(QWidget* edit, const QString& text) {
    // Key_unknown with the letter as text makes each click insert just that text, and sending one
    // QChar at a time lets the edit react after every letter, as search as you type needs.
    for (QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(letter), {});
}

// Created and Modified get the same stamp; the created date is what the comparison window prints
// and what the expected row order follows.
TCase MakeCase(const char* surname, const char* firstName, TGender gender, const char* created,
               std::vector<OptionId> answers) {
    TCase c;
    TSubject subject;
    StoreSubject(subject, surname, firstName, "", gender, TPerspective::Other);
    c.Subject = subject;
    c.Created = created;
    c.Modified = created;
    c.Answers = std::move(answers);
    return c;
}

}  // namespace

// init() gives each test a fresh temporary folder of three cases, a library indexed from it and a
// new window; cleanup() tears them down in reverse.
class LibraryWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void searchAsYouType_data();
    void searchAsYouType();
    void filterByGenderAndOption();
    void enterOpensTheCase();
    void removeKeepsOrDeletesTheFile();
    void compareShowsTheDifferencesAndSavesPdf();
    void aMissingFileIsSaidInWords();
    void everyControlIsNamed();

  private:
    QStringList Surnames() const;
    void SelectRows(std::initializer_list<int> rows);
    QString Path(const char* name) const { return dir_->filePath(QString::fromUtf8(name)); }
    template <typename T>
    T* Find(const char* name) const {
        return window_->findChild<T*>(QString::fromLatin1(name));
    }

    std::unique_ptr<QTemporaryDir> dir_;
    TProgram program_;
    std::unique_ptr<TLibraryConnection> connection_;
    std::unique_ptr<TLibraryWindow> window_;
    // Paths the window asked to open, in order; the opener given in init() appends to it.
    QStringList opened_;
};

void LibraryWindowTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    // Each write must return an empty message or setup fails; the three cases differ in gender,
    // first option and created date so every filter and the row order can be told apart.
    QCOMPARE(WriteCaseFile(Path("elkina.veltra").toStdString(),
                           MakeCase("Ёлкина", "Алёна", TGender::Female, "2025-03-10T09:00:00Z",
                                    {RB1_1, RB7_1})),
             "");
    QCOMPARE(WriteCaseFile(Path("fedorov.veltra").toStdString(),
                           MakeCase("Федоров", "Пётр", TGender::Male, "2026-01-15T12:00:00Z",
                                    {RB1_3, RB7_1})),
             "");
    QCOMPARE(WriteCaseFile(
                 Path("smirnova.veltra").toStdString(),
                 MakeCase("Смирнова", "Анна", TGender::Female, "2026-06-01T08:30:00Z", {RB1_3})),
             "");
    connection_ = std::make_unique<TLibraryConnection>(Path("library.sqlite").toStdString());
    // The library's own database sits in the same folder, yet only the three case files are
    // expected to be indexed.
    QCOMPARE(connection_->Library()->AddFolder(dir_->path().toStdString()).Indexed, 3);
    opened_.clear();
    // The opener records the path and reports success in place of loading the case.
    window_ = std::make_unique<TLibraryWindow>(program_, *connection_, [this](const QString& path) {
        opened_ << path;
        return true;
    });
    window_->ShowLibrary();
    // Lets the window finish work queued while showing before a test inspects it.
    QCoreApplication::processEvents();
}

void LibraryWindowTest::cleanup() {
    // Reverse order of init(): the window holds a reference to the connection, and the
    // connection's database file lives in the temporary folder.
    window_.reset();
    connection_.reset();
    dir_.reset();
}

// Reads the surname column of whatever the table's model shows now, so it reflects the search and
// the filters.
QStringList LibraryWindowTest::Surnames() const {
    QStringList names;
    const QAbstractItemModel* model = Find<QTableView>("LibraryTable")->model();
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, TLibraryTableModel::Surname).data().toString();
    return names;
}

// rows must not be empty. The current index moves to the first row without selecting it, then each
// listed row is selected whole, as a user's multi-selection would be.
void LibraryWindowTest::SelectRows(std::initializer_list<int> rows) {
    auto* table = Find<QTableView>("LibraryTable");
    QItemSelectionModel* selection = table->selectionModel();
    selection->clearSelection();
    selection->setCurrentIndex(table->model()->index(*rows.begin(), 0),
                               QItemSelectionModel::NoUpdate);
    for (int row : rows)
        selection->select(table->model()->index(row, 0),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void LibraryWindowTest::searchAsYouType_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");
    // The expected order is newest created first; search ignores case, treats е and ё alike in
    // both directions, and matches first names too.
    QTest::newRow("Nothing") << "" << QStringList{"Смирнова", "Федоров", "Ёлкина"};
    QTest::newRow("YeFindsYo") << "елк" << QStringList{"Ёлкина"};
    QTest::newRow("YoFindsYeUpperCase") << "ФЁД" << QStringList{"Федоров"};
    QTest::newRow("FirstName") << "анн" << QStringList{"Смирнова"};
    QTest::newRow("NoOne") << "кузнецов" << QStringList{};
}

void LibraryWindowTest::searchAsYouType() {
    QFETCH(QString, typed);
    QFETCH(QStringList, found);
    auto* search = Find<QLineEdit>("LibrarySearch");
    // Typing only reaches the search if it holds focus; under a test runner no window may be
    // active, so having no focused widget at all is accepted too.
    QVERIFY(search->hasFocus() || !QApplication::focusWidget());
    Type(search, typed);
    QCOMPARE(Surnames(), found);
    // Zero hits get their own sentence rather than a count of 0.
    QCOMPARE(Find<QLabel>("LibraryCount")->text(),
             found.isEmpty() ? QStringLiteral("Случаев не найдено.")
                             : QStringLiteral("Найдено случаев: %1.").arg(found.size()));
}

void LibraryWindowTest::filterByGenderAndOption() {
    auto* gender = Find<QComboBox>("LibraryGender");
    gender->setCurrentIndex(2);  // женский
    QCOMPARE(Surnames(), (QStringList{"Смирнова", "Ёлкина"}));
    auto* option = Find<QComboBox>("LibraryOption");
    // The option combo carries each option's index as item data; filters combine, so only Ёлкина
    // is both female and has RB7_1.
    option->setCurrentIndex(option->findData(IndexOf(RB7_1)));
    QCOMPARE(Surnames(), QStringList{"Ёлкина"});
    gender->setCurrentIndex(0);
    // With every gender allowed again, the option filter alone keeps both cases that have RB7_1.
    QCOMPARE(Surnames(), (QStringList{"Федоров", "Ёлкина"}));
}

void LibraryWindowTest::enterOpensTheCase() {
    Type(Find<QLineEdit>("LibrarySearch"), "федор");
    auto* table = Find<QTableView>("LibraryTable");
    table->setFocus();
    SelectRows({0});
    // With the search narrowed to one row, Return opens the current row through the opener, and
    // the window is expected to hide afterwards.
    QTest::keyClick(table, Qt::Key_Return);
    QCOMPARE(opened_, QStringList{Path("fedorov.veltra")});
    QVERIFY(!window_->isVisible());
}

void LibraryWindowTest::removeKeepsOrDeletesTheFile() {
    TMessageLog log;
    auto* table = Find<QTableView>("LibraryTable");
    table->setFocus();
    // Each question the window asks takes the next queued answer: Cancel leaves everything, No
    // removes the row but keeps the file, Yes removes the row and deletes the file.
    log.Choices = {TAnswer::Cancel, TAnswer::No, TAnswer::Yes};
    SelectRows({0});  // Смирнова
    QTest::keyClick(table, Qt::Key_Delete);
    QCOMPARE(Surnames().size(), 3);
    QTest::keyClick(table, Qt::Key_Delete);
    QCOMPARE(Surnames(), (QStringList{"Федоров", "Ёлкина"}));
    QVERIFY(QFile::exists(Path("smirnova.veltra")));
    // The first question names the case by surname and first name.
    QVERIFY(log.Texts().at(0).contains("Смирнова Анна"));
    // After Смирнова's removal the rows are Федоров, Ёлкина, so Ёлкина is now row 1; the Remove
    // button takes the same path as Delete.
    SelectRows({1});  // Ёлкина
    QTest::mouseClick(Find<QPushButton>("LibraryRemove"), Qt::LeftButton);
    QCOMPARE(Surnames(), QStringList{"Федоров"});
    QVERIFY(!QFile::exists(Path("elkina.veltra")));
}

void LibraryWindowTest::compareShowsTheDifferencesAndSavesPdf() {
    auto* compare = Find<QPushButton>("LibraryCompare");
    SelectRows({0});
    // One selected row is not enough to compare.
    QVERIFY(!compare->isEnabled());
    SelectRows({0, 2});  // Смирнова 2026, Ёлкина 2025
    QVERIFY(compare->isEnabled());
    QTest::mouseClick(compare, Qt::LeftButton);
    TComparisonWindow* comparison = window_->Comparison();
    QVERIFY(comparison != nullptr);
    QVERIFY(comparison->isVisible());
    const QString text = comparison->findChild<QTextEdit*>("ComparisonText")->toPlainText();
    // The older case comes first.
    QVERIFY2(text.startsWith("Сравнение случаев\nПервый случай: Ёлкина Алёна, 10.03.2025\n"
                             "Второй случай: Смирнова Анна, 01.06.2026\n"),
             qPrintable(text));
    QVERIFY(
        text.contains("1. Наклон почерка\nТолько в первом: Лёгкий, средний наклон влево\n"
                      "Только во втором: Лёгкий, средний наклон вправо\n"
                      "7. Размер почерка\nТолько в первом: Мелкий почерк\n"));
    // The chooser returns a path without extension, and the saved file is expected with .pdf
    // added.
    comparison->SetPdfChooser([this] { return Path("сравнение"); });
    QTest::mouseClick(comparison->findChild<QPushButton*>("ComparisonPdf"), Qt::LeftButton);
    QFile pdf(Path("сравнение.pdf"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // Only the PDF signature is checked, not the content.
    QVERIFY(pdf.read(5) == "%PDF-");
    QTest::keyClick(comparison, Qt::Key_Escape);
    // Escape may either destroy the comparison window or just hide it; both pass.
    QVERIFY(window_->Comparison() == nullptr || !window_->Comparison()->isVisible());
}

void LibraryWindowTest::aMissingFileIsSaidInWords() {
    window_->close();
    // The file is removed while the window is closed, so the library still holds its row.
    QVERIFY(QFile::remove(Path("fedorov.veltra")));
    // Row 1 is Федоров in the newest-first order; the comparison below keeps polling until the
    // file column's text changes.
    window_->ShowLibrary();
    // The files are looked at after the rows are shown.
    QTRY_COMPARE(Find<QTableView>("LibraryTable")
                     ->model()
                     ->index(1, TLibraryTableModel::File)
                     .data()
                     .toString(),
                 "файл не найден: " + Path("fedorov.veltra"));
}

void LibraryWindowTest::everyControlIsNamed() {
    for (QWidget* control : window_->findChildren<QWidget*>()) {
        // Skipped: controls that take no focus, are hidden within the window, have no object name,
        // or are Qt's own qt_ children.
        if (!control->focusPolicy() || !control->isVisibleTo(window_.get()) ||
            control->objectName().isEmpty() || control->objectName().startsWith("qt_"))
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        // The failure message is the object name, pointing at the control that lacks an accessible
        // name.
        QVERIFY2(accessible && !accessible->text(QAccessible::Name).isEmpty(),
                 qPrintable(control->objectName()));
    }
}

// Creates the application object widget tests need and runs every private slot, with init() and
// cleanup() around each.
QTEST_MAIN(LibraryWindowTest)
#include "librarywindow_test.moc"
