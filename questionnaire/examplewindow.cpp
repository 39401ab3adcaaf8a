/*
 * Shows one example at its natural size inside a scroll area. OpenExampleViewer reads the file,
 * sizes the scroll area with ScrollBoxSize from the available screen size and the scroll bars'
 * size hints, scrolls back to the top left, and then centres and opens the window. The layout's
 * fixed-size constraint makes the window follow the scroll area's size on every opening. A click
 * on the picture closes the window.
 */
#include "examplewindow.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "examplebox.h"

QSize ScrollBoxSize(QSize picture, QSize screen, QSize bars) {
    // Example: an available area of 1920 x 1080 gives a limit of 1920 - 192 = 1728 by 1080 - 36 =
    // 1044.
    const QSize limit(screen.width() - screen.width() / 10, screen.height() - screen.height() / 30);
    const bool scrollsAcross = picture.width() > limit.width();
    const bool scrollsDown = picture.height() > limit.height();
    // Example: a 1000 x 2000 picture against that limit scrolls down but not across. The width
    // becomes 1000 plus the upright bar, and the height is capped at 1044.
    return {std::min(picture.width() + (scrollsDown ? bars.width() : 0), limit.width()),
            std::min(picture.height() + (scrollsAcross ? bars.height() : 0), limit.height())};
}

TExampleWindow::TExampleWindow(TProgram& program, std::function<QSize()> screenSize)
    : TSecondaryWindow(program, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                    Qt::WindowCloseButtonHint),
      screenSize_(std::move(screenSize)) {
    setWindowTitle(QStringLiteral("Образец почерка"));
    createControls();
}

void TExampleWindow::createControls() {
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    scrollBox_ = new QScrollArea(this);
    scrollBox_->setObjectName(QStringLiteral("ScrollBox1"));
    scrollBox_->setFrameShape(QFrame::NoFrame);
    scrollBox_->setPalette(white);
    scrollBox_->setBackgroundRole(QPalette::Window);
    scrollBox_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Created without a parent; setWidget hands the label to the scroll area.
    picture_ = new TClickableLabel(nullptr, [this] { close(); });
    picture_->setObjectName(QStringLiteral("Image1"));
    scrollBox_->setWidget(picture_);

    // The window fits around the scroll box.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // SetFixedSize makes the window take the layout's size hint, so the later adjustSize fits it
    // around each new scroll box size.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(scrollBox_, 0, Qt::AlignLeft | Qt::AlignTop);
}

QSize TExampleWindow::availableSize() const {
    if (screenSize_) return screenSize_();
    // A supplied function takes precedence; otherwise the area of the screen the window is on is
    // used, or 1024 x 768 when the window has no screen.
    return screen() != nullptr ? screen()->availableGeometry().size() : QSize(1024, 768);
}

bool TExampleWindow::OpenExampleViewer(const QString& path) {
    TExampleFile file = ReadExampleFile(path);
    // A missing or damaged file opens nothing and leaves the reporting to the caller.
    if (file.State != TExampleFile::TState::Readable) return false;
    // At its natural size, in logical pixels like the rest of the window.
    picture_->setPixmap(file.Picture);
    picture_->resize(file.Picture.size());
    scrollBox_->setFixedSize(
        ScrollBoxSize(file.Picture.size(), availableSize(),
                      {scrollBox_->verticalScrollBar()->sizeHint().width(),
                       scrollBox_->horizontalScrollBar()->sizeHint().height()}));
    // Each new picture starts at its top-left corner rather than at the scroll position left by
    // the previous one.
    scrollBox_->horizontalScrollBar()->setValue(0);
    scrollBox_->verticalScrollBar()->setValue(0);

    // The window is resized before centring so that centring uses the new size.
    adjustSize();
    CentreOnDesktop(*this);
    Open();
    return true;
}
