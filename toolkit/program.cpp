#include "program.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

const QString kKeeperName = QStringLiteral("SecondaryWindowKeeper");

// While a secondary window is open, a press anywhere on the disabled main
// window brings the secondary window back to the front with the keyboard
// focus, as a modal dialog would be.
class TSecondaryWindowKeeper : public QObject {
  public:
    explicit TSecondaryWindowKeeper(QWidget* main) : QObject(main), main_(main) {
        setObjectName(kKeeperName);
        qApp->installEventFilter(this);
    }

    QPointer<QWidget> Open;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType()) return false;
        if (Open == nullptr || !Open->isVisible() || main_->isEnabled()) return false;
        if (static_cast<QWidget*>(watched)->window() != main_) return false;
        BringToFront(*Open);
        return true;
    }

  private:
    QWidget* main_;
};

TSecondaryWindowKeeper& Keeper(QWidget& main) {
    if (auto* keeper = main.findChild<QObject*>(kKeeperName, Qt::FindDirectChildrenOnly))
        return *static_cast<TSecondaryWindowKeeper*>(keeper);
    return *new TSecondaryWindowKeeper(&main);
}

}  // namespace

void BringToFront(QWidget& window) {
    if (window.isMinimized()) window.showNormal();
    window.raise();
    window.activateWindow();
}

void OpenSecondaryWindow(TProgram& program, QWidget* window) {
    if (program.MainWindow != nullptr) {
        // Kept above the main window as a dialog would be.
        window->winId();
        program.MainWindow->winId();
        window->windowHandle()->setTransientParent(program.MainWindow->windowHandle());
    }
    window->show();
    BringToFront(*window);
    if (program.MainWindow != nullptr) {
        program.MainWindow->setEnabled(false);
        Keeper(*program.MainWindow).Open = window;
    }
}

void CloseSecondaryWindow(TProgram& program, QWidget* window) {
    if (program.MainWindow != nullptr) {
        program.MainWindow->setEnabled(true);
        program.MainWindow->activateWindow();
    }
    window->hide();
}
