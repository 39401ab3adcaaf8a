#include "startwindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

#include "datadirs.h"
#include "drivecheck.h"
#include "messages.h"
#include "program.h"
#include "secondarywindow.h"
#include "startpicture.h"

const QString kOpticalDriveMessage = QStringLiteral(
    "Для исключения большого количества ошибок при изменении программных файлов, программе "
    "\"Veltra\" запрещается работа со съемного устройства, доступного только для чтения. "
    "Скопируйте программу на жёсткий диск, снимите атрибут \"Только чтение\" и повторите "
    "попытку запуска.\r\rС уважением, разработчик программы.");
const QString kScreenQuestionTitle = QStringLiteral("Масштаб образцов...");
const QString kScreenQuestion = QStringLiteral(
    "Разрешение Вашего монитора не соответствует необходимому для программы (1024х768).\r"
    "Это сильно повлияет на масштаб образцов почерка.\r\rПродолжать работу программы?");

namespace {

// A screen smaller than this in both directions makes the examples too small.
constexpr int kLeastScreenWidth = 1000;
constexpr int kLeastScreenHeight = 700;

// The executable's directory with its trailing separator.
std::string ProgramDirectory() {
    return (QCoreApplication::applicationDirPath() + QLatin1Char('/')).toStdString();
}

// Beside the program, or in the user's folders when the program is installed.
datadirs::TDataDirs LocateDataDirs(const std::string& programDir) {
    auto home = [](QStandardPaths::StandardLocation location) {
        return QStandardPaths::writableLocation(location).toStdString();
    };
    return datadirs::Locate(datadirs::Probe(programDir, VELTRA_SHARE_FROM_BIN),
                            home(QStandardPaths::GenericConfigLocation),
                            home(QStandardPaths::GenericDataLocation));
}

}  // namespace

TStartEnvironment TStartEnvironment::System() {
    // The screen in device pixels: a large screen at 200 % scaling offers
    // half as many logical pixels but shows the examples as sharply.
    return {.OnOpticalMedium = drive::IsOnOpticalMedium, .ScreenSize = [] {
                QScreen* screen = QGuiApplication::primaryScreen();
                if (screen == nullptr) return QSize();
                return (QSizeF(screen->size()) * screen->devicePixelRatio()).toSize();
            }};
}

TStartWindow::TStartWindow(TProgram& program, TStartEnvironment environment)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      program_(program),
      environment_(std::move(environment)),
      handOverTimer_(new QTimer(this)) {
    setObjectName(QStringLiteral("Started"));
    handOverTimer_->setObjectName(QStringLiteral("Timer1"));
    handOverTimer_->setSingleShot(true);
    handOverTimer_->setInterval(DelayMilliseconds(TStartDelay::Standard));
    connect(handOverTimer_, &QTimer::timeout, this, Reporting(this, &TStartWindow::HandOver));
    createContents();
    adjustSize();
    CentreOnDesktop(*this);
    program_.ProgramDir = ProgramDirectory();
    program_.Dirs = LocateDataDirs(program_.ProgramDir);
}

void TStartWindow::createContents() {
    picture_ = StartPicture(*this);
    if (picture_.isNull()) {
        AddStartContents(*this);
        return;
    }
    // The picture rendered at build time: nothing waits for the fonts.
    PaintBackground(*this, Qt::white);
    setFixedSize(picture_.deviceIndependentSize().toSize());
}

void TStartWindow::namePicture() {
    setAccessibleName(QStringLiteral("Veltra"));
    setAccessibleDescription(kStartLine + QStringLiteral(". ") + kStartLoading);
}

void TStartWindow::SetDelay(int milliseconds) { handOverTimer_->setInterval(milliseconds); }

int TStartWindow::Delay() const { return handOverTimer_->interval(); }

void TStartWindow::EndWithMainWindow(QWidget* mainWindow, std::function<bool()> mayEnd) {
    mainWindow_ = mainWindow;
    mayEnd_ = std::move(mayEnd);
    mainWindow_->installEventFilter(this);
}

void TStartWindow::PrepareBehind(std::function<void()> prepare) { prepare_ = std::move(prepare); }

void TStartWindow::prepareOnce() {
    if (!prepare_) return;
    std::function<void()> prepare = std::move(prepare_);
    prepare_ = nullptr;
    prepare();
}

void TStartWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    handOverTimer_->start();
}

void TStartWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (!picture_.isNull()) QPainter(this).drawPixmap(0, 0, picture_);
    // After this paint has reached the screen. Naming the picture for screen
    // readers wakes their bridge, which the first paint need not wait for.
    if (!picture_.isNull() && accessibleName().isEmpty())
        QTimer::singleShot(0, this, &TStartWindow::namePicture);
    if (prepare_) QTimer::singleShot(0, this, &TStartWindow::prepareOnce);
}

void TStartWindow::HandOver() {
    handOverTimer_->stop();

    bool refused = false;
    if (environment_.OnOpticalMedium(program_.ProgramDir)) {
        ShowError(kOpticalDriveMessage);
        refused = true;
    }
    // The question is asked even when the drive has refused the start, and
    // its Yes does not lift that refusal.
    QSize screen = environment_.ScreenSize();
    if (screen.width() < kLeastScreenWidth && screen.height() < kLeastScreenHeight &&
        !AskQuestion(kScreenQuestionTitle, kScreenQuestion)) {
        refused = true;
    }
    if (refused) {
        close();
        return;
    }

    program_.ProgramDir = ProgramDirectory();
    prepareOnce();
    if (program_.MainWindow != nullptr) program_.MainWindow->show();
    hide();
    // Shown no more: the picture and the native window with its buffer go.
    picture_ = QPixmap();
    destroy();
    if (stepOne_ && program_.Settings.AskSubjectAtStart) stepOne_();
}

void TStartWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    QCoreApplication::exit(0);
}

bool TStartWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mainWindow_ && event->type() == QEvent::Close) {
        if (!mainWindow_->isEnabled() || (mayEnd_ && !mayEnd_())) {
            event->ignore();
            return true;
        }
        close();
    }
    return QWidget::eventFilter(watched, event);
}
