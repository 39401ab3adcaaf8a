// Veltra: start-up. The start window is shown for the configured delay and
// hands over to the main window; closing the main window ends the program.
// "Veltra FILE" opens the case file FILE at once; "Veltra --sample FILE"
// opens FILE in the sample window beside the main window.

#include "application.h"
#include "commandline.h"
#include "look.h"
#include "program.h"
#include "safefile.h"
#include "startwindow.h"
#include "windows.h"

int main(int argc, char** argv) {
    safefile::IgnoreFileSizeSignal();
    TFontConfigurationReader fonts;
    TVeltraApplication application(argc, argv);
    fonts.Wait();
    TProgram program;
    TWindows windows;
    CreateWindows(program, windows, ParseCommandLine(application.arguments()));
    windows.StartWindow->show();
    return application.exec();
}
