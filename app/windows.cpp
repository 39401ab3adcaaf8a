#include "windows.h"

#include <memory>

#include "aboutprogramm.h"
#include "analiz.h"
#include "infochel.h"
#include "mainwindow.h"
#include "options.h"
#include "program.h"
#include "resultanalized.h"
#include "sovmest.h"
#include "started.h"
#include "viewexample.h"
// Each folder that delivers a window adds its header here.

namespace {

// The program's result window, looked up when a command needs it: it is
// created after the main window.
class TProgramResults : public TResultCommands {
  public:
    explicit TProgramResults(const TWindows& windows) : windows_(windows) {}
    void BuildResultDocument() override { windows_.ResultAnalized->BuildResultDocument(); }
    void ShowResultWindow() override { windows_.ResultAnalized->Open(); }
    void PrintResultDocument() override { windows_.ResultAnalized->PrintResultDocument(); }

  private:
    const TWindows& windows_;
};

}  // namespace

void CreateWindows(TProgram& program, TWindows& windows) {
    // 1. The start window; it computes ProgramDir.
    windows.Started = new TStarted(program);

    // 2. The main window.
    windows.MainForm = new TMainForm(program, std::make_unique<TProgramResults>(windows));
    program.MainWindow = windows.MainForm;

    // 3. The settings window; it reads Options.opt and sets the start delay.
    windows.Options = new TOptions(program, windows.Started);
    program.Settings = windows.Options;

    // 4. The subject window; it loads the male name lists and becomes what
    //    step 1 of the main window opens.
    TMainForm* form = windows.MainForm;
    windows.InfoChel = new TInfoChel(program, [form] { form->SubjectConfirmed(); });
    form->SetSubjectWindowOpener([info = windows.InfoChel] { info->Open(); });

    // 5. The about window.
    windows.AboutProgramm = new TAboutProgramm(program);

    // 6. The compatibility window.
    windows.Sovmest = new TSovmest(program);

    // 7. The analysis progress window. It has no parent: the main window is
    //    disabled while it shows, and a child window would be disabled too.
    windows.Analiz = new TAnaliz;

    // 8. The result window.
    windows.ResultAnalized = new TResultAnalized(program);

    // 9. The example viewer.
    windows.ViewExample = new TViewExample(program);

    form->SetLinks({
        .OpenSettings = [&windows](int tab) { windows.Options->OpenOnTab(tab); },
        .OpenAbout = [&windows] { windows.AboutProgramm->Open(); },
        .OpenCompatibility = [&windows] { windows.Sovmest->Open(); },
        .OpenExampleViewer =
            [&windows](const QString& path) {
                return windows.ViewExample->OpenExampleViewer(path);
            },
        .RunAnalysis =
            [&program, &windows](TAnalysisHost& host) {
                windows.Analiz->RunAnalysis(program.Sheet, program.Subject, program.Report, host);
            },
    });

    // Closing the main window ends the program, asking nothing.
    windows.Started->EndWithMainWindow(program.MainWindow);
}
