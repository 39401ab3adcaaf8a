// The sample window driven as a user drives it: loading pictures of every
// kind, refusing what is not one, zooming, and measuring with the mouse.

#include "samplewindow.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QImageWriter>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <map>

#include "messagelog.h"

namespace {

// A picture of `size` with a stated resolution of `dpi` (none when 0).
QImage Picture(QSize size, int dpi = 0) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (dpi > 0) {
        image.setDotsPerMeterX(std::lround(dpi / 0.0254));
        image.setDotsPerMeterY(std::lround(dpi / 0.0254));
    }
    return image;
}

QSize SizeOfSample(const TSampleWindow& window) {
    return QImage::fromData(window.SamplePng(), "PNG").size();
}

// The latest options suggested for each section.
struct TSuggestions {
    std::map<int, std::vector<OptionId>> Latest;
    TSampleLinks Links() {
        return {.Suggest = [this](int section, const std::vector<OptionId>& options) {
            Latest[section] = options;
        }};
    }
};

}  // namespace

class SampleWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void loadsEachFormat_data();
    void loadsEachFormat();
    void multiPageTiffPageByPage();
    void unreadableFileChangesNothing_data();
    void unreadableFileChangesNothing();
    void pasteAndDrop();
    void keptAndRestoredAsPng();
    void zoom();
    void turnAndLevels();
    void keepsPlaceBetweenOpenings();
    void slantMeasuredByMouse();
    void fineRotationStraightensSlant();
    void slantMeasuredByKeyboard();
    void baseLineAndRuler();
    void comparisonShowsExample();
    void everyControlNamed();

  private:
    // The window shown with a white picture of `size` at `dpi`, at 100 %.
    void Show(TSampleWindow& window, QSize size, int dpi = 0);
    // Drags a line over the shown picture, in image pixels (the picture not
    // turned).
    void Drag(TSampleWindow& window, QPointF from, QPointF to);
    void ChooseTool(TSampleWindow& window, const char* name);

    QTemporaryDir dir_;
};

void SampleWindowTest::init() { QVERIFY(dir_.isValid()); }

void SampleWindowTest::Show(TSampleWindow& window, QSize size, int dpi) {
    const QString path = dir_.filePath(QStringLiteral("shown.png"));
    QVERIFY(Picture(size, dpi).save(path, "PNG"));
    window.Open();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.LoadFile(path));
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("ActualSizeButton")),
                      Qt::LeftButton);
}

void SampleWindowTest::Drag(TSampleWindow& window, QPointF from, QPointF to) {
    auto* view = window.findChild<QGraphicsView*>(QStringLiteral("SampleView"));
    QGraphicsItem* picture = nullptr;
    for (QGraphicsItem* item : view->scene()->items())
        if (qgraphicsitem_cast<QGraphicsPixmapItem*>(item) != nullptr) picture = item;
    auto at = [&](QPointF point) { return view->mapFromScene(picture->mapToScene(point)); };
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at(from));
    QTest::mouseMove(view->viewport(), at((from + to) / 2));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at(to));
}

void SampleWindowTest::ChooseTool(TSampleWindow& window, const char* name) {
    QTest::mouseClick(window.findChild<QRadioButton*>(QString::fromLatin1(name)), Qt::LeftButton);
}

void SampleWindowTest::loadsEachFormat_data() {
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QString>("dpiSource");
    QTest::newRow("PngWithoutResolution") << QByteArray("png") << 0 << "(в файле не указано)";
    QTest::newRow("PngAt600") << QByteArray("png") << 600 << "(из файла)";
    QTest::newRow("Jpeg") << QByteArray("jpg") << 300 << "(из файла)";
    QTest::newRow("Bmp") << QByteArray("bmp") << 200 << "(из файла)";
    QTest::newRow("Tiff") << QByteArray("tiff") << 400 << "(из файла)";
}

// Each format opens, with the resolution it states, or 300 assumed.
void SampleWindowTest::loadsEachFormat() {
    QFETCH(QByteArray, format);
    QFETCH(int, dpi);
    QFETCH(QString, dpiSource);
    const QString path = dir_.filePath(QStringLiteral("sample.") + QString::fromLatin1(format));
    QImageWriter writer(path, format);
    QVERIFY2(writer.write(Picture({64, 48}, dpi)), qPrintable(writer.errorString()));

    TSampleWindow window({});
    TMessageLog log;
    QVERIFY(window.LoadFile(path));
    QVERIFY(log.Shown.empty());
    QCOMPARE(SizeOfSample(window), QSize(64, 48));
    QCOMPARE(window.PageCount(), 1);
    QCOMPARE(window.findChild<QSpinBox*>(QStringLiteral("DpiBox"))->value(), dpi ? dpi : 300);
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("DpiSource"))->text(), dpiSource);
}

// The fixture holds a white page of 40 x 30 and a grey one of 50 x 20.
void SampleWindowTest::multiPageTiffPageByPage() {
    TSampleWindow window({});
    QVERIFY(window.LoadFile(QFINDTESTDATA("twopages.tif")));
    QCOMPARE(window.PageCount(), 2);
    QCOMPARE(SizeOfSample(window), QSize(40, 30));
    auto* pages = window.findChild<QSpinBox*>(QStringLiteral("PageBox"));
    QVERIFY(pages->isEnabled());
    pages->setValue(2);
    QCOMPARE(SizeOfSample(window), QSize(50, 20));
    pages->setValue(1);
    QCOMPARE(SizeOfSample(window), QSize(40, 30));
}

void SampleWindowTest::unreadableFileChangesNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        Picture({200, 200}).save(&buffer, "PNG");
    }
    QTest::newRow("TextFile") << "notes.png" << QByteArray("просто текст\n") << "не удалось";
    QTest::newRow("CutOffPng") << "cut.png" << png.left(png.size() / 2) << "не удалось";
    QTest::newRow("EmptyFile") << "empty.jpg" << QByteArray() << "не удалось";
    QTest::newRow("Missing") << "" << QByteArray() << "не найден";
}

// A file that is no readable picture is reported in Russian by its name,
// and the sample shown before stays.
void SampleWindowTest::unreadableFileChangesNothing() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    TSampleWindow window({});
    const QString good = dir_.filePath(QStringLiteral("good.png"));
    QVERIFY(Picture({30, 20}).save(good, "PNG"));
    QVERIFY(window.LoadFile(good));
    const QByteArray before = window.SamplePng();

    QString path = dir_.filePath(name.isEmpty() ? QStringLiteral("absent.png") : name);
    if (!name.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    TMessageLog log;
    QVERIFY(!window.LoadFile(path));
    QCOMPARE(log.Shown.size(), size_t(1));
    QCOMPARE(log.Shown[0].Kind, TMessageKind::Error);
    QVERIFY2(log.Shown[0].Text.contains(message), qPrintable(log.Shown[0].Text));
    QVERIFY(log.Shown[0].Text.contains(QFileInfo(path).fileName()));
    QCOMPARE(window.SamplePng(), before);
}

void SampleWindowTest::pasteAndDrop() {
    TSampleWindow window({});
    TMessageLog log;
    QApplication::clipboard()->clear();
    QVERIFY(!window.PasteFromClipboard());
    QCOMPARE(log.Shown.size(), size_t(1));
    QVERIFY(!window.HasSample());

    QApplication::clipboard()->setImage(Picture({33, 22}));
    QVERIFY(window.PasteFromClipboard());
    QCOMPARE(SizeOfSample(window), QSize(33, 22));

    const QString path = dir_.filePath(QStringLiteral("dropped.bmp"));
    QVERIFY(Picture({17, 11}).save(path, "BMP"));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    QCOMPARE(SizeOfSample(window), QSize(17, 11));
}

// What a case file stores and restores; a new subject clears it.
void SampleWindowTest::keptAndRestoredAsPng() {
    TSuggestions suggestions;
    TSampleWindow window(suggestions.Links());
    QVERIFY(window.SamplePng().isEmpty());
    QVERIFY(!window.SetSamplePng(QByteArray("not a picture")));
    QVERIFY(!window.HasSample());

    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    Picture({21, 13}).save(&buffer, "PNG");
    QVERIFY(window.SetSamplePng(png));
    QCOMPARE(SizeOfSample(window), QSize(21, 13));

    suggestions.Latest[1] = {OptionId::RB1_3};
    window.ClearSample();
    QVERIFY(!window.HasSample());
    QVERIFY(window.SamplePng().isEmpty());
    QVERIFY(suggestions.Latest[1].empty());
}

void SampleWindowTest::zoom() {
    TSampleWindow window({});
    Show(window, {3000, 4000});
    QCOMPARE(window.Zoom(), 1.0);
    auto* view = window.findChild<QGraphicsView*>(QStringLiteral("SampleView"));
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Plus);
    QCOMPARE(window.Zoom(), 1.25);
    QTest::keyClick(view, Qt::Key_Minus);
    QCOMPARE(window.Zoom(), 1.0);
    // The arrow keys pan.
    const int across = view->horizontalScrollBar()->value();
    const int down = view->verticalScrollBar()->value();
    QTest::keyClick(view, Qt::Key_Right);
    QTest::keyClick(view, Qt::Key_Down);
    QVERIFY(view->horizontalScrollBar()->value() > across);
    QVERIFY(view->verticalScrollBar()->value() > down);

    QWheelEvent wheel(QPointF(50, 50), view->viewport()->mapToGlobal(QPointF(50, 50)), {}, {0, 240},
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &wheel);
    QCOMPARE(window.Zoom(), 1.25 * 1.25);

    // The whole page fits the view, however large the scan.
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("FitButton")), Qt::LeftButton);
    QVERIFY(window.Zoom() < 0.5);
    const QRect shown = view->mapFromScene(view->sceneRect()).boundingRect();
    QVERIFY2(view->viewport()->rect().adjusted(-2, -2, 2, 2).contains(shown),
             qPrintable(QStringLiteral("%1x%2").arg(shown.width()).arg(shown.height())));
}

// Turning and the levels change what is shown, never the sample itself.
void SampleWindowTest::turnAndLevels() {
    TSampleWindow window({});
    Show(window, {300, 100});
    QImage grey(300, 100, QImage::Format_RGB32);
    grey.fill(QColor(100, 100, 100));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    grey.save(&buffer, "PNG");
    QVERIFY(window.SetSamplePng(png));
    auto* view = window.findChild<QGraphicsView*>(QStringLiteral("SampleView"));
    QCOMPARE(view->sceneRect().size(), QSizeF(300, 100));
    QTest::mouseClick(window.findChild<QAbstractButton*>(QStringLiteral("RotateRightButton")),
                      Qt::LeftButton);
    QCOMPARE(view->sceneRect().size().toSize(), QSize(100, 300));

    auto shownGrey = [view] {
        for (QGraphicsItem* item : view->scene()->items())
            if (auto* picture = qgraphicsitem_cast<QGraphicsPixmapItem*>(item))
                return qGray(picture->pixmap().toImage().pixel(10, 10));
        return -1;
    };
    QCOMPARE(shownGrey(), 100);
    window.findChild<QSlider*>(QStringLiteral("BrightnessSlider"))->setValue(50);
    QVERIFY2(shownGrey() > 150, qPrintable(QString::number(shownGrey())));
    window.findChild<QSlider*>(QStringLiteral("BrightnessSlider"))->setValue(0);
    // More contrast takes a grey darker than the middle towards black.
    window.findChild<QSlider*>(QStringLiteral("ContrastSlider"))->setValue(100);
    QVERIFY2(shownGrey() < 40, qPrintable(QString::number(shownGrey())));
    QCOMPARE(window.SamplePng(), png);
}

// Closed and opened again, the window is where the user left it, with its
// sample.
void SampleWindowTest::keepsPlaceBetweenOpenings() {
    TSampleWindow window({});
    Show(window, {40, 30});
    window.setGeometry(123, 145, 900, 640);
    const QRect place = window.geometry();
    window.close();
    QVERIFY(!window.isVisible());
    window.Open();
    QCOMPARE(window.geometry(), place);
    QVERIFY(window.HasSample());
}

// Two strokes drawn with the mouse lean about 20 degrees to the right: the
// light or medium right slant is pointed at, nothing else of section 1.
void SampleWindowTest::slantMeasuredByMouse() {
    TSuggestions suggestions;
    TSampleWindow window(suggestions.Links());
    Show(window, {300, 300});
    ChooseTool(window, "DownstrokeTool");
    Drag(window, {50, 200}, {86, 100});
    QVERIFY(suggestions.Latest[1].empty());  // one stroke is not enough
    Drag(window, {150, 200}, {187, 100});
    QCOMPARE(suggestions.Latest[1], std::vector<OptionId>{OptionId::RB1_3});
    const QString results = window.findChild<QLabel*>(QStringLiteral("Results"))->text();
    QVERIFY2(results.contains(QStringLiteral("вправо по 2 линиям")), qPrintable(results));
    QVERIFY(results.contains(QStringLiteral("«Лёгкий, средний наклон вправо»")));

    // A click without a drag adds no line.
    Drag(window, {250, 250}, {250, 250});
    QVERIFY(window.findChild<QLabel*>(QStringLiteral("Results"))
                ->text()
                .contains(QStringLiteral("по 2 линиям")));

    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("ClearLinesButton")),
                      Qt::LeftButton);
    QVERIFY(suggestions.Latest[1].empty());
}

// Slant is measured as the page is seen: strokes upright on a scan turned by
// 20 degrees lean by 20 degrees.
void SampleWindowTest::fineRotationStraightensSlant() {
    TSuggestions suggestions;
    TSampleWindow window(suggestions.Links());
    Show(window, {300, 300});
    ChooseTool(window, "DownstrokeTool");
    Drag(window, {100, 200}, {100, 100});
    Drag(window, {200, 200}, {200, 100});
    QCOMPARE(suggestions.Latest[1], std::vector<OptionId>{OptionId::RB1_5});
    window.findChild<QDoubleSpinBox*>(QStringLiteral("FineRotation"))->setValue(20);
    QCOMPARE(suggestions.Latest[1], std::vector<OptionId>{OptionId::RB1_3});
}

// Without a mouse: Enter starts a line in the middle of the view, the arrow
// keys move its end by 10 screen pixels, Enter ends it, Escape drops it.
void SampleWindowTest::slantMeasuredByKeyboard() {
    TSuggestions suggestions;
    TSampleWindow window(suggestions.Links());
    Show(window, {2000, 2000});
    ChooseTool(window, "DownstrokeTool");
    auto* view = window.findChild<QGraphicsView*>(QStringLiteral("SampleView"));
    view->setFocus();
    auto stroke = [view](int up, int right) {
        QTest::keyClick(view, Qt::Key_Return);
        for (int i = 0; i < up; ++i) QTest::keyClick(view, Qt::Key_Up);
        for (int i = 0; i < right; ++i) QTest::keyClick(view, Qt::Key_Left);
        QTest::keyClick(view, Qt::Key_Return);
    };
    stroke(5, 2);  // 50 up, 20 to the left: 21.8 degrees
    QTest::keyClick(view, Qt::Key_Return);
    QTest::keyClick(view, Qt::Key_Up);
    QTest::keyClick(view, Qt::Key_Escape);  // dropped, and the window stays
    QVERIFY(window.isVisible());
    stroke(6, 2);
    QCOMPARE(suggestions.Latest[1], std::vector<OptionId>{OptionId::RB1_1});
    QVERIFY(window.findChild<QLabel*>(QStringLiteral("Results"))
                ->text()
                .contains(QStringLiteral("влево по 2 линиям")));
}

// At 254 dpi a line of 100 pixels is 10 mm long.
void SampleWindowTest::baseLineAndRuler() {
    TSuggestions suggestions;
    TSampleWindow window(suggestions.Links());
    Show(window, {400, 300}, 254);
    ChooseTool(window, "BaseLineTool");
    Drag(window, {20, 200}, {320, 170});  // rises by 5.7 degrees
    QCOMPARE(suggestions.Latest[2], std::vector<OptionId>{OptionId::RB2_2});

    ChooseTool(window, "RulerTool");
    auto* use = window.findChild<QComboBox*>(QStringLiteral("RulerUse"));
    use->setCurrentIndex(use->findText(QStringLiteral("Высота букв")));
    Drag(window, {50, 50}, {50, 150});
    QCOMPARE(suggestions.Latest[7], (std::vector<OptionId>{OptionId::RB7_4, OptionId::RB7_5}));
    QVERIFY(window.findChild<QLabel*>(QStringLiteral("Results"))
                ->text()
                .contains(QStringLiteral("10,0 мм")));

    // The same line read as a left margin: section 7 is let go.
    use->setCurrentIndex(use->findText(QStringLiteral("Поле слева")));
    QVERIFY(suggestions.Latest[7].empty());
    QCOMPARE(suggestions.Latest[4], std::vector<OptionId>{OptionId::RB4_3_2});

    // A resolution given by the user: 127 dpi makes the line 20 mm.
    window.findChild<QSpinBox*>(QStringLiteral("DpiBox"))->setValue(127);
    QVERIFY(window.findChild<QLabel*>(QStringLiteral("Results"))
                ->text()
                .contains(QStringLiteral("20,0 мм")));
    // The base line is one line: a new one replaces it.
    ChooseTool(window, "BaseLineTool");
    Drag(window, {20, 200}, {320, 230});
    QCOMPARE(suggestions.Latest[2], std::vector<OptionId>{OptionId::RB2_4});
}

void SampleWindowTest::comparisonShowsExample() {
    TSampleWindow window({});
    window.Open();
    const QString path = dir_.filePath(QStringLiteral("0103.bmp"));
    QVERIFY(Picture({60, 40}).save(path, "BMP"));
    window.ShowExample(QStringLiteral("Лёгкий, средний наклон вправо"), path);
    auto* picture = window.findChild<QLabel*>(QStringLiteral("ExamplePicture"));
    QVERIFY(!picture->pixmap().isNull());
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("ExampleCaption"))->text(),
             QStringLiteral("Лёгкий, средний наклон вправо"));
    // The picture follows its pane: reduced when the pane narrows, and back to
    // its own size, never more, when it widens again.
    QVERIFY(Picture({400, 200}).save(path, "BMP"));
    window.ShowExample(QStringLiteral("Лёгкий, средний наклон вправо"), path);
    picture->resize(200, 300);
    QCOMPARE(picture->pixmap().size(), QSize(200, 100));
    picture->resize(900, 600);
    QCOMPARE(picture->pixmap().size(), QSize(400, 200));
    window.ShowExample(QStringLiteral("Сильный наклон вправо"), dir_.filePath("0104.bmp"));
    QVERIFY(picture->pixmap().isNull());
    QCOMPARE(picture->text(), QStringLiteral("Образец почерка не обнаружен"));
}

// A screen reader finds a name on every control the keyboard reaches.
void SampleWindowTest::everyControlNamed() {
    TSampleWindow window({});
    window.Open();
    int controls = 0;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!(control->focusPolicy() & Qt::TabFocus) || control->parentWidget() == nullptr ||
            control->parentWidget()->inherits("QAbstractSpinBox") ||
            control->parentWidget()->inherits("QComboBox"))
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY(accessible != nullptr);
        QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(),
                 qPrintable(control->objectName() + QLatin1Char(' ') +
                            control->metaObject()->className()));
        ++controls;
    }
    QVERIFY(controls > 10);
}

QTEST_MAIN(SampleWindowTest)
#include "samplewindow_test.moc"
