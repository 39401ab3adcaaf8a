#pragma once
// The main window "Veltra <version>.": the section list and the eighteen option
// panels, navigation between sections, the four steps of an analysis with
// their indicator strips, and the menus that open the other windows.
//
// The window is thin: option clicks go to the answer sheet, which tells the
// window (as its observer) what to repaint.

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "answersheet.h"
#include "progresswindow.h"
#include "sectionpanels.h"
#include "settings.h"

class QAbstractButton;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTreeWidget;
class TCaseCommands;
struct TProgram;

// The result window as the commands Analyse, View and Print use it.
class TResultCommands {
  public:
    virtual ~TResultCommands() = default;
    // Fills the result window with the header and the report text.
    virtual void BuildResultDocument() = 0;
    // Shows the result window with the main window disabled.
    virtual void ShowResultWindow() = 0;
    // Prints the result document (Panel4 turns green when it is printed).
    virtual void PrintResultDocument() = 0;
    // "Сохранить в PDF" and the print preview of the result document.
    virtual void SaveResultPdf() = 0;
    virtual void PreviewResultDocument() = 0;
};

// The other windows as the main window's commands reach them; the program
// wires them in. A window that is not given is simply not opened.
struct TMainWindowLinks {
    // The settings window on one of its tabs (menu "Настройки").
    std::function<void(int tab)> OpenSettings;
    // The about and the compatibility windows (menu "Справка").
    std::function<void()> OpenAbout;
    std::function<void()> OpenCompatibility;
    // The example viewer with the bitmap `path`; false when it cannot be read.
    std::function<bool(const QString& path)> OpenExampleViewer;
    // The analysis run in the progress window, handing `host` back at its end.
    std::function<void(TAnalysisHost& host)> RunAnalysis;
    // The subject window, returning once it has closed.
    std::function<void()> FillSubjectAndWait;
    // The window of the subject's own handwriting sample, beside this one.
    std::function<void()> OpenSample;
};

enum class TIndicatorColour { LightBlue, Green, Pink };

class TMainWindow : public QMainWindow,
                    public TAnalysisHost,
                    private TOptionInput,
                    private TAnswerSheetObserver {
    Q_OBJECT
  public:
    // `results` is the result window as the commands reach it; the other
    // windows come through SetLinks.
    TMainWindow(TProgram& program, std::unique_ptr<TResultCommands> results);
    ~TMainWindow() override;

    // The analysis run hands the window back through these.
    void SetMainWindowEnabled(bool enabled) override;
    void AnalysisFinished() override;

    // The strips Panel1 ... Panel4 under the four step buttons (step 1 to 4).
    void SetIndicator(int step, TIndicatorColour colour);

    // What confirming the subject window changes here: the caption shows the
    // stored names, and step 2 becomes the default item of its menu.
    void ShowSubjectInCaption();
    void MakeCompletenessCheckDefault();

    // All of the subject window's confirmation here, the subject window
    // already closed: the caption, the default item, Panel1 green.
    void SubjectConfirmed();

    // Step 1 opens the subject window through `open`; until it is given,
    // step 1 does nothing.
    void SetSubjectWindowOpener(std::function<void()> open);
    void SetLinks(TMainWindowLinks links);

    // The case commands of the menu "Случай" (open, save, new, recent, notes).
    TCaseCommands& Cases() { return *cases_; }

    // Shows the section as a click on its row of the section list does.
    void ShowSection(int section);

    // Shows the example with this code in the example box of its section.
    void ShowExample(std::string_view code);

    // Marks `options` of `section` as what a measurement of the sample points
    // at, and unmarks the other options of the section. A mark only shows:
    // it never checks an option.
    void SuggestOptions(int section, const std::vector<OptionId>& options);
    bool IsSuggested(OptionId id) const { return suggested_[IndexOf(id)]; }

    // `pointed` is told of every option that the mouse enters or the
    // keyboard focus reaches.
    void SetOptionPointedAt(std::function<void(OptionId)> pointed);

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private slots:
    void ListView1Click();
    void SeSkinButton1Click();
    void SeSkinButton2Click();
    void SeSkinButton3Click();
    void N11Click();
    void N21Click();
    void SeSkinButton5Click();
    void SeSkinButton6Click();
    void SeSkinButton7Click();
    void SeSkinButton8Click();
    void SavePdfClick();
    void PreviewClick();

  private:
    // TOptionInput
    void OptionClicked(OptionId id) override;
    void OptionRightReleased(OptionId id) override;
    // TAnswerSheetObserver
    void OptionChanged(OptionId id) override;
    void SectionTouched(int section) override;
    void AnalysisInvalidated() override;

    void createWindow();
    void createLeftColumn(QWidget* client);
    void createStepButtons(QWidget* client, int top);
    void createRightArea(QWidget* client);
    void createWelcomePanel(QWidget* area);
    // The option panel of `section`, built when it is first needed.
    TSectionPanel& Panel(int section);
    void createMenus();
    void connectCommands();
    // "Новый случай" emptied the subject: caption and step 1 as before any subject.
    void SubjectCleared();

    void RefreshSectionView();
    void SelectSection(int section);
    void OpenExampleViewer(int section, const QString& path);
    void ShowSuggestion(OptionId id);
    void RunAnalysis();
    // The analysis that View and Print run first when their setting is on.
    void RunAnalysisFirstIf(bool analyseFirst);
    // What Print does before it prints: the analysis when the settings say
    // so, and the result document built afresh.
    void PrepareResultForPrint();
    TSettings CurrentSettings() const;

    TProgram& program_;
    std::unique_ptr<TResultCommands> results_;
    std::function<void()> openSubjectWindow_;
    TMainWindowLinks links_;
    TCaseCommands* cases_ = nullptr;
    int selected_ = 0;  // the section shown, 0 before the first

    QTreeWidget* ListView1 = nullptr;
    QPushButton* SeSkinButton1 = nullptr;
    QPushButton* SeSkinButton2 = nullptr;
    QPushButton* SeSkinButton3 = nullptr;
    std::array<QPushButton*, 4> stepButtons_{};  // SeSkinButton4 ... SeSkinButton7
    std::array<QWidget*, 4> indicators_{};       // Panel1 ... Panel4
    QPushButton* SeSkinButton8 = nullptr;
    QLabel* Label1 = nullptr;
    QWidget* welcomePanel_ = nullptr;
    QWidget* panelArea_ = nullptr;
    std::array<TSectionPanel*, catalogue::kSectionCount> panels_{};
    std::array<QAbstractButton*, catalogue::kOptionCount> options_{};
    std::array<bool, catalogue::kOptionCount> suggested_{};
    std::function<void(OptionId)> optionPointed_;
    QAction* N11 = nullptr;
    QAction* N21 = nullptr;
    QAction* N31 = nullptr;
    QAction* N41 = nullptr;
    QAction* SavePdfItem = nullptr;
    QAction* PreviewItem = nullptr;
    QAction* SampleItem = nullptr;
    QAction* N7 = nullptr;
    bool placed_ = false;
    // The user declined to fill in the subject before a run; not asked again.
    bool subjectDeclined_ = false;
};
