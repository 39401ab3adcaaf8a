#include "windows.h"

#include <QEvent>
#include <QTimer>
#include <memory>

#include "aboutprogramm.h"
#include "analiz.h"
#include "casecommands.h"
#include "examplebox.h"
#include "exitquestions.h"
#include "infochel.h"
#include "mainwindow.h"
#include "options.h"
#include "program.h"
#include "resultanalized.h"
#include "samplewindow.h"
#include "sovmest.h"
#include "started.h"
#include "viewexample.h"
// Each folder that delivers a window adds its header here.

namespace {

// The window in `window`, created on first use.
template <class T, class... Arguments>
T& FirstUse(T*& window, Arguments&&... arguments) {
    if (window == nullptr) window = new T(std::forward<Arguments>(arguments)...);
    return *window;
}

// The result window, created on first use; a sign chosen in its panel
// "Обоснование" opens that section of the main window.
TResultAnalized& ResultWindow(TProgram& program, TWindows& windows) {
    if (windows.ResultAnalized == nullptr) {
        FirstUse(windows.ResultAnalized, program).SetSectionOpener([&windows](int section) {
            windows.MainForm->ShowSection(section);
        });
    }
    return *windows.ResultAnalized;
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
    TResultAnalized& Window() { return ResultWindow(program_, windows_); }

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
TSampleWindow& SampleWindow(TWindows& windows) {
    return FirstUse(windows.Sample,
                    TSampleLinks{.Suggest = [form = windows.MainForm](
                                                int section, const std::vector<OptionId>& options) {
                        form->SuggestOptions(section, options);
                    }});
}

// The sample window beside the main window: the option the user points at
// there is its comparison.
void WireSampleWindow(TProgram& program, TWindows& windows, const TCommandLine& commandLine) {
    TMainForm* form = windows.MainForm;
    form->SetOptionPointedAt([&program, &windows](OptionId id) {
        if (windows.Sample == nullptr || !windows.Sample->isVisible()) return;
        const TOptionInfo& option = catalogue::Option(id);
        windows.Sample->ShowExample(
            QString::fromUtf8(option.Caption.data(), option.Caption.size()),
            option.ExampleCode.empty()
                ? QString()
                : ExampleFilePath(program.Dirs.Examples, option.ExampleCode));
    });
    // The sample belongs to the case: saved with it, restored when one is
    // opened, and gone with "Новый случай".
    form->Cases().SetSample({
        .Current =
            [&windows] {
                return windows.Sample != nullptr ? windows.Sample->SamplePng().toStdString()
                                                 : std::string();
            },
        .Restore =
            [&windows](const std::string& png) {
                if (!png.empty())
                    return SampleWindow(windows).SetSamplePng(QByteArray::fromStdString(png));
                if (windows.Sample != nullptr) windows.Sample->ClearSample();
                return true;
            },
    });
    if (!commandLine.SampleFile.isEmpty())
        WhenFirstShown(form, [&windows, file = commandLine.SampleFile] {
            TSampleWindow& window = SampleWindow(windows);
            window.Open(windows.MainForm);
            window.LoadFile(file);
        });
}

// The main window and its links to the other windows; runs behind the shown
// start window.
void CreateMainWindow(TProgram& program, TWindows& windows, const TCommandLine& commandLine) {
    auto* form = new TMainForm(program, std::make_unique<TProgramResults>(program, windows));
    windows.MainForm = form;
    program.MainWindow = form;

    // The subject window; it loads the male name lists when it is made.
    auto subjectWindow = [&program, &windows, form]() -> TInfoChel& {
        return FirstUse(windows.InfoChel, program, [form] { form->SubjectConfirmed(); });
    };
    // Step 1 opens it.
    form->SetSubjectWindowOpener([subjectWindow] { subjectWindow().Open(); });
    form->SetLinks({
        .OpenSettings = [&windows](int tab) { windows.Options->OpenOnTab(tab); },
        .OpenAbout = [&program, &windows] { FirstUse(windows.AboutProgramm, program).Open(); },
        .OpenCompatibility = [&program, &windows] { FirstUse(windows.Sovmest, program).Open(); },
        .OpenExampleViewer =
            [&program, &windows](const QString& path) {
                return FirstUse(windows.ViewExample, program).OpenExampleViewer(path);
            },
        // The progress window has no parent: the main window is disabled
        // while it shows, and a child window would be disabled too.
        .RunAnalysis =
            [&program, &windows](TAnalysisHost& host) {
                FirstUse(windows.Analiz)
                    .RunAnalysis(program.Sheet, program.Subject, program.Report, host);
            },
        .FillSubjectAndWait = [subjectWindow] { subjectWindow().OpenAndWait(); },
        .OpenSample = [&windows] { SampleWindow(windows).Open(windows.MainForm); },
    });
    WireSampleWindow(program, windows, commandLine);

    // Closing the main window ends the program, after the exit questions the
    // settings ask for.
    windows.Started->EndWithMainWindow(form, [&program, &windows] {
        return MayEndProgram(program.Settings->CurrentSettings(), program.ResultUnsaved,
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
    drop(Sample);
    drop(ViewExample);
    drop(ResultAnalized);
    drop(Analiz);
    drop(Sovmest);
    drop(AboutProgramm);
    drop(InfoChel);
    drop(MainForm);
    drop(Options);
    drop(Started);
}

void CreateWindows(TProgram& program, TWindows& windows, const TCommandLine& commandLine) {
    // 1. The start window; it computes ProgramDir.
    windows.Started = new TStarted(program);

    // 2. The settings window; it reads Options.opt and sets the start delay.
    windows.Options = new TOptions(program, windows.Started);
    program.Settings = windows.Options;

    // 3. The main window, behind the start window once that shows.
    windows.Started->PrepareBehind(
        [&program, &windows, commandLine] { CreateMainWindow(program, windows, commandLine); });
}
