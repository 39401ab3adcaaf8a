#pragma once
// The example viewer "Образец почерка": a handwriting example at its natural
// size, in a scroll box no larger than the screen allows. A click on the
// picture closes it, as does the close box.

#include <QSize>
#include <functional>

#include "secondarywindow.h"

class QScrollArea;
class TClickableLabel;

// The size of the viewer's scroll box for a picture of `picture` logical
// pixels on a screen whose available area is `screen` logical pixels: the
// picture's natural size unless it does not fit at most 90 per cent of the
// width and about 97 per cent of the height (W - W div 10, H - H div 30);
// then it scrolls. A scroll bar needed in one direction is added to the
// other (`bars`: the width of the upright bar, the height of the lying one),
// so that it hides nothing of the picture.
QSize ScrollBoxSize(QSize picture, QSize screen, QSize bars);

class TExampleWindow : public TSecondaryWindow {
    Q_OBJECT
  public:
    // `screenSize` tells the logical size of the screen's available area; by
    // default that of the screen the viewer is on.
    explicit TExampleWindow(TProgram& program, std::function<QSize()> screenSize = {});

    // Opens the viewer with the bitmap `path`, the main window disabled.
    // Returns false, opening nothing, when the file cannot be read.
    bool OpenExampleViewer(const QString& path);

  private:
    void createControls();
    QSize availableSize() const;

    std::function<QSize()> screenSize_;
    QScrollArea* scrollBox_ = nullptr;
    TClickableLabel* picture_ = nullptr;
};
