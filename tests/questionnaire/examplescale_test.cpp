// The sizes of example pictures. The suite runs this test at an interface
// scale of 2 (QT_SCALE_FACTOR=2): a picture is measured in logical pixels in
// the example box and in the viewer alike, one logical pixel a pixel of the
// bitmap, so it grows with the scale like the rest of the window.

#include <QDir>
#include <QLabel>
#include <QScrollArea>

#include "examplebox.h"
#include "examplewindow.h"
#include "mainwindowfixture.h"

namespace {

// A main window whose Example folder holds a picture for RB1_1 of `size`.
class TScaledFixture : public TMainWindowFixture {
  public:
    explicit TScaledFixture(QSize size) {
        QDir(Dir.path()).mkdir(QStringLiteral("Example"));
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QVERIFY(image.save(Dir.path() + QStringLiteral("/Example/0101.bmp"), "BMP"));
    }

    // Shows the example in the box of section 1 and returns its picture.
    QLabel* ShowExample() const {
        OpenSection(1);
        RightClick(QStringLiteral("RB1_1"));
        return Find<QLabel>(QStringLiteral("Obr_01"));
    }
};

}  // namespace

class ExampleScaleTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void pictureAt_data();
    void pictureAt();
    void scrollBoxSize_data();
    void scrollBoxSize();
    void box_data();
    void box();
    void viewer_data();
    void viewer();
    void viewerMeasuresItsOwnScreen();
};

void ExampleScaleTest::initTestCase() {
    QWidget window;
    window.show();
    QCOMPARE(window.devicePixelRatio(), 2.0);
}

void ExampleScaleTest::pictureAt_data() {
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<QSize>("devicePixels");
    QTest::newRow("NaturalAtScaleOne")
        << QSize(300, 150) << QSize(300, 150) << 1.0 << QSize(300, 150);
    // The screen enlarges a picture at its natural size; it keeps its pixels.
    QTest::newRow("NaturalAtScaleTwo")
        << QSize(300, 150) << QSize(300, 150) << 2.0 << QSize(300, 150);
    QTest::newRow("ReducedAtScaleOne")
        << QSize(600, 300) << QSize(200, 100) << 1.0 << QSize(200, 100);
    QTest::newRow("ReducedAtScaleTwo")
        << QSize(600, 300) << QSize(200, 100) << 2.0 << QSize(400, 200);
    QTest::newRow("ReducedAtScaleOneAndAHalf")
        << QSize(600, 300) << QSize(201, 100) << 1.5 << QSize(302, 150);
}

void ExampleScaleTest::pictureAt() {
    QFETCH(QSize, picture);
    QFETCH(QSize, size);
    QFETCH(qreal, dpr);
    QFETCH(QSize, devicePixels);
    QPixmap bitmap(picture);
    bitmap.fill(Qt::darkGreen);
    const QPixmap painted = PictureAt(bitmap, size, dpr);
    QCOMPARE(painted.size(), devicePixels);
    // Painted, it covers `size` logical pixels.
    QCOMPARE(painted.deviceIndependentSize().toSize(), size);
}

void ExampleScaleTest::scrollBoxSize_data() {
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("scrollBox");
    const QSize screen(1024, 768);  // the limits are 922 x 743
    QTest::newRow("Fits") << QSize(600, 400) << screen << QSize(600, 400);
    QTest::newRow("JustFits") << QSize(922, 743) << screen << QSize(922, 743);
    QTest::newRow("OnePixelTooWide") << QSize(923, 100) << screen << QSize(922, 100 + 12);
    QTest::newRow("OnePixelTooHigh") << QSize(100, 744) << screen << QSize(100 + 16, 743);
    QTest::newRow("TooWideAndTooHigh") << QSize(2000, 1000) << screen << QSize(922, 743);
    QTest::newRow("BarsTakenFromTheLimit") << QSize(915, 744) << screen << QSize(922, 743);
    // A screen of 800 x 600 device pixels at scale 2 is 400 x 300 logical.
    QTest::newRow("ScaledScreen") << QSize(300, 150) << QSize(400, 300) << QSize(300, 150);
    QTest::newRow("TooWideForTheScaledScreen")
        << QSize(500, 150) << QSize(400, 300) << QSize(360, 150 + 12);
}

// Scroll bars here are 16 wide (upright) and 12 high (lying).
void ExampleScaleTest::scrollBoxSize() {
    QFETCH(QSize, picture);
    QFETCH(QSize, screen);
    QFETCH(QSize, scrollBox);
    QCOMPARE(ScrollBoxSize(picture, screen, QSize(16, 12)), scrollBox);
}

void ExampleScaleTest::box_data() {
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<bool>("reduced");
    QTest::newRow("SmallerThanTheBox") << QSize(60, 30) << false;
    QTest::newRow("LargerThanTheBox") << QSize(2000, 1000) << true;
}

// The box fits the picture's logical size into its own; a reduced picture
// is drawn with the screen's own pixels, not enlarged from fewer.
void ExampleScaleTest::box() {
    QFETCH(QSize, picture);
    QFETCH(bool, reduced);
    TScaledFixture window(picture);
    QLabel* shown = window.ShowExample();
    QVERIFY(shown->isVisible());
    const QSize expected = FitInside(picture, shown->size());
    QCOMPARE(expected != picture, reduced);
    const QPixmap painted = shown->pixmap();
    QCOMPARE(painted.deviceIndependentSize().toSize(), expected);
    QCOMPARE(painted.size(), reduced ? expected * 2 : picture);
}

void ExampleScaleTest::viewer_data() {
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("scrollBox");
    QTest::newRow("NaturalSize") << QSize(300, 150) << QSize(300, 150);
    QTest::newRow("LargerThanTheScreen") << QSize(2000, 1000) << QSize(922, 743);
}

// The viewer shows the picture at its natural size in logical pixels: a
// 300 x 150 picture covers 600 x 300 device pixels at scale 2.
void ExampleScaleTest::viewer() {
    QFETCH(QSize, picture);
    QFETCH(QSize, scrollBox);
    TScaledFixture window(picture);  // its viewer sees a 1024 x 768 screen
    QTest::mouseClick(window.ShowExample(), Qt::LeftButton);
    TExampleWindow& viewer = *window.Viewer;
    QVERIFY(viewer.isVisible());
    auto* scroll = viewer.findChild<QScrollArea*>(QStringLiteral("ScrollBox1"));
    auto* image = viewer.findChild<QLabel*>(QStringLiteral("Image1"));
    QCOMPARE(scroll->size(), scrollBox);
    QCOMPARE(image->size(), picture);
    QCOMPARE(image->size() * viewer.devicePixelRatio(), picture * 2);
    viewer.close();
}

// Without a given screen the viewer measures the available area of its own,
// in logical pixels: the offscreen screen is 800 device pixels wide.
void ExampleScaleTest::viewerMeasuresItsOwnScreen() {
    TScaledFixture window(QSize(500, 280));
    TExampleWindow viewer(window.program);
    QVERIFY(viewer.OpenExampleViewer(window.Dir.path() + QStringLiteral("/Example/0101.bmp")));
    const QSize available = viewer.screen()->availableGeometry().size();
    QCOMPARE(available.width(), 400);
    const auto* scroll = viewer.findChild<QScrollArea*>(QStringLiteral("ScrollBox1"));
    QCOMPARE(scroll->width(), 360);
    viewer.close();
}

QTEST_MAIN(ExampleScaleTest)
#include "examplescale_test.moc"
