/*
 * Connects the case menu to the Qt-free case model. The constructor installs dialog-based defaults
 * for choosing files and editing notes, and CreateMenu builds the menu and its recent list. Open,
 * SaveAs and New move a case between a file and the program's answer sheet, subject and sample.
 * Unsaved changes are found by comparing Snapshot, the case as JSON without its timestamps, with
 * saved_, which each of those three resets once its work is done.
 */
#include "casecommands.h"

#include <QAction>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "messages.h"
#include "program.h"
#include "qtutf8.h"

namespace {

const QString kFilter = QStringLiteral("Случаи Veltra (*.veltra)");

}  // namespace

TCaseCommands::TCaseCommands(TProgram& program, QWidget* window, TCaseView view,
                             std::string recentFile)
    : QObject(window),
      program_(program),
      window_(window),
      view_(std::move(view)),
      recent_(std::move(recentFile)) {
    chooseFile_ = [this](bool save) {
        return save ? QFileDialog::getSaveFileName(window_, QStringLiteral("Сохранить случай"),
                                                   QString(), kFilter)
                    : QFileDialog::getOpenFileName(window_, QStringLiteral("Открыть случай"),
                                                   QString(), kFilter);
    };
    editNotes_ = [this](const QString& notes) -> std::optional<QString> {
        bool ok = false;
        QString text = QInputDialog::getMultiLineText(window_, QStringLiteral("Заметки к случаю"),
                                                      QStringLiteral("Заметки:"), notes, &ok);
        if (!ok) return std::nullopt;
        return text;
    };
    // Taken once both defaults are set, so the program's state at construction counts as
    // unchanged.
    saved_ = Snapshot();
}

TCaseCommands::~TCaseCommands() = default;

void TCaseCommands::CreateMenu(QMenuBar* bar, QAction* before) {
    auto* menu = new QMenu(QStringLiteral("С&лучай"), bar);
    menu->setObjectName(QStringLiteral("CaseMenu"));
    bar->insertMenu(before, menu);
    auto item = [menu](const char* name, const QString& caption) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    connect(item("CaseNew", QStringLiteral("&Новый случай")), &QAction::triggered, this,
            &TCaseCommands::New);
    QAction* open = item("CaseOpen", QStringLiteral("&Открыть случай…"));
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    // The discard question comes before the file dialog; a cancelled dialog gives an empty path
    // and nothing is opened.
    connect(open, &QAction::triggered, this, [this] {
        if (!MayDiscard()) return;
        const QString path = chooseFile_(false);
        if (!path.isEmpty()) Open(path);
    });
    QAction* save = item("CaseSave", QStringLiteral("&Сохранить случай…"));
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(save, &QAction::triggered, this, &TCaseCommands::SaveAs);
    recentMenu_ = menu->addMenu(QStringLiteral("&Последние случаи"));
    recentMenu_->setObjectName(QStringLiteral("CaseRecent"));
    QAction* library = item("CaseLibrary", QStringLiteral("&Библиотека случаев…"));
    library->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    connect(library, &QAction::triggered, this, [this] {
        if (openLibrary_) openLibrary_();
    });
    menu->addSeparator();
    connect(item("CaseNotes", QStringLiteral("&Заметки к случаю…")), &QAction::triggered, this,
            &TCaseCommands::EditNotes);
    FillRecentMenu();
}

void TCaseCommands::FillRecentMenu() {
    if (!recentMenu_) return;
    // The list may be refilled from one of its own items while it runs.
    for (QAction* action : recentMenu_->actions()) {
        recentMenu_->removeAction(action);
        action->deleteLater();
    }
    int number = 0;
    for (const std::string& path : recent_.Paths()) {
        const QString file = FromUtf8(path);
        // "&1" to "&9", then "1&0"; an ampersand of the name is shown as one.
        const QString digits = QString::number(++number);
        // For number 10, left gives "1" and right gives "0", so the caption starts "1&0 "; for a
        // single digit, left is empty.
        const QString caption = digits.left(digits.size() - 1) + QLatin1Char('&') +
                                digits.right(1) + QLatin1Char(' ') +
                                QString(file).replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* action = new QAction(caption, recentMenu_);
        recentMenu_->addAction(action);
        // A file that no longer opens leaves the list.
        connect(action, &QAction::triggered, this, [this, path] {
            // Declining the discard question keeps the path; only a failed Open removes it and
            // rebuilds the menu.
            if (!MayDiscard() || Open(FromUtf8(path))) return;
            recent_.Remove(path);
            FillRecentMenu();
        });
    }
    recentMenu_->setEnabled(!recent_.Paths().empty());
}

TCase TCaseCommands::CurrentCase() const {
    // Starting from case_ carries over its notes, its timestamps and, without a sample source, its
    // sample; a subject that was never confirmed is cleared.
    TCase current = case_;
    if (subjectConfirmed_)
        current.Subject = program_.Subject;
    else
        current.Subject.reset();
    CaptureAnswers(program_.Sheet, current);
    if (sample_.Current) current.Sample = sample_.Current();
    return current;
}

std::string TCaseCommands::Snapshot() const {
    TCase current = CurrentCase();
    // Leaving the timestamps out makes the comparison with saved_ look at content only.
    current.Created.clear();
    current.Modified.clear();
    return CaseJson(current);
}

bool TCaseCommands::HasUnsavedChanges() const { return Snapshot() != saved_; }

bool TCaseCommands::MayDiscard() {
    return !HasUnsavedChanges() ||
           AskQuestion(QStringLiteral("Случай не сохранён"),
                       QStringLiteral("Изменения текущего случая не сохранены. Продолжить без "
                                      "сохранения?"));
}

bool TCaseCommands::Open(const QString& path) {
    const std::string file = ToUtf8(path);
    const TCaseParse read = ReadCaseFile(file);
    // An unreadable file returns before any member changes, so the current case, answers and path
    // stay as they were.
    if (!read.Case) {
        ShowError(QStringLiteral("Случай «%1» не открыт.\n%2").arg(path, FromUtf8(read.Error)));
        return false;
    }
    case_ = *read.Case;
    path_ = file;
    RestoreAnswers(case_, program_.Sheet);
    // A sample that cannot be read is dropped while the rest of the case stays open; saved_ is
    // taken below, so the dropped sample is not an unsaved change.
    if (sample_.Restore && !sample_.Restore(case_.Sample)) {
        case_.Sample.clear();
        ShowError(QStringLiteral("Образец почерка в случае «%1» не удалось прочитать: случай "
                                 "открыт без образца.")
                      .arg(path));
    }
    if (case_.Subject) {
        subjectConfirmed_ = true;
        program_.Subject = *case_.Subject;
        if (view_.SubjectRestored) view_.SubjectRestored();
    } else {
        ForgetSubject();
    }
    saved_ = Snapshot();
    recent_.Add(file);
    FillRecentMenu();
    if (caseStored_) caseStored_(file, case_);
    return true;
}

bool TCaseCommands::SaveAs() {
    QString path = chooseFile_(true);
    if (path.isEmpty()) return false;
    if (!path.endsWith(FromUtf8(kCaseExtension))) path += FromUtf8(kCaseExtension);
    TCase current = CurrentCase();
    current.Modified = IsoNow();
    // A case never saved, or one saved to a different file, gets the save time as Created; a save
    // over its own file keeps the original Created.
    if (current.Created.empty() || ToUtf8(path) != path_) current.Created = current.Modified;
    const std::string error = WriteCaseFile(ToUtf8(path), current);
    // A failed write leaves case_, path_ and saved_ untouched, so the changes still count as
    // unsaved.
    if (!error.empty()) {
        ShowError(FromUtf8(error));
        return false;
    }
    case_ = current;
    path_ = ToUtf8(path);
    saved_ = Snapshot();
    recent_.Add(path_);
    FillRecentMenu();
    if (caseStored_) caseStored_(path_, case_);
    return true;
}

void TCaseCommands::New() {
    if (!MayDiscard()) return;
    case_ = TCase{};
    path_.clear();
    RestoreAnswers(case_, program_.Sheet);
    if (sample_.Restore) sample_.Restore({});
    ForgetSubject();
    saved_ = Snapshot();
}

void TCaseCommands::ForgetSubject() {
    // Only a confirmed subject is reset; an unconfirmed one stays in the program.
    if (!subjectConfirmed_) return;
    subjectConfirmed_ = false;
    program_.Subject = TSubject{};
    if (view_.SubjectCleared) view_.SubjectCleared();
}

void TCaseCommands::EditNotes() {
    // Cancelling keeps the notes; edited notes go into case_, which CurrentCase copies, so they
    // show up as an unsaved change.
    if (auto notes = editNotes_(FromUtf8(case_.Notes))) case_.Notes = ToUtf8(*notes);
}
