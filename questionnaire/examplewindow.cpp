#include "examplewindow.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "examplebox.h"

QSize ScrollBoxSize(QSize picture, QSize screen, QSize bars) {
    const QSize limit(screen.width() - screen.width() / 10, screen.height() - screen.height() / 30);
    const bool scrollsAcross = picture.width() > limit.width();
    const bool scrollsDown = picture.height() > limit.height();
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

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setPalette(white);
    ScrollBox1->setBackgroundRole(QPalette::Window);
    ScrollBox1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Image1 = new TClickableLabel(nullptr, [this] { Image1Click(); });
    Image1->setObjectName(QStringLiteral("Image1"));
    ScrollBox1->setWidget(Image1);

    // The window fits around the scroll box.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(ScrollBox1, 0, Qt::AlignLeft | Qt::AlignTop);
}

QSize TExampleWindow::ScreenSize() const {
    if (screenSize_) return screenSize_();
    return screen() != nullptr ? screen()->availableGeometry().size() : QSize(1024, 768);
}

bool TExampleWindow::OpenExampleViewer(const QString& path) {
    TExampleFile file = ReadExampleFile(path);
    if (file.State != TExampleFile::TState::Readable) return false;
    // At its natural size, in logical pixels like the rest of the window.
    Image1->setPixmap(file.Picture);
    Image1->resize(file.Picture.size());
    ScrollBox1->setFixedSize(
        ScrollBoxSize(file.Picture.size(), ScreenSize(),
                      {ScrollBox1->verticalScrollBar()->sizeHint().width(),
                       ScrollBox1->horizontalScrollBar()->sizeHint().height()}));
    ScrollBox1->horizontalScrollBar()->setValue(0);
    ScrollBox1->verticalScrollBar()->setValue(0);

    adjustSize();
    CentreOnDesktop(*this);
    Open();
    return true;
}

void TExampleWindow::Image1Click() { close(); }
