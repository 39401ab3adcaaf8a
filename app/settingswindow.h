#pragma once
// The settings window "Настройки": its controls are the live settings, which
// every consumer reads through TProgram::Settings at the moment of use.
// Options.opt is read when the window is created and by the restore and
// close-without-saving buttons, and written by the two save buttons. The
// controls are made when the window is first shown (or polished); until then
// the settings read are kept as they are.

#include <string>
#include <vector>

#include "secondarywindow.h"
#include "settings.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QTabWidget;
class TStartWindow;

class TSettingsWindow : public TSecondaryWindow, public TSettingsSource {
    Q_OBJECT
  public:
    // The tabs of SeSkinTabControl1, as the main window's menu "Настройки" opens them.
    enum TTab { kStartTab = 0, kExitTab = 1, kAnalysisTab = 2, kPrintTab = 3 };

    // Reads Options.opt and sets the delay of the start window `startWindow`, when
    // there is one, from it (the only time the delay is applied).
    explicit TSettingsWindow(TProgram& program, TStartWindow* startWindow = nullptr);

    // Shows the window with the main window disabled and selects the tab.
    void OpenOnTab(int tab);

    TSettings CurrentSettings() const override;

    // Options.opt into the controls; nothing happens when it cannot be read.
    void ReadSettings();
    // The controls into Options.opt; a failure is reported in message boxes.
    void WriteSettings();

  protected:
    // Escape closes without saving, as SeSkinButton4 does.
    void EscapePressed() override;
    // Makes the controls before the window is first shown.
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
    void showSettings(const TSettings& settings);
    QCheckBox* checkBox(bool TSettings::*field) const;
    std::string filePath() const;

    TSettings settings_;  // the live settings while there are no controls
    QTabWidget* tabs_ = nullptr;
    QButtonGroup* delayChoices_ = nullptr;
    QButtonGroup* copiesChoices_ = nullptr;
    std::vector<QCheckBox*> checkBoxes_;  // in the order of the check-box table
};
