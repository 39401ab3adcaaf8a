/*
 * Tests the subject window against a main window fixture, with a program directory of its own.
 * TSubjectFixture first writes the four list files in Windows-1251 with CR LF after each line. It
 * then builds TSubjectWindow, whose confirmation callback reaches the main form, and hands the
 * main form an opener that shows it. Each slot drives the window only through simulated keys,
 * mouse clicks and focus changes. It then checks the fields, the combo entries, the main window
 * title, the stored subject, any shown messages and the list files. Tests that check writing call
 * RemoveLists right before confirming, so any list file found afterwards was written by that
 * confirmation.
 */
#include "subjectwindow.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QtTest>
#include <memory>

#include "cp1251.h"
#include "mainwindowfixture.h"
#include "messagelog.h"

namespace {

// The lists in the program directory at the start of every test.
const QStringList kMaleNames = {"Борис", "Иван"};
const QStringList kFemaleNames = {"Анна", "Вера"};
const QStringList kMalePatronymics = {"Иванович", "Петрович"};
const QStringList kFemalePatronymics = {"Ивановна", "Петровна"};
// The order of these files matches the listFiles column of confirm_data, and confirm() pairs the
// two by index.
const QStringList kListFiles = {"NameM.sps", "NameW.sps", "SurNameM.sps", "SurNameW.sps"};

// A confirmed subject's names follow this prefix in the main window title. Before the first
// confirmation the title is the prefix without its trailing space.
const QString kCaption = QStringLiteral("Veltra 2.5.0.0. ");

// The main window with the subject window beside it, both on a program
// directory of their own.
class TSubjectFixture : public TMainWindowFixture {
  public:
    // The lists are written before the window is made. controls() finds their names in the combo
    // boxes without ever opening the window.
    TSubjectFixture() {
        WriteList("NameM.sps", kMaleNames);
        WriteList("NameW.sps", kFemaleNames);
        WriteList("SurNameM.sps", kMalePatronymics);
        WriteList("SurNameW.sps", kFemalePatronymics);
        // The lambda captures this, which is sound because Info is a member and is destroyed with
        // the fixture.
        Info = std::make_unique<TSubjectWindow>(program, [this] { Form->SubjectConfirmed(); });
        // Open() presses the main window's SeSkinButton4, and after that the tests expect Info to
        // be visible, so that press goes through this opener.
        Form->SetSubjectWindowOpener([this] { Info->Open(); });
    }

    QString Path(const QString& file) const { return Dir.filePath(file); }

    // Writes the same format the program's list files use. On failure, QVERIFY returns only from
    // this helper, so a constructor that calls it goes on.
    void WriteList(const QString& file, const QStringList& names) const {
        std::string content;
        for (const QString& name : names) content += cp1251::FromUtf8(name.toStdString()) + "\r\n";
        QFile out(Path(file));
        QVERIFY(out.open(QIODevice::WriteOnly));
        // The bytes are written raw, and the file is closed when out leaves scope.
        out.write(content.data(), static_cast<qint64>(content.size()));
    }

    // The names of a list file, or "missing" when there is no such file.
    QString ReadList(const QString& file) const {
        // An absent file reads as "missing", which tests expect for every list a confirmation did
        // not rewrite.
        QFile in(Path(file));
        if (!in.open(QIODevice::ReadOnly)) return QStringLiteral("missing");
        QByteArray bytes = in.readAll();
        // For bytes "\r\nБорис\r\n", chop(1) drops the last '\n' so the split makes no empty last
        // element. The lines "\r" and "Борис\r" each lose their CR and give "|Борис": an empty
        // entry shows as a leading '|'.
        if (!bytes.endsWith("\r\n")) return QStringLiteral("no CR LF at the end");
        bytes.chop(1);
        QStringList names;
        for (const QByteArray& line : bytes.split('\n')) {
            if (!line.endsWith('\r')) return QStringLiteral("a line without CR LF");
            names << QString::fromStdString(cp1251::ToUtf8(line.chopped(1).toStdString()));
        }
        return names.join(QLatin1Char('|'));
    }

    // Removes the list files, so that a rewritten file shows.
    void RemoveLists() const {
        // Removal errors are ignored, so a file that is already missing is fine.
        for (const QString& file : kListFiles) QFile::remove(Path(file));
    }

    // T defaults to QWidget for focus comparisons. qFatal ends the whole run when a name is not
    // found, so callers never get null.
    template <class T = QWidget>
    T* Control(const char* name) const {
        T* control = Info->findChild<T*>(QString::fromLatin1(name));
        if (control == nullptr) qFatal("no control %s", name);
        return control;
    }

    // Returns the entries in model order, which is the order the combo shows.
    QStringList Items(const char* combo) const {
        QStringList items;
        auto* box = Control<QComboBox>(combo);
        for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
        return items;
    }

    // XPEdit1 is a plain QLineEdit, and the combo boxes are edited through their own line edits.
    // clear() makes the typed text replace what was there.
    void Type(const char* name, const QString& text) const {
        auto* edit = Info->findChild<QLineEdit*>(QString::fromLatin1(name));
        if (edit == nullptr) edit = Control<QComboBox>(name)->lineEdit();
        edit->clear();
        // Letter by letter, as typed; keyClicks() knows Latin-1 only.
        for (QChar letter : text)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(letter), {});
    }
    // For an editable combo box this is the text in its line edit, not necessarily an entry of the
    // list.
    QString Text(const char* combo) const { return Control<QComboBox>(combo)->currentText(); }

    // Types into the field with the window active and the field focused, so
    // that the completer shows its suggestions; returns the field.
    QComboBox* TypeFocused(const char* combo, const QString& text) const {
        // The completer shows its popup only for a focused field in an active window, so the wait
        // comes first.
        if (!QTest::qWaitForWindowActive(Info.get())) qFatal("the window is not active");
        auto* field = Control<QComboBox>(combo);
        field->lineEdit()->setFocus();
        Type(combo, text);
        return field;
    }

    // A key pressed while the field has the focus: it reaches the completer's
    // suggestions when they are shown, as the keyboard's keys do.
    void Key(const char* combo, Qt::Key key) const {
        // While the popup is visible, keys go to it, so Down and Return pick a suggestion.
        // Otherwise the same keys go to the line edit.
        QAbstractItemView* suggestions = Control<QComboBox>(combo)->completer()->popup();
        QWidget* target = Control<QComboBox>(combo)->lineEdit();
        if (suggestions->isVisible()) target = suggestions;
        QTest::keyClick(target, key);
    }

    // Opens the field's drop-down list and clicks the entry `text` in it.
    void Pick(const char* combo, const QString& text) const {
        // The match is exact and case-sensitive, so "Иван" is never found by "иван".
        auto* box = Control<QComboBox>(combo);
        const int row = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        QVERIFY2(row >= 0, qPrintable(text));
        // Only the popup view's rows have visual rects to click, so it is opened first.
        box->showPopup();
        QAbstractItemView* view = box->view();
        QVERIFY(view->isVisible());
        const QModelIndex index = view->model()->index(row, box->modelColumn());
        // With at most 8 visible rows, a later entry must be scrolled into view before its centre
        // lies in the viewport.
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        // A click on an entry closes the popup, and a popup still open means the click missed.
        QVERIFY(!view->isVisible());
    }

    // The text the list view paints for the field's entry in `row`.
    QString Painted(QAbstractItemView* view, int row) const {
        // The delegate's displayText is what is painted, which can differ from the model's data.
        // longNamePickedWhole relies on that to see a cut entry while the data stays whole.
        const QModelIndex index = view->model()->index(row, 0);
        auto* delegate = qobject_cast<QStyledItemDelegate*>(view->itemDelegateForIndex(index));
        // Returns a marker instead of null, so the failing comparison prints what went wrong.
        if (delegate == nullptr) return QStringLiteral("no styled delegate");
        return delegate->displayText(index.data(), QLocale());
    }

    void Press(const char* name) const {
        QTest::mouseClick(Control<QAbstractButton>(name), Qt::LeftButton);
    }
    // Space toggles the box only when its state differs, so calling this twice with the same value
    // leaves it alone.
    void Check(const char* name, bool checked) const {
        auto* box = Control<QAbstractButton>(name);
        if (box->isChecked() != checked) QTest::keyClick(box, Qt::Key_Space);
    }
    bool Checked(const char* name) const { return Control<QAbstractButton>(name)->isChecked(); }

    void Open() const { TMainWindowFixture::Press(QStringLiteral("SeSkinButton4")); }

    // Opens the window and fills it in.
    void Fill(const QString& surname, const QString& name, const QString& patronymic, bool female,
              bool self) const {
        // Gender is pressed after the names are typed. The female rows of confirm_data show that
        // typed names survive that switch.
        Open();
        Type("XPEdit1", surname);
        Type("SeSkinComboBox1", name);
        Type("SeSkinComboBox2", patronymic);
        Press(female ? "SeSkinRadioButton2" : "SeSkinRadioButton1");
        Press(self ? "SeSkinRadioButton3" : "SeSkinRadioButton4");
    }
    // Pressing SeSkinButton1 is the confirmation: confirm() sees the window hidden and the main
    // window enabled after it.
    void Confirm(const QString& surname, const QString& name, const QString& patronymic,
                 bool female, bool self) const {
        Fill(surname, name, patronymic, female, self);
        Press("SeSkinButton1");
    }

    // Tests read Shown to count and inspect the messages shown during the test.
    TMessageLog Messages;
    std::unique_ptr<TSubjectWindow> Info;
};

}  // namespace

// QtTest runs each private slot as a test. A slot ending in _data supplies the rows for the slot
// of the same name, which reads them with QFETCH.
class InfoChelTest : public QObject {
    Q_OBJECT
  private slots:
    void controls();
    void stepOneOpensTheWindow();
    void confirm_data();
    void confirm();
    void sameNameIsNotWrittenAgain();
    void noDataMarkerIsNotANameToRemember();
    void writeError_data();
    void writeError();
    void missingFemaleFirstNames();
    void typedNameKeepsItsCase_data();
    void typedNameKeepsItsCase();
    void pickedSuggestionTakesTheListsSpelling();
    void longNamePickedWhole();
    void restore_data();
    void restore();
    void restoreBeforeFirstConfirmation();
    void restoreReloadsOnlyChangedGender();
};

// Checks the state before any opening: hidden, of fixed size, with its captions, defaults and the
// male lists.
void InfoChelTest::controls() {
    TSubjectFixture window;
    QVERIFY(!window.Info->isVisible());
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(window.Info->minimumSize(), window.Info->maximumSize());
    struct Caption {
        const char* name;
        const char* text;
    };
    for (const Caption& label :
         {Caption{"XPLabel1", "Личная информация"}, Caption{"Label1", "Пол тестируемого:"},
          Caption{"Label2", "Тип анализирования:"}})
        QCOMPARE(window.Control<QLabel>(label.name)->text(), QString::fromUtf8(label.text));
    // Group titles and button texts may carry '&' mnemonic marks, which are removed before
    // comparing.
    for (const Caption& group : {Caption{"XPGroupBox1", "Фамилия"}, Caption{"XPGroupBox2", "Имя"},
                                 Caption{"XPGroupBox3", "Отчество"}})
        QCOMPARE(window.Control<QGroupBox>(group.name)->title().remove(QLatin1Char('&')),
                 QString::fromUtf8(group.text));
    for (const Caption& button :
         {Caption{"SeSkinCheckBox1", "Внести имя в список имён"},
          Caption{"SeSkinCheckBox2", "Внести отчество в список отчеств"},
          Caption{"SeSkinRadioButton1", "Мужской"}, Caption{"SeSkinRadioButton2", "Женский"},
          Caption{"SeSkinRadioButton3", "Лично"},
          Caption{"SeSkinRadioButton4", "Анализ чужого почерка"},
          Caption{"SeSkinButton1", "Подтвердить информацию"},
          Caption{"SeSkinButton2", "Вернуться назад, отменив изменения"}})
        QCOMPARE(window.Control<QAbstractButton>(button.name)->text().remove(QLatin1Char('&')),
                 QString::fromUtf8(button.text));

    QCOMPARE(window.Control<QLineEdit>("XPEdit1")->text(), QString());
    for (const char* combo : {"SeSkinComboBox1", "SeSkinComboBox2"}) {
        QVERIFY(window.Control<QComboBox>(combo)->isEditable());
        QCOMPARE(window.Control<QComboBox>(combo)->maxVisibleItems(), 8);
        QCOMPARE(window.Text(combo), QString());
    }
    // Male and Self are checked by default, so the combos hold the male lists.
    QCOMPARE(window.Items("SeSkinComboBox1"), kMaleNames);
    QCOMPARE(window.Items("SeSkinComboBox2"), kMalePatronymics);
    for (const char* checked :
         {"SeSkinCheckBox1", "SeSkinCheckBox2", "SeSkinRadioButton1", "SeSkinRadioButton3"})
        QVERIFY2(window.Checked(checked), checked);
    for (const char* unchecked : {"SeSkinRadioButton2", "SeSkinRadioButton4"})
        QVERIFY2(!window.Checked(unchecked), unchecked);
}

void InfoChelTest::stepOneOpensTheWindow() {
    TSubjectFixture window;
    window.Open();
    QVERIFY(window.Info->isVisible());
    // While the subject window is shown, the main window is disabled.
    QVERIFY(!window.Form->isEnabled());
    // The two radio groups are independent.
    window.Press("SeSkinRadioButton2");
    window.Press("SeSkinRadioButton4");
    QVERIFY(window.Checked("SeSkinRadioButton2") && !window.Checked("SeSkinRadioButton1"));
    QVERIFY(window.Checked("SeSkinRadioButton4") && !window.Checked("SeSkinRadioButton3"));
    window.Type("XPEdit1", QStringLiteral("Иванова"));
    // The first confirmation keeps the female and other-person choices, which are checked below
    // after opening again.
    window.Press("SeSkinButton1");
    // The window keeps its fields for the next opening.
    window.Open();
    QCOMPARE(window.Control<QLineEdit>("XPEdit1")->text(), QStringLiteral("Иванова"));
    QVERIFY(window.Checked("SeSkinRadioButton2") && window.Checked("SeSkinRadioButton4"));
}

// Each row fills the window, sets both remember boxes, removes the lists and confirms. "missing"
// in listFiles means that file was not written.
void InfoChelTest::confirm_data() {
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("patronymic");
    QTest::addColumn<bool>("female");
    QTest::addColumn<bool>("self");
    QTest::addColumn<bool>("remember");
    QTest::addColumn<QString>("caption");        // after "Veltra 2.5.0.0. "
    QTest::addColumn<QStringList>("listFiles");  // NameM, NameW, SurNameM, SurNameW afterwards

    const QString missing = QStringLiteral("missing");
    // Empty fields show as "<нет данных>" in the title, while the male lists gain an empty line.
    // The female lists stay missing because only the chosen gender's lists are touched.
    QTest::newRow("EmptyFields") << ""
                                 << ""
                                 << "" << false << true << true
                                 << "<нет данных> <нет данных> <нет данных>"
                                 << QStringList{"|Борис|Иван", missing, "|Иванович|Петрович",
                                                missing};
    QTest::newRow("OneAndTwoSpaces")
        << " "
        << "  "
        << " " << false << false << true << "<нет данных>    <нет данных>"
        << QStringList{"  |Борис|Иван", missing, " |Иванович|Петрович", missing};
    // Exact matches are not written, so all four files stay missing.
    QTest::newRow("KnownNames") << "Петров"
                                << "Иван"
                                << "Петрович" << false << true << true << "Петров Иван Петрович"
                                << QStringList{missing, missing, missing, missing};
    // No exact match, but a case-only duplicate: the file is rewritten as it was.
    QTest::newRow("CaseOnlyDifference")
        << "Петров"
        << "иван"
        << "ПЕТРОВИЧ" << false << true << true << "Петров иван ПЕТРОВИЧ"
        << QStringList{"Борис|Иван", missing, "Иванович|Петрович", missing};
    // Both names are new and female, so only the NameW and SurNameW files are written, each with
    // the new name in sorted place.
    QTest::newRow("NewFemaleNames")
        << "Сидорова"
        << "Галина"
        << "Сергеевна" << true << false << true << "Сидорова Галина Сергеевна"
        << QStringList{missing, "Анна|Вера|Галина", missing, "Ивановна|Петровна|Сергеевна"};
    QTest::newRow("FemaleSelf") << "Сидорова"
                                << "Анна"
                                << "Сергеевна" << true << true << true << "Сидорова Анна Сергеевна"
                                << QStringList{missing, missing, missing,
                                               "Ивановна|Петровна|Сергеевна"};
    // With both remember boxes cleared, nothing is written even though both names are new.
    QTest::newRow("NotRemembered")
        << "Сидоров"
        << "Глеб"
        << "Олегович" << false << true << false << "Сидоров Глеб Олегович"
        << QStringList{missing, missing, missing, missing};
}

void InfoChelTest::confirm() {
    QFETCH(QString, surname);
    QFETCH(QString, name);
    QFETCH(QString, patronymic);
    QFETCH(bool, female);
    QFETCH(bool, self);
    QFETCH(bool, remember);
    QFETCH(QString, caption);
    QFETCH(QStringList, listFiles);

    TSubjectFixture window;
    window.Fill(surname, name, patronymic, female, self);
    window.Check("SeSkinCheckBox1", remember);
    window.Check("SeSkinCheckBox2", remember);
    // Removing the lists after filling and before confirming means any file present afterwards was
    // written by the confirmation.
    window.RemoveLists();
    window.Press("SeSkinButton1");

    QVERIFY(!window.Info->isVisible());
    QVERIFY(window.Form->isEnabled());
    QCOMPARE(window.Form->windowTitle(), kCaption + caption);
    QVERIFY(window.Find<QAction>(QStringLiteral("N21"))->font().bold());
    QVERIFY(!window.Find<QAction>(QStringLiteral("N11"))->font().bold());
    QCOMPARE(window.Indicator(1), kGreen);
    const TSubject& subject = window.program.Subject;
    QCOMPARE(subject.Gender, female ? TGender::Female : TGender::Male);
    QCOMPARE(subject.Perspective, self ? TPerspective::Self : TPerspective::Other);
    // The stored names, joined with spaces, must equal the title text. So the title shows exactly
    // what was stored, markers included.
    QCOMPARE(QString::fromStdString(subject.Surname + " " + subject.FirstName + " " +
                                    subject.Patronymic),
             caption);
    // Each file is compared with the listFiles entry at the same index.
    for (int i = 0; i < kListFiles.size(); ++i)
        QCOMPARE(window.ReadList(kListFiles[i]), listFiles[i]);
    QVERIFY(window.Messages.Shown.empty());
    // The fields keep what was typed, "<нет данных>" or not.
    QCOMPARE(window.Control<QLineEdit>("XPEdit1")->text(), surname);
    QCOMPARE(window.Text("SeSkinComboBox1"), name);
    QCOMPARE(window.Text("SeSkinComboBox2"), patronymic);
    // Opened again, the window starts at the surname.
    window.Open();
    // The window had focus on the patronymic's radio or button before. Opening again must put it
    // back on the surname.
    QCOMPARE(window.Info->focusWidget(), window.Control("XPEdit1"));
}

// A name added once matches exactly the next time, the empty one too.
void InfoChelTest::sameNameIsNotWrittenAgain() {
    // The first confirmation adds "" to NameM and "Олегович" to SurNameM, and the combos show
    // them. The second confirmation matches both exactly and writes nothing.
    TSubjectFixture window;
    window.Confirm("", "", "Олегович", false, true);
    QCOMPARE(window.ReadList("NameM.sps"), QStringLiteral("|Борис|Иван"));
    QCOMPARE(window.Items("SeSkinComboBox1"), QStringList({"", "Борис", "Иван"}));
    QCOMPARE(window.Items("SeSkinComboBox2"), QStringList({"Иванович", "Олегович", "Петрович"}));
    window.RemoveLists();
    window.Open();
    window.Press("SeSkinButton1");
    for (const QString& file : kListFiles)
        QCOMPARE(window.ReadList(file), QStringLiteral("missing"));
}

// Restoring after a confirmation with empty fields puts the marker into the
// fields; confirming again must not put it into the lists as a name.
void InfoChelTest::noDataMarkerIsNotANameToRemember() {
    // The Back button restores the confirmed subject, whose first name is the marker. Confirming
    // that must store the marker as the name but write no list.
    TSubjectFixture window;
    window.Confirm("", "", "", false, true);
    window.Open();
    window.Press("SeSkinButton2");
    QCOMPARE(window.Text("SeSkinComboBox1"), QStringLiteral("<нет данных>"));
    window.RemoveLists();
    window.Open();
    window.Press("SeSkinButton1");
    for (const QString& file : kListFiles)
        QCOMPARE(window.ReadList(file), QStringLiteral("missing"));
    QCOMPARE(window.program.Subject.FirstName, std::string("<нет данных>"));
}

void InfoChelTest::writeError_data() {
    QTest::addColumn<QStringList>("unwritable");
    QTest::newRow("FirstNames") << QStringList{"NameM.sps"};
    QTest::newRow("BothLists") << QStringList{"NameM.sps", "SurNameM.sps"};
}

// A list file that cannot be replaced (here a directory of its name) gives
// the message once per list; the confirmation is carried out all the same.
void InfoChelTest::writeError() {
    // A directory with the list file's name can't be replaced, which makes that list's write fail.
    QFETCH(QStringList, unwritable);
    TSubjectFixture window;
    for (const QString& file : unwritable) {
        QFile::remove(window.Path(file));
        QVERIFY(QDir(window.Dir.path()).mkdir(file));
    }
    window.Confirm("Петров", "Глеб", "Олегович", false, true);

    // One message per failed list: one row has one failure, the other two.
    QCOMPARE(window.Messages.Shown.size(), std::size_t(unwritable.size()));
    for (const TMessage& message : window.Messages.Shown) {
        QCOMPARE(message.Kind, TMessageKind::Error);
        QCOMPARE(message.Text,
                 QStringLiteral("Ошибка записи.\r\rПри записи списков произошла ошибка. Файлы "
                                "списков или директория открыта только для чтения.\r\rСнимите "
                                "атрибут \"Только чтение\" и повторите попытку."));
    }
    QCOMPARE(window.Form->windowTitle(), kCaption + QStringLiteral("Петров Глеб Олегович"));
    QVERIFY(!window.Info->isVisible());
    QCOMPARE(window.Indicator(1), kGreen);
    // The lists keep the new names; the directories stay.
    QCOMPARE(window.Items("SeSkinComboBox1"), QStringList({"Борис", "Глеб", "Иван"}));
    QCOMPARE(window.Items("SeSkinComboBox2"), QStringList({"Иванович", "Олегович", "Петрович"}));
    for (const QString& file : unwritable) QVERIFY(QFileInfo(window.Path(file)).isDir());
}

// With NameW.sps missing, the switch to female keeps the male first names and the typed text. The
// patronymics, whose file exists, switch to the female list.
void InfoChelTest::missingFemaleFirstNames() {
    TSubjectFixture window;
    QFile::remove(window.Path("NameW.sps"));
    window.Open();
    window.Type("SeSkinComboBox1", QStringLiteral("Ев"));
    window.Press("SeSkinRadioButton2");
    QCOMPARE(window.Items("SeSkinComboBox1"), kMaleNames);
    QCOMPARE(window.Items("SeSkinComboBox2"), kFemalePatronymics);
    QCOMPARE(window.Text("SeSkinComboBox1"), QStringLiteral("Ев"));
}

// "close" closes the popup, a trailing "enter" sends Return, and a trailing "focus" moves focus to
// the surname. Otherwise confirming ends the edit.
void InfoChelTest::typedNameKeepsItsCase_data() {
    QTest::addColumn<QString>("finish");
    QTest::newRow("EnterOnTheSuggestions") << "enter";
    QTest::newRow("SuggestionsClosedThenEnter") << "close enter";
    QTest::newRow("SuggestionsClosedThenConfirmButton") << "close";
    QTest::newRow("SuggestionsClosedThenFocusToTheSurname") << "close focus";
}

// The case-insensitive completer offers "Иван" for "ИВАН"; ending the edit
// by Enter or by leaving the field must not take the list's spelling.
void InfoChelTest::typedNameKeepsItsCase() {
    QFETCH(QString, finish);
    TSubjectFixture window;
    window.Open();
    // Typing into the focused field opens the completer popup.
    QComboBox* field = window.TypeFocused("SeSkinComboBox1", QStringLiteral("ИВАН"));
    // The suggestion is there, whatever the case.
    QCOMPARE(field->completer()->currentCompletion(), QStringLiteral("Иван"));
    // A click beside the suggestions closes them.
    if (finish.startsWith("close")) field->completer()->popup()->close();
    if (finish.endsWith("enter")) window.Key("SeSkinComboBox1", Qt::Key_Return);
    if (finish.endsWith("focus")) {
        window.Control("XPEdit1")->setFocus();
        QVERIFY(!field->lineEdit()->hasFocus());
    }
    // The typed spelling must hold before confirmation, after whichever way the edit ended.
    QCOMPARE(window.Text("SeSkinComboBox1"), QStringLiteral("ИВАН"));
    window.RemoveLists();
    window.Press("SeSkinButton1");

    QCOMPARE(window.program.Subject.FirstName, std::string("ИВАН"));
    QCOMPARE(window.Form->windowTitle(), kCaption + "<нет данных> ИВАН <нет данных>");
    QCOMPARE(window.Text("SeSkinComboBox1"), QStringLiteral("ИВАН"));
    // A case-only duplicate is not added; the list is written as it was.
    QCOMPARE(window.Items("SeSkinComboBox1"), kMaleNames);
    // The file exists, so it was written, but only with its old names.
    QCOMPARE(window.ReadList("NameM.sps"), QStringLiteral("Борис|Иван"));
}

// Picking the suggestion is the user's choice of the list's spelling.
void InfoChelTest::pickedSuggestionTakesTheListsSpelling() {
    // Here the completion is chosen from the popup, unlike in typedNameKeepsItsCase, so the list's
    // spelling wins.
    TSubjectFixture window;
    window.Open();
    QComboBox* field = window.TypeFocused("SeSkinComboBox1", QStringLiteral("ив"));
    QVERIFY(field->completer()->popup()->isVisible());
    // Down selects the first suggestion, and Return accepts it. Both go to the popup, since it is
    // visible.
    window.Key("SeSkinComboBox1", Qt::Key_Down);
    window.Key("SeSkinComboBox1", Qt::Key_Return);
    QCOMPARE(window.Text("SeSkinComboBox1"), QStringLiteral("Иван"));
    window.Press("SeSkinButton1");
    QCOMPARE(window.program.Subject.FirstName, std::string("Иван"));
    // The picked name matches an entry exactly, so nothing is added.
    QCOMPARE(window.Items("SeSkinComboBox1"), kMaleNames);
}

// An entry longer than the list paints is cut in the painting only: picked,
// it is stored whole and not remembered a second time.
void InfoChelTest::longNamePickedWhole() {
    // The first name is 90 letters, and the patronymic is 9 + 85 = 94 characters. Both are longer
    // than the 80 characters an entry paints.
    TSubjectFixture window;
    const QString longName = QString(90, QChar(u'Я'));
    const QString patronymic = QStringLiteral("Петрович ") + QString(85, QChar(u'б'));
    window.WriteList("NameM.sps", {"Борис", "Иван", longName});
    window.WriteList("SurNameM.sps", {"Иванович", patronymic});
    window.Open();
    // Selecting female and then male again reloads NameM.sps with the long name.
    // restoreReloadsOnlyChangedGender shows that selecting a gender anew loads its list.
    window.Press("SeSkinRadioButton2");
    window.Press("SeSkinRadioButton1");
    QCOMPARE(window.Items("SeSkinComboBox1"), QStringList({"Борис", "Иван", longName}));

    auto* field = window.Control<QComboBox>("SeSkinComboBox1");
    // 80 letters and an ellipsis, the same cut ShownName makes.
    const QString cut = QString(80, QChar(u'Я')) + QStringLiteral("…");
    QCOMPARE(window.Painted(field->view(), 2), cut);
    QCOMPARE(window.Painted(field->view(), 1), QStringLiteral("Иван"));
    // The completer's suggestions paint it cut as well.
    window.TypeFocused("SeSkinComboBox1", QStringLiteral("ЯЯ"));
    QAbstractItemView* suggestions = field->completer()->popup();
    QVERIFY(suggestions->isVisible());
    QCOMPARE(window.Painted(suggestions, 0), cut);
    // Hides the suggestions so that Pick can open the combo's own popup.
    suggestions->hide();

    window.Pick("SeSkinComboBox1", longName);
    window.Pick("SeSkinComboBox2", patronymic);
    QCOMPARE(window.Text("SeSkinComboBox1"), longName);
    window.Type("XPEdit1", QStringLiteral("Петров"));
    window.RemoveLists();
    window.Press("SeSkinButton1");

    const TSubject& subject = window.program.Subject;
    QCOMPARE(QString::fromStdString(subject.FirstName), longName);
    QCOMPARE(QString::fromStdString(subject.Patronymic), patronymic);
    QCOMPARE(window.Form->windowTitle(),
             kCaption + QStringLiteral("Петров ") + longName + " " + patronymic);
    QCOMPARE(window.Items("SeSkinComboBox1"), QStringList({"Борис", "Иван", longName}));
    QCOMPARE(window.Items("SeSkinComboBox2"), QStringList({"Иванович", patronymic}));
    // Both stored names equal their entries exactly, so no file is written.
    for (const QString& file : kListFiles)
        QCOMPARE(window.ReadList(file), QStringLiteral("missing"));
}

void InfoChelTest::restore_data() {
    // Each row names a button or field, or "close", for the way the window is left without
    // confirming.
    QTest::addColumn<QString>("way");
    QTest::newRow("BackButton") << "SeSkinButton2";
    QTest::newRow("TitleBarClose") << "close";
    QTest::newRow("EscapeInSurname") << "XPEdit1";
    QTest::newRow("EscapeInFirstName") << "SeSkinComboBox1";
}

// Confirms a female, other-person subject with no first name, then changes every field and both
// choices before leaving.
void InfoChelTest::restore() {
    QFETCH(QString, way);
    TSubjectFixture window;
    window.Confirm("Иванова", "", "Петровна", true, false);
    window.Open();
    window.Type("XPEdit1", QStringLiteral("Петров"));
    window.Type("SeSkinComboBox1", QStringLiteral("Иван"));
    window.Type("SeSkinComboBox2", QStringLiteral("Иванович"));
    window.Press("SeSkinRadioButton1");
    window.Press("SeSkinRadioButton3");
    QCOMPARE(window.Items("SeSkinComboBox1"), kMaleNames);
    // Focus is left in the patronymic so that the last check shows the next opening moves it to
    // the surname.
    window.Control<QComboBox>("SeSkinComboBox2")->lineEdit()->setFocus();

    if (way == "SeSkinButton2") {
        window.Press("SeSkinButton2");
    } else if (way == "close") {
        window.Info->close();
    } else {
        QWidget* field = window.Control(way.toLatin1().constData());
        // Escape is sent to a combo's line edit, where typing goes.
        if (auto* combo = qobject_cast<QComboBox*>(field)) field = combo->lineEdit();
        QTest::keyClick(field, Qt::Key_Escape);
    }

    QVERIFY(!window.Info->isVisible());
    QVERIFY(window.Form->isEnabled());
    QCOMPARE(window.Control<QLineEdit>("XPEdit1")->text(), QStringLiteral("Иванова"));
    // The confirmed empty first name comes back as the marker, not as an empty field.
    QCOMPARE(window.Text("SeSkinComboBox1"), QStringLiteral("<нет данных>"));
    QCOMPARE(window.Text("SeSkinComboBox2"), QStringLiteral("Петровна"));
    QVERIFY(window.Checked("SeSkinRadioButton2") && window.Checked("SeSkinRadioButton4"));
    // The return to female reloads the female names, now with the empty entry the confirmation
    // added.
    QCOMPARE(window.Items("SeSkinComboBox1"), QStringList({"", "Анна", "Вера"}));
    QCOMPARE(window.Items("SeSkinComboBox2"), kFemalePatronymics);
    QCOMPARE(window.Form->windowTitle(), kCaption + "Иванова <нет данных> Петровна");
    QCOMPARE(window.program.Subject.Gender, TGender::Female);

    // Opened again, the window starts at the surname, as it did the first time.
    window.Open();
    QCOMPARE(window.Info->focusWidget(), window.Control("XPEdit1"));
}

// Before the first confirmation the subject is female and nameless.
void InfoChelTest::restoreBeforeFirstConfirmation() {
    // Leaving without any confirmation resets the window to empty fields and female, other-person
    // choices. This differs from the male, self defaults controls() sees at start.
    TSubjectFixture window;
    window.Open();
    window.Type("XPEdit1", QStringLiteral("Петров"));
    window.Type("SeSkinComboBox1", QStringLiteral("Иван"));
    window.Press("SeSkinButton2");
    QCOMPARE(window.Control<QLineEdit>("XPEdit1")->text(), QString());
    QCOMPARE(window.Text("SeSkinComboBox1"), QString());
    QVERIFY(window.Checked("SeSkinRadioButton2") && window.Checked("SeSkinRadioButton4"));
    QCOMPARE(window.Items("SeSkinComboBox1"), kFemaleNames);
    QCOMPARE(window.Form->windowTitle(), QStringLiteral("Veltra 2.5.0.0."));
    // Unlike after a confirmation, the main window title and indicator 1 stay as they were.
    QCOMPARE(window.Indicator(1), kLightBlue);
}

// A gender that stays selected on restore loads nothing; selecting it anew
// does.
void InfoChelTest::restoreReloadsOnlyChangedGender() {
    // NameM.sps gains "Глеб" after the confirmation, but the window does not see it until male is
    // selected anew.
    TSubjectFixture window;
    window.Confirm("Петров", "Иван", "Петрович", false, true);
    window.WriteList("NameM.sps", {"Борис", "Глеб", "Иван"});
    window.Open();
    window.Press("SeSkinButton2");
    // Back with male still selected leaves the old entries.
    QCOMPARE(window.Items("SeSkinComboBox1"), kMaleNames);
    window.Open();
    window.Press("SeSkinRadioButton2");
    window.Press("SeSkinRadioButton1");
    QCOMPARE(window.Items("SeSkinComboBox1"), QStringList({"Борис", "Глеб", "Иван"}));
}

// Makes the application object and runs every slot. The moc include below is needed because
// Q_OBJECT is in this .cpp file.
QTEST_MAIN(InfoChelTest)
#include "subjectwindow_test.moc"
