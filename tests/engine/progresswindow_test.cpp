// The progress window of the analysis run, as the user sees it and as the
// main window drives it.

#include "progresswindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <vector>

namespace {

// The main window's side of a run: what was asked of it, and what the user
// could see at that moment.
class RecordingHost : public TAnalysisHost {
  public:
    // One call into the host, with what the user could see at that moment: whether the progress
    // window was up, whether the sheet counted as analysed, and whether the report was still
    // empty.
    struct Call {
        QString What;
        bool ProgressVisible;
        bool AnalysisDone;
        bool ReportEmpty;
        // Defaulted equality lets QCOMPARE compare a whole recorded sequence at once.
        bool operator==(const Call&) const = default;
    };

    // Holds references, so the window, sheet and report must outlive the host. Each call reads
    // their state at the moment it is made.
    RecordingHost(const QWidget& progress, const TAnswerSheet& sheet, const TReportText& report)
        : progress_(progress), sheet_(sheet), report_(report) {}

    void SetMainWindowEnabled(bool enabled) override {
        // Kept as a field as well as recorded, so a callback during the run can read whether the
        // main window is disabled right then.
        MainWindowEnabled = enabled;
        Record(enabled ? "enable" : "disable");
    }
    void AnalysisFinished() override { Record("finished"); }

    std::vector<Call> Calls;
    bool MainWindowEnabled = true;

  private:
    void Record(const char* what) {
        Calls.push_back({what, progress_.isVisible(), sheet_.AnalysisDone(), report_.empty()});
    }

    const QWidget& progress_;
    const TAnswerSheet& sheet_;
    const TReportText& report_;
};

// Maps the child's top-left corner into window coordinates, so widgets inside different group
// boxes can be compared.
QRect GeometryInWindow(const QWidget& window, const QWidget& child) {
    return QRect(child.mapTo(&window, QPoint(0, 0)), child.size());
}

// A man describing himself. runHandsTheMainWindowBackInOrder expects the report to open with this
// first name.
TSubject SelfMale(const char* firstName) {
    TSubject subject;
    subject.FirstName = firstName;
    subject.Gender = TGender::Male;
    subject.Perspective = TPerspective::Self;
    return subject;
}

}  // namespace

class AnalizTest : public QObject {
    Q_OBJECT

  private slots:
    void looksAsDrawn();
    void captions_data();
    void captions();
    void boxesAndBarsFitTheWindow();
    void userCannotCloseIt();
    void runHandsTheMainWindowBackInOrder();
    void runKeepsTheWindowAliveWhileItWorks_data();
    void runKeepsTheWindowAliveWhileItWorks();
    void runLeavesTheLastSectionShown();
};

void AnalizTest::looksAsDrawn() {
    TProgressWindow window;
    QCOMPARE(window.windowTitle(), QString("Анализирование..."));
    QCOMPARE(window.size(), QSize(266, 106));
    // Equal minimum and maximum sizes keep the user from resizing the window.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    const Qt::WindowFlags flags = window.windowFlags();
    // CustomizeWindowHint with each title-bar button hint cleared leaves the window with no close,
    // system menu, minimise or maximise control.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(window.autoFillBackground());
    QCOMPARE(window.palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(window.font().family(), QString("Arial"));
    QCOMPARE(window.font().pixelSize(), 11);
    QVERIFY(window.font().bold());
    QVERIFY(!window.isVisible());
}

void AnalizTest::captions_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("blue");
    // Each row names a QLabel by object name for findChild to locate. The blue column says whether
    // that label should use the heading colour.
    QTest::newRow("CurrentSection") << "StaticText1"
                                    << "Текущий раздел..." << true;
    QTest::newRow("TitleBeforeTheFirstRun") << "StaticText2"
                                            << "<нет данных>" << false;
    QTest::newRow("Overall") << "StaticText3"
                             << "Всего..." << true;
}

void AnalizTest::captions() {
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(bool, blue);
    TProgressWindow window;
    const auto* found = window.findChild<QLabel*>(label);
    QVERIFY(found);
    QCOMPARE(found->text(), text);
    // The blue of the main window's headings.
    QCOMPARE(found->palette().color(QPalette::WindowText) == QColor(0, 83, 208), blue);
}

void AnalizTest::boxesAndBarsFitTheWindow() {
    TProgressWindow window;
    QList<QGroupBox*> boxes = window.findChildren<QGroupBox*>();
    QCOMPARE(boxes.size(), 2);
    // Sorted by y, so boxes[0] is the upper box whatever order findChildren returns them in.
    std::sort(boxes.begin(), boxes.end(),
              [](const QGroupBox* a, const QGroupBox* b) { return a->y() < b->y(); });
    const QRect upper = boxes[0]->geometry();
    const QRect lower = boxes[1]->geometry();
    QCOMPARE(upper.topLeft(), QPoint(0, 0));
    QCOMPARE(upper.size(), QSize(266, 61));
    QCOMPARE(lower.size(), QSize(266, 46));
    // The lower box may start on the row right after the upper one or overlap it, but may not
    // leave a gap.
    QVERIFY(lower.top() <= upper.bottom() + 1);  // directly below
    QVERIFY(window.rect().contains(lower));

    const auto* step = window.findChild<QProgressBar*>("SeSkinProgressBar1");
    const auto* overall = window.findChild<QProgressBar*>("SeSkinProgressBar2");
    QVERIFY(step && overall);
    QCOMPARE(step->parentWidget(), boxes[0]);
    QCOMPARE(overall->parentWidget(), boxes[1]);
    for (const QProgressBar* bar : {step, overall}) {
        QCOMPARE(bar->size(), QSize(246, 16));
        QCOMPARE(bar->minimum(), 0);
        // Each bar lies wholly inside its own group box.
        QVERIFY(bar->parentWidget()->rect().contains(bar->geometry()));
    }
    // The labels stand above their bars.
    for (const auto& [label, bar] : {std::pair{"StaticText2", step}, {"StaticText3", overall}})
        QVERIFY(GeometryInWindow(window, *window.findChild<QLabel*>(label)).bottom() <
                GeometryInWindow(window, *bar).top());
}

void AnalizTest::userCannotCloseIt() {
    TProgressWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The window stays up after Escape, and also after close() is called.
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(window.isVisible());
    window.close();
    QVERIFY(window.isVisible());
}

void AnalizTest::runHandsTheMainWindowBackInOrder() {
    TProgressWindow window;
    TAnswerSheet sheet;
    sheet.Assign(OptionId::RB1_1, true);
    const TSubject subject = SelfMale("Пётр");
    // An earlier text sits in the report, yet the first recorded call sees it empty, so the run
    // clears it no later than the disable call.
    TReportText report = "the previous report";
    // The host watches the same sheet and report the run is given, so each recorded call shows
    // their state at that point.
    RecordingHost host(window, sheet, report);

    window.RunAnalysis(sheet, subject, report, host);

    using Call = RecordingHost::Call;
    // The order expected is: disable while the report is empty and the sheet not analysed, then
    // finished with the report written, then enable. All three happen while the progress window is
    // still visible, and it is hidden only after them.
    const std::vector<Call> expected = {{"disable", true, false, true},
                                        {"finished", true, true, false},
                                        {"enable", true, true, false}};
    QCOMPARE(host.Calls, expected);
    QVERIFY(!window.isVisible());
    QVERIFY(sheet.AnalysisDone());
    // The report must equal one made by RunRules directly on the same sheet and subject, so the
    // window adds nothing of its own to the text.
    TReportText direct;
    RunRules(sheet, subject, direct);
    QCOMPARE(report, direct);
    QVERIFY(report.starts_with("Пётр, Ваш интеллект"));
}

void AnalizTest::runKeepsTheWindowAliveWhileItWorks_data() {
    QTest::addColumn<bool>("withMainWindow");
    QTest::newRow("OnItsOwn") << false;
    QTest::newRow("OverAMainWindowInTheCorner") << true;
}

// The run lets the window system work while the bars move: a timer due at
// once fires during the run, with the window up, centred on the desktop, and
// the main window disabled.
void AnalizTest::runKeepsTheWindowAliveWhileItWorks() {
    QFETCH(bool, withMainWindow);
    QWidget mainWindow;
    // A small main window in the top-left corner, so centring on it would give a different point
    // than centring on the desktop.
    mainWindow.setGeometry(0, 0, 120, 90);
    mainWindow.show();
    // Run both as a top-level window and as a child of mainWindow. Either way it must be centred
    // on the desktop's available area.
    TProgressWindow window(withMainWindow ? &mainWindow : nullptr);
    TAnswerSheet sheet;
    TReportText report;
    RecordingHost host(window, sheet, report);
    struct {
        bool Fired = false;
        bool Visible = false;
        bool MainWindowEnabled = true;
        QPoint Centre;
    } seen;
    // A zero-delay timer fires only when events are processed, so its firing during RunAnalysis
    // shows the run lets the event loop work.
    QTimer::singleShot(0, &window, [&] {
        seen = {true, window.isVisible(), host.MainWindowEnabled, window.frameGeometry().center()};
    });

    window.RunAnalysis(sheet, TSubject{}, report, host);

    QVERIFY(seen.Fired);
    QVERIFY(seen.Visible);
    QVERIFY(!seen.MainWindowEnabled);
    const QPoint desktopCentre = window.screen()->availableGeometry().center();
    // Two pixels of slack allow for rounding when the frame is centred.
    QVERIFY((seen.Centre - desktopCentre).manhattanLength() <= 2);
}

void AnalizTest::runLeavesTheLastSectionShown() {
    TProgressWindow window;
    TAnswerSheet sheet;
    TReportText report;
    RecordingHost host(window, sheet, report);
    // Two runs in a row, both recorded by one host, which gives six calls in all, three per run.
    window.RunAnalysis(sheet, TSubject{}, report, host);
    window.RunAnalysis(sheet, TSubject{}, report, host);

    QCOMPARE(host.Calls.size(), size_t{6});
    QCOMPARE(window.findChild<QLabel*>("StaticText1")->text(), QString("Текущий раздел..."));
    // After the runs, StaticText2 keeps the title of the last section and does not go back to
    // "<нет данных>".
    QCOMPARE(window.findChild<QLabel*>("StaticText2")->text(), QString("Каракули"));
    const auto* step = window.findChild<QProgressBar*>("SeSkinProgressBar1");
    const auto* overall = window.findChild<QProgressBar*>("SeSkinProgressBar2");
    // Both bars end full, each at its own maximum, 11 for the step bar and 18 for the overall bar.
    QCOMPARE(step->maximum(), 11);
    QCOMPARE(step->value(), 11);
    QCOMPARE(overall->maximum(), 18);
    QCOMPARE(overall->value(), 18);
}

// QTEST_MAIN creates the application object that widgets need and runs each private slot as a
// test, calling its _data slot first to fill its rows.
QTEST_MAIN(AnalizTest)
#include "progresswindow_test.moc"
