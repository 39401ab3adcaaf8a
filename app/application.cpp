#include "application.h"

#include <QLibraryInfo>
#include <QTranslator>

#include "look.h"
#include "messages.h"

TVeltraApplication::TVeltraApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Veltra"));
    // The standard buttons and dialogs speak Russian ("Да", "Нет", "Отмена").
    auto* translator = new QTranslator(this);
    if (translator->load(QStringLiteral("qtbase_ru"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        installTranslator(translator);
    }
    // The program ends when its start window closes (the main window closes
    // it), not when the last visible window goes.
    setQuitOnLastWindowClosed(false);
    SetUpLook(*this);
}

// The handlers of the program report their own errors (ReportErrors); what
// still arrives here has crossed Qt's event code and is reported all the same.
bool TVeltraApplication::notify(QObject* receiver, QEvent* event) {
    bool result = false;
    ReportErrors([&] { result = QApplication::notify(receiver, event); });
    return result;
}
