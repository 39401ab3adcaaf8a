#pragma once
// "Библиотека случаев": every case the library knows, found by names and
// notes as the user types, filtered by date, gender, type of analysis and a
// checked option; a case is opened, its file shown in its folder, taken out
// of the library (the file too if the user says so), or compared with
// another.

#include <QPointer>
#include <functional>
#include <vector>

#include "secondarywindow.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TComparisonWindow;
class TLibraryConnection;
class TLibraryTableModel;
struct TLibraryEntry;

class TLibraryWindow : public TSecondaryWindow {
    Q_OBJECT
  public:
    // `openCase` opens a case file in the main window (asking first about
    // unsaved changes) and says whether it did.
    TLibraryWindow(TProgram& program, TLibraryConnection& library,
                   std::function<bool(const QString& path)> openCase);
    ~TLibraryWindow() override;

    // Opens the window on the library as it is now; the files are looked at
    // once the rows are shown.
    void ShowLibrary();

    // Asks for a folder to add; empty when cancelled. The default shows the
    // folder dialog.
    using TFolderChooser = std::function<QString()>;
    void SetFolderChooser(TFolderChooser choose) { chooseFolder_ = std::move(choose); }
    // Shows a file in its folder. The default asks the desktop to open the folder.
    using TFileRevealer = std::function<void(const QString& path)>;
    void SetFileRevealer(TFileRevealer reveal) { reveal_ = std::move(reveal); }

    // The last comparison window opened, if still open.
    TComparisonWindow* Comparison() const;

  private:
    void createControls();
    QLayout* createFilters();
    QLayout* createCommands();
    void connectCommands();

    void ApplyFilter();
    void CheckFiles();
    void OpenSelected();
    void RevealSelected();
    void RemoveSelected();
    void CompareSelected();
    void AddFolder();
    void SelectionChanged();
    std::vector<const TLibraryEntry*> SelectedEntries() const;
    void Reload();

    TLibraryConnection& library_;
    std::function<bool(const QString&)> openCase_;
    TFolderChooser chooseFolder_;
    TFileRevealer reveal_;
    TLibraryTableModel* model_ = nullptr;

    QLineEdit* search_ = nullptr;
    QComboBox* gender_ = nullptr;
    QComboBox* perspective_ = nullptr;
    QComboBox* option_ = nullptr;
    QCheckBox* period_ = nullptr;
    QDateEdit* from_ = nullptr;
    QDateEdit* to_ = nullptr;
    QTableView* table_ = nullptr;
    QLabel* count_ = nullptr;
    QLabel* sample_ = nullptr;
    QPushButton* open_ = nullptr;
    QPushButton* showFile_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* compare_ = nullptr;
    QPushButton* addFolder_ = nullptr;
    QPointer<TComparisonWindow> comparison_;
};
