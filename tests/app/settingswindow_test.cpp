/*
 * Tests the settings window against a program rebuilt for each test in a temporary directory of
 * its own. Shell makes the start window and main window, writes the settings file as raw bytes (or
 * leaves it absent, or makes it owner-read only), then builds and polishes the settings window so
 * its controls exist. Tests drive the window through Shell::Click, which first selects the tab
 * holding the control, and then check check states, program.Settings, the start window's Delay and
 * the file's exact bytes. A TMessageLog made inside a test collects the messages shown from then
 * on, so where it is made decides what is counted.
 */
#include "settingswindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "linklabel.h"
#include "messagelog.h"
#include "program.h"
#include "startwindow.h"

namespace {

// Builds the string value by value, so zero bytes can sit inside it where a string literal would
// end; each int is cut down to a char.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out += static_cast<char>(v);
    return out;
}

// The baseline file for tests that must show nothing was written: they compare the file's bytes
// with it after the window closes.
const std::string kDefaultsFile = Bytes({'1', 0, 0, 0, 0, 0, 0, 0, 0, '1', 0});

// The program as far as the settings window needs it: a start window, a main
// window, a program directory of its own with or without Options.opt.
struct Shell {
    // The order counts: the settings window is built last, once ProgramDir, Dirs and the file are
    // in place and the main window is set and shown. Building it is what reads the file and sets
    // the start window's delay. The start environment's predicate always answers false and reports
    // a 1280x1024 screen.
    explicit Shell(std::optional<std::string> file = std::nullopt, bool readOnly = false) {
        started = std::make_unique<TStartWindow>(
            program, TStartEnvironment{[](const std::string&) { return false; },
                                       [] { return QSize(1280, 1024); }});
        program.ProgramDir = dir.path().toStdString() + "/";
        program.Dirs = datadirs::Portable(program.ProgramDir);
        if (file) Write(*file);
        // Setting only owner_read replaces all other permission bits, so the owner can no longer
        // write the file; readOnlyFile relies on this.
        if (readOnly) std::filesystem::permissions(Path(), std::filesystem::perms::owner_read);
        program.MainWindow = &main;
        main.show();
        options = std::make_unique<TSettingsWindow>(program, started.get());
        options->ensurePolished();  // its controls, made as when it is first shown
    }
    std::string Path() const { return program.ProgramDir + kSettingsFileName; }
    // The temporary stream opens in truncating mode, so any earlier contents are replaced; binary
    // mode keeps the zero bytes as they are.
    void Write(const std::string& bytes) const { std::ofstream(Path(), std::ios::binary) << bytes; }
    std::string Read() const {
        std::ifstream in(Path(), std::ios::binary);
        // Reads the whole file; a missing file gives an empty string.
        return {std::istreambuf_iterator<char>(in), {}};
    }
    template <class T = QWidget>
    T* Find(const char* name) const {
        return options->findChild<T*>(QString::fromLatin1(name));
    }
    QTabWidget* Tabs() const { return Find<QTabWidget>("SeSkinTabControl1"); }
    // Clicks a control as the user does: on its tab, on its left edge (the
    // indicator of a check box or radio button).
    void Click(const char* name) const {
        QWidget* control = Find(name);
        QVERIFY2(control, name);
        // At most one page holds the control; for a control below the tabs no page does, and the
        // current tab stays as it was.
        for (int tab = 0; tab < Tabs()->count(); ++tab) {
            if (Tabs()->widget(tab)->isAncestorOf(control)) Tabs()->setCurrentIndex(tab);
        }
        // x = 8 lands on the indicator of a check box or radio button, and on the first characters
        // of a label; y is the vertical middle.
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(8, control->height() / 2));
    }
    bool Checked(const char* name) const { return Find<QAbstractButton>(name)->isChecked(); }

    QTemporaryDir dir;
    TProgram program;
    QWidget main;
    std::unique_ptr<TStartWindow> started;
    std::unique_ptr<TSettingsWindow> options;
};

// The nine check boxes the window has; there is no SeSkinCheckBox7 among the controls tested.
const char* const kAllChecks[] = {"SeSkinCheckBox1", "SeSkinCheckBox2", "SeSkinCheckBox3",
                                  "SeSkinCheckBox4", "SeSkinCheckBox5", "SeSkinCheckBox6",
                                  "SeSkinCheckBox8", "SeSkinCheckBox9", "SeSkinCheckBox10"};

}  // namespace

class OptionsTest : public QObject {
    Q_OBJECT
  private slots:
    void controls_data();
    void controls();
    void pages();
    void firstStartWithoutFile();
    void fileSetsControlsAndStartDelay();
    void settingsBeforeTheWindowIsShown();
    void changesApplyAtOnce();
    void opensOnTheProgramsSettings();
    void closeWithoutSavingDropsChanges();
    void saveButtons();
    void restoreButton();
    void savedDelayWaitsForTheNextStart();
    void helpLinks_data();
    void helpLinks();
    void readOnlyFile_data();
    void readOnlyFile();
    void openOnTab_data();
    void openOnTab();
};

// One row per control: its object name, the class it must inherit, its caption without mnemonics,
// the page holding it and whether it starts enabled.
void OptionsTest::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("tab");  // -1: below the tabs
    QTest::addColumn<bool>("enabled");
    struct Row {
        const char* name;
        const char* kind;
        const char* caption;
        int tab;
        // Only SeSkinCheckBox4 is listed as disabled.
        bool enabled = true;
    };
    const Row rows[] = {
        {"SeSkinRadioButton1", "QRadioButton", "Длинная задержка", 0},
        {"SeSkinRadioButton2", "QRadioButton", "Стандартная задержка", 0},
        {"SeSkinRadioButton3", "QRadioButton", "Короткая задержка", 0},
        {"SeSkinRadioButton4", "QRadioButton", "Без задержки", 0},
        {"SeSkinCheckBox1", "QCheckBox", "Заполнение личной информации о тестируемом", 0},
        {"SeSkinCheckBox4", "QCheckBox", "Проверить целостность образцов почерка", 0, false},
        {"Label7", "TLinkLabel", "Задержка запуска программы \"Veltra\"", 0},
        {"Label5", "TLinkLabel", "Заполнение личной информации о тестируемом", 0},
        {"SeSkinCheckBox2", "QCheckBox", "Запрос на выход", 1},
        {"SeSkinCheckBox3", "QCheckBox", "Запрос на сохранение анализа", 1},
        {"Label8", "TLinkLabel", "Запрос на выход", 1},
        {"Label9", "TLinkLabel", "Запрос на сохранение анализа", 1},
        {"SeSkinCheckBox5", "QCheckBox", "Перед показом результата анализирования", 2},
        {"SeSkinCheckBox8", "QCheckBox", "Перед печатью результата анализа", 2},
        {"SeSkinCheckBox9", "QCheckBox", "Не анализировать повторно", 2},
        {"SeSkinCheckBox10", "QCheckBox", "После анализирования показать результат", 2},
        {"SeSkinRadioButton5", "QRadioButton", "Печатать один экземпляр", 3},
        {"SeSkinRadioButton6", "QRadioButton", "Печатать два экземпляря", 3},
        {"SeSkinRadioButton7", "QRadioButton", "Печатать три экземпляра", 3},
        {"SeSkinCheckBox6", "QCheckBox", "Выбирать принтер до печати результата", 3},
        {"SeSkinButton1", "QPushButton", "Сохранить настройки и закрыть окно настроек", -1},
        {"SeSkinButton2", "QPushButton", "Сохранить настройки", -1},
        {"SeSkinButton3", "QPushButton", "Восстановить настройки", -1},
        {"SeSkinButton4", "QPushButton", "Закрыть окно настроек без сохранения", -1},
    };
    for (const Row& row : rows) {
        // The object name doubles as the row's tag, so a failure names the control.
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << row.kind
                                << QString::fromUtf8(row.caption) << row.tab << row.enabled;
    }
}

void OptionsTest::controls() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(int, tab);
    QFETCH(bool, enabled);
    Shell shell;
    QWidget* control = shell.options->findChild<QWidget*>(name);
    QVERIFY(control);
    // inherits() matches through the meta-object chain, so TLinkLabel and the Qt button classes
    // are checked by name alike.
    QVERIFY(control->inherits(kind.toLatin1()));
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        // The '&' mnemonic markers are dropped before comparing, so "&Save" compares as "Save".
        QCOMPARE(button->text().remove(QLatin1Char('&')), caption);
    } else {
        // Every row that is not a button is a TLinkLabel, which this cast treats as a QLabel.
        QCOMPARE(qobject_cast<QLabel*>(control)->text(), caption);
    }
    QCOMPARE(control->isEnabled(), enabled);
    QTabWidget* tabs = shell.Tabs();
    for (int page = 0; page < tabs->count(); ++page) {
        // Exactly the expected page holds the control; with tab -1 no page may hold it.
        QCOMPARE(tabs->widget(page)->isAncestorOf(control), page == tab);
    }
}

void OptionsTest::pages() {
    Shell shell;
    QCOMPARE(shell.options->windowTitle(), QStringLiteral("Настройки"));
    bool heading = false;
    for (QLabel* label : shell.options->findChildren<QLabel*>()) {
        heading = heading || label->text() == QStringLiteral("Настройки программы");
    }
    QVERIFY(heading);
    const QStringList captions = {"Запуск", "Выход", "Анализирование", "Печать"};
    const QList<QStringList> headings = {
        {"Задержка запуска", "Автооткрытие", "Проверка целостности"},
        {"Запросы"},
        {"Анализирование почерка"},
        {"Параметры печати"}};
    QTabWidget* tabs = shell.Tabs();
    QCOMPARE(tabs->count(), 4);
    for (int page = 0; page < 4; ++page) {
        QCOMPARE(tabs->tabText(page).remove(QLatin1Char('&')), captions[page]);
        QStringList titles;
        for (QGroupBox* group : tabs->widget(page)->findChildren<QGroupBox*>()) {
            titles << group->title();
        }
        QCOMPARE(titles, headings[page]);
    }
    // The analysis tab repeats its first three captions below the rule.
    QStringList repeated;
    // findChildren lists the labels in creation order, which this comparison depends on.
    for (QLabel* label : tabs->widget(2)->findChildren<QLabel*>()) repeated << label->text();
    QCOMPARE(repeated,
             QStringList({"Перед показом результата анализирования",
                          "Перед печатью результата анализа", "Не анализировать повторно"}));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QVERIFY(shell.options->minimumSize() == shell.options->maximumSize());
}

void OptionsTest::firstStartWithoutFile() {
    Shell shell;
    // With no file the defaults hold: a 1000 delay, the second delay and first copies option
    // chosen, and every check box clear.
    QCOMPARE(shell.started->Delay(), 1000);
    QVERIFY(shell.Checked("SeSkinRadioButton2"));
    QVERIFY(shell.Checked("SeSkinRadioButton5"));
    for (const char* name : kAllChecks) QVERIFY2(!shell.Checked(name), name);
    QCOMPARE(shell.program.Settings, TSettings{});
    QVERIFY(!std::ifstream(shell.Path()));  // reading creates nothing
}

void OptionsTest::fileSetsControlsAndStartDelay() {
    // This file's bytes must give a 30 delay, "no delay", three copies and the ticks checked
    // below.
    Shell shell(Bytes({'3', 1, 0, 0, 0, 0, 0, 0, 1, '3', 1}));
    QCOMPARE(shell.started->Delay(), 30);
    QVERIFY(shell.Checked("SeSkinRadioButton4"));
    QVERIFY(shell.Checked("SeSkinCheckBox1"));
    QVERIFY(shell.Checked("SeSkinCheckBox10"));
    QVERIFY(shell.Checked("SeSkinRadioButton7"));
    QVERIFY(shell.Checked("SeSkinCheckBox6"));
    QVERIFY(!shell.Checked("SeSkinCheckBox5"));
    TSettings settings = shell.program.Settings;
    QVERIFY(settings.AskSubjectAtStart && settings.ShowAfterAnalysis && settings.ChoosePrinter);
    QCOMPARE(settings.Copies, 3);
}

// Until the window is first shown it has no controls; the settings read are in
// force all the same, the controls show them when it opens, and it opens
// centred as a window made whole at once.
void OptionsTest::settingsBeforeTheWindowIsShown() {
    Shell shell(Bytes({'3', 1, 0, 0, 0, 0, 0, 0, 1, '3', 1}));
    // Clearing the settings shows that the next construction reads the file again.
    shell.program.Settings = {};
    TSettingsWindow options(shell.program, shell.started.get());
    QVERIFY(options.findChildren<QWidget*>().isEmpty());
    QCOMPARE(shell.started->Delay(), 30);
    const TSettings read = shell.program.Settings;
    QVERIFY(read.AskSubjectAtStart && read.ChoosePrinter);
    QCOMPARE(read.Copies, 3);

    // Opening builds the controls from the program's settings and leaves those settings unchanged.
    options.OpenOnTab(TSettingsWindow::kPrintTab);
    QCOMPARE(shell.program.Settings, read);
    QVERIFY(options.findChild<QAbstractButton*>(QStringLiteral("SeSkinRadioButton7"))->isChecked());
    QVERIFY(options.findChild<QAbstractButton*>(QStringLiteral("SeSkinCheckBox6"))->isChecked());
    options.close();
    shell.options->OpenOnTab(TSettingsWindow::kPrintTab);
    // A window built whole at first opening must land on the same geometry as one polished in
    // advance.
    QCOMPARE(options.geometry(), shell.options->geometry());
}

// A change is in force at once and survives the window's own close button.
void OptionsTest::changesApplyAtOnce() {
    Shell shell(kDefaultsFile);
    shell.options->OpenOnTab(TSettingsWindow::kAnalysisTab);
    shell.Click("SeSkinCheckBox10");
    shell.Click("SeSkinRadioButton6");
    QVERIFY(shell.program.Settings.ShowAfterAnalysis);
    QCOMPARE(shell.program.Settings.Copies, 2);
    QVERIFY(shell.options->close());
    QVERIFY(!shell.options->isVisible());
    // While the window is open the main window is disabled; closing it enables it again.
    QVERIFY(shell.main.isEnabled());
    QVERIFY(shell.program.Settings.ShowAfterAnalysis);
    // The title bar's close keeps the changes in the program but writes nothing to the file.
    QCOMPARE(shell.Read(), kDefaultsFile);
}

// The program's settings are the source: the window shows them as they are
// when it opens.
void OptionsTest::opensOnTheProgramsSettings() {
    Shell shell(kDefaultsFile);
    // Changed after construction, these values still show, because the controls take the program's
    // settings when the window opens.
    shell.program.Settings.ChoosePrinter = true;
    shell.program.Settings.Copies = 3;
    shell.options->OpenOnTab(TSettingsWindow::kPrintTab);
    QVERIFY(shell.Checked("SeSkinCheckBox6"));
    QVERIFY(shell.Checked("SeSkinRadioButton7"));
}

void OptionsTest::closeWithoutSavingDropsChanges() {
    Shell shell(kDefaultsFile);
    shell.options->OpenOnTab(TSettingsWindow::kAnalysisTab);
    shell.Click("SeSkinCheckBox10");
    // SeSkinButton4 closes the window and undoes the tick in the program's settings as well.
    shell.Click("SeSkinButton4");
    QVERIFY(!shell.options->isVisible());
    QVERIFY(shell.main.isEnabled());
    QVERIFY(!shell.program.Settings.ShowAfterAnalysis);
    QCOMPARE(shell.Read(), kDefaultsFile);
}

void OptionsTest::saveButtons() {
    Shell shell;
    // The log made here must stay empty: saving with a writable file shows no message.
    TMessageLog log;
    shell.options->OpenOnTab(TSettingsWindow::kStartTab);
    shell.Click("SeSkinRadioButton3");
    shell.Click("SeSkinCheckBox1");
    // SeSkinButton2 saves and leaves the window open, so the main window stays disabled.
    shell.Click("SeSkinButton2");
    QCOMPARE(shell.Read(), Bytes({'2', 1, 0, 0, 0, 0, 0, 0, 0, '1', 0}));
    QVERIFY(shell.options->isVisible());
    QVERIFY(!shell.main.isEnabled());

    shell.Click("SeSkinCheckBox9");
    shell.Click("SeSkinCheckBox6");
    // SeSkinButton1 saves and closes; the second file differs from the first only in the two boxes
    // just ticked.
    shell.Click("SeSkinButton1");
    QCOMPARE(shell.Read(), Bytes({'2', 1, 0, 0, 0, 0, 0, 1, 0, '1', 1}));
    QVERIFY(!shell.options->isVisible());
    QVERIFY(shell.main.isEnabled());
    QVERIFY(shell.Checked("SeSkinCheckBox9"));  // read back from what was saved
    QVERIFY(log.Shown.empty());
}

void OptionsTest::restoreButton() {
    // After three changes, SeSkinButton3 puts the controls back to the file's values and the
    // window stays open.
    Shell shell(Bytes({'0', 0, 0, 1, 0, 0, 0, 0, 0, '2', 0}));
    shell.options->OpenOnTab(TSettingsWindow::kExitTab);
    shell.Click("SeSkinCheckBox2");
    shell.Click("SeSkinCheckBox3");
    shell.Click("SeSkinRadioButton2");
    shell.Click("SeSkinButton3");
    QVERIFY(shell.Checked("SeSkinRadioButton1"));
    QVERIFY(shell.Checked("SeSkinCheckBox2"));
    QVERIFY(!shell.Checked("SeSkinCheckBox3"));
    QVERIFY(shell.Checked("SeSkinRadioButton6"));
    QVERIFY(shell.options->isVisible());
}

void OptionsTest::savedDelayWaitsForTheNextStart() {
    Shell shell;
    shell.options->OpenOnTab(TSettingsWindow::kStartTab);
    shell.Click("SeSkinRadioButton1");
    shell.Click("SeSkinButton1");
    // The saved delay is in the file at once, while the running start window keeps its 1000.
    QCOMPARE(shell.Read()[0], '0');
    QCOMPARE(shell.started->Delay(), 1000);

    // A second program in a directory of its own, started from the saved bytes, gets a 3000 delay.
    Shell next(shell.Read());
    QCOMPARE(next.started->Delay(), 3000);
}

void OptionsTest::helpLinks_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    // The texts use "\r" as the line break and are compared exactly, trailing space included.
    QTest::newRow("Label7") << "Label7"
                            << "Задержка запуска программы \"Veltra\".\r\r     Эта функция сделана "
                               "исключительно для информации о программе. ";
    QTest::newRow("Label5") << "Label5"
                            << "Заполнение личной информации о тестируемом.\r\r     Как только "
                               "программа загрузится полностью, автоматически произойдёт запрос "
                               "информации о тестируемом.";
    QTest::newRow("Label8") << "Label8"
                            << "Запрос на выход.\r\r     Программа будет требовать подтверждения "
                               "на выход.";
    QTest::newRow("Label9") << "Label9"
                            << "\r\r     Когда программа будет закрываться, то произойдёт запрос "
                               "на сохрание результата анализа при условии, что анализирование "
                               "было произведено.";
}

void OptionsTest::helpLinks() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    Shell shell;
    TMessageLog log;
    // Open() is used here without choosing a tab; Click switches to the label's page.
    shell.options->Open();
    shell.Click(name.toLatin1().constData());
    // Exactly one information message per click on a help label.
    QCOMPARE(log.Shown.size(), size_t(1));
    QCOMPARE(log.Shown[0].Kind, TMessageKind::Information);
    QCOMPARE(log.Shown[0].Text, message);
    auto* link = shell.Find<TLinkLabel>(name.toLatin1().constData());
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(link->font().underline());
}

void OptionsTest::readOnlyFile_data() {
    QTest::addColumn<QString>("button");
    // Both saving buttons must behave alike with a read-only file.
    QTest::newRow("SaveAndClose") << "SeSkinButton1";
    QTest::newRow("Save") << "SeSkinButton2";
}

// A read-only file is neither read nor replaced: both messages, the old bytes
// stay, the window stays open, and the values just ticked in it stay in force
// in the program.
void OptionsTest::readOnlyFile() {
    QFETCH(QString, button);
    const std::string old = Bytes({'3', 1, 1, 1, 1, 1, 1, 1, 1, '3', 1});
    Shell shell(old, true);
    QVERIFY(shell.Checked("SeSkinRadioButton2"));  // not read
    // Made after the Shell, the log counts only the messages from saving.
    TMessageLog log;
    shell.options->OpenOnTab(TSettingsWindow::kExitTab);
    shell.Click("SeSkinCheckBox2");
    shell.Click("SeSkinCheckBox5");
    shell.Click(button.toLatin1().constData());
    // Both errors come in this order and are the only messages shown.
    QCOMPARE(log.Texts(), QStringList({"Файл настроек защищён от записи.",
                                       "Невозможно произвести запись настроек программы."}));
    QCOMPARE(log.Shown[0].Kind, TMessageKind::Error);
    QCOMPARE(log.Shown[1].Kind, TMessageKind::Error);
    QCOMPARE(shell.Read(), old);
    QVERIFY(shell.options->isVisible());
    // The failed save leaves the window open, so the main window is still disabled.
    QVERIFY(!shell.main.isEnabled());
    QVERIFY(shell.Checked("SeSkinCheckBox2"));
    // The ticks made just before the failed save stay in force in the program.
    QVERIFY(shell.program.Settings.AskOnExit);
    QVERIFY(shell.program.Settings.AnalyseBeforeShow);
}

void OptionsTest::openOnTab_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("caption");
    QTest::newRow("N2") << 0 << "Запуск";
    QTest::newRow("N3") << 1 << "Выход";
    QTest::newRow("N4") << 2 << "Анализирование";
    QTest::newRow("N5") << 3 << "Печать";
}

void OptionsTest::openOnTab() {
    QFETCH(int, tab);
    QFETCH(QString, caption);
    Shell shell;
    // Starts on a different tab, two pages on: tab 1 starts on 3 and tab 3 starts on 1, so
    // OpenOnTab itself must switch pages.
    shell.Tabs()->setCurrentIndex((tab + 2) % 4);
    shell.options->OpenOnTab(tab);
    QVERIFY(shell.options->isVisible());
    QVERIFY(!shell.main.isEnabled());
    QCOMPARE(shell.Tabs()->tabText(shell.Tabs()->currentIndex()).remove(QLatin1Char('&')), caption);
    // Escape closes the window the way SeSkinButton4 does, and the main window is enabled again.
    QTest::keyClick(shell.options.get(), Qt::Key_Escape);
    QVERIFY(!shell.options->isVisible());
    QVERIFY(shell.main.isEnabled());
}

QTEST_MAIN(OptionsTest)
#include "settingswindow_test.moc"
