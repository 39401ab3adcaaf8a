// One look over every window: one type family, readable disabled options,
// the program's icon.

#include "look.h"

#include <QCommonStyle>
#include <QFontInfo>
#include <QMenu>
#include <QTextEdit>
#include <QToolTip>
#include <QTreeWidget>
#include <QtTest>

#include "allwindows.h"

class LookTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void oneFamily_data();
    void oneFamily();
    void disabledTextReadable();
    void contrastRatio_data();
    void contrastRatio();
    void icon();
    void extensionArrows_data();
    void extensionArrows();
};

void LookTest::initTestCase() { SetUpLook(*qApp); }

void LookTest::oneFamily_data() {
    QTest::addColumn<QString>("window");
    for (const char* window : TWindowsUnderTest::kNames) QTest::newRow(window) << window;
}

// Whatever face a window asks for (Arial, MS Sans Serif), the family shown is
// the interface's, in menus and tooltips too.
void LookTest::oneFamily() {
    QFETCH(QString, window);
    TWindowsUnderTest windows;
    QWidget* top = windows.Window(window);
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    widgets << top;
    for (QWidget* widget : widgets) {
        // The product picture is a drawing with lettering of its own.
        if (widget->inherits("TProductPicture") ||
            (widget->parentWidget() && widget->parentWidget()->inherits("TProductPicture")))
            continue;
        QCOMPARE(QFontInfo(widget->font()).family(), kInterfaceFamily);
    }
    QCOMPARE(QFontInfo(QToolTip::font()).family(), kInterfaceFamily);
    // The result view shows the document's own face, substituted the same way.
    if (auto* view = top->findChild<QTextEdit*>())
        QCOMPARE(QFontInfo(view->document()->defaultFont()).family(), kInterfaceFamily);
}

// A disabled option stays readable: 3:1 at least against its background.
void LookTest::disabledTextReadable() {
    TWindowsUnderTest windows;
    auto* list = windows.main->findChild<QTreeWidget*>(QStringLiteral("ListView1"));
    list->setCurrentItem(list->topLevelItem(1));
    QList<QWidget*> disabled;
    for (const char* name : {"RB2_3", "RB2_5"})
        disabled << windows.main->findChild<QWidget*>(QString::fromLatin1(name));
    disabled << windows.options->findChild<QWidget*>(QStringLiteral("SeSkinCheckBox4"));
    for (QWidget* widget : disabled) {
        QVERIFY(widget != nullptr);
        QVERIFY2(!widget->isEnabled(), qPrintable(widget->objectName()));
        const QPalette& palette = widget->palette();
        const double ratio = ContrastRatio(palette.color(QPalette::Disabled, QPalette::WindowText),
                                           palette.color(QPalette::Disabled, QPalette::Window));
        QVERIFY2(ratio >= 3.0, qPrintable(widget->objectName() + QString::number(ratio)));
    }
}

void LookTest::contrastRatio_data() {
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    QTest::addColumn<double>("ratio");
    QTest::newRow("BlackOnWhite") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("Same") << QColor(128, 64, 32) << QColor(128, 64, 32) << 1.0;
    QTest::newRow("OrderDoesNotMatter") << QColor(Qt::white) << QColor(0x76, 0x76, 0x76) << 4.54;
}

void LookTest::contrastRatio() {
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    QFETCH(double, ratio);
    QVERIFY(qAbs(ContrastRatio(first, second) - ratio) < 0.01);
}

// Every window carries the program's icon, at the sizes a window manager asks for.
void LookTest::icon() {
    TWindowsUnderTest windows;
    const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    for (int size : {16, 24, 32, 48, 64}) QVERIFY(sizes.contains(QSize(size, size)));
    // The pixels as Qt's own reader decodes the rendered file (compared
    // premultiplied, as a pixmap keeps them).
    constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;
    for (int size : {16, 48, 64}) {
        const QImage file(QStringLiteral(":/icons/veltra-%1.png").arg(size));
        QVERIFY(!file.isNull());
        QCOMPARE(QApplication::windowIcon().pixmap(size).toImage().convertToFormat(kFormat),
                 file.convertToFormat(kFormat));
    }
    for (const char* name : TWindowsUnderTest::kNames) {
        const QIcon shown = windows.Window(QString::fromLatin1(name))->windowIcon();
        QCOMPARE(shown.cacheKey(), QApplication::windowIcon().cacheKey());
    }
}

void LookTest::extensionArrows_data() {
    QTest::addColumn<QStyle::StandardPixmap>("standard");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("Horizontal") << QStyle::SP_ToolBarHorizontalExtensionButton << Qt::LeftToRight;
    QTest::newRow("RightToLeft") << QStyle::SP_ToolBarHorizontalExtensionButton << Qt::RightToLeft;
    QTest::newRow("Vertical") << QStyle::SP_ToolBarVerticalExtensionButton << Qt::LeftToRight;
}

// The arrow of a menu bar's extension button is Qt's own, pixel for pixel,
// though it is decoded without Qt's image reader.
void LookTest::extensionArrows() {
    QFETCH(QStyle::StandardPixmap, standard);
    QFETCH(Qt::LayoutDirection, direction);
    QStyleOption option;
    option.direction = direction;
    const QIcon ours = QApplication::style()->standardIcon(standard, &option);
    const QIcon qts = QCommonStyle().standardIcon(standard, &option);
    QVERIFY(!qts.availableSizes().isEmpty());
    QCOMPARE(ours.availableSizes(), qts.availableSizes());
    constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;
    for (QSize size : qts.availableSizes())
        QCOMPARE(ours.pixmap(size).toImage().convertToFormat(kFormat),
                 qts.pixmap(size).toImage().convertToFormat(kFormat));
}

QTEST_MAIN(LookTest)
#include "look_test.moc"
