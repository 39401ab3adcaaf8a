#pragma once
// The progress window shown while the rules run.

#include <QWidget>

#include "progress.h"

class QFrame;
class QLabel;
class QProgressBar;

class TProgressForm : public QWidget, public veltan::ProgressWindow {
    Q_OBJECT

  public:
    TProgressForm();

    void Show() override;
    void Hide() override;
    void Start(int maximum) override;
    void StepIt() override;
    void UpdateProgress(std::string_view stepLabel) override;

  private:
    void createControls();
    void fitToContents();
    void letWindowSystemEventsThrough();

    QFrame* panel_;
    QProgressBar* bar_;
    QLabel* busyLabel_;     // "Выполняется..."
    QLabel* stepLabel_;     // the step running
    QLabel* percentLabel_;  // how far the run is
};
