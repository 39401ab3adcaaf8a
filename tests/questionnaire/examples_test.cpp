/*
 * Widget tests for the example boxes of the questionnaire window and for the viewer they open. A
 * fixture writes bitmaps of known sizes, plus one damaged file, into an Example folder under the
 * window's directory. A right click on an option shows that option's example in its section's box;
 * for instance, RB1_3 shows 0103, while RB3_1 and RB3_2 share 0301. A left click on the shown
 * picture opens a viewer, which disables the main window until it closes. Shows() reads a box back
 * from the visibility of its picture, icon and label and from the label's text, so each check
 * compares one value.
 */
#include <QFile>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include "examplebox.h"
#include "mainwindowfixture.h"
#include "messagelog.h"

namespace {

// Expected label texts for a missing and a damaged file; Shows() tells them apart by exact text.
const QString kMissing = QStringLiteral("Образец почерка не обнаружен");
const QString kDamaged = QStringLiteral("Образец почерка повреждён");

// What an example box shows.
enum class TShows { Nothing, Picture, Missing, Damaged };

}  // namespace

// Registers TShows so that it can serve as a QTest data column.
Q_DECLARE_METATYPE(TShows)

namespace {

// A main window whose Example folder holds these bitmaps: smaller than any
// box (0101, 0301), wider (0103) and taller (0104) than their box, the
// viewer's (0501 fits a 1024 x 768 screen, 0504 does not, 0505 only in its
// width), and a damaged file (0102).
class TExamplesFixture : public TMainWindowFixture {
  public:
    // Builds the Example folder before any section is opened, so every test starts with the same
    // files.
    TExamplesFixture() {
        QDir(Dir.path()).mkdir(QStringLiteral("Example"));
        const struct {
            const char* Code;
            QSize Size;
        } pictures[] = {{"0101", {100, 50}},   {"0301", {80, 40}},   {"0103", {1200, 300}},
                        {"0104", {150, 1000}}, {"0501", {600, 400}}, {"0504", {2000, 1000}},
                        {"0505", {500, 1000}}};
        for (const auto& picture : pictures) WriteBitmap(picture.Code, picture.Size);
        // The data starts like a bitmap but is not one, so loading fails and the box must report
        // the file damaged.
        WriteBytes("0102", "BM not really a bitmap");
    }

    // For example, code 0101 gives the window's directory followed by /Example/0101.bmp.
    QString ExamplePath(const char* code) const {
        return Dir.path() + QStringLiteral("/Example/") + QLatin1String(code) +
               QStringLiteral(".bmp");
    }
    void WriteBitmap(const char* code, QSize size) const {
        // A solid-colour image of exactly this size; later checks only look at its dimensions.
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        QVERIFY(image.save(ExamplePath(code), "BMP"));
    }
    void WriteBytes(const char* code, const QByteArray& bytes) const {
        QFile file(ExamplePath(code));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Controls are named kind_section, with the section padded to two digits. For example,
    // Control("ObrLabel", 4) finds ObrLabel_04. The result is null when the section has no such
    // control.
    QLabel* Control(const char* kind, int section) const {
        return Find<QLabel>(
            QStringLiteral("%1_%2").arg(QLatin1String(kind)).arg(section, 2, 10, QLatin1Char('0')));
    }
    QLabel* Picture(int section) const { return Control("Obr", section); }
    TExampleBox* Box(int section) const {
        return Find<TExampleBox>(QStringLiteral("ObrBox_%1").arg(section, 2, 10, QLatin1Char('0')));
    }

    // Inconsistent states map to Nothing: an icon without its label, a picture together with the
    // icon, or a label with any other text.
    TShows Shows(int section) const {
        const bool picture = Picture(section)->isVisible();
        const bool icon = Control("ObrError", section)->isVisible();
        QLabel* label = Control("ObrLabel", section);
        if (icon != label->isVisible() || (picture && icon)) return TShows::Nothing;
        if (picture) return TShows::Picture;
        if (!icon) return TShows::Nothing;
        return label->text() == kMissing   ? TShows::Missing
               : label->text() == kDamaged ? TShows::Damaged
                                           : TShows::Nothing;
    }
};

}  // namespace

class ExamplesTest : public QObject {
    Q_OBJECT
  private slots:
    void boxesStartEmpty();
    void errorControls();
    void rightRelease_data();
    void rightRelease();
    void rightReleaseChangesNoAnswer();
    void fileTestedOnEveryCall();
    void boxKeepsItsExample();
    void viewer_data();
    void viewer();
    void viewerClosedByCloseBox();
    void pictureGoneSinceShown_data();
    void pictureGoneSinceShown();
};

// Sections without an example box must have none of its three controls. Every other section starts
// with an empty box whose controls lie inside the frame's contents rect.
void ExamplesTest::boxesStartEmpty() {
    TExamplesFixture window;
    for (const TSectionInfo& section : catalogue::Sections()) {
        window.OpenSection(section.Number);
        if (!section.HasExampleBox) {
            QVERIFY(window.Picture(section.Number) == nullptr);
            QVERIFY(window.Control("ObrError", section.Number) == nullptr);
            QVERIFY(window.Control("ObrLabel", section.Number) == nullptr);
            continue;
        }
        QCOMPARE(window.Box(section.Number)->title(), QStringLiteral("Образец почерка"));
        QCOMPARE(window.Shows(section.Number), TShows::Nothing);
        QVERIFY(!window.Picture(section.Number)->isVisible());
        QVERIFY(window.Box(section.Number)->ShownExample().isEmpty());
        // The picture, the icon and the label stay inside the frame, clear of its title.
        const QRect inside = window.Box(section.Number)->contentsRect();
        for (const char* kind : {"Obr", "ObrError", "ObrLabel"})
            QVERIFY2(inside.contains(window.Control(kind, section.Number)->geometry()), kind);
        // The longer of the two error texts is shown whole.
        QLabel* label = window.Control("ObrLabel", section.Number);
        // Before any right click, the hidden label already holds the missing-file text, which is
        // the longer of the two. Its width is measured against that text.
        QCOMPARE(label->text(), kMissing);
        QVERIFY(label->fontMetrics().horizontalAdvance(kMissing) <= label->width());
    }
}

// Checks the error look in section 4: a 32 by 32 icon with an alpha channel, centred red bold
// italic text of 13 pixels, and the picture's tooltip.
void ExamplesTest::errorControls() {
    TExamplesFixture window;
    window.OpenSection(4);
    QLabel* icon = window.Control("ObrError", 4);
    QCOMPARE(icon->pixmap().size(), QSize(32, 32));
    QVERIFY(icon->pixmap().hasAlphaChannel());
    QLabel* label = window.Control("ObrLabel", 4);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::red));
    QVERIFY(label->font().bold() && label->font().italic());
    QCOMPARE(label->font().pixelSize(), 13);
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    QCOMPARE(window.Picture(4)->toolTip(), QStringLiteral("Нажмите для просмотра"));
}

// Each row opens one section and right-clicks the listed options in order. It then expects what
// the box shows and which file path the box keeps.
void ExamplesTest::rightRelease_data() {
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("clicks");  // right clicks, in order
    QTest::addColumn<TShows>("shows");
    QTest::addColumn<QString>("code");  // of the shown example; empty: none kept
    QTest::addRow("SmallerPictureUnscaled") << 1 << "RB1_1" << TShows::Picture << "0101";
    QTest::addRow("WiderPictureReducedToWidth") << 1 << "RB1_3" << TShows::Picture << "0103";
    QTest::addRow("TallerPictureReducedToHeight") << 1 << "RB1_4" << TShows::Picture << "0104";
    QTest::addRow("MissingFile") << 1 << "RB1_5" << TShows::Missing << "0105";
    QTest::addRow("DamagedFile") << 1 << "RB1_2" << TShows::Damaged << "0102";
    // A later right click replaces the earlier example, even when the later file is missing.
    QTest::addRow("PresentThenMissing") << 1 << "RB1_1 RB1_6" << TShows::Missing << "0106";
    QTest::addRow("MissingThenPresentAgain")
        << 1 << "RB1_1 RB1_6 RB1_1" << TShows::Picture << "0101";
    QTest::addRow("DamagedThenPresent") << 1 << "RB1_2 RB1_1" << TShows::Picture << "0101";
    QTest::addRow("SharedCodeFirst") << 3 << "RB3_1" << TShows::Picture << "0301";
    QTest::addRow("SharedCodeSecond") << 3 << "RB3_2" << TShows::Picture << "0301";
    // RB15_2 maps to code 1501, and no file is written for it, so the box reports it missing.
    QTest::addRow("SharedCodeOfCapitals") << 15 << "RB15_2" << TShows::Missing << "1501";
    // RB2_3 starts disabled, so its right click changes nothing and no path is kept.
    QTest::addRow("DisabledOptionShowsNothing") << 2 << "RB2_3" << TShows::Nothing << "";
    QTest::addRow("OptionWithoutExample") << 4 << "RB4_9" << TShows::Nothing << "";
}

void ExamplesTest::rightRelease() {
    QFETCH(int, section);
    QFETCH(QString, clicks);
    QFETCH(TShows, shows);
    QFETCH(QString, code);
    TExamplesFixture window;
    window.OpenSection(section);
    // The clicks column holds space-separated option ids.
    for (const QString& id : clicks.split(QLatin1Char(' '))) window.RightClick(id);

    QCOMPARE(window.Shows(section), shows);
    // An empty code means the box keeps no path.
    QCOMPARE(window.Box(section)->ShownExample(),
             code.isEmpty() ? QString() : window.ExamplePath(qPrintable(code)));
    if (shows != TShows::Picture) return;
    // The picture is centred, at its own size when it fits, otherwise reduced
    // in proportion to the box's width or height, whichever runs out first.
    QLabel* picture = window.Picture(section);
    QCOMPARE(picture->alignment(), Qt::AlignCenter);
    const QSize natural = QImage(window.ExamplePath(qPrintable(code))).size();
    const QSize area = picture->size();
    QSize expected = natural;
    // Integer division rounds down here. For 0103 (1200 x 300), byWidth is a quarter of the area's
    // width; if that fits the area's height, the picture fills the width. For 0104 (150 x 1000),
    // byWidth is far taller than the area, so the height is filled and the width becomes 150 times
    // the height over 1000.
    if (natural.width() > area.width() || natural.height() > area.height()) {
        const int byWidth = natural.height() * area.width() / natural.width();
        expected = byWidth <= area.height()
                       ? QSize(area.width(), byWidth)
                       : QSize(natural.width() * area.height() / natural.height(), area.height());
    }
    QCOMPARE(picture->pixmap().size(), expected);
    // The two oversized files must take both branches: 0103 fills the width and 0104 fills the
    // height.
    QVERIFY(code != "0103" || expected.width() == area.width());
    QVERIFY(code != "0104" || expected.height() == area.height());
}

// The right button shows, it never answers.
void ExamplesTest::rightReleaseChangesNoAnswer() {
    TMessageLog messages;  // Yes to the question of the second analysis
    TExamplesFixture window;
    // Touching every section and pressing SeSkinButton5 leaves a finished analysis for the rest of
    // the test.
    window.TouchSections();
    window.Press(QStringLiteral("SeSkinButton5"));
    // Clearing section 1 invalidates the analysis and leaves the section untouched; the right
    // click that follows must not undo either effect.
    window.program.Sheet.ClearSection(1);
    window.OpenSection(1);
    window.RightClick(QStringLiteral("RB1_1"));
    QVERIFY(!window.Option(QStringLiteral("RB1_1"))->isChecked());
    QVERIFY(!window.program.Sheet.IsChecked(OptionId::RB1_1));
    QVERIFY(!window.program.Sheet.IsSectionTouched(1));
    QCOMPARE(window.Indicator(2), kPink);  // from the clear, not from the right click
    window.OpenSection(2);
    window.Click(QStringLiteral("RB2_1"));
    // A second analysis run. The right click after it must leave the analysis done and indicator 2
    // green.
    window.Press(QStringLiteral("SeSkinButton5"));
    window.RightClick(QStringLiteral("RB2_2"));
    QVERIFY(window.program.Sheet.AnalysisDone());
    QCOMPARE(window.Indicator(2), kGreen);
    // A left click selects and shows nothing.
    window.Click(QStringLiteral("RB2_4"));
    QCOMPARE(window.Picture(2)->isVisible(), false);
}

// A file that appears after the first try is shown at the next right click.
void ExamplesTest::fileTestedOnEveryCall() {
    TExamplesFixture window;
    window.OpenSection(1);
    window.RightClick(QStringLiteral("RB1_5"));
    QCOMPARE(window.Shows(1), TShows::Missing);
    // The file is written between the two right clicks. The second click loads it at its natural
    // 40 x 20, since that is smaller than the box.
    window.WriteBitmap("0105", {40, 20});
    window.RightClick(QStringLiteral("RB1_5"));
    QCOMPARE(window.Shows(1), TShows::Picture);
    QCOMPARE(window.Picture(1)->pixmap().size(), QSize(40, 20));
}

// Each box keeps its own example while other sections are opened. Section 1 still shows 0101, and
// section 3 still reports the missing file of RB3_3.
void ExamplesTest::boxKeepsItsExample() {
    TExamplesFixture window;
    window.OpenSection(1);
    window.RightClick(QStringLiteral("RB1_1"));
    window.OpenSection(3);
    window.RightClick(QStringLiteral("RB3_3"));
    window.OpenSection(1);
    QCOMPARE(window.Shows(1), TShows::Picture);
    window.OpenSection(3);
    QCOMPARE(window.Shows(3), TShows::Missing);
}

void ExamplesTest::viewer_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QSize>("scrollBox");
    QTest::addColumn<bool>("scrollsAcross");
    QTest::addColumn<bool>("scrollsDown");
    // Width of a vertical scroll bar, added to the viewer's width when only that bar appears.
    const int bar = QScrollArea().verticalScrollBar()->sizeHint().width();
    // An image that fits gets a scroll box of its own size, here 600 x 400, with no bars. The
    // others get the listed sizes, and the narrow 0505 gets its own width plus one bar.
    QTest::addRow("FitsTheScreen") << "RB5_1" << QSize(600, 400) << false << false;
    QTest::addRow("LargerThanTheScreen") << "RB5_4" << QSize(922, 743) << true << true;
    QTest::addRow("TallerThanTheScreen") << "RB5_5" << QSize(500 + bar, 743) << false << true;
}

void ExamplesTest::viewer() {
    QFETCH(QString, option);
    QFETCH(QSize, scrollBox);
    QFETCH(bool, scrollsAcross);
    QFETCH(bool, scrollsDown);
    TExamplesFixture window;
    window.OpenSection(5);
    window.RightClick(option);
    // A left click on the shown picture opens the viewer and disables the main window.
    QTest::mouseClick(window.Picture(5), Qt::LeftButton);

    TExampleWindow& viewer = *window.Viewer;
    QVERIFY(viewer.isVisible());
    QVERIFY(!window.Form->isEnabled());
    QCOMPARE(viewer.windowTitle(), QStringLiteral("Образец почерка"));
    auto* scroll = viewer.findChild<QScrollArea*>(QStringLiteral("ScrollBox1"));
    auto* image = viewer.findChild<QLabel*>(QStringLiteral("Image1"));
    QCOMPARE(scroll->size(), scrollBox);
    // The viewer shows the image at its natural size, unscaled.
    QCOMPARE(image->pixmap().size(), QImage(window.Box(5)->ShownExample()).size());
    // QTRY_COMPARE waits and retries, because scroll bar visibility settles only after layout.
    QTRY_COMPARE(scroll->horizontalScrollBar()->isVisible(), scrollsAcross);
    QTRY_COMPARE(scroll->verticalScrollBar()->isVisible(), scrollsDown);

    // A click inside the image closes the viewer and enables the main window again.
    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!viewer.isVisible());
    QVERIFY(window.Form->isEnabled());
}

// Closing the viewer through close() must enable the main window just as a click on the image
// does.
void ExamplesTest::viewerClosedByCloseBox() {
    TExamplesFixture window;
    window.OpenSection(1);
    window.RightClick(QStringLiteral("RB1_1"));
    QTest::mouseClick(window.Picture(1), Qt::LeftButton);
    QVERIFY(window.Viewer->isVisible());
    window.Viewer->close();
    QVERIFY(!window.Viewer->isVisible());
    QVERIFY(window.Form->isEnabled());
}

// A picture whose file went away or broke after it was shown is reported in
// its box, and the viewer stays closed.
void ExamplesTest::pictureGoneSinceShown_data() {
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<TShows>("shows");
    QTest::addRow("FileDeleted") << true << TShows::Missing;
    QTest::addRow("FileDamaged") << false << TShows::Damaged;
}

// The shown file is deleted or overwritten before the left click. The click re-reads the file,
// fails, keeps the viewer closed and switches the box to Missing or Damaged.
void ExamplesTest::pictureGoneSinceShown() {
    QFETCH(bool, deleted);
    QFETCH(TShows, shows);
    TExamplesFixture window;
    window.OpenSection(1);
    window.RightClick(QStringLiteral("RB1_1"));
    if (deleted)
        QVERIFY(QFile::remove(window.ExamplePath("0101")));
    else
        window.WriteBytes("0101", "broken");
    QTest::mouseClick(window.Picture(1), Qt::LeftButton);
    QVERIFY(!window.Viewer->isVisible());
    QVERIFY(window.Form->isEnabled());
    QCOMPARE(window.Shows(1), shows);
}

// QTEST_MAIN creates the application and runs each private slot, with every _data slot feeding its
// test.
QTEST_MAIN(ExamplesTest)
#include "examples_test.moc"
