// The menu "Случай" of the main window, driven as a user drives it, with the
// file dialog and the notes editor answered by the test.

#include "casecommands.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>

#include "mainwindowfixture.h"
#include "messagelog.h"

// QtTest suite for the case menu. Each slot builds its own TMainWindowFixture. Most slots create a
// TMessageLog first, so shown messages are recorded and questions take their answers from
// log.Answers.
class CaseCommandsTest : public QObject {
    Q_OBJECT

  private:
    // Stores a subject into the program and calls SubjectConfirmed, as confirming the subject
    // would, so the name reaches the title and saved cases.
    static void ConfirmIvan(TMainWindowFixture& f) {
        StoreSubject(f.program.Subject, "Петров", "Иван", "Ильич", TGender::Male,
                     TPerspective::Self);
        f.Form->SubjectConfirmed();
    }
    // QVERIFY inside a void helper returns only from the helper. A failed open marks the test
    // failed, but the caller goes on.
    static void WriteFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Looks up an action by object name; findChild gives null when no child has that name.
    static QAction* Action(TMainWindowFixture& f, const char* name) {
        return f.Form->findChild<QAction*>(QString::fromLatin1(name));
    }
    // Answers the file dialog with `path` and the notes editor with `notes`.
    static void Answer(TMainWindowFixture& f, const QString& path, const QString& notes = {}) {
        // The chooser ignores its bool argument, so the same path answers every file dialog until
        // Answer is called again.
        f.Form->Cases().SetFileChooser([path](bool) { return path; });
        f.Form->Cases().SetNotesEditor([notes](const QString&) { return notes; });
    }

  private slots:
    // The case menu must sit directly before the N7 action on the menu bar. The recent-cases
    // submenu starts disabled because nothing has been saved or opened yet.
    void menuSitsBeforeExitWithItsShortcuts() {
        TMainWindowFixture f;
        const QList<QAction*> bar = f.Form->menuBar()->actions();
        const auto at = [&](QAction* action) { return bar.indexOf(action); };
        QMenu* menu = f.Find<QMenu>(QStringLiteral("CaseMenu"));
        QVERIFY(at(menu->menuAction()) >= 0);
        QCOMPARE(at(menu->menuAction()) + 1, at(Action(f, "N7")));
        QCOMPARE(Action(f, "CaseOpen")->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
        QCOMPARE(Action(f, "CaseSave")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
        QVERIFY(!f.Find<QMenu>(QStringLiteral("CaseRecent"))->isEnabled());
    }

    // Saved in one window, opened in a fresh one: subject, answers with their
    // enabled states, notes; the analysis is to be done again.
    void savedCaseOpensAsItWas() {
        // The first window lives in the inner block and is destroyed before the second is built.
        // Its checked and enabled flags for every option are kept in states for comparison.
        TMessageLog log;
        QTemporaryDir keep;
        const QString path = keep.filePath(QStringLiteral("Петров.veltra"));
        std::vector<std::pair<bool, bool>> states;
        {
            TMainWindowFixture f;
            ConfirmIvan(f);
            f.OpenSection(2);
            // RB2_2 opens RB2_3, and RB2_3 is ticked. RB2_1 then closes it, so the saved case
            // holds a ticked but disabled option that the reopened window must restore.
            for (const char* id : {"RB2_2", "RB2_3", "RB2_1"}) f.Click(QString::fromLatin1(id));
            f.OpenSection(5);
            f.Click(QStringLiteral("RB5_1"));
            // The extension is added when the name has none.
            Answer(f, keep.filePath(QStringLiteral("Петров")),
                   QStringLiteral("почерк взят с письма"));
            // The notes come from the editor set by Answer, and setting them counts as an unsaved
            // change.
            Action(f, "CaseNotes")->trigger();
            QVERIFY(f.Form->Cases().HasUnsavedChanges());
            Action(f, "CaseSave")->trigger();
            QVERIFY(log.Shown.empty());
            QVERIFY(!f.Form->Cases().HasUnsavedChanges());
            // The snapshot is taken after the save, in catalogue order, so it lines up pair by
            // pair with the one taken from the second window.
            for (const TOptionInfo& option : catalogue::Options())
                states.emplace_back(f.program.Sheet.IsChecked(option.Option),
                                    f.program.Sheet.IsEnabled(option.Option));
        }
        TMainWindowFixture g;
        // Open returns true on success, and no message may have been shown.
        QVERIFY(g.Form->Cases().Open(path));
        QVERIFY(log.Shown.empty());
        QCOMPARE(g.Form->windowTitle(), QStringLiteral("Veltra 2.5.0.0. Петров Иван Ильич"));
        QCOMPARE(g.Indicator(1), kGreen);
        g.OpenSection(5);
        QVERIFY(g.Option(QStringLiteral("RB5_1"))->isChecked());
        g.OpenSection(2);
        QVERIFY(g.Option(QStringLiteral("RB2_3"))->isChecked());
        QVERIFY(!g.Option(QStringLiteral("RB2_3"))->isEnabled());
        std::vector<std::pair<bool, bool>> restored;
        for (const TOptionInfo& option : catalogue::Options())
            restored.emplace_back(g.program.Sheet.IsChecked(option.Option),
                                  g.program.Sheet.IsEnabled(option.Option));
        QVERIFY(restored == states);
        QVERIFY(!g.program.Sheet.AnalysisDone());
        // The notes text must come back unchanged from the file.
        QCOMPARE(QString::fromStdString(g.Form->Cases().Case().Notes),
                 QStringLiteral("почерк взят с письма"));
        QVERIFY(!g.Form->Cases().HasUnsavedChanges());
        const QList<QAction*> recent = g.Find<QMenu>(QStringLiteral("CaseRecent"))->actions();
        QCOMPARE(recent.size(), 1);  // saved, then opened: one file, once
        // Recent entries carry their position as an accelerator, so the first one reads "&1 "
        // followed by the full path.
        QCOMPARE(recent.front()->text(), QStringLiteral("&1 ") + path);
    }

    // The library hears of every case saved or opened, and of no case that
    // failed; "Библиотека случаев…" (Ctrl+L) opens what the program gave it.
    void libraryHearsOfSavedAndOpenedCases() {
        TMessageLog log;
        QTemporaryDir keep;
        const QString path = keep.filePath(QStringLiteral("case.veltra"));
        TMainWindowFixture f;
        ConfirmIvan(f);
        std::vector<std::string> stored;
        // Each stored notification records the file and the subject's surname. A case without a
        // subject would give an empty surname through value_or.
        f.Form->Cases().SetCaseStored([&](const std::string& file, const TCase& c) {
            stored.push_back(file + " " + c.Subject.value_or(TSubject{}).Surname);
        });
        int libraryOpened = 0;
        f.Form->Cases().SetLibraryOpener([&] { ++libraryOpened; });
        Answer(f, path);
        Action(f, "CaseSave")->trigger();
        // Opening the saved file reports it a second time. The bad file opened next is not
        // reported, so exactly two equal entries are expected.
        QVERIFY(f.Form->Cases().Open(path));
        // A lone brace is not a valid case file, so the following Open must fail.
        WriteFile(keep.filePath(QStringLiteral("bad.veltra")), "{");
        QVERIFY(!f.Form->Cases().Open(keep.filePath(QStringLiteral("bad.veltra"))));
        const std::string entry = path.toStdString() + " Петров";
        QVERIFY(stored == (std::vector<std::string>{entry, entry}));
        QAction* library = Action(f, "CaseLibrary");
        QCOMPARE(library->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
        // Triggering the library action calls the opener set above exactly once.
        library->trigger();
        QCOMPARE(libraryOpened, 1);
    }

    // The file is well formed but selects two answers of one group, RB1_1 and RB1_2. Open must
    // refuse it with a single error, and the sheet, title and recent list must stay as they were.
    void damagedFileIsRefusedAndChangesNothing() {
        TMessageLog log;
        TMainWindowFixture f;
        ConfirmIvan(f);
        f.OpenSection(5);
        f.Click(QStringLiteral("RB5_1"));
        const QString path = f.Dir.filePath(QStringLiteral("bad.veltra"));
        WriteFile(path, R"({"format":"veltra-case","version":1,"answers":["RB1_1","RB1_2"]})");
        const QString title = f.Form->windowTitle();
        QVERIFY(!f.Form->Cases().Open(path));
        QCOMPARE(log.Shown.size(), std::size_t(1));
        QCOMPARE(log.Shown.front().Kind, TMessageKind::Error);
        QVERIFY(
            log.Shown.front().Text.contains(QStringLiteral("в одной группе выбраны два ответа")));
        // The earlier answer survives and nothing from the refused file is applied.
        QVERIFY(f.program.Sheet[OptionId::RB5_1]);
        QVERIFY(!f.program.Sheet[OptionId::RB1_1]);
        QCOMPARE(f.Form->windowTitle(), title);
        QVERIFY(f.Find<QMenu>(QStringLiteral("CaseRecent"))->actions().isEmpty());
    }

    // A case without a subject takes the subject of the case before it away.
    void caseWithoutSubjectEmptiesTheSubject() {
        TMessageLog log;
        TMainWindowFixture f;
        ConfirmIvan(f);
        const QString path = f.Dir.filePath(QStringLiteral("безымянный.veltra"));
        // A minimal case file with format, version and answers but no subject.
        WriteFile(path, R"({"format":"veltra-case","version":1,"answers":["RB5_1"]})");
        QVERIFY(f.Form->Cases().Open(path));
        QVERIFY(log.Shown.empty());
        QCOMPARE(f.Form->windowTitle(), QStringLiteral("Veltra 2.5.0.0."));
        QVERIFY(f.program.Subject.Surname.empty());
        QVERIFY(f.program.Sheet[OptionId::RB5_1]);
        // A case just opened counts as saved.
        QVERIFY(!f.Form->Cases().HasUnsavedChanges());
    }

    // The list is kept beside the settings; a case whose file is gone is
    // refused with a message and leaves the list.
    void recentCaseThatIsGoneLeavesTheList() {
        TMessageLog log;
        TMainWindowFixture f;
        const QString path = f.Dir.filePath(QStringLiteral("Петров.veltra"));
        Answer(f, path);
        Action(f, "CaseSave")->trigger();
        // Saving writes the recent list to a file named recent-cases in the settings directory.
        QVERIFY(QFile::exists(QString::fromStdString(f.program.Dirs.Settings) +
                              QStringLiteral("recent-cases")));
        auto* recent = f.Find<QMenu>(QStringLiteral("CaseRecent"));
        QCOMPARE(recent->actions().size(), 1);
        // Deleting the file makes the recent entry stale. Triggering it shows one error and drops
        // the entry, and the emptied submenu is disabled again.
        QVERIFY(QFile::remove(path));
        recent->actions().front()->trigger();
        QCOMPARE(log.Shown.size(), std::size_t(1));
        QCOMPARE(log.Shown.front().Kind, TMessageKind::Error);
        QVERIFY(recent->actions().isEmpty());
        QVERIFY(!recent->isEnabled());
    }

    // Runs the test twice: declining the question keeps the work, accepting it discards the work.
    void newCaseAsksFirstWhenUnsaved_data() {
        QTest::addColumn<bool>("answer");
        QTest::newRow("KeepWorking") << false;
        QTest::newRow("Discard") << true;
    }
    void newCaseAsksFirstWhenUnsaved() {
        QFETCH(bool, answer);
        TMessageLog log;
        TMainWindowFixture f;
        Action(f, "CaseNew")->trigger();  // nothing to lose: no question
        QVERIFY(log.Shown.empty());
        ConfirmIvan(f);
        f.OpenSection(5);
        f.Click(QStringLiteral("RB5_1"));
        // The question asked by the next CaseNew is answered with this value.
        log.Answers = {answer};
        Action(f, "CaseNew")->trigger();
        QCOMPARE(log.Shown.size(), std::size_t(1));
        QCOMPARE(log.Shown.front().Kind, TMessageKind::Question);
        // After Discard, the answer, its check mark, the title, indicator 1 and the unsaved flag
        // all return to a new case. After KeepWorking they all stay.
        QCOMPARE(f.program.Sheet[OptionId::RB5_1], !answer);
        QCOMPARE(f.Option(QStringLiteral("RB5_1"))->isChecked(), !answer);
        QCOMPARE(f.Form->windowTitle() == QStringLiteral("Veltra 2.5.0.0."), answer);
        QCOMPARE(f.Indicator(1) == kLightBlue, answer);
        QCOMPARE(f.Form->Cases().HasUnsavedChanges(), !answer);
    }

    // The sample goes with the case: saved, put back when the case opens,
    // a changed sample is an unsaved change, and a new case has none. A
    // sample the holder cannot read is said, and the case opens without it.
    void sampleGoesWithTheCase() {
        TMessageLog log;
        // Begins with the standard PNG file signature; the test only compares these bytes and
        // never decodes them.
        const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + "picture";
        std::string held = png;
        std::vector<std::string> restored;
        bool readable = true;
        TMainWindowFixture f;
        // Current hands out the held bytes. Restore records every request; when readable is false,
        // it empties the holder and reports failure.
        f.Form->Cases().SetSample({
            .Current = [&held] { return held; },
            .Restore =
                [&](const std::string& bytes) {
                    restored.push_back(bytes);
                    held = readable ? bytes : std::string();
                    return readable;
                },
        });
        const QString path = f.Dir.filePath(QStringLiteral("с образцом.veltra"));
        Answer(f, path);
        Action(f, "CaseSave")->trigger();
        QVERIFY(!f.Form->Cases().HasUnsavedChanges());
        // The sample changes without any notification, so HasUnsavedChanges must compare the
        // current sample each time it is asked.
        held = png + "2";
        QVERIFY(f.Form->Cases().HasUnsavedChanges());

        // Discard is answered so that CaseNew goes ahead. A new case restores an empty sample,
        // which is the single empty string recorded.
        log.Answers = {true};
        Action(f, "CaseNew")->trigger();
        QCOMPARE(restored, std::vector<std::string>{""});
        QVERIFY(f.Form->Cases().Open(path));
        QCOMPARE(restored.back(), png);
        QVERIFY(!f.Form->Cases().HasUnsavedChanges());

        log.Shown.clear();
        // With an unreadable sample, Open still succeeds, shows one message and leaves the case's
        // sample empty.
        readable = false;
        QVERIFY(f.Form->Cases().Open(path));
        QCOMPARE(log.Shown.size(), std::size_t(1));
        QVERIFY(log.Shown.front().Text.contains(QStringLiteral("без образца")));
        QVERIFY(f.Form->Cases().Case().Sample.empty());
    }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this file.
QTEST_MAIN(CaseCommandsTest)
#include "casecommands_test.moc"
