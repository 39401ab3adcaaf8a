/*
 * Tests of the about and compatibility windows: titles, colours, texts, the two contact links, the
 * compatibility lists as their grids lay them out, the Windows XP note and every way of closing.
 * The helpers read the widget tree. LabelTexts gathers every label's text, CompatibilityLists
 * rebuilds each grid as a heading with rows, and LooksLikeLink checks colour, underline and
 * cursor. TMessageLog captures message boxes, and QDesktopServices URL handlers send opened
 * addresses to UrlCatcher, so no mail client or browser starts.
 */
#include <QDesktopServices>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "aboutwindow.h"
#include "compatibilitywindow.h"
#include "linklabel.h"
#include "messagelog.h"
#include "program.h"

namespace {

// Takes the addresses that the desktop would open.
class UrlCatcher : public QObject {
    Q_OBJECT
  public:
    // Addresses in the order the links were clicked.
    QList<QUrl> Opened;
  public slots:
    // A slot, because QDesktopServices::setUrlHandler calls it by name with the QUrl.
    void open(const QUrl& url) { Opened << url; }
};

QStringList LabelTexts(const QWidget& window) {
    QStringList texts;
    // findChildren searches recursively, so labels nested in layouts' widgets count too.
    for (QLabel* label : window.findChildren<QLabel*>()) texts << label->text();
    return texts;
}

// This reads the palette's WindowText colour, not the pixels drawn.
QColor TextColour(const QWidget* widget) { return widget->palette().color(QPalette::WindowText); }

// A link as the user sees it: its colour, underlined, a hand over it.
bool LooksLikeLink(const TLinkLabel* link, const QColor& colour) {
    return TextColour(link) == colour && link->font().underline() &&
           link->cursor().shape() == Qt::PointingHandCursor;
}

// The compatibility lists as the window lays them out: for each list its
// heading, then every entry in its row, with the outcome beside it if any
// ("Windows 98 SE = Успешно").
QMap<QString, QStringList> CompatibilityLists(const QWidget& window) {
    // Empty cells and non-label widgets give an empty string. That is why a row without an outcome
    // gets no " = " suffix.
    auto text = [](QLayoutItem* item) {
        auto* label = item != nullptr ? qobject_cast<QLabel*>(item->widget()) : nullptr;
        return label != nullptr ? label->text() : QString();
    };
    QMap<QString, QStringList> lists;
    // Each grid is one list: its heading at row 0, column 0, its entries from row 1 in column 1,
    // and an outcome in column 2. For example, a row with "Windows XP" and "Почти успешно" gives
    // "Windows XP = Почти успешно".
    for (QGridLayout* grid : window.findChildren<QGridLayout*>()) {
        QStringList entries;
        for (int row = 1; row < grid->rowCount(); ++row) {
            QString outcome = text(grid->itemAtPosition(row, 2));
            entries << text(grid->itemAtPosition(row, 1)) +
                           (outcome.isEmpty() ? QString() : " = " + outcome);
        }
        // A second grid with the same heading would replace the first. The size check of 4 in
        // compatibilityLists catches that.
        lists.insert(text(grid->itemAtPosition(0, 0)), entries);
    }
    return lists;
}

}  // namespace

class InfoWindowsTest : public QObject {
    Q_OBJECT
  private slots:
    void about();
    void aboutLinks();
    void compatibility();
    void compatibilityLists_data();
    void compatibilityLists();
    void windowsXpNote();
    void closing_data();
    void closing();
};

void InfoWindowsTest::about() {
    TProgram program;
    TAboutWindow about(program);
    QCOMPARE(about.windowTitle(), QStringLiteral("О программе"));
    QCOMPARE(about.palette().color(QPalette::Window), QColor(Qt::white));
    const QStringList texts = LabelTexts(about);
    for (const char* text :
         {"Veltra", "2.5.0.0", "2005", "Сборка:", "00-02", "Контактная информация:"}) {
        // contains matches whole label texts. The message names the missing one.
        QVERIFY2(texts.contains(QString::fromUtf8(text)), text);
    }
    auto* close = about.findChild<QPushButton*>(QStringLiteral("XPButton1"));
    QVERIFY(close);
    // The '&' is removed so the mnemonic letter does not affect the comparison.
    QCOMPARE(close->text().remove(QLatin1Char('&')), QStringLiteral("Закрыть окно информации"));
}

void InfoWindowsTest::aboutLinks() {
    TProgram program;
    TAboutWindow about(program);
    about.show();
    UrlCatcher catcher;
    // Both handlers are unset before the comparison, so later tests open addresses normally.
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    const QList<TLinkLabel*> links = about.findChildren<TLinkLabel*>();
    // The expected order is the creation order findChildren returns: e-mail first, then the site.
    QCOMPARE(links.size(), 2);
    QVERIFY(links[0]->text().startsWith(QStringLiteral("E-Mail:")));
    QVERIFY(links[1]->text().startsWith(QStringLiteral("InterNet:")));
    for (TLinkLabel* link : links) {
        // Both links are purple (128, 0, 128). Each click must reach the catcher.
        QVERIFY(LooksLikeLink(link, QColor(128, 0, 128)));
        QTest::mouseClick(link, Qt::LeftButton);
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    // The mail link opens kMakerMail with a "mailto:" scheme added. The site opens as given.
    QCOMPARE(catcher.Opened, QList<QUrl>({QUrl("mailto:" + kMakerMail), QUrl(kMakerSite)}));
}

void InfoWindowsTest::compatibility() {
    TProgram program;
    TCompatibilityWindow compatibility(program);
    QCOMPARE(compatibility.windowTitle(), QStringLiteral("Совместимость"));
    QCOMPARE(compatibility.palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(compatibility.font().bold());
    // No title-bar buttons: only its own button closes it.
    QVERIFY(compatibility.windowFlags() & Qt::CustomizeWindowHint);
    QVERIFY(!(compatibility.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(compatibility.windowFlags() & Qt::WindowMinMaxButtonsHint));

    const QStringList texts = LabelTexts(compatibility);
    for (const char* text :
         {"Программа теоретически работает в ОС...", "Windows 95 | 95 SE",
          "Windows 98 | 98 SE |98 PE", "Windows NT | SP1 | SP2 | SP3 | SP4",
          "Windows 2000 | SP1 | SP2 | SP3 | SP4", "Программа создавалась в ОС...",
          "Windows 2000 SP4", "Программа тестировалась в ОС...", "Windows 2000 SP3 | SP4",
          "Windows XP | SP1 | SP2", "Результаты тестирования...", "Windows 98 SE",
          "Windows 2000 SP3", "Windows XP", "Windows XP SP1", "Windows XP SP2"}) {
        QVERIFY2(texts.contains(QString::fromUtf8(text)), text);
    }
    // Outcomes are counted by text, and each must have its colour: green (0, 128, 0) for success,
    // olive (128, 128, 0) for almost. That gives three of each, matching the Results row.
    int success = 0;
    int almost = 0;
    for (QLabel* label : compatibility.findChildren<QLabel*>()) {
        if (label->text() == QStringLiteral("Успешно")) {
            QCOMPARE(TextColour(label), QColor(0, 128, 0));
            ++success;
        } else if (label->text() == QStringLiteral("Почти успешно")) {
            QCOMPARE(TextColour(label), QColor(128, 128, 0));
            ++almost;
        }
    }
    QCOMPARE(success, 3);
    QCOMPARE(almost, 3);

    // The XP note is a navy (0, 0, 128) link found by its object name.
    auto* note = compatibility.findChild<TLinkLabel*>(QStringLiteral("Label41"));
    QVERIFY(note);
    QCOMPARE(note->text(), QStringLiteral("Узнать ошибки в Windows XP | SP1 | SP2"));
    QVERIFY(LooksLikeLink(note, QColor(0, 0, 128)));
    auto* close = compatibility.findChild<QPushButton*>(QStringLiteral("SeSkinButton1"));
    QVERIFY(close);
    QCOMPARE(close->text().remove(QLatin1Char('&')), QStringLiteral("Закрыть окно информации"));
}

void InfoWindowsTest::compatibilityLists_data() {
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("Theoretically")
        << "Программа теоретически работает в ОС..."
        << QStringList{"Windows 95 | 95 SE", "Windows 98 | 98 SE |98 PE",
                       "Windows NT | SP1 | SP2 | SP3 | SP4", "Windows 2000 | SP1 | SP2 | SP3 | SP4",
                       "Windows XP | SP1 | SP2"};
    QTest::newRow("MadeIn") << "Программа создавалась в ОС..." << QStringList{"Windows 2000 SP4"};
    QTest::newRow("TestedIn") << "Программа тестировалась в ОС..."
                              << QStringList{"Windows 98 SE", "Windows 2000 SP3 | SP4",
                                             "Windows XP | SP1 | SP2"};
    QTest::newRow("Results") << "Результаты тестирования..."
                             << QStringList{"Windows 98 SE = Успешно",
                                            "Windows 2000 SP3 = Успешно",
                                            "Windows 2000 SP4 = Успешно",
                                            "Windows XP = Почти успешно",
                                            "Windows XP SP1 = Почти успешно",
                                            "Windows XP SP2 = Почти успешно"};
}

// Each list keeps its entries in order, and each outcome stands beside its
// own system.
void InfoWindowsTest::compatibilityLists() {
    QFETCH(QString, heading);
    QFETCH(QStringList, entries);
    TProgram program;
    TCompatibilityWindow compatibility(program);
    const QMap<QString, QStringList> lists = CompatibilityLists(compatibility);
    // Exactly four grids, one per heading of compatibilityLists_data.
    QCOMPARE(lists.size(), 4);
    QVERIFY2(lists.contains(heading), qPrintable(heading));
    QCOMPARE(lists.value(heading), entries);
}

void InfoWindowsTest::windowsXpNote() {
    TProgram program;
    TCompatibilityWindow compatibility(program);
    compatibility.show();
    TMessageLog log;
    // The click must open one information message. Nothing else is shown.
    QTest::mouseClick(compatibility.findChild<TLinkLabel*>(QStringLiteral("Label41")),
                      Qt::LeftButton);
    QCOMPARE(log.Shown.size(), size_t(1));
    QCOMPARE(log.Shown[0].Kind, TMessageKind::Information);
    const QStringList parts = {
        "Ошибки, возникающие при работе с программой \"Veltra\" в ОС Windows XP, XP SP1, XP SP2",
        "При тестировании программы в операционный системе Windows XP с сервис-паками, возникали "
        "некоторые ошибки:\r  -при попытке просмотра образца почерка, программа \"зависала\".",
        "Данная ошибка возникала только на некоторых машинах, на остальных машинах программа вела "
        "себя стабильно.",
        "Процент \"зависания\": 2%.",
        "Если Вы найдёте причину ошибки, уважительная просьба сообщить об этом.",
        "С уважением, разработчик программы \"Veltra\"."};
    // Paragraphs are separated by two CRs and lines within one by a single CR. The whole text must
    // match exactly.
    QCOMPARE(log.Shown[0].Text, parts.join("\r\r"));
}

void InfoWindowsTest::closing_data() {
    QTest::addColumn<bool>("about");
    QTest::addColumn<QString>("how");  // a button's name, "Escape" or "TitleBar"
    QTest::newRow("AboutButton") << true << "XPButton1";
    QTest::newRow("AboutTitleBar") << true << "TitleBar";
    QTest::newRow("AboutEscape") << true << "Escape";
    // The compatibility window has no title-bar close button, so it has no TitleBar row.
    QTest::newRow("SovmestButton") << false << "SeSkinButton1";
    QTest::newRow("SovmestEscape") << false << "Escape";
}

// Opening disables the main window; every way of closing hides the window
// and enables the main window again, and the window opens again later.
void InfoWindowsTest::closing() {
    QFETCH(bool, about);
    QFETCH(QString, how);
    TProgram program;
    QWidget main;
    program.MainWindow = &main;
    main.show();
    // Held through the base type, so one loop drives either window.
    std::unique_ptr<TSecondaryWindow> window;
    if (about) {
        window = std::make_unique<TAboutWindow>(program);
    } else {
        window = std::make_unique<TCompatibilityWindow>(program);
    }
    // Each window is opened twice, which checks that it reopens after every kind of close.
    for (int opening = 0; opening < 2; ++opening) {
        window->Open();
        QVERIFY(window->isVisible());
        QVERIFY(!main.isEnabled());
        if (how == "Escape") {
            QTest::keyClick(window.get(), Qt::Key_Escape);
        } else if (how == "TitleBar") {
            // close() sends the same close event a title-bar close would.
            window->close();
        } else {
            // Here `how` is the button's object name.
            QTest::mouseClick(window->findChild<QPushButton*>(how), Qt::LeftButton);
        }
        QVERIFY(!window->isVisible());
        QVERIFY(main.isEnabled());
    }
}

// QTEST_MAIN creates the QApplication that the widgets need.
QTEST_MAIN(InfoWindowsTest)
#include "infowindows_test.moc"
