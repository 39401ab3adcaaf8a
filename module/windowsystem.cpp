#include "windowsystem.h"

#include <QApplication>
#include <QPointer>
#include <QThread>
#include <clocale>
#include <cstdlib>
#include <string>

#include "progressform.h"

namespace veltan {
namespace {

bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// The platforms to try for an application of the module's own: the one the environment
// names, or the one its display suggests, and always the offscreen platform last, so
// that a display that cannot be reached never stops the host.
std::string Platforms() {
    std::string platforms = Set("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM")
                            : Set("DISPLAY")       ? "xcb"
                                                   : "wayland";
    return platforms + ";offscreen";
}

// The window system whose window and application the exit handler takes down.
WindowSystem* windowsToEnd = nullptr;

}  // namespace

struct WindowSystem::Parts {
    // The arguments of the module's own application; they live as long as it does.
    int argc = 3;
    char name[7] = "veltan";
    char option[10] = "-platform";
    std::string platforms;
    char* argv[4] = {name, option, nullptr, nullptr};
    std::unique_ptr<QApplication> ownApplication;
    QPointer<TProgressForm> form;

    // Starts the module's own application where a window system is there to show it.
    void StartOwnApplication() {
        if (!Set("QT_QPA_PLATFORM") && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) return;
        platforms = Platforms();
        argv[2] = platforms.data();
        // The application sets the C locale from the environment; the host's stays.
        const std::string hostLocale = std::setlocale(LC_ALL, nullptr);
        ownApplication = std::make_unique<QApplication>(argc, argv);
        std::setlocale(LC_ALL, hostLocale.c_str());
    }

    // Takes the window down while the application is there, then the own application.
    void End() {
        if (QCoreApplication::instance()) delete form;
        ownApplication.reset();
    }
};

WindowSystem::WindowSystem() : parts_(std::make_unique<Parts>()) {}

// Normally the exit handler has ended everything already.
WindowSystem::~WindowSystem() { parts_->End(); }

ProgressWindow& WindowSystem::Window() {
    if (!QCoreApplication::instance()) parts_->StartOwnApplication();
    const auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!application || application->thread() != QThread::currentThread()) return NoWindow();
    if (!parts_->form) {
        parts_->form = new TProgressForm;
        ArrangeEnd();
    }
    return *parts_->form;
}

// Qt's own static objects (among them the loaders that unload its plugins) are
// destroyed in the reverse order of their making, at exit() as at the unloading of the
// library, and so are the module's own. The window and the module's application must go
// before the Qt objects they rest on: an exit handler registered once the window and its
// native parts exist runs ahead of all of those. Registered from the library, it also
// runs when the library is unloaded, before the module's state goes.
void WindowSystem::ArrangeEnd() {
    if (windowsToEnd) return;
    parts_->form->winId();
    windowsToEnd = this;
    std::atexit([] {
        windowsToEnd->parts_->End();
        windowsToEnd = nullptr;
    });
}

}  // namespace veltan
