/*
 * Shows a section's handwriting example. ShowExample reads the file with ReadExampleFile, sizes
 * the picture with FitInside and PictureAt, and then shows either the picture label or the error
 * icon with its text. The three child labels are laid out once in createControls and are
 * afterwards only shown or hidden. A click or an activation key on the picture calls openViewer_
 * with the path last given to ShowExample.
 */
#include "examplebox.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>

#include "artwork.h"
#include "keys.h"
#include "messages.h"
#include "qtutf8.h"

namespace {

const QString kPictureTip = QStringLiteral("Нажмите для просмотра");
const QString kMissingText = QStringLiteral("Образец почерка не обнаружен");
const QString kDamagedText = QStringLiteral("Образец почерка повреждён");

// The picture keeps this margin from the inside of the frame.
constexpr int kMargin = 4;
constexpr int kErrorIconSize = 32;
constexpr int kErrorLabelHeight = 20;

}  // namespace

TClickableLabel::TClickableLabel(QWidget* parent, std::function<void()> onClick)
    : QLabel(parent), onClick_(std::move(onClick)) {}

// The base handler runs first. The callback fires only for a left button released inside the
// label, so a press dragged off the label and released elsewhere does nothing.
void TClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        ReportErrors(onClick_);
}

void TClickableLabel::keyPressEvent(QKeyEvent* event) {
    // Only a label that takes Tab focus reacts to the activation key. The key is accepted so that
    // it does not also reach the parent.
    if ((focusPolicy() & Qt::TabFocus) && IsActivationKey(*event)) {
        event->accept();
        ReportErrors(onClick_);
        return;
    }
    QLabel::keyPressEvent(event);
}

void TClickableLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    // The focus frame must be drawn after the base painting so that it lies on top of the label's
    // content.
    PaintFocusFrame(*this);
}

QString ExampleFilePath(const std::string& examplesDir, std::string_view code) {
    // No separator is inserted here; the result is simply the folder, the code and ".bmp" joined
    // together.
    return FromUtf8(examplesDir) + FromUtf8(code) + QStringLiteral(".bmp");
}

TExampleFile ReadExampleFile(const QString& path) {
    // Missing is the default state of TExampleFile, so a path that is not a regular file (absent,
    // or a directory) gives Missing with no picture.
    if (!QFileInfo(path).isFile()) return {};
    // Only a bitmap is an example; whatever else stands under the name counts
    // as damaged.
    QImageReader reader(path, "bmp");
    // With format detection off, content that is not a bitmap fails to read and counts as Damaged
    // instead of loading as some other format.
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull()) return {TExampleFile::TState::Damaged, {}};
    // The reader takes a ratio from an "@2x" in the name; an example has none.
    image.setDevicePixelRatio(1);
    return {TExampleFile::TState::Readable, QPixmap::fromImage(image)};
}

QSize FitInside(QSize picture, QSize area) {
    // A picture that fits in both directions is never enlarged.
    if (picture.width() <= area.width() && picture.height() <= area.height()) return picture;
    // 64-bit sides keep the cross products below from overflowing int.
    const qint64 w = picture.width(), h = picture.height();
    // The side that runs out first sets the scale: compare w/W with h/H.
    if (w * area.height() >= h * area.width())
        return {area.width(), static_cast<int>(h * area.width() / w)};
    return {static_cast<int>(w * area.height() / h), area.height()};
}

QPixmap PictureAt(const QPixmap& picture, QSize size, qreal dpr) {
    // At its natural size the pixmap is returned unchanged, and the screen scales it by dpr.
    if (size == picture.size()) return picture;
    // Example: 200 x 100 at dpr 2 is scaled to 400 x 200 device pixels. The pixmap is then marked
    // dpr 2, so it paints 200 x 100 logical pixels.
    QPixmap scaled = picture.scaled(size * dpr, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(dpr);
    return scaled;
}

TExampleBox::TExampleBox(const QString& twoDigits, const QRect& geometry, QWidget* parent,
                         std::function<void(const QString&)> openViewer)
    : QGroupBox(QStringLiteral("Образец почерка"), parent), openViewer_(std::move(openViewer)) {
    setObjectName(QStringLiteral("ObrBox_") + twoDigits);
    setGeometry(geometry);
    createControls(twoDigits);
}

void TExampleBox::createControls(const QString& twoDigits) {
    // Inside the frame and below its title, however the style draws them.
    const QRect area = contentsRect().marginsRemoved({kMargin, kMargin, kMargin, kMargin});

    // The lambda reads shownExample_ when the click happens, so the viewer opens the latest path
    // given to ShowExample.
    Obr = new TClickableLabel(this, [this] { openViewer_(shownExample_); });
    Obr->setObjectName(QStringLiteral("Obr_") + twoDigits);
    Obr->setGeometry(area);
    Obr->setAlignment(Qt::AlignCenter);
    Obr->setToolTip(kPictureTip);
    Obr->setCursor(Qt::PointingHandCursor);
    Obr->setFocusPolicy(Qt::StrongFocus);
    Obr->setAccessibleName(title());
    Obr->hide();

    // The icon ends at the vertical middle of the area and the label starts 4 pixels below it, so
    // the pair sits around the centre.
    const int middle = area.top() + area.height() / 2;
    ObrError = new QLabel(this);
    ObrError->setObjectName(QStringLiteral("ObrError_") + twoDigits);
    ObrError->setPixmap(artwork::ErrorIcon());
    ObrError->setGeometry(area.left() + (area.width() - kErrorIconSize) / 2,
                          middle - kErrorIconSize, kErrorIconSize, kErrorIconSize);
    ObrError->hide();

    ObrLabel = new QLabel(kMissingText, this);
    ObrLabel->setObjectName(QStringLiteral("ObrLabel_") + twoDigits);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setBold(true);
    font.setItalic(true);
    ObrLabel->setFont(font);
    QPalette palette = ObrLabel->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    ObrLabel->setPalette(palette);
    ObrLabel->setAlignment(Qt::AlignCenter);
    ObrLabel->setGeometry(area.left(), middle + 4, area.width(), kErrorLabelHeight);
    ObrLabel->hide();
}

void TExampleBox::ShowExample(const QString& path) {
    shownExample_ = path;
    TExampleFile file = ReadExampleFile(path);
    switch (file.State) {
        case TExampleFile::TState::Readable:
            // The picture is fitted to the label's size, which createControls set to the area
            // inside the frame.
            Obr->setPixmap(PictureAt(file.Picture, FitInside(file.Picture.size(), Obr->size()),
                                     devicePixelRatio()));
            Obr->show();
            ObrError->hide();
            ObrLabel->hide();
            break;
        case TExampleFile::TState::Missing:
            ShowError(kMissingText);
            break;
        case TExampleFile::TState::Damaged:
            ShowError(kDamagedText);
            break;
    }
}

void TExampleBox::ShowError(const QString& text) {
    // The picture keeps its previous image, hidden.
    Obr->hide();
    // Both errors use one label; only its text changes between them.
    ObrLabel->setText(text);
    ObrError->show();
    ObrLabel->show();
}
