#pragma once
// Creates every window of the program once and wires them together. This is
// the only place that knows every window.

#include "commandline.h"

struct TProgram;
class TStartWindow;
class TMainWindow;
class TSettingsWindow;
class TSubjectWindow;
class TAboutWindow;
class TCompatibilityWindow;
class TProgressWindow;
class TResultWindow;
class TExampleWindow;
class TSampleWindow;
class TLibraryWindow;
class TLibraryConnection;

// The windows of the program, each null until it is created. They live as
// long as this record, which deletes them: the secondary windows first, then
// the main window, the settings window and the start window.
struct TWindows {
    TWindows() = default;
    TWindows(const TWindows&) = delete;
    TWindows& operator=(const TWindows&) = delete;
    ~TWindows();

    TStartWindow* StartWindow = nullptr;
    TMainWindow* MainWindow = nullptr;
    TSettingsWindow* SettingsWindow = nullptr;
    TSubjectWindow* SubjectWindow = nullptr;
    TAboutWindow* AboutWindow = nullptr;
    TCompatibilityWindow* CompatibilityWindow = nullptr;
    TProgressWindow* ProgressWindow = nullptr;
    TResultWindow* ResultWindow = nullptr;
    TExampleWindow* ExampleWindow = nullptr;
    TSampleWindow* SampleWindow = nullptr;
    TLibraryWindow* LibraryWindow = nullptr;
    // The case library the program indexes its cases into; opened when first used.
    TLibraryConnection* Library = nullptr;
};

// Creates the start window, which finds the program's folders, and then the
// settings window, which reads Options.opt and sets the start window's
// delay; nothing is shown yet. The main window is built behind the start
// window once that shows, and every other window when it is first opened.
// `windows` must live as long as the windows do: their links reach each
// other through it. What `commandLine` asks for (a case, a sample) is opened
// once the main window is built.
void CreateWindows(TProgram& program, TWindows& windows, const TCommandLine& commandLine = {});
