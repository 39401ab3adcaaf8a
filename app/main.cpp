// Veltra: start-up. The start window is shown for the configured delay and
// hands over to the main window; closing the main window ends the program.
// "Veltra FILE" opens the case file FILE at once.

#include "application.h"
#include "program.h"
#include "safefile.h"
#include "started.h"
#include "windows.h"

int main(int argc, char** argv) {
    safefile::IgnoreFileSizeSignal();
    TVeltraApplication application(argc, argv);
    TProgram program;
    TWindows windows;
    const QStringList arguments = application.arguments();
    CreateWindows(program, windows, arguments.size() > 1 ? arguments.at(1).toStdString() : "");
    windows.Started->show();
    return application.exec();
}
