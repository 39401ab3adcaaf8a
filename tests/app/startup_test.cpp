// The whole program put together as main() does: every window, Options.opt
// beside the executable, the hand-over and the end of the program.

#include <QAbstractButton>
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "aboutwindow.h"
#include "casecommands.h"
#include "compatibilitywindow.h"
#include "exitquestions.h"
#include "mainwindow.h"
#include "messagelog.h"
#include "program.h"
#include "resultplatform.h"
#include "resultwindow.h"
#include "samplewindow.h"
#include "startwindow.h"
#include "subjectwindow.h"
#include "windows.h"

namespace fs = std::filesystem;

namespace {

// A file beside the test program for the length of one test, with `bytes` or
// absent; the file that was there before comes back afterwards.
class TProgramFile {
  public:
    TProgramFile(const char* name, const std::optional<std::string>& bytes)
        : path_(QCoreApplication::applicationDirPath().toStdString() + "/" + name) {
        if (fs::exists(path_)) {
            std::ifstream in(path_, std::ios::binary);
            old_ = std::string(std::istreambuf_iterator<char>(in), {});
        }
        Write(bytes);
    }
    ~TProgramFile() { Write(old_); }

    std::string Read() const {
        std::ifstream in(path_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

  private:
    void Write(const std::optional<std::string>& bytes) const {
        if (bytes)
            std::ofstream(path_, std::ios::binary | std::ios::trunc) << *bytes;
        else
            fs::remove(path_);
    }

    fs::path path_;
    std::optional<std::string> old_;
};

// Options.opt beside the test program for the length of one test.
class TOptionsFile : public TProgramFile {
  public:
    explicit TOptionsFile(const std::string& bytes) : TProgramFile("Options.opt", bytes) {}
};

// Runs the event loop until `done` holds (2), the program ends (0) or the time
// is up (1).
template <typename Done>
int RunUntil(Done done) {
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    limit.start(5000);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done()) QCoreApplication::exit(2);
    });
    poll.start(5);
    return QCoreApplication::exec();
}

bool MainWindowShown(const TProgram& program) {
    return program.MainWindow != nullptr && program.MainWindow->isVisible();
}

// The save dialog answers with `FileName`, or is cancelled when it is empty;
// the default printer prints into the PDF file `PrintFile`, when one is given.
class TSaveDialog : public TResultPlatform {
  public:
    TSaveDialog() { SetResultPlatform(this); }
    ~TSaveDialog() override { SetResultPlatform(nullptr); }
    bool AskSaveName(QWidget*, TSaveChoice& choice) override {
        ++Asked;
        if (FileName.isEmpty()) return false;
        choice = {FileName, 2};
        return true;
    }
    bool AskPrinter(QWidget*, QPrinter&) override { return false; }
    bool UseDefaultPrinter(QPrinter& printer) override {
        if (PrintFile.isEmpty()) return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(PrintFile);
        return true;
    }
    bool AskPdfName(QWidget*, QString&) override { return false; }
    bool ShowPrintPreview(QWidget*, QPrinter&, const std::function<void(QPrinter&)>&) override {
        return false;
    }
    QString FileName;
    QString PrintFile;
    int Asked = 0;
};

// The three ways of ending the program from the main window; the title
// bar's close button and Alt+F4 both send it a close event.
enum class TWay { ExitButton, MenuItem, CloseEvent };

void EndThrough(TWay way, QWidget& mainWindow) {
    switch (way) {
        case TWay::ExitButton:
            mainWindow.findChild<QAbstractButton*>(QStringLiteral("SeSkinButton8"))->click();
            break;
        case TWay::MenuItem:
            mainWindow.findChild<QAction*>(QStringLiteral("N7"))->trigger();
            break;
        case TWay::CloseEvent:
            mainWindow.close();
            break;
    }
}

}  // namespace

Q_DECLARE_METATYPE(TWay)
Q_DECLARE_METATYPE(TAnswer)

class StartupTest : public QObject {
    Q_OBJECT
  private slots:
    void subjectAtStartThenEndAskingNothing();
    void windowsBuiltWhenFirstOpened();
    void exitQuestions_data();
    void exitQuestions();
    void caseFileGivenAtStartOpens();
    void sampleFromCommandLine();
    void printIsStepFourDone();
};

// No delay, the subject window at start and the exit question on: the
// subject window is open over the disabled main window as soon as the main
// window shows, and closing the main window afterwards asks the exit question
// only, no analysis having run.
void StartupTest::subjectAtStartThenEndAskingNothing() {
    TOptionsFile options(std::string{'3', 1, 0, 1, 1, 0, 0, 0, 0, '1', 0});
    TMessageLog log;  // a small screen's question is answered Yes
    TProgram program;
    TWindows windows;
    CreateWindows(program, windows);
    QCOMPARE(windows.StartWindow->Delay(), 30);
    QVERIFY(program.MainWindow == nullptr);  // built behind the start window

    windows.StartWindow->show();
    QCOMPARE(RunUntil([&] { return MainWindowShown(program); }), 2);
    QVERIFY(!windows.StartWindow->isVisible());
    QVERIFY(windows.SubjectWindow->isVisible());
    QVERIFY(!program.MainWindow->isEnabled());
    for (const TMessage& message : log.Shown) QVERIFY(message.Kind == TMessageKind::Question);

    windows.SubjectWindow->findChild<QAbstractButton*>(QStringLiteral("SeSkinButton2"))->click();
    QVERIFY(!windows.SubjectWindow->isVisible());
    QVERIFY(program.MainWindow->isEnabled());

    log.Shown.clear();
    QTimer::singleShot(0, program.MainWindow, &QWidget::close);
    QCOMPARE(RunUntil([] { return false; }), 0);
    QCOMPARE(log.Shown.size(), 1u);
    QCOMPARE(log.Shown[0].Title, kExitTitle);
}

void StartupTest::exitQuestions_data() {
    QTest::addColumn<TWay>("way");
    QTest::addColumn<bool>("askOnExit");
    QTest::addColumn<bool>("askSaveOnExit");
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<TAnswer>("saveAnswer");  // to the save question
    QTest::addColumn<bool>("saveDialogAccepted");
    QTest::addColumn<bool>("exitAnswer");  // to the exit question
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("ended");
    const QString save = kSaveOnExitTitle;
    const QString exit = kExitTitle;
    const struct {
        const char* name;
        bool askOnExit, askSaveOnExit, unsaved;
        TAnswer saveAnswer;
        bool saveDialogAccepted, exitAnswer;
        QStringList asked;
        bool ended;
    } rows[] = {
        {"NothingAsked", false, false, true, TAnswer::Yes, true, true, {}, true},
        {"ExitYes", true, false, false, TAnswer::Yes, true, true, {exit}, true},
        {"ExitNo", true, false, true, TAnswer::Yes, true, false, {exit}, false},
        {"SaveYesSaved", false, true, true, TAnswer::Yes, true, true, {save}, true},
        {"SaveYesDialogCancelled", false, true, true, TAnswer::Yes, false, true, {save}, false},
        {"SaveNo", false, true, true, TAnswer::No, true, true, {save}, true},
        {"SaveCancel", false, true, true, TAnswer::Cancel, true, true, {save}, false},
        {"SaveNothingUnsaved", false, true, false, TAnswer::Cancel, true, false, {}, true},
        // With both on, the save question is the only one where it is asked.
        {"BothSaveNo", true, true, true, TAnswer::No, true, false, {save}, true},
        {"BothSaveCancel", true, true, true, TAnswer::Cancel, true, true, {save}, false},
        {"BothSaveYesSaved", true, true, true, TAnswer::Yes, true, false, {save}, true},
        {"BothNothingUnsavedExitNo", true, true, false, TAnswer::Yes, true, false, {exit}, false},
        {"BothNothingUnsavedExitYes", true, true, false, TAnswer::No, true, true, {exit}, true},
    };
    const std::pair<const char*, TWay> ways[] = {{"ExitButton", TWay::ExitButton},
                                                 {"MenuItem", TWay::MenuItem},
                                                 {"CloseEvent", TWay::CloseEvent}};
    for (auto [wayName, way] : ways) {
        for (const auto& row : rows) {
            QTest::addRow("%s_%s", wayName, row.name)
                << way << row.askOnExit << row.askSaveOnExit << row.unsaved << row.saveAnswer
                << row.saveDialogAccepted << row.exitAnswer << row.asked << row.ended;
        }
    }
}

// Each setting, each way of ending and each answer: what is asked, whether
// the program ends, and that Yes to the save question saves the result.
void StartupTest::exitQuestions() {
    QFETCH(TWay, way);
    QFETCH(bool, askOnExit);
    QFETCH(bool, askSaveOnExit);
    QFETCH(bool, unsaved);
    QFETCH(TAnswer, saveAnswer);
    QFETCH(bool, saveDialogAccepted);
    QFETCH(bool, exitAnswer);
    QFETCH(QStringList, asked);
    QFETCH(bool, ended);
    TOptionsFile options(std::string{'3', 0, 0, askOnExit, askSaveOnExit, 0, 0, 0, 0, '1', 0});
    QTemporaryDir dir;
    TSaveDialog dialog;
    if (saveDialogAccepted) dialog.FileName = dir.filePath(QStringLiteral("итог.rtf"));
    TMessageLog log;
    TProgram program;
    TWindows windows;
    CreateWindows(program, windows);
    windows.StartWindow->show();
    QCOMPARE(RunUntil([&] { return MainWindowShown(program); }), 2);
    program.Report = "Вы общительны. ";
    program.ResultUnsaved = unsaved;
    log.Shown.clear();
    log.Choices = {saveAnswer};
    log.Answers = {exitAnswer};

    EndThrough(way, *program.MainWindow);
    QStringList titles;
    for (const TMessage& message : log.Shown) titles << message.Title;
    QCOMPARE(titles, asked);
    QCOMPARE(!program.MainWindow->isVisible(), ended);
    const bool saved = asked.contains(kSaveOnExitTitle) && saveAnswer == TAnswer::Yes;
    QCOMPARE(dialog.Asked, int{saved});
    QCOMPARE(QFile::exists(dialog.FileName), saved && saveDialogAccepted);
    if (saved && saveDialogAccepted) QVERIFY(!program.ResultUnsaved);
    if (!ended) QVERIFY(program.MainWindow->isEnabled());
}

// Past the hand-over only the start, settings and main windows exist; each
// other window is built by its first opening and is the same window at the
// next one.
void StartupTest::windowsBuiltWhenFirstOpened() {
    TOptionsFile options(std::string{'3', 0, 0, 0, 0, 0, 0, 0, 0, '1', 0});
    TMessageLog log;
    TProgram program;
    TWindows windows;
    CreateWindows(program, windows);
    windows.StartWindow->show();
    QCOMPARE(RunUntil([&] { return MainWindowShown(program); }), 2);
    QVERIFY(windows.SubjectWindow == nullptr && windows.AboutWindow == nullptr &&
            windows.CompatibilityWindow == nullptr && windows.ProgressWindow == nullptr &&
            windows.ResultWindow == nullptr && windows.ExampleWindow == nullptr);

    const std::vector<std::pair<QString, std::function<QWidget*()>>> openings = {
        {"N11", [&] { return windows.SubjectWindow; }},
        {"N10", [&] { return windows.AboutWindow; }},
        {"N13", [&] { return windows.CompatibilityWindow; }},
    };
    for (const auto& [item, window] : openings) {
        for (int time = 0; time < 2; ++time) {
            QWidget* before = window();
            program.MainWindow->findChild<QAction*>(item)->trigger();
            QVERIFY2(window() != nullptr && window()->isVisible(), qPrintable(item));
            if (time == 1) QCOMPARE(window(), before);
            window()->close();
        }
    }
    // Step 4 "view" builds the result window.
    program.MainWindow->findChild<QAbstractButton*>(QStringLiteral("SeSkinButton6"))->click();
    QVERIFY(windows.ResultWindow != nullptr && windows.ResultWindow->isVisible());
    windows.ResultWindow->close();

    QTimer::singleShot(0, program.MainWindow, &QWidget::close);
    QCOMPARE(RunUntil([] { return false; }), 0);
}

// "Veltra FILE": the case is in the main window once that shows, and in the
// recent cases beside the settings.
void StartupTest::caseFileGivenAtStartOpens() {
    TOptionsFile options(std::string{'3', 0, 0, 0, 0, 0, 0, 0, 0, '1', 0});
    const TProgramFile recent("recent-cases", std::nullopt);
    TMessageLog log;
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("случай.veltra")).toStdString();
    std::ofstream(path, std::ios::binary)
        << R"({"format":"veltra-case","version":1,"answers":["RB5_1"],"touched":[5],)"
           R"("subject":{"surname":"Петрова","firstName":"Анна","patronymic":"",)"
           R"("gender":"female","perspective":"other"}})";
    TProgram program;
    TWindows windows;
    CreateWindows(program, windows, ParseCommandLine({"Veltra", QString::fromStdString(path)}));
    windows.StartWindow->show();
    QCOMPARE(RunUntil([&] { return MainWindowShown(program) && program.Sheet[OptionId::RB5_1]; }),
             2);
    QVERIFY(log.Shown.empty());
    QVERIFY(program.MainWindow->windowTitle().contains(QStringLiteral("Петрова Анна")));
    QCOMPARE(program.Subject.Gender, TGender::Female);
    QCOMPARE(recent.Read(), path + "\n");

    QTimer::singleShot(0, program.MainWindow, &QWidget::close);
    QCOMPARE(RunUntil([] { return false; }), 0);
}

// "Veltra --sample FILE": the sample window opens with the file beside the
// main window, which stays usable and tells it the option pointed at.
void StartupTest::sampleFromCommandLine() {
    TOptionsFile options(std::string{'3', 0, 0, 0, 0, 0, 0, 0, 0, '1', 0});
    TMessageLog log;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("scan.png"));
    QImage scan(80, 60, QImage::Format_RGB32);
    scan.fill(Qt::white);
    QVERIFY(scan.save(file));
    TProgram program;
    TWindows windows;
    CreateWindows(program, windows, ParseCommandLine({"Veltra", "--sample", file}));
    windows.StartWindow->show();
    QCOMPARE(RunUntil([&] {
                 return windows.SampleWindow != nullptr && windows.SampleWindow->isVisible();
             }),
             2);
    QVERIFY(windows.SampleWindow->HasSample());
    QVERIFY(program.MainWindow->isEnabled());
    QVERIFY(log.Shown.empty());

    // The menu item opens the same window.
    windows.SampleWindow->close();
    program.MainWindow->findChild<QAction*>(QStringLiteral("SampleItem"))->trigger();
    QVERIFY(windows.SampleWindow->isVisible() && windows.SampleWindow->HasSample());
    QVERIFY(program.MainWindow->isEnabled());

    // The option under the mouse in the main window is compared.
    auto* form = static_cast<TMainWindow*>(program.MainWindow);
    form->ShowExample("0101");  // builds the panel of section 1
    auto* option = form->findChild<QWidget*>(QStringLiteral("RB1_4"));
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), option->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(option, &enter);
    QCOMPARE(windows.SampleWindow->findChild<QLabel*>(QStringLiteral("ExampleCaption"))->text(),
             QStringLiteral("Сильный наклон вправо"));

    // The sample is part of the case: "Новый случай" (its question answered
    // Yes) takes it away.
    QVERIFY(form->Cases().HasUnsavedChanges());
    program.MainWindow->findChild<QAction*>(QStringLiteral("CaseNew"))->trigger();
    QVERIFY(!windows.SampleWindow->HasSample());

    QTimer::singleShot(0, program.MainWindow, &QWidget::close);
    QCOMPARE(RunUntil([] { return false; }), 0);
}

// A print from the main window's step 4 goes through the result window, which
// tells the main window: the strip under the step says it is done in its
// colour, its tooltip and to screen readers, as does the step's button.
void StartupTest::printIsStepFourDone() {
    TOptionsFile options(std::string{'3', 0, 0, 0, 0, 0, 0, 0, 0, '1', 0});
    QTemporaryDir dir;
    TSaveDialog dialogs;
    dialogs.PrintFile = dir.filePath(QStringLiteral("печать.pdf"));
    TMessageLog log;
    TProgram program;
    TWindows windows;
    CreateWindows(program, windows);
    windows.StartWindow->show();
    QCOMPARE(RunUntil([&] { return MainWindowShown(program); }), 2);

    auto* step = program.MainWindow->findChild<QAbstractButton*>(QStringLiteral("SeSkinButton7"));
    auto* strip = program.MainWindow->findChild<QWidget*>(QStringLiteral("Panel4"));
    QCOMPARE(strip->toolTip(), QStringLiteral("не выполнен"));
    step->click();
    QVERIFY(QFile::exists(dialogs.PrintFile));
    QVERIFY(log.Shown.empty());
    QCOMPARE(strip->palette().color(QPalette::Window), QColor(0, 128, 0));
    QCOMPARE(strip->toolTip(), QStringLiteral("выполнен"));
    QCOMPARE(strip->accessibleDescription(), QStringLiteral("выполнен"));
    QCOMPARE(step->accessibleDescription(), QStringLiteral("выполнен"));

    QTimer::singleShot(0, program.MainWindow, &QWidget::close);
    QCOMPARE(RunUntil([] { return false; }), 0);
}

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
