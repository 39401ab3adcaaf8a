/*
 * Tests the questionnaire main window through TMainWindowFixture, checking each time both the
 * widgets and the answer sheet in window.program.Sheet. The areas covered are the start state, the
 * layout, the panels built from the catalogue, option input and navigation, the row icons and the
 * four step indicators, the analyse, view and print commands, the menus, and the links to other
 * windows. Each test builds a fresh fixture and finds controls by object name. Every test that
 * expects message boxes creates a TMessageLog before the fixture; the log records what is shown
 * and supplies the queued answers. The helpers in the anonymous namespace turn an id list, a row
 * icon or a name into something the checks can compare.
 */
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>

#include "aboutwindow.h"
#include "artwork.h"
#include "compatibilitywindow.h"
#include "mainwindowfixture.h"
#include "messagelog.h"
#include "settingswindow.h"

namespace {

// Title shared by the information form (menu item N21) and the question form (analysis of an
// incomplete sheet) of the incompleteness message.
const QString kIncompleteTitle = QStringLiteral("Неточность анализирования...");
// The question form of this message appends two carriage returns and a confirming question to this
// text; see the check in analyse.
const QString kIncompleteText = QStringLiteral(
    "Вы не отметили особенности почерка в одном или нескольких параметрах почерка. Это сильно "
    "повлияет на точноть анализирования.");

// Splits a space-separated id list. Empty parts are dropped, so an empty cell in a data row gives
// an empty list and its loop checks nothing.
QStringList Words(const QString& text) { return text.split(QLatin1Char(' '), Qt::SkipEmptyParts); }

// Section is 1-based and maps to tree row section - 1. The icon is rendered at 16 px and compared
// as an image with artwork::SectionIcon 0 to 2. The tests read 0 as not changed, 2 as the section
// shown and 1 as a changed section that was left. Returns -1 when no icon matches.
int RowIcon(const TMainWindowFixture& window, int section) {
    // QIcon has no equality of its own, so both sides become QImages; the comparison is
    // pixel-exact, so any difference falls through to -1.
    const QImage shown = window.List()->topLevelItem(section - 1)->icon(0).pixmap(16).toImage();
    for (int icon = 0; icon <= 2; ++icon)
        if (shown == artwork::SectionIcon(icon).toImage()) return icon;
    return -1;
}

// Every option's widget shows what the answer sheet holds; only the panel of
// a section never opened is not built yet.
void VerifyWidgetsShowSheet(const TMainWindowFixture& window) {
    // Walks every option in the catalogue, so it can be called at any point; options of unbuilt
    // panels are checked only for the absence of their panel.
    for (const TOptionInfo& option : catalogue::Options()) {
        const QString id = QString::fromUtf8(option.Id.data(), option.Id.size());
        // Option yields nullptr when no button with that id exists. That is allowed only while the
        // whole panel is absent; a built panel without the button fails the check below.
        QAbstractButton* button = window.Option(id);
        if (button == nullptr) {
            const std::string panel = catalogue::Section(option.Section).Panel();
            // The id is the failure message, so a failing row names the option at fault.
            QVERIFY2(window.Find(QString::fromStdString(panel)) == nullptr, qPrintable(id));
            continue;
        }
        // The checked and enabled states must both equal the sheet's, which keeps the sheet the
        // single source that the widgets mirror.
        QVERIFY2(button->isChecked() == window.program.Sheet.IsChecked(option.Option),
                 qPrintable(id));
        QVERIFY2(button->isEnabled() == window.program.Sheet.IsEnabled(option.Option),
                 qPrintable(id));
    }
}

// Callers pass only catalogue ids; the optional returned by FindOption is dereferenced without a
// check.
OptionId Id(const QString& name) { return *catalogue::FindOption(name.toStdString()); }

}  // namespace

// QtTest runs the private slots in declaration order, and each slot ending in _data supplies the
// rows for the slot of the same name.
class MainWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void startState();
    void windowLayout();
    void panelsFromCatalogue();
    void panelBuiltLateShowsSheet();
    void arrangements();
    void optionInput_data();
    void optionInput();
    void navigation_data();
    void navigation();
    void iconsAfterLeavingChangedSection();
    void clickThatSelectsNothingKeepsSection();
    void clearSection();
    void analyse_data();
    void analyse();
    void completenessCheck_data();
    void completenessCheck();
    void viewAndPrint_data();
    void viewAndPrint();
    void indicatorsThroughAWorkflow();
    void windowDisabledWhileAnalysing_data();
    void windowDisabledWhileAnalysing();
    void programResultWindow();
    void subjectConfirmation();
    void menus();
    void menuCommands_data();
    void menuCommands();
    void stepOneOpensSubjectWindow();
    void exitClosesWindow();
    void subjectQuestionBeforeRun_data();
    void subjectQuestionBeforeRun();
    void pdfAndPreviewFromTheMenu_data();
    void pdfAndPreviewFromTheMenu();
    void sampleFromMenuAndKey();
    void suggestionsMarkWithoutChecking();
    void optionPointedAt();
};

void MainWindowTest::startState() {
    // A fresh window before any input: the welcome panel, no section panels, untouched rows and
    // inactive navigation.
    TMainWindowFixture window;
    QCOMPARE(window.Form->windowTitle(), QStringLiteral("Veltra 2.5.0.0."));
    QCOMPARE(window.Find<QLabel>(QStringLiteral("Label1"))->text(), QStringLiteral("Приветствие"));
    QVERIFY(window.Find(QStringLiteral("WelcomePanel"))->isVisible());
    // Eighteen sections, the same count that windowLayout checks in the tree.
    for (int section = 1; section <= 18; ++section) {
        // Each panel is built when its section is first opened.
        QVERIFY(window.Find(QStringLiteral("APanel_%1").arg(section)) == nullptr);
        QCOMPARE(RowIcon(window, section), 0);
    }
    // A selected section of 0 means that no row is selected yet.
    QCOMPARE(window.SelectedSection(), 0);
    // Next, previous and clear are disabled until a section is shown; navigation shows that clear
    // becomes enabled then.
    for (const char* name : {"SeSkinButton1", "SeSkinButton2", "SeSkinButton3"})
        QVERIFY2(!window.Find(QString::fromLatin1(name))->isEnabled(), name);
    // Indicator(step) reads the colour of step panels 1 to 4; at the start all are light blue.
    for (int step = 1; step <= 4; ++step) QCOMPARE(window.Indicator(step), kLightBlue);
    // With no panel built yet, this only confirms that every panel is absent.
    VerifyWidgetsShowSheet(window);
    // The welcome texts, letter for letter, top to bottom.
    QStringList welcome;
    // The list is compared in order, so the labels must be created top to bottom; findChildren
    // returns them in child order.
    for (QLabel* label : window.Find(QStringLiteral("WelcomePanel"))->findChildren<QLabel*>())
        welcome << label->text();
    QCOMPARE(welcome,
             (QStringList{
                 "\"Veltra\".", "От разработчика программы...",
                 "Перед Вам пятая по счёту редакция программы \"Veltra\". В этой версии "
                 "существено изменён принцип анализирования. Теперь у Вас появилась возможность "
                 "указать пол тестируемого и тип анализа.",
                 "Система анализа также переработана заново. Так что, теперь результат "
                 "анализирования будет максимально полным, а точность анализирования "
                 "существенно повышена.",
                 "Внешний вид программы спроектирован для максимального удобства и простоты. Все "
                 "шаги анализирования располагаются слева. Четыре кнопки означают: Заполнение "
                 "информации, Анализирование почерка, Просмотр результата анализования, Печать "
                 "результата.",
                 "Для того, чтобы просмотреть образец почерка, необходимо навести курсор "
                 "\"мышки\" на параметр почерка и щёлкнуть один раз правой клавишей \"мышки\". "
                 "Если образец доступен, его предпросмотр появится в специальном окно, иначе будет "
                 "показана специальная надпись.",
                 "А для просмотраобразца необходимо щёлкнуть один раз левой кнопкой \"мышки\" по "
                 "образцу. Закрыть просмотр образца почерка можно темже способом, т.е. щёлкнув по "
                 "образцу.",
                 "Спасибо за Ваш выбор.", "Приятной работы...",
                 "С уважением, разработчик \"Veltra\"."}));
}

void MainWindowTest::windowLayout() {
    // Sizes and colours are exact values, so any change to the form's geometry or palette has to
    // be mirrored here.
    TMainWindowFixture window;
    QCOMPARE(window.Form->centralWidget()->size(), QSize(810, 430));
    QCOMPARE(window.Find(QStringLiteral("PanelArea"))->size(), QSize(606, 411));
    // The window offers no maximize button, matching its fixed layout.
    QVERIFY(!(window.Form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(window.Form->palette().color(QPalette::Window), QColor(234, 233, 215));
    QCOMPARE(window.Form->font().pixelSize(), 11);
    QVERIFY(window.Form->font().bold());
    auto* label = window.Find<QLabel>(QStringLiteral("Label1"));
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 83, 208));
    QVERIFY(label->font().bold() && label->font().italic());
    QCOMPARE(label->font().pixelSize(), 13);
    // All eighteen rows show without scrolling.
    QCOMPARE(window.List()->topLevelItemCount(), 18);
    // A scroll bar maximum of 0 means that the tree needs no scrolling for its eighteen rows.
    QCOMPARE(window.List()->verticalScrollBar()->maximum(), 0);
    QCOMPARE(window.List()->topLevelItem(0)->text(1), QStringLiteral("Наклон почерка"));
    // Every control of the client area lies inside it.
    const QRect client = window.Form->centralWidget()->rect();
    // Only direct children of the client area are checked here; controls inside panels are checked
    // against their panel in panelsFromCatalogue.
    for (QWidget* child : window.Form->centralWidget()->findChildren<QWidget*>(
             QString(), Qt::FindDirectChildrenOnly))
        QVERIFY2(client.contains(child->geometry()), qPrintable(child->objectName()));
}

// The panels are the catalogue: one button per option named after its id,
// inside its panel, overlapping no other option and not the example box.
void MainWindowTest::panelsFromCatalogue() {
    // Opening every section in turn builds every panel, which the loop body needs in order to find
    // the buttons.
    TMainWindowFixture window;
    for (const TSectionInfo& section : catalogue::Sections()) {
        window.OpenSection(section.Number);
        const QString panelName = QString::fromStdString(section.Panel());
        QWidget* panel = window.Find(panelName);
        QVERIFY2(panel != nullptr, qPrintable(panelName));
        // The example box is named ObrBox_ plus the two-digit section number, and it must exist
        // exactly when the catalogue sets HasExampleBox.
        QWidget* box = panel->findChild<QWidget*>(QStringLiteral("ObrBox_") +
                                                  QString::fromStdString(section.TwoDigits()));
        QCOMPARE(box != nullptr, section.HasExampleBox);
        // Rectangles already placed on this panel, with the example box first. Each new button is
        // tested against all of them, so no pair of options overlaps and none covers the box.
        std::vector<QRect> taken;
        if (box != nullptr) {
            QVERIFY(panel->rect().contains(box->geometry()));
            taken.push_back(box->geometry());
        }
        for (const TOptionInfo& option : catalogue::OptionsOfSection(section.Number)) {
            const QString id = QString::fromUtf8(option.Id.data(), option.Id.size());
            QAbstractButton* button = window.Option(id);
            // The button's direct parent is the panel itself, not a nested container.
            QCOMPARE(button->parentWidget(), panel);
            QCOMPARE(button->text(),
                     QString::fromUtf8(option.Caption.data(), option.Caption.size()));
            // The widget class follows the option kind: a QRadioButton for Radio options, another
            // button class otherwise.
            QCOMPARE(qobject_cast<QRadioButton*>(button) != nullptr,
                     option.Kind == TOptionKind::Radio);
            QVERIFY2(panel->rect().contains(button->geometry()), qPrintable(id));
            // A width below the size hint would clip the caption.
            QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(id));
            for (const QRect& other : taken)
                QVERIFY2(!other.intersects(button->geometry()), qPrintable(id));
            taken.push_back(button->geometry());
        }
    }
}

// Answers given before a section is first opened show on its panel once it
// is built.
void MainWindowTest::panelBuiltLateShowsSheet() {
    TMainWindowFixture window;
    // Clicks go to the sheet directly while panel 2 does not exist yet, so the panel must pick the
    // state up when it is built.
    window.program.Sheet.Click(Id(QStringLiteral("RB2_2")));
    window.program.Sheet.Click(Id(QStringLiteral("RB2_3")));
    QVERIFY(window.Find(QStringLiteral("APanel_2")) == nullptr);
    window.OpenSection(2);
    QVERIFY(window.Option(QStringLiteral("RB2_2"))->isChecked());
    QVERIFY(window.Option(QStringLiteral("RB2_3"))->isChecked());
    // RB2_3 is enabled because RB2_2 is chosen, while RB2_5 stays disabled; optionInput shows the
    // same rule through the widgets.
    QVERIFY(window.Option(QStringLiteral("RB2_3"))->isEnabled());
    QVERIFY(!window.Option(QStringLiteral("RB2_5"))->isEnabled());
    VerifyWidgetsShowSheet(window);
}

// The arrangements of the panels: lines in table order, indented options
// right of the others, the margin grid, the signature columns, the separators.
void MainWindowTest::arrangements() {
    TMainWindowFixture window;
    // Every panel is built first, because `at` calls Option and uses the result without a null
    // check.
    for (const TSectionInfo& section : catalogue::Sections()) window.OpenSection(section.Number);
    auto at = [&](const QString& id) { return window.Option(id)->geometry(); };
    // Sections 4 and 16 are left out of the line rule; their grid and two columns are checked
    // below.
    for (int section : {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18}) {
        int lastTop = -1;
        for (const TOptionInfo& option : catalogue::OptionsOfSection(section)) {
            const QRect place = at(QString::fromUtf8(option.Id.data(), option.Id.size()));
            // Strictly rising tops put one option per line, in the catalogue's order.
            QVERIFY2(place.top() > lastTop, option.Id.data());
            lastTop = place.top();
            // The first option of the section is the reference for indentation, so it must not be
            // indented itself.
            const QRect first =
                at(QString::fromUtf8(catalogue::OptionsOfSection(section)[0].Id.data()));
            // An option is indented exactly when its left edge lies right of the first option's.
            QCOMPARE(place.left() > first.left(), option.Indented);
        }
    }
    // Margins: a row per side, a column per width.
    for (int side = 1; side <= 4; ++side) {
        for (int width = 1; width <= 3; ++width) {
            const QRect place = at(QStringLiteral("RB4_%1_%2").arg(side).arg(width));
            QCOMPARE(place.top(), at(QStringLiteral("RB4_%1_1").arg(side)).top());
            QCOMPARE(place.left(), at(QStringLiteral("RB4_1_%1").arg(width)).left());
            if (width > 1)
                QVERIFY(place.left() >
                        at(QStringLiteral("RB4_%1_%2").arg(side).arg(width - 1)).right());
            if (side > 1) QVERIFY(place.top() > at(QStringLiteral("RB4_%1_1").arg(side - 1)).top());
        }
    }
    // Signature: slant on the left, size of the letters on the right.
    for (int row = 1; row <= 3; ++row) {
        const QRect slant = at(QStringLiteral("RB16_%1").arg(row));
        const QRect size = at(QStringLiteral("RB16_%1").arg(row + 3));
        QCOMPARE(slant.top(), size.top());
        QCOMPARE(slant.left(), at(QStringLiteral("RB16_1")).left());
        QVERIFY(size.left() > slant.right());
    }
    QVERIFY(at(QStringLiteral("RB16_7")).top() > at(QStringLiteral("RB16_3")).bottom());
    // The separators lie between the options they divide.
    const struct {
        int Section;
        const char* Above;
        const char* Below;
    } separators[] = {{4, "RB4_4_3", "RB4_5"}, {15, "RB15_8", "RB15_9"}};
    for (const auto& expected : separators) {
        const QList<QFrame*> lines = window.Find(QStringLiteral("APanel_%1").arg(expected.Section))
                                         ->findChildren<QFrame*>(QStringLiteral("Separator"));
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines[0]->geometry().top() > at(QString::fromLatin1(expected.Above)).bottom());
        QVERIFY(lines[0]->geometry().bottom() < at(QString::fromLatin1(expected.Below)).top());
    }
}

// The input column lists the steps in order: a bare id is a left click, "space:id" focuses the
// button and presses space, and "right:id" is a right click. The touched column is the expected
// IsSectionTouched value and Panel2 state.
void MainWindowTest::optionInput_data() {
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("input");  // ids; "space:" the space bar, "right:" the right button
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("unchecked");
    QTest::addColumn<QString>("disabled");
    QTest::addColumn<bool>("touched");
    QTest::addRow("RadioSelectsAndGroupFollows") << 1 << "RB1_1 RB1_3"
                                                 << "RB1_3"
                                                 << "RB1_1"
                                                 << "" << true;
    // Clicking the chosen radio again keeps it chosen and still counts as touching the section.
    QTest::addRow("SelectedRadioStaysSelected") << 1 << "RB1_1 RB1_1"
                                                << "RB1_1"
                                                << "RB1_2"
                                                << "" << true;
    QTest::addRow("SubOptionOpensWithItsChoice") << 2 << "RB2_2 RB2_3"
                                                 << "RB2_2 RB2_3"
                                                 << ""
                                                 << "RB2_5" << true;
    // RB2_1 takes the group from RB2_2; RB2_3 keeps its tick but is disabled again along with
    // RB2_5.
    QTest::addRow("ClosedSubOptionStaysTicked") << 2 << "RB2_2 RB2_3 RB2_1"
                                                << "RB2_1 RB2_3"
                                                << "RB2_2"
                                                << "RB2_3 RB2_5" << true;
    // A click on a disabled option changes nothing and leaves the section untouched, so Panel2
    // stays light blue.
    QTest::addRow("DisabledOptionIgnoresClick") << 2 << "RB2_3"
                                                << ""
                                                << "RB2_3"
                                                << "RB2_3" << false;
    QTest::addRow("DisabledOptionIgnoresSpace") << 2 << "space:RB2_3"
                                                << ""
                                                << "RB2_3"
                                                << "RB2_3" << false;
    QTest::addRow("SpaceTicksFocusedBox") << 9 << "space:RB9_1"
                                          << "RB9_1"
                                          << ""
                                          << "" << true;
    QTest::addRow("SpaceSelectsFocusedRadio") << 13 << "space:RB13_2"
                                              << "RB13_2"
                                              << "RB13_1"
                                              << "" << true;
    // A box ticked twice ends unticked, yet the section still counts as touched.
    QTest::addRow("BoxTickedTwiceStaysTouched") << 9 << "RB9_1 RB9_1"
                                                << ""
                                                << "RB9_1"
                                                << "" << true;
    // Right clicks only show examples; they change no answer and leave the section untouched.
    QTest::addRow("RightButtonChangesNothing") << 1 << "right:RB1_1 right:RB1_2"
                                               << ""
                                               << "RB1_1 RB1_2"
                                               << "" << false;
    QTest::addRow("NoDotsKeepsHighDotsClosed") << 8 << "RB8_7"
                                               << "RB8_7"
                                               << "RB8_8"
                                               << "RB8_8" << true;
    // After RB8_1 replaces RB8_7, RB8_8 opens and can be ticked; under RB8_7 alone it stays
    // closed.
    QTest::addRow("OtherDotsOpenHighDots") << 8 << "RB8_7 RB8_1 RB8_8"
                                           << "RB8_1 RB8_8"
                                           << "RB8_7"
                                           << "" << true;
    // Each side's margin group is its own radio group: RB4_1_3 replaces RB4_1_2 but leaves RB4_2_1
    // chosen.
    QTest::addRow("MarginGroupsAreIndependent") << 4 << "RB4_1_2 RB4_2_1 RB4_1_3"
                                                << "RB4_1_3 RB4_2_1"
                                                << "RB4_1_2"
                                                << "" << true;
    // After RB18_13, RB18_1 keeps its tick but is disabled, as are RB18_2 and RB18_12.
    QTest::addRow("NoDoodlesClosesTheOthers") << 18 << "RB18_1 RB18_13"
                                              << "RB18_1 RB18_13"
                                              << ""
                                              << "RB18_1 RB18_2 RB18_12" << true;
    // After RB11_16, RB11_1 stays ticked while RB11_2 and RB11_15 are disabled.
    QTest::addRow("LoopKindsClosedByVariousLoops") << 11 << "RB11_1 RB11_16"
                                                   << "RB11_1 RB11_16"
                                                   << ""
                                                   << "RB11_2 RB11_15" << true;
}

void MainWindowTest::optionInput() {
    QFETCH(int, section);
    QFETCH(QString, input);
    QFETCH(QString, checked);
    QFETCH(QString, unchecked);
    QFETCH(QString, disabled);
    QFETCH(bool, touched);
    TMainWindowFixture window;
    // The section is opened first so that its panel and buttons exist for the steps.
    window.OpenSection(section);
    for (const QString& step : Words(input)) {
        if (step.startsWith(QLatin1String("space:"))) {
            // mid(6) drops the six-character prefix "space:" or "right:", leaving the id.
            QAbstractButton* button = window.Option(step.mid(6));
            // Focus comes first, as a user would tab to the button; for a disabled button the key
            // must still change nothing.
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Space);
        } else if (step.startsWith(QLatin1String("right:"))) {
            window.RightClick(step.mid(6));
        } else {
            window.Click(step);
        }
    }
    // Checked ids are verified in the sheet and on the widget; the unchecked and disabled lists
    // are checked on widgets only, and VerifyWidgetsShowSheet then ties every widget to the sheet.
    for (const QString& id : Words(checked)) {
        QVERIFY2(window.program.Sheet.IsChecked(Id(id)), qPrintable(id));
        QVERIFY2(window.Option(id)->isChecked(), qPrintable(id));
    }
    for (const QString& id : Words(unchecked))
        QVERIFY2(!window.Option(id)->isChecked(), qPrintable(id));
    for (const QString& id : Words(disabled))
        QVERIFY2(!window.Option(id)->isEnabled(), qPrintable(id));
    VerifyWidgetsShowSheet(window);
    QCOMPARE(window.program.Sheet.IsSectionTouched(section), touched);
    // Panel2 turns pink as soon as any answer touches the section; it stays light blue otherwise.
    QCOMPARE(window.Indicator(2), touched ? kPink : kLightBlue);
}

void MainWindowTest::navigation_data() {
    // Each step is a row number to click, or "next" or "previous" for the two navigation buttons.
    QTest::addColumn<QString>("steps");  // "N" a click on row N, "next", "previous"
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("nextEnabled");
    QTest::addColumn<bool>("previousEnabled");
    QTest::addRow("FirstRow") << "1" << 1 << true << false;
    QTest::addRow("MiddleRow") << "9" << 9 << true << true;
    QTest::addRow("LastRow") << "18" << 18 << false << true;
    QTest::addRow("NextFromSeventeen") << "17 next" << 18 << false << true;
    QTest::addRow("PreviousFromTwo") << "2 previous" << 1 << true << false;
    // From row 1, next, next and previous end on section 2, where both directions stay enabled.
    QTest::addRow("NextTwiceThenPrevious") << "1 next next previous" << 2 << true << true;
}

void MainWindowTest::navigation() {
    QFETCH(QString, steps);
    QFETCH(int, shown);
    QFETCH(bool, nextEnabled);
    QFETCH(bool, previousEnabled);
    TMainWindowFixture window;
    for (const QString& step : Words(steps)) {
        // SeSkinButton1 moves to the next section and SeSkinButton2 to the previous one.
        if (step == QLatin1String("next"))
            window.Press(QStringLiteral("SeSkinButton1"));
        else if (step == QLatin1String("previous"))
            window.Press(QStringLiteral("SeSkinButton2"));
        else
            window.OpenSection(step.toInt());
    }
    QCOMPARE(window.SelectedSection(), shown);
    // Next is disabled on section 18 and previous on section 1; clear (SeSkinButton3) is enabled
    // whenever a section is shown.
    QCOMPARE(window.Find(QStringLiteral("SeSkinButton1"))->isEnabled(), nextEnabled);
    QCOMPARE(window.Find(QStringLiteral("SeSkinButton2"))->isEnabled(), previousEnabled);
    QVERIFY(window.Find(QStringLiteral("SeSkinButton3"))->isEnabled());
    // Label1 carries the name of the shown section from the catalogue.
    QCOMPARE(window.Find<QLabel>(QStringLiteral("Label1"))->text(),
             QString::fromUtf8(catalogue::Section(shown).Name.data()));
    QVERIFY(!window.Find(QStringLiteral("WelcomePanel"))->isVisible());
    for (int section = 1; section <= 18; ++section) {
        QWidget* panel = window.Find(QStringLiteral("APanel_%1").arg(section));
        // Only the shown panel is visible. A panel never built counts as not visible, so visited
        // and unvisited sections pass alike.
        QCOMPARE(panel != nullptr && panel->isVisible(), section == shown);
        // With no answers given, every row but the shown one keeps icon 0, including rows that
        // were visited.
        QCOMPARE(RowIcon(window, section), section == shown ? 2 : 0);
    }
}

// A section's icon turns to "touched" only once the user leaves it.
void MainWindowTest::iconsAfterLeavingChangedSection() {
    TMainWindowFixture window;
    // While the changed section is still shown its icon stays 2; the change shows only on leaving.
    window.OpenSection(2);
    window.Click(QStringLiteral("RB2_1"));
    QCOMPARE(RowIcon(window, 2), 2);
    window.Press(QStringLiteral("SeSkinButton1"));
    // After next, section 2 shows icon 1, section 3 becomes the current one with icon 2, and
    // section 1, never opened, keeps 0.
    QCOMPARE(RowIcon(window, 2), 1);
    QCOMPARE(RowIcon(window, 3), 2);
    QCOMPARE(RowIcon(window, 1), 0);
}

// A control-click on the selected row would leave no row selected; the
// section shown stays.
void MainWindowTest::clickThatSelectsNothingKeepsSection() {
    TMainWindowFixture window;
    window.OpenSection(5);
    // Tree row 4 is section 5; a Ctrl click on an already selected row would deselect it.
    QTreeWidgetItem* row = window.List()->topLevelItem(4);
    QTest::mouseClick(window.List()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      window.List()->visualItemRect(row).center());
    QCOMPARE(window.SelectedSection(), 5);
    QVERIFY(window.Find(QStringLiteral("APanel_5"))->isVisible());
    // The panel and the current-section icon survive the empty selection.
    QCOMPARE(RowIcon(window, 5), 2);
}

void MainWindowTest::clearSection() {
    // The log exists before the fixture so that it records the question raised by the incomplete
    // sheet during the analysis.
    TMessageLog messages;
    TMainWindowFixture window;
    window.OpenSection(2);
    window.Click(QStringLiteral("RB2_2"));
    window.Click(QStringLiteral("RB2_3"));
    window.Press(QStringLiteral("SeSkinButton5"));  // Yes to the question
    // The analysis ran, so Panel2 is green before the section is cleared.
    QVERIFY(window.program.Sheet.AnalysisDone());
    QCOMPARE(window.Indicator(2), kGreen);

    // SeSkinButton3 clears the shown section: all its answers go and its sub-options close again.
    window.Press(QStringLiteral("SeSkinButton3"));
    for (const TOptionInfo& option : catalogue::OptionsOfSection(2))
        QVERIFY(!window.program.Sheet.IsChecked(option.Option));
    QVERIFY(!window.Option(QStringLiteral("RB2_3"))->isEnabled());
    QVERIFY(!window.Option(QStringLiteral("RB2_5"))->isEnabled());
    QVERIFY(!window.program.Sheet.IsSectionTouched(2));
    // Clearing undoes the analysis, and Panel2 turns pink rather than going back to light blue.
    QVERIFY(!window.program.Sheet.AnalysisDone());
    QCOMPARE(window.Indicator(2), kPink);
    VerifyWidgetsShowSheet(window);
    window.Press(QStringLiteral("SeSkinButton1"));
    // Once left, a cleared section shows icon 0, not the touched icon 1.
    QCOMPARE(RowIcon(window, 2), 0);
}

void MainWindowTest::analyse_data() {
    // Command is a button or the menu item N31. Complete means that every section is touched,
    // showAfter sets ShowAfterAnalysis and answer is the reply to the question. Asked, ran and
    // shown are the expected outcomes.
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<bool>("showAfter");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("ran");
    QTest::addColumn<bool>("shown");
    QTest::addRow("CompleteRunsWithoutQuestion")
        << "SeSkinButton5" << true << false << false << false << true << false;
    QTest::addRow("CompleteShowsResultWhenSet")
        << "SeSkinButton5" << true << true << false << false << true << true;
    QTest::addRow("MenuStepThreeAnalyses")
        << "N31" << true << true << false << false << true << true;
    // An incomplete sheet asks first; Yes runs the analysis but shows no result, even though
    // ShowAfterAnalysis is set.
    QTest::addRow("IncompleteYesRunsAndShowsNothing")
        << "SeSkinButton5" << false << true << true << true << true << false;
    // No to the question leaves everything as it was: no run, and Panel2 stays pink.
    QTest::addRow("IncompleteNoDoesNothing")
        << "SeSkinButton5" << false << true << false << true << false << false;
}

void MainWindowTest::analyse() {
    QFETCH(QString, command);
    QFETCH(bool, complete);
    QFETCH(bool, showAfter);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    QFETCH(bool, ran);
    QFETCH(bool, shown);
    TMessageLog messages;
    // One queued answer for the single question that an incomplete sheet can raise.
    messages.Answers = {answer};
    TMainWindowFixture window;
    // By the rows' names, TouchSections(0) touches every section and TouchSections(7) leaves
    // section 7 untouched.
    window.TouchSections(complete ? 0 : 7);
    window.program.Settings.ShowAfterAnalysis = showAfter;
    // A sentinel report: a run is detected by the report no longer equalling it.
    window.program.Report = "до анализа";

    // N31 is a menu action, so it is triggered; every other command is a button press.
    if (command == QLatin1String("N31"))
        window.Find<QAction>(command)->trigger();
    else
        window.Press(command);

    // std::size_t{asked} turns the flag into an expected count of 0 or 1 shown messages.
    QCOMPARE(messages.Shown.size(), std::size_t{asked});
    if (asked) {
        QCOMPARE(messages.Shown[0].Kind, TMessageKind::Question);
        QCOMPARE(messages.Shown[0].Title, kIncompleteTitle);
        QCOMPARE(messages.Shown[0].Text,
                 kIncompleteText + "\r\rВы точно хотите продолжить анализирование?");
    }
    QCOMPARE(window.program.Report != "до анализа", ran);
    QCOMPARE(window.program.Sheet.AnalysisDone(), ran);
    QCOMPARE(window.Indicator(2), ran ? kGreen : kPink);
    // Results counts how often the result view was built and shown; both follow the shown column.
    QCOMPARE(window.Results->Built, int{shown});
    QCOMPARE(window.Results->Shown, int{shown});
    // The window is enabled again after the command, whichever path it took.
    QVERIFY(window.Form->isEnabled());
    // Only View paints Panel3 green.
    QCOMPARE(window.Indicator(3), ran ? kPink : kLightBlue);
}

void MainWindowTest::completenessCheck_data() {
    QTest::addColumn<bool>("complete");
    QTest::addRow("EverySectionTouched") << true;
    QTest::addRow("OneSectionUntouched") << false;
}

void MainWindowTest::completenessCheck() {
    QFETCH(bool, complete);
    TMessageLog messages;
    TMainWindowFixture window;
    // TouchSections(18) leaves only the last section untouched, which is enough to make the check
    // report the gap.
    window.TouchSections(complete ? 0 : 18);
    // N21 only checks completeness: it shows the plain information form and never starts an
    // analysis.
    window.Find<QAction>(QStringLiteral("N21"))->trigger();
    if (complete) {
        QVERIFY(messages.Shown.empty());
    } else {
        QCOMPARE(messages.Shown.size(), std::size_t{1});
        QCOMPARE(messages.Shown[0].Kind, TMessageKind::Information);
        QCOMPARE(messages.Shown[0].Title, kIncompleteTitle);
        QCOMPARE(messages.Shown[0].Text, kIncompleteText);
    }
    QVERIFY(!window.program.Sheet.AnalysisDone());
}

void MainWindowTest::viewAndPrint_data() {
    // Command is view (SeSkinButton6) or print (SeSkinButton7). The three flags set
    // AnalyseBeforeShow, AnalyseBeforePrint and NoRepeatAnalysis. Analysed and changedSince set up
    // the sheet's history, and ran is whether the command itself runs a new analysis.
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("beforeShow");
    QTest::addColumn<bool>("beforePrint");
    QTest::addColumn<bool>("noRepeat");
    QTest::addColumn<bool>("analysed");
    QTest::addColumn<bool>("changedSince");
    QTest::addColumn<bool>("ran");
    const QString view = QStringLiteral("SeSkinButton6"), print = QStringLiteral("SeSkinButton7");
    QTest::addRow("ViewShowsLastReport")
        << view << false << false << false << true << false << false;
    QTest::addRow("ViewNeverAnalysedShowsEmptyReport")
        << view << false << false << false << false << false << false;
    QTest::addRow("ViewIgnoresPrintSetting")
        << view << false << true << false << false << false << false;
    QTest::addRow("ViewAnalysesFirst") << view << true << false << false << false << false << true;
    QTest::addRow("ViewRepeatsCurrentAnalysis")
        << view << true << false << false << true << false << true;
    // NoRepeatAnalysis skips the run when an analysis is current and nothing has changed since.
    QTest::addRow("ViewNoRepeatKeepsCurrent")
        << view << true << false << true << true << false << false;
    // A change after the analysis makes it stale, so even with NoRepeatAnalysis the command runs
    // again.
    QTest::addRow("ViewNoRepeatAfterChange")
        << view << true << false << true << true << true << true;
    QTest::addRow("ViewNoRepeatNeverAnalysed")
        << view << true << false << true << false << false << true;
    QTest::addRow("PrintPrintsLastReport")
        << print << false << false << false << true << false << false;
    // Print reads only AnalyseBeforePrint; AnalyseBeforeShow does not make it run.
    QTest::addRow("PrintIgnoresShowSetting")
        << print << true << false << false << false << false << false;
    QTest::addRow("PrintAnalysesFirst")
        << print << false << true << false << false << false << true;
    QTest::addRow("PrintNoRepeatKeepsCurrent")
        << print << false << true << true << true << false << false;
    QTest::addRow("PrintNoRepeatAfterChange")
        << print << false << true << true << true << true << true;
}

void MainWindowTest::viewAndPrint() {
    QFETCH(QString, command);
    QFETCH(bool, beforeShow);
    QFETCH(bool, beforePrint);
    QFETCH(bool, noRepeat);
    QFETCH(bool, analysed);
    QFETCH(bool, changedSince);
    QFETCH(bool, ran);
    TMessageLog messages;
    TMainWindowFixture window;
    window.OpenSection(1);
    // Touching section 1 alone keeps the sheet incomplete, so the analysis by SeSkinButton5 below
    // may raise the question.
    window.Click(QStringLiteral("RB1_1"));  // the sheet stays incomplete
    if (analysed) window.Press(QStringLiteral("SeSkinButton5"));
    if (changedSince) window.Click(QStringLiteral("RB1_2"));
    // Clearing the log drops any question from the setup, so the check below sees only the
    // command's own messages: view and print run without asking.
    messages.Shown.clear();
    // The settings are read when the command runs.
    window.program.Settings.AnalyseBeforeShow = beforeShow;
    window.program.Settings.AnalyseBeforePrint = beforePrint;
    window.program.Settings.NoRepeatAnalysis = noRepeat;
    window.program.Report = "прежний отчёт";
    // Panel3 as it was before the command, to show that print leaves it alone unless it runs an
    // analysis.
    const QColor panel3 = window.Indicator(3);

    window.Press(command);

    QVERIFY(messages.Shown.empty());
    QCOMPARE(window.program.Report != "прежний отчёт", ran);
    // The result view is built once for either command, whether or not an analysis ran.
    QCOMPARE(window.Results->Built, 1);
    const bool view = command == QLatin1String("SeSkinButton6");
    QCOMPARE(window.Results->Shown, int{view});
    QCOMPARE(window.Results->Printed, int{!view});
    if (view) {
        QCOMPARE(window.Indicator(3), kGreen);
    } else {
        QCOMPARE(window.Indicator(4), kGreen);
        // Print paints Panel4 green; Panel3 turns pink only after a fresh run, otherwise it keeps
        // its colour.
        QCOMPARE(window.Indicator(3), ran ? kPink : panel3);
    }
}

void MainWindowTest::indicatorsThroughAWorkflow() {
    TMainWindowFixture window;
    // Touching every section makes Panel2 pink and leaves the rest light blue, as the first check
    // confirms.
    window.TouchSections();
    const QList<QColor> touched{kLightBlue, kPink, kLightBlue, kLightBlue};
    const struct {
        const char* Command;
        QList<QColor> Colours;  // Panel1 ... Panel4 afterwards
    } steps[] = {
        {"SeSkinButton5", {kLightBlue, kGreen, kPink, kPink}},
        {"SeSkinButton6", {kLightBlue, kGreen, kGreen, kPink}},
        {"SeSkinButton7", {kLightBlue, kGreen, kGreen, kGreen}},
        {"RB1_2", {kLightBlue, kPink, kGreen, kGreen}},
        {"SeSkinButton5", {kLightBlue, kGreen, kPink, kPink}},
    };
    for (int step = 1; step <= 4; ++step) QCOMPARE(window.Indicator(step), touched[step - 1]);
    // Section 1 is opened so that the RB1_2 step finds its button; Press is used for that option
    // as for the command buttons.
    window.OpenSection(1);
    // Trace: analysing makes Panel2 green and Panels 3 and 4 pink; viewing makes 3 green; printing
    // makes 4 green. Changing an answer turns only 2 pink, and analysing again turns 3 and 4 pink.
    for (const auto& step : steps) {
        window.Press(QString::fromLatin1(step.Command));
        for (int panel = 1; panel <= 4; ++panel)
            QVERIFY2(window.Indicator(panel) == step.Colours[panel - 1],
                     qPrintable(QStringLiteral("%1: Panel%2").arg(step.Command).arg(panel)));
    }
}

void MainWindowTest::windowDisabledWhileAnalysing_data() {
    // All three commands reach an analysis, since the test turns on both analyse-first settings.
    QTest::addColumn<QString>("command");
    QTest::addRow("Analyse") << "SeSkinButton5";
    QTest::addRow("ViewAnalysingFirst") << "SeSkinButton6";
    QTest::addRow("PrintAnalysingFirst") << "SeSkinButton7";
}

// The run's progress window has the main window disabled while it is shown,
// and hands it back enabled with the indicators of a finished run.
void MainWindowTest::windowDisabledWhileAnalysing() {
    QFETCH(QString, command);
    TMainWindowFixture window;
    window.TouchSections();
    // Both settings are on so that view and print also run the analysis and show the progress
    // window.
    window.program.Settings.AnalyseBeforeShow = true;
    window.program.Settings.AnalyseBeforePrint = true;
    struct TEnabledLog : QObject {
        TMainWindowFixture* Window = nullptr;
        // One entry per EnabledChange event on the form: its enabled state, the progress window's
        // visibility and whether Panel2 is green.
        QStringList Changes;  // "enabled/disabled, progress shown/hidden, Panel2 colour"
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::EnabledChange)
                Changes << QStringLiteral("%1 %2 %3")
                               .arg(Window->Form->isEnabled() ? "enabled" : "disabled")
                               .arg(Window->Analiz->isVisible() ? "shown" : "hidden")
                               .arg(Window->Indicator(2) == kGreen ? "green" : "pink");
            // The base filter returns false, so logging never swallows the event.
            return QObject::eventFilter(watched, event);
        }
    } log;
    log.Window = &window;
    window.Form->installEventFilter(&log);
    window.Press(command);
    // The filter is removed before the checks, so any later enabled changes are not logged.
    window.Form->removeEventFilter(&log);
    // At disabling the progress window is already shown with Panel2 still pink; at enabling it is
    // still shown and Panel2 is green.
    QCOMPARE(log.Changes, (QStringList{"disabled shown pink", "enabled shown green"}));
    // The progress window is hidden by the time Press returns.
    QVERIFY(!window.Analiz->isVisible());
    QVERIFY(window.program.Sheet.AnalysisDone());
}

// The commands reach the program's own result window.
void MainWindowTest::programResultWindow() {
    // Passing true gives a fixture whose commands reach the result window in ResultWindow, unlike
    // the counting Results of the other tests.
    TMainWindowFixture window(true);
    window.TouchSections();
    window.program.Settings.ShowAfterAnalysis = true;
    window.Press(QStringLiteral("SeSkinButton5"));
    QWidget* result = window.ResultWindow.get();
    QVERIFY(result->isVisible());
    // The result window keeps the main window disabled while it is open; closing it enables the
    // main window again.
    QVERIFY(!window.Form->isEnabled());
    const QString report = QString::fromStdString(window.program.Report).trimmed();
    QVERIFY(!report.isEmpty());
    // The text box RichEdit1 holds the report; trimming drops the report's outer whitespace before
    // the containment check.
    QVERIFY(
        result->findChild<QTextEdit*>(QStringLiteral("RichEdit1"))->toPlainText().contains(report));
    // A result shown right after the analysis leaves Panel3 pink; only the view command turns it
    // green.
    QCOMPARE(window.Indicator(3), kPink);
    result->close();
    QVERIFY(window.Form->isEnabled());

    window.Press(QStringLiteral("SeSkinButton6"));
    QVERIFY(result->isVisible());
    QVERIFY(!window.Form->isEnabled());
    QCOMPARE(window.Indicator(3), kGreen);
}

void MainWindowTest::subjectConfirmation() {
    TMainWindowFixture window;
    // The first name is empty, so the title shows a placeholder between the other two names.
    StoreSubject(window.program.Subject, "Иванова", "", "Петровна", TGender::Female,
                 TPerspective::Other);
    window.Form->SubjectConfirmed();
    QCOMPARE(window.Form->windowTitle(),
             QStringLiteral("Veltra 2.5.0.0. Иванова <нет данных> Петровна"));
    // Confirming the subject moves the bold default item from step 1 (N11) to step 2 (N21) and
    // turns Panel1 green.
    QVERIFY(window.Find<QAction>(QStringLiteral("N21"))->font().bold());
    QVERIFY(!window.Find<QAction>(QStringLiteral("N11"))->font().bold());
    QCOMPARE(window.Indicator(1), kGreen);
}

void MainWindowTest::menus() {
    TMainWindowFixture window;
    QMenuBar* bar = window.Form->menuBar();
    QCOMPARE(bar->objectName(), QStringLiteral("MainMenu1"));
    QStringList titles;
    // Titles are compared with their '&' accelerator marks removed.
    for (QAction* action : bar->actions()) titles << action->text().remove(QLatin1Char('&'));
    // The case menu stands beside the menus of the original window, before "Выход".
    QCOMPARE(titles, (QStringList{"Настройки", "Анализирование", "Случай", "Выход", "Справка"}));
    QCOMPARE(bar->actions()[3]->objectName(), QStringLiteral("N7"));
    // The exit entry N7 is a bare action on the bar with no menu under it.
    QVERIFY(bar->actions()[3]->menu() == nullptr);
    const struct {
        const char* Menu;
        // Items are written as objectName, a space and text. An unnamed separator becomes " ", and
        // the named separator N12 becomes "N12 ".
        QStringList Items;
    } menus[] = {
        {"N1", {"N2 Запуск", "N3 Выход", "N4 Анализирование", "N5 Печать"}},
        {"N9",
         {"N11 Шаг 1: Заполнение информации", "N21 Шаг 2: Проверка заполнения параметров",
          "N31 Шаг 3: Анализирование почерка", "N41 Шаг 4: Просмотр или печать результата", " ",
          "SavePdfItem Сохранить в PDF", "PreviewItem Предварительный просмотр печати", " ",
          "SampleItem Образец тестируемого"}},
        {"N8", {"N10 О программе", "N12 ", "N13 Совместимость с Windows"}},
    };
    for (const auto& menu : menus) {
        QStringList items;
        for (QAction* action : window.Find<QMenu>(QString::fromLatin1(menu.Menu))->actions())
            items << action->objectName() + QLatin1Char(' ') +
                         action->text().remove(QLatin1Char('&'));
        QCOMPARE(items, menu.Items);
    }
    QVERIFY(window.Find<QAction>(QStringLiteral("N12"))->isSeparator());
    // Step 1 is the default item at the start.
    QVERIFY(window.Find<QAction>(QStringLiteral("N11"))->font().bold());
    QVERIFY(!window.Find<QAction>(QStringLiteral("N21"))->font().bold());
    // Step 4 of the menu shows the result.
    window.Find<QAction>(QStringLiteral("N41"))->trigger();
    QCOMPARE(window.Results->Shown, 1);
    QCOMPARE(window.Indicator(3), kGreen);
}

void MainWindowTest::menuCommands_data() {
    // Item is the menu action and window the class name of the window expected to open. Tab is the
    // expected settings tab, or -1 where no tab is checked.
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("tab");
    QTest::addRow("SettingsStart") << "N2"
                                   << "TSettingsWindow" << 0;
    QTest::addRow("SettingsExit") << "N3"
                                  << "TSettingsWindow" << 1;
    QTest::addRow("SettingsAnalysis") << "N4"
                                      << "TSettingsWindow" << 2;
    QTest::addRow("SettingsPrint") << "N5"
                                   << "TSettingsWindow" << 3;
    QTest::addRow("About") << "N10"
                           << "TAboutWindow" << -1;
    QTest::addRow("Compatibility") << "N13"
                                   << "TCompatibilityWindow" << -1;
}

void MainWindowTest::menuCommands() {
    QFETCH(QString, item);
    QFETCH(QString, window);
    QFETCH(int, tab);
    TMainWindowFixture main;
    TSettingsWindow options(main.program);
    TAboutWindow about(main.program);
    TCompatibilityWindow compatibility(main.program);
    // The links connect the menu to real windows built on the same program, so their visibility
    // can be checked here.
    TMainWindowLinks links;
    links.OpenSettings = [&options](int tab) { options.OpenOnTab(tab); };
    links.OpenAbout = [&about] { about.Open(); };
    links.OpenCompatibility = [&compatibility] { compatibility.Open(); };
    main.Form->SetLinks(std::move(links));

    main.Find<QAction>(item)->trigger();
    QWidget* opened = nullptr;
    for (QWidget* candidate : std::initializer_list<QWidget*>{&options, &about, &compatibility}) {
        // Every candidate is checked, so exactly the expected class is visible and no other window
        // opened alongside it.
        QCOMPARE(candidate->isVisible(), window == candidate->metaObject()->className());
        if (candidate->isVisible()) opened = candidate;
    }
    QVERIFY(opened != nullptr);
    // An opened window keeps the main window disabled until it is closed.
    QVERIFY(!main.Form->isEnabled());
    if (tab >= 0)
        QCOMPARE(
            options.findChild<QTabWidget*>(QStringLiteral("SeSkinTabControl1"))->currentIndex(),
            tab);
    opened->close();
    QVERIFY(main.Form->isEnabled());
}

void MainWindowTest::stepOneOpensSubjectWindow() {
    TMainWindowFixture window;
    // Without an opener the press does nothing, and the count below stays unaffected.
    window.Press(QStringLiteral("SeSkinButton4"));  // no subject window yet: nothing happens
    int opened = 0;
    window.Form->SetSubjectWindowOpener([&opened] { ++opened; });
    window.Press(QStringLiteral("SeSkinButton4"));
    window.Find<QAction>(QStringLiteral("N11"))->trigger();
    // The step 1 button and menu item N11 each call the opener once, giving 2.
    QCOMPARE(opened, 2);
}

void MainWindowTest::exitClosesWindow() {
    for (const char* command : {"SeSkinButton8", "N7"}) {
        TMainWindowFixture window;
        // SeSkinButton8 is no action, so Find returns null and the command falls back to a button
        // press.
        if (QAction* item = window.Find<QAction>(QString::fromLatin1(command)))
            item->trigger();
        else
            window.Press(QString::fromLatin1(command));
        QVERIFY2(!window.Form->isVisible(), command);
    }
}

void MainWindowTest::subjectQuestionBeforeRun_data() {
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<bool>("self");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QStringList>("events");
    // Yes asks, opens the subject window (fill), runs, and the second press runs without asking
    // because a name is now stored.
    const QStringList asked{"question", "fill", "run", "run"};
    QTest::addRow("NeverConfirmedYes") << QString() << false << true << asked;
    // No runs as before and is remembered: the second run asks nothing.
    QTest::addRow("NeverConfirmedNo")
        << QString() << false << false << QStringList{"question", "run", "run"};
    // A first name equal to kNoData counts as missing, like an empty one.
    QTest::addRow("NoDataYes") << QString::fromUtf8(kNoData) << false << true << asked;
    QTest::addRow("NamedSubject") << QStringLiteral("Иван") << false << true
                                  << QStringList{"run", "run"};
    // Spoken to as "Вы", the report carries no name.
    QTest::addRow("SelfAnalysis") << QString() << true << true << QStringList{"run", "run"};
}

// Before a run whose report would have a gap for the name, the question;
// Yes opens the subject window and the run waits for it to close.
void MainWindowTest::subjectQuestionBeforeRun() {
    QFETCH(QString, firstName);
    QFETCH(bool, self);
    QFETCH(bool, answer);
    QFETCH(QStringList, events);
    TMessageLog messages;
    TMainWindowFixture window;
    window.TouchSections();
    window.program.Subject.FirstName = firstName.toStdString();
    window.program.Subject.Perspective = self ? TPerspective::Self : TPerspective::Other;
    // What happened in order; a question is noted when the next step comes.
    QStringList happened;
    std::size_t questions = 0;
    // Before each step this notes any messages not yet seen as questions and checks their titles.
    // A question therefore appears just before the step that followed it.
    auto note = [&](const char* step) {
        for (; questions < messages.Shown.size(); ++questions) {
            QCOMPARE(messages.Shown[questions].Title, QStringLiteral("Нет данных о тестируемом"));
            happened << "question";
        }
        happened << step;
    };
    TMainWindowLinks links;
    // Logs each run, then runs the analysis for real on the sheet, subject and report with the
    // given host.
    links.RunAnalysis = [&](TAnalysisHost& host) {
        note("run");
        window.Analiz->RunAnalysis(window.program.Sheet, window.program.Subject,
                                   window.program.Report, host);
    };
    // Replaces the subject window: logs fill and stores a full named subject, so the next press
    // finds a name and asks nothing.
    links.FillSubjectAndWait = [&] {
        note("fill");
        StoreSubject(window.program.Subject, "Иванов", "Иван", "Петрович", TGender::Male,
                     TPerspective::Other);
    };
    window.Form->SetLinks(std::move(links));
    // At most one question is expected, so one answer is queued.
    messages.Answers = {answer};
    window.Press(QStringLiteral("SeSkinButton5"));
    window.Press(QStringLiteral("SeSkinButton5"));
    QCOMPARE(happened, events);
    // Every shown message was noted, including any after the last step.
    QCOMPARE(questions, messages.Shown.size());
}

void MainWindowTest::pdfAndPreviewFromTheMenu_data() {
    QTest::addColumn<QString>("item");
    QTest::addRow("SavePdf") << QStringLiteral("SavePdfItem");
    QTest::addRow("Preview") << QStringLiteral("PreviewItem");
}

// The two items beside Print build the document afresh, after the analysis
// when the settings ask for it, then hand it to the result window.
void MainWindowTest::pdfAndPreviewFromTheMenu() {
    QFETCH(QString, item);
    TMainWindowFixture window;
    // AnalyseBeforePrint applies to both items; the sheet is untouched here, and the report must
    // still change from the sentinel.
    window.program.Settings.AnalyseBeforePrint = true;
    window.program.Report = "прежний отчёт";
    QAction* action = window.Find<QAction>(item);
    QVERIFY(action);
    QCOMPARE(action->text().remove(QLatin1Char('&')),
             item == "SavePdfItem" ? QStringLiteral("Сохранить в PDF")
                                   : QStringLiteral("Предварительный просмотр печати"));
    action->trigger();
    QVERIFY(window.program.Report != "прежний отчёт");
    QCOMPARE(window.Results->Built, 1);
    // Exactly one of the two result actions happens and nothing is printed, so each item stays
    // distinct from Print.
    QCOMPARE(window.Results->SavedPdf, int{item == "SavePdfItem"});
    QCOMPARE(window.Results->Previewed, int{item == "PreviewItem"});
    QCOMPARE(window.Results->Printed, 0);
}

void MainWindowTest::sampleFromMenuAndKey() {
    TMainWindowFixture window;
    int opened = 0;
    TMainWindowLinks links;
    // Both the menu item and the F4 key must reach this one link.
    links.OpenSample = [&opened] { ++opened; };
    window.Form->SetLinks(std::move(links));
    window.Find<QAction>(QStringLiteral("SampleItem"))->trigger();
    // The form is made active and awaited, so that F4 reaches its shortcut rather than no window.
    QApplication::setActiveWindow(window.Form.get());
    QVERIFY(QTest::qWaitForWindowActive(window.Form.get()));
    QTest::keyClick(window.Form.get(), Qt::Key_F4);
    QCOMPARE(opened, 2);
}

// A measurement of the sample marks options, in a panel built later too, and
// moves the mark within its section; nothing is checked or touched.
void MainWindowTest::suggestionsMarkWithoutChecking() {
    TMainWindowFixture window;
    // Section 7 is suggested before its panel exists, and the marks must still appear once it is
    // built.
    window.Form->SuggestOptions(1, {OptionId::RB1_3});
    window.Form->SuggestOptions(7, {OptionId::RB7_4, OptionId::RB7_5});
    window.OpenSection(1);
    // Marked as the eye sees it: the corner beyond the caption stands out in
    // colour from the greyish panel; and as a screen reader hears it.
    auto marked = [&](const char* id) {
        QAbstractButton* option = window.Option(QString::fromLatin1(id));
        // A point near the top right corner, past the caption, is mapped into form coordinates to
        // sample the painted mark.
        const QPoint corner = option->mapTo(window.Form.get(), QPoint(option->width() - 2, 1));
        // The whole form is grabbed each call; a saturation above 80 sets the mark apart from the
        // greyish panel.
        const bool painted = window.Form->grab().toImage().pixelColor(corner).hsvSaturation() > 80;
        const bool described = !option->accessibleDescription().isEmpty();
        return painted && described;
    };
    QVERIFY(marked("RB1_3"));
    QVERIFY(!marked("RB1_4"));
    // A new suggestion for a section replaces that section's earlier one instead of adding to it.
    window.Form->SuggestOptions(1, {OptionId::RB1_4});
    QVERIFY(!marked("RB1_3"));
    QVERIFY(marked("RB1_4"));
    window.OpenSection(7);
    QVERIFY(marked("RB7_4") && marked("RB7_5") && !marked("RB7_3"));
    // An empty list clears section 7's marks but leaves section 1's suggestion, so each section
    // keeps its own.
    window.Form->SuggestOptions(7, {});
    QVERIFY(!marked("RB7_4") && !window.Form->IsSuggested(OptionId::RB7_5));
    QVERIFY(window.Form->IsSuggested(OptionId::RB1_4));

    // Suggestions never check an option or touch a section in the sheet.
    for (const TOptionInfo& option : catalogue::Options())
        QVERIFY(!window.program.Sheet.IsChecked(option.Option));
    for (int section : {1, 7}) QVERIFY(!window.program.Sheet.IsSectionTouched(section));
}

// The option under the mouse or the keyboard focus is told, once for each
// time it is reached; other widgets are not.
void MainWindowTest::optionPointedAt() {
    TMainWindowFixture window;
    std::vector<OptionId> pointed;
    // The callback records every option reported as pointed at, in order.
    window.Form->SetOptionPointedAt([&pointed](OptionId id) { pointed.push_back(id); });
    window.OpenSection(2);
    QWidget* rising = window.Option(QStringLiteral("RB2_2"));
    // Entering RB2_2 with the mouse counts as pointing at it.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), rising->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(rising, &enter);
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(window.Option(QStringLiteral("RB2_4")), &focus);
    // The same focus event sent to the tree, which is no option, must report nothing.
    QApplication::sendEvent(window.List(), &focus);
    QCOMPARE(pointed, (std::vector<OptionId>{OptionId::RB2_2, OptionId::RB2_4}));
}

// QTEST_MAIN provides main and runs the slots; the .moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
