/*
 * Builds a frameless window with a sunken panel that holds a progress bar and three labels, then
 * shrinks the window to that panel. Show centres it on the primary screen and lets window-system
 * events through so that the first paint appears. Start sets the range and empties the bar, StepIt
 * advances it by one, and UpdateProgress shows the step's name and the percentage. Each of these
 * repaints its widgets at once instead of waiting for the event loop, so Start should come before
 * StepIt and UpdateProgress for the percentage to use the right maximum.
 */
#include "progressform.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QWindow>

TProgressForm::TProgressForm() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName("AnalizingForm");
    setWindowTitle("Анализирование");
    resize(688, 446);
    QFont font("MS Sans Serif");
    font.setPixelSize(11);
    setFont(font);
    QPalette buttonFace = palette();
    // The window takes the button colour as its background; without setAutoFillBackground below it
    // would not be painted.
    buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
    setPalette(buttonFace);
    setAutoFillBackground(true);
    createControls();
    fitToContents();
}

void TProgressForm::createControls() {
    panel_ = new QFrame(this);
    panel_->setObjectName("Panel1");
    panel_->setGeometry(0, 0, 340, 51);
    panel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    bar_ = new QProgressBar(panel_);
    bar_->setObjectName("ProgressBar1");
    bar_->setGeometry(7, 5, 327, 21);
    bar_->setTextVisible(false);
    // With the default range of 0 to 100 the bar shows full until Start empties it.
    bar_->setValue(100);

    busyLabel_ = new QLabel("Выполняется...", panel_);
    busyLabel_->setObjectName("Label1");
    busyLabel_->move(7, 30);
    QFont bold = busyLabel_->font();
    bold.setBold(true);
    busyLabel_->setFont(bold);
    QPalette blue = busyLabel_->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 84, 227));
    busyLabel_->setPalette(blue);
    busyLabel_->adjustSize();

    stepLabel_ = new QLabel("Анализирование", panel_);
    stepLabel_->setObjectName("Label2");
    stepLabel_->move(105, 30);
    stepLabel_->adjustSize();

    percentLabel_ = new QLabel("00.00%", panel_);
    percentLabel_->setObjectName("Label3");
    percentLabel_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // The fixed width of 35 ends at x 332, inside the panel's 340, and right alignment keeps the
    // text's end there as it changes.
    percentLabel_->setGeometry(297, 30, 35, percentLabel_->sizeHint().height());
}

// The window shrinks to the extent of its contents.
void TProgressForm::fitToContents() {
    // The panel is the only direct child, at 0,0 and 340 by 51, so bottomRight is 339,50 and the
    // window becomes 340 by 51, replacing the size set by resize.
    setFixedSize(QRect(QPoint(0, 0), childrenRect().bottomRight()).size());
}

void TProgressForm::Show() {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    show();
    letWindowSystemEventsThrough();
    repaint();
}

// Repaints reach the screen only while the window system has the window mapped and
// exposed, which it says through its events; they are let through here, but not the
// host's input, timers or sockets.
void TProgressForm::letWindowSystemEventsThrough() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                    QEventLoop::ExcludeSocketNotifiers |
                                    QEventLoop::X11ExcludeTimers);
}

void TProgressForm::Hide() { hide(); }

void TProgressForm::Start(int maximum) {
    bar_->setMaximum(maximum);
    bar_->setValue(0);
}

void TProgressForm::StepIt() {
    bar_->setValue(bar_->value() + 1);
    bar_->repaint();
}

void TProgressForm::UpdateProgress(std::string_view stepLabel) {
    // Events pass only while the window is not yet exposed; once it is, the repaints below reach
    // the screen without them.
    if (windowHandle() && !windowHandle()->isExposed()) letWindowSystemEventsThrough();
    busyLabel_->repaint();
    stepLabel_->setText(
        QString::fromUtf8(stepLabel.data(), static_cast<qsizetype>(stepLabel.size())));
    stepLabel_->adjustSize();
    stepLabel_->repaint();
    percentLabel_->setText(
        QString::fromStdString(veltan::PercentText(bar_->value(), bar_->maximum())));
    percentLabel_->repaint();
}
