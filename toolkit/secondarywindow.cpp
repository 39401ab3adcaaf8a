/*
 * Builds secondary windows on the window protocol of program.h. Open centres a window on its first
 * opening and passes it to OpenSecondaryWindow; every way of closing (close buttons, the title
 * bar, Escape through EscapePressed) ends in closeEvent, which calls CloseSecondaryWindow.
 * OpenAndWait runs events until the window is hidden. A factory makes screen readers treat these
 * windows as dialogs, and free helpers place windows on the screen and fill their background.
 */
#include "secondarywindow.h"

#include <QAccessibleWidget>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "program.h"

namespace {

// Screen readers meet every secondary window as a dialog.
QAccessibleInterface* SecondaryWindowAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("TSecondaryWindow") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Dialog);
    return nullptr;
}

}  // namespace

TSecondaryWindow::TSecondaryWindow(TProgram& program, Qt::WindowFlags flags)
    : QWidget(nullptr, flags), program_(program) {
    // The comma expression installs the accessibility factory once, when the first secondary
    // window is built.
    static const bool accessibleAsDialog =
        (QAccessible::installFactory(SecondaryWindowAccessible), true);
    Q_UNUSED(accessibleAsDialog);
}

void TSecondaryWindow::OpenAndWait() {
    Open();
    QEventLoop loop;
    // Every way of closing hides the window.
    while (isVisible()) loop.processEvents(QEventLoop::WaitForMoreEvents);
}

void TSecondaryWindow::Open() {
    // The window is centred only on its first opening, so a window the user moved reopens where it
    // was left.
    if (!placed_) {
        // A window may make its controls, and take its size, when polished.
        ensurePolished();
        CentreOnDesktop(*this);
        placed_ = true;
    }
    OpenSecondaryWindow(program_, this);
}

void TSecondaryWindow::closeEvent(QCloseEvent* event) {
    CloseSecondaryWindow(program_, this);
    event->accept();
}

void TSecondaryWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        EscapePressed();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TSecondaryWindow::EscapePressed() { close(); }

void TSecondaryWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized() && isVisible())
        QTimer::singleShot(0, this, [this] { BringToFront(*this); });
}

QPushButton* TSecondaryWindow::AddCloseButton(QBoxLayout* layout, const QString& objectName,
                                              const QString& caption) {
    auto* button = new QPushButton(caption);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, &QWidget::close);
    layout->addSpacing(8);
    layout->addWidget(button, 0, Qt::AlignRight);
    return button;
}

void CentreOnDesktop(QWidget& window) {
    QScreen* screen = window.screen();
    if (screen == nullptr) return;
    QRect area = screen->availableGeometry();
    QRect frame = window.frameGeometry();
    // Adding frame.topLeft() to the offset between the centres gives the new top-left: an area
    // centred at (960,540) and a frame at (0,0) with its centre at (200,150) move the frame to
    // (760,390).
    window.move(area.center() - frame.center() + frame.topLeft());
}

void KeepOnDesktop(QWidget& window) {
    QScreen* screen = window.screen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    // Back past the right or bottom edge, but never past the left or top one.
    auto shift = [](int low, int high, int areaLow, int areaHigh) {
        // Example: an area 0..1919 and a frame 1800..2099 give max(-1800, min(0, -180)) = -180, a
        // shift left by 180; for a frame wider than the area the first term wins and its left edge
        // lands on areaLow.
        return std::max(areaLow - low, std::min(0, areaHigh - high));
    };
    const QPoint by(shift(frame.left(), frame.right(), area.left(), area.right()),
                    shift(frame.top(), frame.bottom(), area.top(), area.bottom()));
    if (!by.isNull()) window.move(window.pos() + by);
}

void PaintBackground(QWidget& window, const QColor& colour) {
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, colour);
    window.setPalette(palette);
}
