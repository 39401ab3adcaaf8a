#pragma once
// A main window with the program around it, wired as the program wires it and
// driven as a user drives it: the analysis runs in the real progress window,
// the example viewer is real and sees a 1024 x 768 screen, and a stand-in
// takes the result window's part.

#include <QAbstractButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "examplewindow.h"
#include "mainwindow.h"
#include "program.h"
#include "progresswindow.h"
#include "resultwindow.h"

// Counts what the commands ask of the result window; printing paints Panel4
// green as the result window does once the document is printed.
class TResultStub : public TResultCommands {
  public:
    void BuildResultDocument() override { ++Built; }
    void ShowResultWindow() override { ++Shown; }
    void PrintResultDocument() override {
        ++Printed;
        Form->SetIndicator(4, TIndicatorColour::Green);
    }
    void SaveResultPdf() override { ++SavedPdf; }
    void PreviewResultDocument() override { ++Previewed; }
    TMainWindow* Form = nullptr;
    int Built = 0;
    int Shown = 0;
    int Printed = 0;
    int SavedPdf = 0;
    int Previewed = 0;
};

// The program's own result window behind the commands.
class TResultWindowCommands : public TResultCommands {
  public:
    explicit TResultWindowCommands(TResultWindow& window) : window_(window) {}
    void BuildResultDocument() override { window_.BuildResultDocument(); }
    void ShowResultWindow() override { window_.Open(); }
    void PrintResultDocument() override { window_.PrintResultDocument(); }
    void SaveResultPdf() override { window_.SaveResultPdf(); }
    void PreviewResultDocument() override { window_.PreviewResultDocument(); }

  private:
    TResultWindow& window_;
};

inline const QColor kLightBlue(166, 202, 240);
inline const QColor kGreen(0, 128, 0);
inline const QColor kPink(255, 128, 205);

class TMainWindowFixture {
  public:
    // With `ownResultWindow` the program's real result window takes the
    // stand-in's place.
    explicit TMainWindowFixture(bool ownResultWindow = false) {
        program.ProgramDir = Dir.path().toStdString() + "/";
        program.Dirs = datadirs::Portable(program.ProgramDir);
        Analiz = std::make_unique<TProgressWindow>();
        Viewer = std::make_unique<TExampleWindow>(program, [] { return QSize(1024, 768); });
        std::unique_ptr<TResultCommands> results;
        if (ownResultWindow) {
            ResultWindow = std::make_unique<TResultWindow>(program);
            results = std::make_unique<TResultWindowCommands>(*ResultWindow);
        } else {
            auto stub = std::make_unique<TResultStub>();
            Results = stub.get();
            results = std::move(stub);
        }
        Form = std::make_unique<TMainWindow>(program, std::move(results));
        if (Results != nullptr) Results->Form = Form.get();
        program.MainWindow = Form.get();
        TMainWindowLinks links;
        links.OpenExampleViewer = [this](const QString& path) {
            return Viewer->OpenExampleViewer(path);
        };
        links.RunAnalysis = [this](TAnalysisHost& host) {
            Analiz->RunAnalysis(program.Sheet, program.Subject, program.Report, host);
        };
        Form->SetLinks(std::move(links));
        Form->show();
    }

    template <class T = QWidget>
    T* Find(const QString& name) const {
        return Form->findChild<T*>(name);
    }
    QAbstractButton* Option(const QString& id) const { return Find<QAbstractButton>(id); }

    QTreeWidget* List() const { return Find<QTreeWidget>(QStringLiteral("ListView1")); }

    // A click on the row of the section in the section list.
    void OpenSection(int section) const {
        QTreeWidgetItem* row = List()->topLevelItem(section - 1);
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {},
                          List()->visualItemRect(row).center());
    }

    int SelectedSection() const {
        const QList<QTreeWidgetItem*> rows = List()->selectedItems();
        return rows.isEmpty() ? 0 : List()->indexOfTopLevelItem(rows.front()) + 1;
    }

    void Click(const QString& id) const { QTest::mouseClick(Option(id), Qt::LeftButton); }
    void RightClick(const QString& id) const { QTest::mouseClick(Option(id), Qt::RightButton); }
    void Press(const QString& name) const {
        QTest::mouseClick(Find<QAbstractButton>(name), Qt::LeftButton);
    }

    QColor Indicator(int step) const {
        return Find(QStringLiteral("Panel%1").arg(step))->palette().color(QPalette::Window);
    }

    // Works on every section but `except` by a click on its first enabled option.
    void TouchSections(int except = 0) const {
        for (const TSectionInfo& section : catalogue::Sections()) {
            if (section.Number == except) continue;
            OpenSection(section.Number);
            for (const TOptionInfo& option : catalogue::OptionsOfSection(section.Number)) {
                if (!program.Sheet.IsEnabled(option.Option)) continue;
                Click(QString::fromUtf8(option.Id.data(), option.Id.size()));
                break;
            }
        }
    }

    QTemporaryDir Dir;
    TProgram program;
    std::unique_ptr<TProgressWindow> Analiz;
    std::unique_ptr<TExampleWindow> Viewer;
    std::unique_ptr<TResultWindow> ResultWindow;  // with `ownResultWindow`
    TResultStub* Results = nullptr;               // without it
    std::unique_ptr<TMainWindow> Form;
};
