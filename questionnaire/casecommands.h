#pragma once
// The case commands of the main window: a menu "Случай" to start a new case,
// open one, save it, reopen one of the last ten, find one in the library, and
// type its notes. The
// case itself is the Qt-free case file model; this class only asks and shows.

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "casefile.h"
#include "recentcases.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;
struct TProgram;

// What a case changes in the main window besides the answer sheet.
struct TCaseView {
    // The subject of an opened case is in the program: caption and the rest.
    std::function<void()> SubjectRestored;
    // "Новый случай" emptied the subject: the window as before any subject.
    std::function<void()> SubjectCleared;
};

// The handwriting sample of the case, which the sample window keeps.
struct TCaseSample {
    // The sample as PNG bytes; empty: none.
    std::function<std::string()> Current;
    // Puts the sample of an opened case in place, or none for empty bytes;
    // false when the bytes are no picture.
    std::function<bool(const std::string& png)> Restore;
};

class TCaseCommands : public QObject {
    Q_OBJECT
  public:
    // The recent list is kept in the file recentFile.
    TCaseCommands(TProgram& program, QWidget* window, TCaseView view, std::string recentFile);
    ~TCaseCommands() override;

    // Adds the menu "Случай" to the bar, before the item `before`.
    void CreateMenu(QMenuBar* bar, QAction* before);

    // The subject window was confirmed: the case has a subject from now on.
    void SubjectConfirmed() { subjectConfirmed_ = true; }

    // Opens the case file; a file that cannot be read is refused with a
    // message and changes nothing. A case without a subject empties the
    // subject. Returns whether the case was opened.
    bool Open(const QString& path);
    // The same after the question about unsaved changes, if any.
    bool OpenAsking(const QString& path) { return MayDiscard() && Open(path); }
    // "Сохранить случай…": asks for a file name, then writes the case.
    bool SaveAs();
    // "Новый случай": after a question if anything is unsaved, empties the
    // answers, the subject, the notes and the sample.
    void New();

    // Whether anything differs from the case as last opened or saved.
    bool HasUnsavedChanges() const;

    // Asks for a file name to open (save false) or save (save true); an empty
    // name means the user cancelled. The default shows the file dialog.
    using TFileChooser = std::function<QString(bool save)>;
    void SetFileChooser(TFileChooser choose) { chooseFile_ = std::move(choose); }
    // Asks for the notes, starting from the text given; none when cancelled.
    using TNotesEditor = std::function<std::optional<QString>(const QString& notes)>;
    void SetNotesEditor(TNotesEditor edit) { editNotes_ = std::move(edit); }

    const TCase& Case() const { return case_; }

    // Where the sample of the case is; without it a case keeps the sample it
    // was opened with.
    void SetSample(TCaseSample sample) { sample_ = std::move(sample); }

    // Told of every case opened or saved, with its file.
    using TCaseStored = std::function<void(const std::string& path, const TCase& c)>;
    void SetCaseStored(TCaseStored stored) { caseStored_ = std::move(stored); }
    // What "Библиотека случаев…" opens.
    void SetLibraryOpener(std::function<void()> open) { openLibrary_ = std::move(open); }

  private:
    TCase CurrentCase() const;
    std::string Snapshot() const;
    bool MayDiscard();
    // Empties a confirmed subject: the window as before any subject.
    void ForgetSubject();
    void EditNotes();
    void FillRecentMenu();

    TProgram& program_;
    QWidget* window_;
    TCaseView view_;
    TRecentCases recent_;
    TCase case_;         // what was opened or saved, notes and sample as they are now
    std::string saved_;  // Snapshot() when last opened, saved or emptied
    std::string path_;   // the file of the case; empty until saved or opened
    bool subjectConfirmed_ = false;
    TFileChooser chooseFile_;
    TNotesEditor editNotes_;
    TCaseSample sample_;
    TCaseStored caseStored_;
    std::function<void()> openLibrary_;
    QMenu* recentMenu_ = nullptr;
};
