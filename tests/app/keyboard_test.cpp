// Every window driven from the keyboard: mnemonics that do not clash, the
// usual shortcuts, Escape and Enter, and help links reached with Tab.

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "allwindows.h"
#include "linklabel.h"
#include "messagelog.h"

namespace {

// The letter after a single '&', in lower case; none without one.
QChar Mnemonic(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        if (caption[i + 1] != QLatin1Char('&')) return caption[i + 1].toLower();
        ++i;
    }
    return {};
}

// Fails on a caption without a mnemonic where one is `required`, and on a
// letter used twice among `captions`.
void VerifyMnemonics(const QString& where, const QList<QPair<QString, bool>>& captions) {
    QHash<QChar, QString> taken;
    for (const auto& [caption, required] : captions) {
        const QChar letter = Mnemonic(caption);
        if (letter.isNull()) {
            QVERIFY2(!required, qPrintable(where + QStringLiteral(": no mnemonic in ") + caption));
            continue;
        }
        QVERIFY2(!taken.contains(letter),
                 qPrintable(where + QStringLiteral(": ") + caption + QStringLiteral(" and ") +
                            taken.value(letter)));
        taken.insert(letter, caption);
    }
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
  private slots:
    void mnemonics_data();
    void mnemonics();
    void helpOpensAbout();
    void resultShortcuts_data();
    void resultShortcuts();
    void escapeCloses_data();
    void escapeCloses();
    void escapeInSettingsDiscardsChanges();
    void enterConfirmsSubject_data();
    void enterConfirmsSubject();
    void helpLinksByKeyboard();
    void deadLinksLookPlain();
    void pressOnMainWindowBringsSecondaryBack();
    void secondaryWindowNotMinimised();
    void sampleWindowLeavesMainWindowUsable();
};

void KeyboardTest::mnemonics_data() {
    QTest::addColumn<QString>("window");
    for (const char* window : TWindowsUnderTest::kNames) QTest::newRow(window) << window;
}

// Within a window no two controls share a mnemonic: the menu bar, the buttons,
// the group boxes and the tabs together, and every menu by itself. Push
// buttons with a caption, menus, their items and tabs must have one.
void KeyboardTest::mnemonics() {
    QFETCH(QString, window);
    TWindowsUnderTest windows;
    QWidget* top = windows.Window(window);
    QList<QPair<QString, bool>> captions;
    if (auto* main = qobject_cast<QMainWindow*>(top)) {
        for (QAction* title : main->menuBar()->actions()) captions.append({title->text(), true});
        for (QMenu* menu : main->findChildren<QMenu*>()) {
            QList<QPair<QString, bool>> items;
            for (QAction* item : menu->actions())
                if (!item->isSeparator()) items.append({item->text(), true});
            VerifyMnemonics(window + QLatin1Char('/') + menu->objectName(), items);
        }
    }
    for (QAbstractButton* button : top->findChildren<QAbstractButton*>()) {
        if (button->inherits("QMenu") || button->parent()->inherits("QTabBar")) continue;
        captions.append(
            {button->text(), qobject_cast<QPushButton*>(button) && !button->text().isEmpty()});
    }
    for (QGroupBox* group : top->findChildren<QGroupBox*>())
        captions.append({group->title(), false});
    for (QTabWidget* tabs : top->findChildren<QTabWidget*>())
        for (int tab = 0; tab < tabs->count(); ++tab) captions.append({tabs->tabText(tab), true});
    VerifyMnemonics(window, captions);
}

void KeyboardTest::helpOpensAbout() {
    TWindowsUnderTest windows;
    int opened = 0;
    TMainWindowLinks links;
    links.OpenAbout = [&opened] { ++opened; };
    windows.main->SetLinks(std::move(links));
    QApplication::setActiveWindow(windows.main.get());
    QVERIFY(QTest::qWaitForWindowActive(windows.main.get()));
    QTest::keyClick(windows.main.get(), Qt::Key_F1);
    QCOMPARE(opened, 1);
}

void KeyboardTest::resultShortcuts_data() {
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("button");
    QTest::newRow("Save") << QKeySequence(QKeySequence::Save) << "SeSkinButton2";
    QTest::newRow("Print") << QKeySequence(QKeySequence::Print) << "SeSkinButton3";
}

// Ctrl+S and Ctrl+P press the buttons that save and print.
void KeyboardTest::resultShortcuts() {
    QFETCH(QKeySequence, keys);
    QFETCH(QString, button);
    TWindowsUnderTest windows;
    windows.Open(QStringLiteral("Result"));
    QVERIFY(QTest::qWaitForWindowActive(windows.result.get()));
    auto* pressed = windows.result->findChild<QPushButton*>(button);
    // What the button does (a file dialog, a printer) is not run here.
    pressed->disconnect(windows.result.get());
    QSignalSpy clicks(pressed, &QPushButton::clicked);
    QTest::keySequence(windows.result.get(), keys);
    QCOMPARE(clicks.count(), 1);
}

void KeyboardTest::escapeCloses_data() {
    QTest::addColumn<QString>("window");
    for (const char* window : {"Settings", "Subject", "About", "Compatibility", "Result", "Viewer"})
        QTest::newRow(window) << window;
}

// Escape closes every secondary window and gives the main window back.
void KeyboardTest::escapeCloses() {
    QFETCH(QString, window);
    TWindowsUnderTest windows;
    windows.Open(window);
    QWidget* opened = windows.Window(window);
    QVERIFY(opened->isVisible());
    QVERIFY(!windows.main->isEnabled());
    QWidget* focus = opened->focusWidget() != nullptr ? opened->focusWidget() : opened;
    QTest::keyClick(focus, Qt::Key_Escape);
    QVERIFY(!opened->isVisible());
    QVERIFY(windows.main->isEnabled());
}

// Escape in the settings window closes it without saving: what was changed
// since the last save is forgotten.
void KeyboardTest::escapeInSettingsDiscardsChanges() {
    TWindowsUnderTest windows;
    windows.Open(QStringLiteral("Settings"));
    QTest::mouseClick(windows.options->findChild<QPushButton*>(QStringLiteral("SeSkinButton2")),
                      Qt::LeftButton);
    auto* box = windows.options->findChild<QCheckBox*>(QStringLiteral("SeSkinCheckBox2"));
    const bool before = box->isChecked();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    QCOMPARE(box->isChecked(), !before);
    QTest::keyClick(box, Qt::Key_Escape);
    QVERIFY(!windows.options->isVisible());
    QCOMPARE(box->isChecked(), before);
}

void KeyboardTest::enterConfirmsSubject_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::newRow("ReturnInSurname") << "XPEdit1" << int(Qt::Key_Return);
    QTest::newRow("EnterInSurname") << "XPEdit1" << int(Qt::Key_Enter);
    QTest::newRow("ReturnInFirstName") << "SeSkinComboBox1" << int(Qt::Key_Return);
    QTest::newRow("ReturnOnGender") << "SeSkinRadioButton2" << int(Qt::Key_Return);
}

void KeyboardTest::enterConfirmsSubject() {
    QFETCH(QString, control);
    QFETCH(int, key);
    TWindowsUnderTest windows;
    TMessageLog log;
    windows.Open(QStringLiteral("Subject"));
    windows.subject->findChild<QLineEdit*>(QStringLiteral("XPEdit1"))
        ->setText(QStringLiteral("Иванов"));
    QWidget* target = windows.subject->findChild<QWidget*>(control);
    target->setFocus();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : target,
                    Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(windows.confirmed, 1);
    QVERIFY(!windows.subject->isVisible());
}

// The settings window's help links take the focus and open their message
// with Space or Enter, as a click does.
void KeyboardTest::helpLinksByKeyboard() {
    TWindowsUnderTest windows;
    TMessageLog log;
    windows.Open(QStringLiteral("Settings"));
    auto* link = windows.options->findChild<TLinkLabel*>(QStringLiteral("Label7"));
    QVERIFY(link->focusPolicy() & Qt::TabFocus);
    link->setFocus();
    QTest::keyClick(link, Qt::Key_Space);
    QTest::keyClick(link, Qt::Key_Return);
    QCOMPARE(log.Shown.size(), size_t(2));
    QVERIFY(log.Shown[0].Text.startsWith(QStringLiteral("Задержка запуска программы")));
}

// The analysis tab repeats three captions; they do nothing, so they are
// plain text, neither underlined nor reached by Tab.
void KeyboardTest::deadLinksLookPlain() {
    TWindowsUnderTest windows;
    QWidget* page = windows.options->findChild<QTabWidget*>()->widget(2);
    QVERIFY(page->findChildren<TLinkLabel*>().isEmpty());
    int repeated = 0;
    for (QLabel* label : page->findChildren<QLabel*>()) {
        if (label->text() != QStringLiteral("Не анализировать повторно")) continue;
        ++repeated;
        QVERIFY(!label->font().underline());
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }
    QCOMPARE(repeated, 1);
}

// While a secondary window is open, a press on the disabled main window brings
// the secondary window back to the front with the keyboard focus.
void KeyboardTest::pressOnMainWindowBringsSecondaryBack() {
    TWindowsUnderTest windows;
    windows.Open(QStringLiteral("About"));
    QApplication::setActiveWindow(windows.main.get());
    QTest::mouseClick(windows.main->centralWidget(), Qt::LeftButton);
    QTRY_COMPARE(QApplication::activeWindow(), windows.about.get());
    QVERIFY(!windows.main->isEnabled());
    windows.about->close();
    // Once it is closed the main window answers again.
    QVERIFY(windows.main->isEnabled());
    QApplication::setActiveWindow(windows.main.get());
    QTest::mouseClick(windows.main->centralWidget(), Qt::LeftButton);
    QCOMPARE(QApplication::activeWindow(), windows.main.get());
}

void KeyboardTest::secondaryWindowNotMinimised() {
    TWindowsUnderTest windows;
    windows.Open(QStringLiteral("Settings"));
    windows.options->showMinimized();
    QTRY_VERIFY(!windows.options->isMinimized());
    QVERIFY(windows.options->isVisible());
}

// The sample window stays open beside the main window, which stays usable;
// Escape closes it.
void KeyboardTest::sampleWindowLeavesMainWindowUsable() {
    TWindowsUnderTest windows;
    windows.Open(QStringLiteral("Sample"));
    QVERIFY(QTest::qWaitForWindowActive(windows.sample.get()));
    QVERIFY(windows.main->isEnabled());
    QTest::mouseClick(windows.main->findChild<QPushButton*>(QStringLiteral("SeSkinButton4")),
                      Qt::LeftButton);
    QVERIFY(windows.sample->isVisible());
    QTest::keyClick(windows.sample.get(), Qt::Key_Escape);
    QVERIFY(!windows.sample->isVisible());
    QVERIFY(windows.main->isEnabled());
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
