// The main window as a screen reader and a keyboard-only user meet it.
#include <QAccessible>
#include <QButtonGroup>
#include <QDir>
#include <QRadioButton>

#include "mainwindowfixture.h"

namespace {

QAccessibleInterface* Accessible(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    if (face == nullptr) qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return face;
}

OptionId Id(const QString& name) { return *catalogue::FindOption(name.toStdString()); }

QString SectionRowDescription(const TMainWindowFixture& window, int section) {
    QAccessibleTableInterface* table = Accessible(window.List())->tableInterface();
    return table->cellAt(section - 1, 1)->text(QAccessible::Description);
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
  private slots:
    void controls_data();
    void controls();
    void optionRoles();
    void statesInWords();
    void choiceGroups();
    void arrowKeys_data();
    void arrowKeys();
    void secondaryWindowIsDialog();
    void tabOrder();
    void firstDownOpensSectionOne_data();
    void firstDownOpensSectionOne();
    void contextKeyShowsExample_data();
    void contextKeyShowsExample();
    void keyboardWalk();
};

// Icon-only controls and the strips of colour carry their meaning in words.
void AccessibilityTest::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("description");  // none: the tooltip stands for it
    const int button = QAccessible::Button;
    QTest::addRow("Next") << "SeSkinButton1" << button << "Следующий раздел"
                          << "";
    QTest::addRow("Previous") << "SeSkinButton2" << button << "Предыдущий раздел"
                              << "";
    QTest::addRow("Step1") << "SeSkinButton4" << button << "Шаг 1: Заполнение информации"
                           << "не выполнен";
    QTest::addRow("Step3") << "SeSkinButton5" << button << "Шаг 3: Анализирование почерка"
                           << "не выполнен";
    QTest::addRow("Step4View") << "SeSkinButton6" << button << "Шаг 4: Просмотр результата"
                               << "не выполнен";
    QTest::addRow("Step4Print") << "SeSkinButton7" << button << "Шаг 4: Печать результата"
                                << "не выполнен";
    QTest::addRow("Strip1") << "Panel1" << int(QAccessible::Client) << "Шаг 1"
                            << "не выполнен";
    QTest::addRow("Strip4") << "Panel4" << int(QAccessible::Client) << "Шаг 4"
                            << "не выполнен";
    QTest::addRow("Clear") << "SeSkinButton3" << button << "Очистить раздел"
                           << "";
}

void AccessibilityTest::controls() {
    QFETCH(QString, name);
    QFETCH(int, role);
    QFETCH(QString, text);
    QFETCH(QString, description);
    TMainWindowFixture window;
    QAccessibleInterface* face = Accessible(window.Find(name));
    QCOMPARE(int(face->role()), role);
    QCOMPARE(face->text(QAccessible::Name), text);
    QCOMPARE(face->text(QAccessible::Description),
             description.isEmpty() ? window.Find(name)->toolTip() : description);
}

// Every option is a radio button or a check box under its own caption.
void AccessibilityTest::optionRoles() {
    TMainWindowFixture window;
    for (const TOptionInfo& option : catalogue::Options()) {
        window.OpenSection(option.Section);
        const QString id = QString::fromUtf8(option.Id.data(), option.Id.size());
        QAccessibleInterface* face = Accessible(window.Option(id));
        QCOMPARE(face->role(), option.Kind == TOptionKind::Radio ? QAccessible::RadioButton
                                                                 : QAccessible::CheckBox);
        QCOMPARE(face->text(QAccessible::Name),
                 QString::fromUtf8(option.Caption.data(), option.Caption.size()));
    }
}

// The words follow the colours through a run: the subject given, an answer,
// the analysis, then an answer changed after it.
void AccessibilityTest::statesInWords() {
    TMainWindowFixture window;
    auto description = [&window](const char* name) {
        return Accessible(window.Find(QString::fromLatin1(name)))->text(QAccessible::Description);
    };
    QCOMPARE(SectionRowDescription(window, 1), QStringLiteral("раздел не заполнен"));
    window.Form->SubjectConfirmed();
    QCOMPARE(description("SeSkinButton4"), QStringLiteral("выполнен"));
    QCOMPARE(window.Find(QStringLiteral("Panel1"))->toolTip(), QStringLiteral("выполнен"));

    window.TouchSections();
    for (int section = 1; section <= catalogue::kSectionCount; ++section)
        QCOMPARE(SectionRowDescription(window, section), QStringLiteral("раздел заполнен"));
    window.Press(QStringLiteral("SeSkinButton5"));
    QCOMPARE(description("Panel2"), QStringLiteral("выполнен"));
    QCOMPARE(description("SeSkinButton6"), QStringLiteral("требует повторения"));

    window.OpenSection(1);
    window.Click(QStringLiteral("RB1_2"));
    QCOMPARE(description("SeSkinButton5"), QStringLiteral("требует повторения"));
    QCOMPARE(window.Find(QStringLiteral("Panel2"))->toolTip(),
             QStringLiteral("требует повторения"));
    // The tooltip of a row says the same as its description.
    QCOMPARE(window.List()->topLevelItem(0)->toolTip(1), QStringLiteral("раздел заполнен"));
}

// The radio buttons of one choice group share a button group, and only they.
void AccessibilityTest::choiceGroups() {
    TMainWindowFixture window;
    for (const TOptionInfo& option : catalogue::Options()) {
        window.OpenSection(option.Section);
        const QString id = QString::fromUtf8(option.Id.data(), option.Id.size());
        QButtonGroup* group = window.Option(id)->group();
        if (option.Kind == TOptionKind::Check) {
            QVERIFY2(group == nullptr, qPrintable(id));
            continue;
        }
        QVERIFY2(group != nullptr, qPrintable(id));
        QVERIFY2(!group->exclusive(), qPrintable(id));
        QSet<QString> members;
        for (QAbstractButton* member : group->buttons()) members << member->objectName();
        QSet<QString> expected{id};
        for (OptionId other : catalogue::ChoiceGroup(option.Option)) {
            const std::string_view name = catalogue::Option(other).Id;
            expected << QString::fromUtf8(name.data(), name.size());
        }
        QCOMPARE(members, expected);
    }
}

void AccessibilityTest::arrowKeys_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("keys");  // u d l r: up, down, left, right
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("enabled");  // options the answer sheet enabled on the way
    QTest::addRow("DownSelectsNext") << "RB1_1"
                                     << "d"
                                     << "RB1_2"
                                     << "RB1_2"
                                     << "";
    QTest::addRow("RightSelectsNext") << "RB1_1"
                                      << "r"
                                      << "RB1_2"
                                      << "RB1_2"
                                      << "";
    QTest::addRow("UpSelectsPrevious") << "RB1_3"
                                       << "u"
                                       << "RB1_2"
                                       << "RB1_2"
                                       << "";
    QTest::addRow("LeftSelectsPrevious") << "RB1_3"
                                         << "l"
                                         << "RB1_2"
                                         << "RB1_2"
                                         << "";
    // The ends of a group hold the focus and select nothing new.
    QTest::addRow("UpAtFirstStays") << "RB1_1"
                                    << "u"
                                    << ""
                                    << "RB1_1"
                                    << "";
    QTest::addRow("DownAtLastStays") << "RB1_6"
                                     << "d"
                                     << ""
                                     << "RB1_6"
                                     << "";
    // Check boxes between the group's options are stepped over, and the
    // answer sheet's rules enable what depends on the choice.
    QTest::addRow("OverCheckBoxEnablesItsOwn") << "RB2_2"
                                               << "d"
                                               << "RB2_4"
                                               << "RB2_4"
                                               << "RB2_5";
    QTest::addRow("BackEnablesTheOther") << "RB2_4"
                                         << "u"
                                         << "RB2_2"
                                         << "RB2_2"
                                         << "RB2_3";
    // In the margin grid a row is a group: Right walks it, Down stays in it.
    QTest::addRow("GridRowToItsEnd") << "RB4_1_1"
                                     << "rrr"
                                     << "RB4_1_3"
                                     << "RB4_1_3"
                                     << "";
    QTest::addRow("GridGroupsAreSeparate") << "RB4_2_1"
                                           << "ll"
                                           << ""
                                           << "RB4_2_1"
                                           << "";
    // The signature's two columns are two groups, walked downwards.
    QTest::addRow("SignatureColumn") << "RB16_1"
                                     << "dd"
                                     << "RB16_3"
                                     << "RB16_3"
                                     << "";
}

// Arrow keys move and select within a choice group, through the answer sheet.
void AccessibilityTest::arrowKeys() {
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QString, checked);
    QFETCH(QString, focused);
    QFETCH(QString, enabled);
    TMainWindowFixture window;
    window.OpenSection(catalogue::Option(Id(start)).Section);
    QApplication::setActiveWindow(window.Form.get());
    window.Option(start)->setFocus();
    static const QHash<QChar, Qt::Key> kKeys{
        {u'u', Qt::Key_Up}, {u'd', Qt::Key_Down}, {u'l', Qt::Key_Left}, {u'r', Qt::Key_Right}};
    for (QChar key : keys) QTest::keyClick(QApplication::focusWidget(), kKeys[key]);

    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    const int section = catalogue::Option(Id(start)).Section;
    for (const TOptionInfo& option : catalogue::OptionsOfSection(section)) {
        const QString id = QString::fromUtf8(option.Id.data(), option.Id.size());
        QCOMPARE(window.program.Sheet.IsChecked(option.Option), id == checked);
        QCOMPARE(window.Option(id)->isChecked(), id == checked);
    }
    if (!enabled.isEmpty()) QVERIFY(window.Option(enabled)->isEnabled());
    QCOMPARE(window.program.Sheet.IsSectionTouched(section), !checked.isEmpty());
}

void AccessibilityTest::secondaryWindowIsDialog() {
    TMainWindowFixture window;
    QCOMPARE(Accessible(window.Viewer.get())->role(), QAccessible::Dialog);
    QCOMPARE(Accessible(window.Form.get())->role(), QAccessible::Window);
}

// Tab from the section list runs through the open section's options, then
// the buttons under the list, and never through the exit button first.
void AccessibilityTest::tabOrder() {
    TMainWindowFixture window;
    QApplication::setActiveWindow(window.Form.get());
    window.List()->setFocus();
    QTest::keyClick(window.List(), Qt::Key_Down);
    QCOMPARE(window.SelectedSection(), 1);
    QStringList order;
    for (int step = 0; step < 8; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    // The section's options are one radio group: Tab enters it once, the
    // arrows move within it. "Previous" is disabled in section 1.
    QCOMPARE(order,
             (QStringList{"RB1_1", "SeSkinButton1", "SeSkinButton3", "SeSkinButton4",
                          "SeSkinButton5", "SeSkinButton6", "SeSkinButton7", "SeSkinButton8"}));
}

void AccessibilityTest::firstDownOpensSectionOne_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Down") << int(Qt::Key_Down);
    QTest::newRow("Up") << int(Qt::Key_Up);
}

void AccessibilityTest::firstDownOpensSectionOne() {
    QFETCH(int, key);
    TMainWindowFixture window;
    window.List()->setFocus();
    QTest::keyClick(window.List(), Qt::Key(key));
    QCOMPARE(window.SelectedSection(), 1);
    QVERIFY(window.Find(QStringLiteral("APanel_1"))->isVisible());
    // From there on the keys step through the list as usual.
    QTest::keyClick(window.List(), Qt::Key_Down);
    QCOMPARE(window.SelectedSection(), 2);
}

void AccessibilityTest::contextKeyShowsExample_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("MenuKey") << int(Qt::Key_Menu) << int(Qt::NoModifier);
    QTest::newRow("ShiftF10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
}

// Without a mouse: the context key on an option shows its example, Tab
// reaches the picture, Space or Enter opens the viewer and Escape closes it.
void AccessibilityTest::contextKeyShowsExample() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    TMainWindowFixture window;
    QVERIFY(QDir(window.Dir.path()).mkpath(QStringLiteral("Example")));
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    QVERIFY(picture.save(window.Dir.filePath(QStringLiteral("Example/0102.bmp")), "BMP"));
    window.OpenSection(1);
    QApplication::setActiveWindow(window.Form.get());
    window.Option(QStringLiteral("RB1_2"))->setFocus();
    QTest::keyClick(window.Option(QStringLiteral("RB1_2")), Qt::Key(key),
                    Qt::KeyboardModifiers(modifiers));
    auto* shown = window.Find(QStringLiteral("Obr_01"));
    QVERIFY(shown->isVisible());
    QVERIFY(!window.program.Sheet.IsChecked(OptionId::RB1_2));  // shown, not answered

    while (QApplication::focusWidget() != shown) {
        QWidget* before = QApplication::focusWidget();
        QTest::keyClick(before, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget()->objectName().startsWith(QStringLiteral("RB1_")) ||
                QApplication::focusWidget() == shown);
    }
    QCOMPARE(Accessible(shown)->text(QAccessible::Name), QStringLiteral("Образец почерка"));
    QTest::keyClick(shown, Qt::Key_Return);
    QVERIFY(window.Viewer->isVisible());
    QVERIFY(!window.Form->isEnabled());
    QTest::keyClick(window.Viewer.get(), Qt::Key_Escape);
    QVERIFY(!window.Viewer->isVisible());
    QVERIFY(window.Form->isEnabled());
    QTest::keyClick(shown, Qt::Key_Space);
    QVERIFY(window.Viewer->isVisible());
}

// The whole questionnaire by keyboard alone: every section opened from the
// list, an option answered in each, then the analysis run from its button.
void AccessibilityTest::keyboardWalk() {
    TMainWindowFixture window;
    QApplication::setActiveWindow(window.Form.get());
    QVERIFY(QTest::qWaitForWindowActive(window.Form.get()));
    window.List()->setFocus();
    auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    for (int section = 1; section <= catalogue::kSectionCount; ++section) {
        QCOMPARE(QApplication::focusWidget(), window.List());
        press(Qt::Key_Down);
        QCOMPARE(window.SelectedSection(), section);
        press(Qt::Key_Tab);
        auto* option = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        QVERIFY(option != nullptr);
        QCOMPARE(catalogue::Option(Id(option->objectName())).Section, section);
        press(Qt::Key_Space);
        QVERIFY(window.program.Sheet.IsChecked(Id(option->objectName())));
        press(Qt::Key_Tab, Qt::ShiftModifier);
    }
    QVERIFY(window.program.Sheet.AllSectionsTouched());
    // On to the analysis button, past the options of the last section.
    auto* analyse = window.Find(QStringLiteral("SeSkinButton5"));
    for (int step = 0; step < 40 && QApplication::focusWidget() != analyse; ++step) {
        press(Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget()->objectName() != QStringLiteral("SeSkinButton8"));
    }
    QCOMPARE(QApplication::focusWidget(), analyse);
    press(Qt::Key_Space);
    QCOMPARE(window.Indicator(2), kGreen);
    QVERIFY(window.program.Sheet.AnalysisDone());
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
