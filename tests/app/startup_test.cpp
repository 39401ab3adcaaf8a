// The whole program put together as main() does: every window, Options.opt
// beside the executable, the hand-over and the end of the program.

#include <QAbstractButton>
#include <QAction>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "aboutprogramm.h"
#include "infochel.h"
#include "mainwindow.h"
#include "messagelog.h"
#include "program.h"
#include "resultanalized.h"
#include "sovmest.h"
#include "started.h"
#include "windows.h"

namespace fs = std::filesystem;

namespace {

// Options.opt beside the test program for the length of one test; the file
// that was there before comes back afterwards.
class TOptionsFile {
  public:
    explicit TOptionsFile(const std::string& bytes)
        : path_(QCoreApplication::applicationDirPath().toStdString() + "/Options.opt") {
        if (fs::exists(path_)) {
            std::ifstream in(path_, std::ios::binary);
            old_ = std::string(std::istreambuf_iterator<char>(in), {});
        }
        std::ofstream(path_, std::ios::binary | std::ios::trunc) << bytes;
    }
    ~TOptionsFile() {
        if (old_) {
            std::ofstream(path_, std::ios::binary | std::ios::trunc) << *old_;
        } else {
            fs::remove(path_);
        }
    }

  private:
    fs::path path_;
    std::optional<std::string> old_;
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

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT
  private slots:
    void subjectAtStartThenEndAskingNothing();
    void windowsBuiltWhenFirstOpened();
};

// No delay, the subject window at start and both exit questions on: the
// subject window is open over the disabled main window as soon as the main
// window shows, and closing the main window afterwards ends the program
// without a single message.
void StartupTest::subjectAtStartThenEndAskingNothing() {
    TOptionsFile options(std::string{'3', 1, 0, 1, 1, 0, 0, 0, 0, '1', 0});
    TMessageLog log;  // a small screen's question is answered Yes
    TProgram program;
    TWindows windows;
    CreateWindows(program, windows);
    QCOMPARE(windows.Started->Delay(), 30);
    QVERIFY(program.MainWindow == nullptr);  // built behind the start window

    windows.Started->show();
    QCOMPARE(RunUntil([&] { return MainWindowShown(program); }), 2);
    QVERIFY(!windows.Started->isVisible());
    QVERIFY(windows.InfoChel->isVisible());
    QVERIFY(!program.MainWindow->isEnabled());
    for (const TMessage& message : log.Shown) QVERIFY(message.Kind == TMessageKind::Question);

    windows.InfoChel->findChild<QAbstractButton*>(QStringLiteral("SeSkinButton2"))->click();
    QVERIFY(!windows.InfoChel->isVisible());
    QVERIFY(program.MainWindow->isEnabled());

    log.Shown.clear();
    QTimer::singleShot(0, program.MainWindow, &QWidget::close);
    QCOMPARE(RunUntil([] { return false; }), 0);
    QVERIFY(log.Shown.empty());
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
    windows.Started->show();
    QCOMPARE(RunUntil([&] { return MainWindowShown(program); }), 2);
    QVERIFY(windows.InfoChel == nullptr && windows.AboutProgramm == nullptr &&
            windows.Sovmest == nullptr && windows.Analiz == nullptr &&
            windows.ResultAnalized == nullptr && windows.ViewExample == nullptr);

    const std::vector<std::pair<QString, std::function<QWidget*()>>> openings = {
        {"N11", [&] { return windows.InfoChel; }},
        {"N10", [&] { return windows.AboutProgramm; }},
        {"N13", [&] { return windows.Sovmest; }},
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
    QVERIFY(windows.ResultAnalized != nullptr && windows.ResultAnalized->isVisible());
    windows.ResultAnalized->close();

    QTimer::singleShot(0, program.MainWindow, &QWidget::close);
    QCOMPARE(RunUntil([] { return false; }), 0);
}

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
