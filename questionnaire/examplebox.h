#pragma once
// The example box of a section's panel ("Образец почерка") and what it shows:
// the picture Obr_NN reduced to fit, or the error icon ObrError_NN with the
// label ObrLabel_NN when the example file is missing or damaged.

#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QString>
#include <functional>
#include <string>
#include <string_view>

// A label that answers a left click released over it, and Space or Enter
// when it is given the focus.
class TClickableLabel : public QLabel {
    Q_OBJECT
  public:
    explicit TClickableLabel(QWidget* parent, std::function<void()> onClick);

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    std::function<void()> onClick_;
};

// An example file read from disk.
//
// Sizes of pictures are logical pixels throughout: a picture's natural size
// is one logical pixel for each of its pixels, so that it grows with the
// interface scale as the rest of the window does (300 x 150 pixels take
// 600 x 300 device pixels at a scale of 2). The example box and the viewer
// measure by this one rule.
struct TExampleFile {
    enum class TState { Readable, Missing, Damaged };
    TState State = TState::Missing;
    QPixmap Picture;  // only when readable; one logical pixel a pixel
};

// The example file of `code` in the examples folder `examplesDir` (which
// ends with a separator).
QString ExampleFilePath(const std::string& examplesDir, std::string_view code);

// Reads a bitmap file; its existence is tested anew on every call.
TExampleFile ReadExampleFile(const QString& path);

// The size a picture is shown in: its own when it fits the area, otherwise
// reduced in proportion until it fits, truncated to whole pixels.
QSize FitInside(QSize picture, QSize area);

// The picture to paint `size` logical pixels large on a screen of `dpr`
// device pixels a logical pixel. At its natural size it is the picture
// itself, which the screen enlarges by `dpr`; any other size is scaled
// straight to the device pixels it covers, so that a reduced picture stays
// as sharp as the screen allows.
QPixmap PictureAt(const QPixmap& picture, QSize size, qreal dpr);

class TExampleBox : public QGroupBox {
    Q_OBJECT
  public:
    // `twoDigits` names the controls ("04": Obr_04, ObrError_04, ObrLabel_04);
    // `openViewer` is called with the shown example's path when the picture
    // is clicked.
    TExampleBox(const QString& twoDigits, const QRect& geometry, QWidget* parent,
                std::function<void(const QString&)> openViewer);

    // Shows the example file `path`: the picture when it can be read, the
    // error icon and label otherwise. The path is kept as the section's shown
    // example whatever happens.
    void ShowExample(const QString& path);
    const QString& ShownExample() const { return shownExample_; }

  private:
    void createControls(const QString& twoDigits);
    void ShowError(const QString& text);

    std::function<void(const QString&)> openViewer_;
    QString shownExample_;
    TClickableLabel* Obr = nullptr;
    QLabel* ObrError = nullptr;
    QLabel* ObrLabel = nullptr;
};
