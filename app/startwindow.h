#pragma once
// The start window: shown for the configured delay, then it checks the drive
// and the screen and hands over to the main window. It is the principal
// window: closing it ends the program.

#include <QPixmap>
#include <QSize>
#include <QWidget>
#include <functional>
#include <string>

class QTimer;
struct TProgram;

// What the hand-over asks of the machine; tests give their own answers.
struct TStartEnvironment {
    std::function<bool(const std::string& programDir)> OnOpticalMedium;
    std::function<QSize()> ScreenSize;

    // The real machine: the drive under the program and the primary screen.
    static TStartEnvironment System();
};

// The messages of the hand-over, CR line breaks included.
extern const QString kOpticalDriveMessage;
extern const QString kScreenQuestionTitle;
extern const QString kScreenQuestion;

class TStartWindow : public QWidget {
    Q_OBJECT
  public:
    explicit TStartWindow(TProgram& program,
                          TStartEnvironment environment = TStartEnvironment::System());

    // The delay between showing and the hand-over; the settings window sets it
    // from StartDelay when it is created.
    void SetDelay(int milliseconds);
    int Delay() const;

    // Closing `mainWindow` closes this window and so ends the program, once
    // `mayEnd` (when given) agrees; otherwise the main window stays. While a
    // secondary window has it disabled, it cannot be closed.
    void EndWithMainWindow(QWidget* mainWindow, std::function<bool()> mayEnd = {});

    // `prepare` builds what the hand-over needs (the main window) behind this
    // window. It runs once: as soon as this window has been painted for the
    // first time, or at the hand-over when that comes first.
    void PrepareBehind(std::function<void()> prepare);

    // Step 1 of the main window, which the hand-over takes once, the main
    // window shown, when the settings ask for the subject at start.
    void SetStepOne(std::function<void()> stepOne) { stepOne_ = std::move(stepOne); }

  public slots:
    // The hand-over; runs once, when the delay is over.
    void HandOver();

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void createContents();
    void namePicture();
    void prepareOnce();

    TProgram& program_;
    TStartEnvironment environment_;
    QWidget* mainWindow_ = nullptr;
    std::function<void()> prepare_;
    std::function<bool()> mayEnd_;
    std::function<void()> stepOne_;
    QPixmap picture_;  // the rendered contents, when one fits the screen
    QTimer* handOverTimer_;
};
