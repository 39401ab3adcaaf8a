#pragma once
// The settings window "Настройки". The program's settings (TProgram::Settings)
// are the one source every window reads at the moment of use; this window
// shows them in its controls when it opens, and every change made there is
// written back into them at once, saved or not. Options.opt is read into them
// when the window is created and by the restore and close-without-saving
// buttons, and written from them by the two save buttons. The controls are
// made when the window is first shown (or polished).

#include <string>
#include <vector>

#include "secondarywindow.h"
#include "settings.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QTabWidget;
class TStartWindow;

class TSettingsWindow : public TSecondaryWindow {
    Q_OBJECT
  public:
    // The tabs of SeSkinTabControl1, as the main window's menu "Настройки" opens them.
    enum TTab { kStartTab = 0, kExitTab = 1, kAnalysisTab = 2, kPrintTab = 3 };

    // Reads Options.opt into the program's settings and sets the delay of the
    // start window `startWindow`, when there is one, from them (the only time
    // the delay is applied).
    explicit TSettingsWindow(TProgram& program, TStartWindow* startWindow = nullptr);

    // Shows the window with the main window disabled and selects the tab.
    void OpenOnTab(int tab);

    // Options.opt into the program's settings and the controls; nothing
    // changes when it cannot be read.
    void ReadSettings();
    // The program's settings into Options.opt; true when they were written.
    // A failure is reported in message boxes and leaves the file as it was.
    bool WriteSettings();

  protected:
    // Escape closes without saving, as SeSkinButton4 does.
    void EscapePressed() override;
    // Makes the controls before the window is first shown, and shows the
    // program's settings in them whenever it is shown.
    bool event(QEvent* event) override;

  private slots:
    void saveAndClose();
    void save();
    void restore();
    void closeWithoutSaving();

  private:
    bool built() const { return tabs_ != nullptr; }
    void createControls();
    void createPages();
    void createButtons();
    // Every change of a control goes into the program's settings.
    void connectControls();
    // The program's settings into the controls.
    void showSettings();
    QCheckBox* checkBox(bool TSettings::*field) const;
    std::string filePath() const;

    QTabWidget* tabs_ = nullptr;
    QButtonGroup* delayChoices_ = nullptr;
    QButtonGroup* copiesChoices_ = nullptr;
    std::vector<QCheckBox*> checkBoxes_;  // in the order of the check-box table
    bool showing_ = false;                // showSettings() is setting the controls
};
