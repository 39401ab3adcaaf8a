#include "startwindow.h"

#include <QLabel>
#include <QTimer>
#include <QtTest>

#include "look.h"
#include "messagelog.h"
#include "program.h"
#include "startpicture.h"

namespace {

// A main window that says when it is shown.
class FakeMain : public QWidget {
  public:
    explicit FakeMain(QStringList& events) : events_(events) {}

  protected:
    void showEvent(QShowEvent* event) override {
        QWidget::showEvent(event);
        events_ << "main shown";
    }

  private:
    QStringList& events_;
};

// The program's event loop, with a time limit against a hang (1).
int RunEventLoop() {
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    limit.start(5000);
    return QCoreApplication::exec();
}

// Runs the program's event loop from the start window's show until the
// program ends (0) or the hand-over is done (2).
int RunStart(TProgram& program, TStartWindow& started) {
    started.SetDelay(30);
    started.show();
    QTimer handedOver;
    QObject::connect(&handedOver, &QTimer::timeout, [&] {
        if (program.MainWindow != nullptr && program.MainWindow->isVisible() &&
            !started.isVisible())
            QCoreApplication::exit(2);
    });
    handedOver.start(10);
    return RunEventLoop();
}

}  // namespace

class StartedTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void looks();
    void handOver_data();
    void handOver();
    void subjectAtStart_data();
    void subjectAtStart();
    void pictureIsTheDrawing();
    void drawnWhereNoPictureFits();
    void closingTheMainWindowEndsTheProgram();
    void mainWindowPreparedBehind_data();
    void mainWindowPreparedBehind();
    void systemScreenInDevicePixels();
};

// The look the program sets before it makes any window.
void StartedTest::initTestCase() { SetUpLook(*qApp); }

void StartedTest::looks() {
    TProgram program;
    TStartWindow started(program);
    QVERIFY(started.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(started.palette().color(QPalette::Window), QColor(Qt::white));
    QWidget drawn;
    AddStartContents(drawn);
    QStringList texts;
    for (QLabel* label : drawn.findChildren<QLabel*>()) texts << label->text();
    for (const char* text :
         {"Veltra", "2.5.0.0", "2005", "Программа анализа почерка", "Загрузка..."})
        QVERIFY2(texts.contains(text), text);
    QCOMPARE(QString::fromStdString(program.ProgramDir),
             QCoreApplication::applicationDirPath() + "/");
    QCOMPARE(started.Delay(), 1000);
}

// The start window shows the picture rendered at build time for the screen's
// scale (the suite runs this at 100 % and at 200 %), and the picture is its
// drawing pixel for pixel; a screen reader hears its texts.
void StartedTest::pictureIsTheDrawing() {
    TProgram program;
    TStartWindow started(program);
    QVERIFY(started.findChildren<QWidget*>().isEmpty());
    started.show();
    QTRY_COMPARE(started.accessibleName(), QStringLiteral("Veltra"));
    QCOMPARE(started.accessibleDescription(),
             QStringLiteral("Программа анализа почерка. Загрузка..."));

    QWidget drawn(nullptr, Qt::Window | Qt::FramelessWindowHint);
    AddStartContents(drawn);
    drawn.adjustSize();
    QCOMPARE(started.size(), drawn.size());
    const QImage shown = started.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), (QSizeF(drawn.size()) * started.devicePixelRatioF()).toSize());
    QCOMPARE(shown, drawn.grab().toImage().convertToFormat(QImage::Format_RGB32));
}

// A screen whose scale has no picture gets the start window's own widgets.
void StartedTest::drawnWhereNoPictureFits() {
    TProgram program;
    const QFont font = QApplication::font();
    QFont other = font;
    other.setPointSizeF(font.pointSizeF() + 3);
    QApplication::setFont(other);
    TStartWindow started(program);
    QApplication::setFont(font);
    QVERIFY(started.accessibleDescription().isEmpty());
    QStringList texts;
    for (QLabel* label : started.findChildren<QLabel*>()) texts << label->text();
    QVERIFY(texts.contains(QStringLiteral("Загрузка...")));
}

void StartedTest::handOver_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("optical");
    QTest::addColumn<bool>("answer");  // to the screen question
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("ends");

    const QString drive = kOpticalDriveMessage;
    const QString screen = kScreenQuestion;
    QTest::newRow("Screen1280x1024")
        << QSize(1280, 1024) << false << true << QStringList() << false;
    QTest::newRow("Screen800x600Yes")
        << QSize(800, 600) << false << true << QStringList{screen} << false;
    QTest::newRow("Screen800x600No")
        << QSize(800, 600) << false << false << QStringList{screen} << true;
    QTest::newRow("Screen999x699No")
        << QSize(999, 699) << false << false << QStringList{screen} << true;
    // Failing only one of the two sizes passes.
    QTest::newRow("Screen1280x600") << QSize(1280, 600) << false << false << QStringList() << false;
    QTest::newRow("Screen900x768") << QSize(900, 768) << false << false << QStringList() << false;
    QTest::newRow("Screen1000x600") << QSize(1000, 600) << false << false << QStringList() << false;
    QTest::newRow("CdRom") << QSize(1280, 1024) << true << true << QStringList{drive} << true;
    // The question comes after the refusal, and its Yes does not lift it.
    QTest::newRow("CdRomAndSmallScreenYes")
        << QSize(800, 600) << true << true << QStringList{drive, screen} << true;
    QTest::newRow("CdRomAndSmallScreenNo")
        << QSize(800, 600) << true << false << QStringList{drive, screen} << true;
}

void StartedTest::handOver() {
    QFETCH(QSize, screen);
    QFETCH(bool, optical);
    QFETCH(bool, answer);
    QFETCH(QStringList, messages);
    QFETCH(bool, ends);

    QStringList events;
    FakeMain main(events);
    TProgram program;
    program.MainWindow = &main;
    QString askedDir;
    TStartWindow started(program, {[&](const std::string& dir) {
                                       askedDir = QString::fromStdString(dir);
                                       return optical;
                                   },
                                   [&] { return screen; }});
    TMessageLog log;
    log.Answers = {answer};

    QCOMPARE(RunStart(program, started), ends ? 0 : 2);
    QCOMPARE(log.Texts(), messages);
    if (!log.Shown.empty() && optical) {
        QCOMPARE(log.Shown[0].Kind, TMessageKind::Error);
    }
    for (const TMessage& message : log.Shown) {
        if (message.Kind == TMessageKind::Question) {
            QCOMPARE(message.Title, QStringLiteral("Масштаб образцов..."));
        }
    }
    QCOMPARE(askedDir, QCoreApplication::applicationDirPath() + "/");
    QVERIFY(!started.isVisible());
    QCOMPARE(main.isVisible(), !ends);
    QCOMPARE(events, ends ? QStringList() : QStringList{"main shown"});
}

void StartedTest::subjectAtStart_data() {
    QTest::addColumn<bool>("ask");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("On") << true << QStringList{"main shown", "step 1"};
    QTest::newRow("Off") << false << QStringList{"main shown"};
}

// The hand-over takes the main window's step 1, which opens the subject
// window, once, after the main window is shown.
void StartedTest::subjectAtStart() {
    QFETCH(bool, ask);
    QFETCH(QStringList, events);
    QStringList happened;
    FakeMain main(happened);
    TProgram program;
    program.Settings.AskSubjectAtStart = ask;
    program.MainWindow = &main;
    TStartWindow started(
        program, {[](const std::string&) { return false; }, [] { return QSize(1280, 1024); }});
    started.SetStepOne([&] { happened << "step 1"; });
    QCOMPARE(RunStart(program, started), 2);
    QTest::qWait(50);  // the timer runs once only
    QCOMPARE(happened, events);
}

// While a secondary window has the main window disabled, the main window
// cannot be closed under it; afterwards closing it ends the program.
void StartedTest::closingTheMainWindowEndsTheProgram() {
    TProgram program;
    TStartWindow started(program);
    QWidget main;
    started.EndWithMainWindow(&main);
    main.show();
    main.setEnabled(false);
    QVERIFY(!main.close());
    QVERIFY(main.isVisible());
    main.setEnabled(true);
    QTimer::singleShot(0, &main, &QWidget::close);
    QCOMPARE(RunEventLoop(), 0);
    QVERIFY(!main.isVisible());
}

void StartedTest::mainWindowPreparedBehind_data() {
    QTest::addColumn<bool>("handOverFirst");
    QTest::newRow("AfterTheFirstPaint") << false;
    QTest::newRow("AtTheHandOverBeforeAnyPaint") << true;
}

// The main window is built once, behind the shown start window or at the
// latest by the hand-over, and always before it is shown.
void StartedTest::mainWindowPreparedBehind() {
    QFETCH(bool, handOverFirst);
    QStringList events;
    FakeMain main(events);
    TProgram program;
    TStartWindow started(
        program, {[](const std::string&) { return false; }, [] { return QSize(1280, 1024); }});
    started.PrepareBehind([&] {
        events << "prepared";
        program.MainWindow = &main;
    });
    if (handOverFirst) {
        started.HandOver();
    } else {
        started.SetDelay(60000);  // the hand-over is not due by itself
        started.show();
        QTRY_COMPARE(events, QStringList{"prepared"});
        QVERIFY(started.isVisible());
        started.HandOver();
    }
    QTest::qWait(20);
    QCOMPARE(events, (QStringList{"prepared", "main shown"}));
    QVERIFY(!started.isVisible());
}

// The offscreen screen has 800 x 800 device pixels; at 200 % scaling it offers
// 400 x 400 logical ones, and the check must still see 800 x 800.
void StartedTest::systemScreenInDevicePixels() {
    QCOMPARE(TStartEnvironment::System().ScreenSize(), QSize(800, 800));
}

QTEST_MAIN(StartedTest)
#include "startwindow_test.moc"
