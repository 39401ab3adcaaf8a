#include "windows.h"

#include <QEvent>
#include <QTimer>
#include <memory>

#include "aboutwindow.h"
#include "casecommands.h"
#include "caselibrary.h"
#include "compatibilitywindow.h"
#include "examplebox.h"
#include "examplewindow.h"
#include "exitquestions.h"
#include "libraryconnection.h"
#include "librarywindow.h"
#include "mainwindow.h"
#include "program.h"
#include "progresswindow.h"
#include "qtutf8.h"
#include "resultwindow.h"
#include "samplewindow.h"
#include "settingswindow.h"
#include "startwindow.h"
#include "subjectwindow.h"
// Each folder that delivers a window adds its header here.

namespace {

// The window in `window`, created on first use.
template <class T, class... Arguments>
T& FirstUse(T*& window, Arguments&&... arguments) {
    if (window == nullptr) window = new T(std::forward<Arguments>(arguments)...);
    return *window;
}

// The result window, created on first use; a sign chosen in its panel
// "Обоснование" opens that section of the main window, and a print is step 4
// done.
TResultWindow& ResultWindow(TProgram& program, TWindows& windows) {
    if (windows.ResultWindow == nullptr) {
        TResultWindow& window = FirstUse(windows.ResultWindow, program);
        window.SetSectionOpener(
            [&windows](int section) { windows.MainWindow->ShowSection(section); });
        window.SetOnPrinted(
            [&windows] { windows.MainWindow->SetIndicator(4, TIndicatorColour::Green); });
    }
    return *windows.ResultWindow;
}

// The program's result window, created when a command first needs it.
class TProgramResults : public TResultCommands {
  public:
    TProgramResults(TProgram& program, TWindows& windows) : program_(program), windows_(windows) {}
    void BuildResultDocument() override { Window().BuildResultDocument(); }
    void ShowResultWindow() override { Window().Open(); }
    void PrintResultDocument() override { Window().PrintResultDocument(); }
    void SaveResultPdf() override { Window().SaveResultPdf(); }
    void PreviewResultDocument() override { Window().PreviewResultDocument(); }

  private:
    TResultWindow& Window() { return ResultWindow(program_, windows_); }

    TProgram& program_;
    TWindows& windows_;
};

// Runs `action` once `window` has been shown for the first time.
void WhenFirstShown(QWidget* window, std::function<void()> action) {
    class TFirstShow : public QObject {
      public:
        TFirstShow(QWidget* window, std::function<void()> action)
            : QObject(window), action_(std::move(action)) {
            window->installEventFilter(this);
        }

      protected:
        bool eventFilter(QObject* /*watched*/, QEvent* event) override {
            if (event->type() == QEvent::Show) {
                QTimer::singleShot(0, parent(), std::move(action_));
                deleteLater();
            }
            return false;
        }

      private:
        std::function<void()> action_;
    };
    new TFirstShow(window, std::move(action));
}

// The sample window, made when it is first opened; its measurements mark
// options in the main window.
TSampleWindow& EnsureSampleWindow(TWindows& windows) {
    return FirstUse(windows.SampleWindow,
                    TSampleLinks{.Suggest = [form = windows.MainWindow](
                                                int section, const std::vector<OptionId>& options) {
                        form->SuggestOptions(section, options);
                    }});
}

// The sample window beside the main window: the option the user points at
// there is its comparison.
void WireSampleWindow(TProgram& program, TWindows& windows, const TCommandLine& commandLine) {
    TMainWindow* form = windows.MainWindow;
    form->SetOptionPointedAt([&program, &windows](OptionId id) {
        if (windows.SampleWindow == nullptr || !windows.SampleWindow->isVisible()) return;
        const TOptionInfo& option = catalogue::Option(id);
        windows.SampleWindow->ShowExample(
            FromUtf8(option.Caption),
            option.ExampleCode.empty()
                ? QString()
                : ExampleFilePath(program.Dirs.Examples, option.ExampleCode));
    });
    // The sample belongs to the case: saved with it, restored when one is
    // opened, and gone with "Новый случай".
    form->Cases().SetSample({
        .Current =
            [&windows] {
                return windows.SampleWindow != nullptr
                           ? windows.SampleWindow->SamplePng().toStdString()
                           : std::string();
            },
        .Restore =
            [&windows](const std::string& png) {
                if (!png.empty())
                    return EnsureSampleWindow(windows).SetSamplePng(QByteArray::fromStdString(png));
                if (windows.SampleWindow != nullptr) windows.SampleWindow->ClearSample();
                return true;
            },
    });
    if (!commandLine.SampleFile.isEmpty())
        WhenFirstShown(form, [&windows, file = commandLine.SampleFile] {
            TSampleWindow& window = EnsureSampleWindow(windows);
            window.Open(windows.MainWindow);
            window.LoadFile(file);
        });
}

// The case library: every case opened or saved goes into it, and the menu
// "Случай" opens its window, which opens a case in the main window.
void WireLibrary(TProgram& program, TWindows& windows) {
    windows.Library = new TLibraryConnection(LibraryFile(program.Dirs));
    TCaseCommands& cases = windows.MainWindow->Cases();
    cases.SetCaseStored([&windows](const std::string& path, const TCase& c) {
        windows.Library->CaseStored(path, c);
    });
    cases.SetLibraryOpener([&program, &windows] {
        FirstUse(windows.LibraryWindow, program, *windows.Library, [&windows](const QString& path) {
            return windows.MainWindow->Cases().OpenAsking(path);
        }).ShowLibrary();
    });
}

// The main window and its links to the other windows; runs behind the shown
// start window.
void CreateMainWindow(TProgram& program, TWindows& windows, const TCommandLine& commandLine) {
    auto* form = new TMainWindow(program, std::make_unique<TProgramResults>(program, windows));
    windows.MainWindow = form;
    program.MainWindow = form;

    // The subject window; it loads the male name lists when it is made.
    auto subjectWindow = [&program, &windows, form]() -> TSubjectWindow& {
        return FirstUse(windows.SubjectWindow, program, [form] { form->SubjectConfirmed(); });
    };
    // Step 1 opens it; the start-up takes step 1 when the settings ask for it.
    auto stepOne = [subjectWindow] { subjectWindow().Open(); };
    form->SetSubjectWindowOpener(stepOne);
    windows.StartWindow->SetStepOne(stepOne);
    form->SetLinks({
        .OpenSettings = [&windows](int tab) { windows.SettingsWindow->OpenOnTab(tab); },
        .OpenAbout = [&program, &windows] { FirstUse(windows.AboutWindow, program).Open(); },
        .OpenCompatibility = [&program,
                              &windows] { FirstUse(windows.CompatibilityWindow, program).Open(); },
        .OpenExampleViewer =
            [&program, &windows](const QString& path) {
                return FirstUse(windows.ExampleWindow, program).OpenExampleViewer(path);
            },
        // The progress window has no parent: the main window is disabled
        // while it shows, and a child window would be disabled too.
        .RunAnalysis =
            [&program, &windows](TAnalysisHost& host) {
                FirstUse(windows.ProgressWindow)
                    .RunAnalysis(program.Sheet, program.Subject, program.Report, host);
            },
        .FillSubjectAndWait = [subjectWindow] { subjectWindow().OpenAndWait(); },
        .OpenSample = [&windows] { EnsureSampleWindow(windows).Open(windows.MainWindow); },
    });
    WireSampleWindow(program, windows, commandLine);
    WireLibrary(program, windows);

    // Closing the main window ends the program, after the exit questions the
    // settings ask for.
    windows.StartWindow->EndWithMainWindow(form, [&program, &windows] {
        return MayEndProgram(program.Settings, program.ResultUnsaved,
                             [&] { return ResultWindow(program, windows).SaveBeforeExit(); });
    });

    // Ready to be mapped at the hand-over: polished, with its native window.
    form->ensurePolished();
    form->winId();

    // "Veltra FILE": the case opens once the start-up is back in the event loop.
    if (!commandLine.CaseFile.isEmpty())
        QTimer::singleShot(0, form,
                           [form, file = commandLine.CaseFile] { form->Cases().Open(file); });
}

}  // namespace

TWindows::~TWindows() {
    // Each link is cleared as its window goes, for the windows deleted later
    // still reach the others through this record.
    auto drop = [](auto*& window) {
        delete window;
        window = nullptr;
    };
    drop(LibraryWindow);
    drop(Library);
    drop(SampleWindow);
    drop(ExampleWindow);
    drop(ResultWindow);
    drop(ProgressWindow);
    drop(CompatibilityWindow);
    drop(AboutWindow);
    drop(SubjectWindow);
    drop(MainWindow);
    drop(SettingsWindow);
    drop(StartWindow);
}

void CreateWindows(TProgram& program, TWindows& windows, const TCommandLine& commandLine) {
    // 1. The start window; it computes ProgramDir.
    windows.StartWindow = new TStartWindow(program);

    // 2. The settings window; it reads Options.opt and sets the start delay.
    windows.SettingsWindow = new TSettingsWindow(program, windows.StartWindow);

    // 3. The main window, behind the start window once that shows.
    windows.StartWindow->PrepareBehind(
        [&program, &windows, commandLine] { CreateMainWindow(program, windows, commandLine); });
}
