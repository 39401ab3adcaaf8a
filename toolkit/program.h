#pragma once
// The program's shared state. One instance lives for the whole run; every
// window reaches the answers, the subject, the report and the settings
// through it. Which windows there are is known only to the program itself
// (app/), which wires them together.

#include <string>

#include "answersheet.h"
#include "datadirs.h"
#include "report.h"
#include "settings.h"
#include "subject.h"

class QWidget;

struct TProgram {
    // The executable's directory with its trailing separator.
    std::string ProgramDir;
    // Where the settings, the name lists and the examples are: beside the
    // program, or in the user's folders of an installed program.
    datadirs::TDataDirs Dirs;

    TAnswerSheet Sheet;
    TSubject Subject;
    TReportText Report;
    // An analysis ran and its result has not been saved since.
    bool ResultUnsaved = false;

    // The settings in force, the one source of them: read from Options.opt at
    // start-up, changed by the settings window, read by every other window at
    // the moment it needs one.
    TSettings Settings;

    // The main window: the window protocol and the start-up reach it
    // through this.
    QWidget* MainWindow = nullptr;
};

// The window protocol of every secondary window: opening shows it (above the
// main window) and disables the main window; any close hides it and enables
// the main window. A secondary window must not be a child of the main window,
// which would disable it too. TSecondaryWindow (secondarywindow.h) follows
// this protocol for every way of closing.
// While the window is open, a press on the main window brings it back to the
// front with the keyboard focus.
void OpenSecondaryWindow(TProgram& program, QWidget* window);
void CloseSecondaryWindow(TProgram& program, QWidget* window);

// Shows a window that was minimised, raises it and gives it the focus.
void BringToFront(QWidget& window);
