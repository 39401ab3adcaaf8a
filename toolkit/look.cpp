#include "look.h"

#include <fontconfig/fontconfig.h>
#include <png.h>

#include <QApplication>
#include <QColor>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleOption>
#include <array>
#include <cmath>

namespace {

// The faces the windows were drawn with on their first system.
constexpr const char* kWindowsFaces[] = {"Arial", "Microsoft Sans Serif", "MS Sans Serif",
                                         "Tahoma"};

// Classes that some platforms give a font of their own.
constexpr const char* kFontClasses[] = {"QMenu",       "QMenuBar", "QToolTip",
                                        "QMessageBox", "QTabBar",  "QGroupBox"};

// Disabled text: at least 3:1 against white and against the main window's
// beige (234, 233, 215).
const QColor kDisabledText(0x6d, 0x6d, 0x6d);

// The icon's sizes rendered from icons/veltra.svg at build time.
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64};

// The platform's style, except for the arrow of the extension button that
// every menu bar makes when it is built (and tool bars too). The common style
// reads that arrow from PNG files among Qt's resources, which would load every
// image plug-in behind the main window (1.2 MB of libraries resident); the
// same files are decoded with libpng here.
class TLookStyle : public QProxyStyle {
  public:
    QIcon standardIcon(StandardPixmap standard, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (standard != SP_ToolBarHorizontalExtensionButton &&
            standard != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(standard, option, widget);
        const bool horizontal = standard == SP_ToolBarHorizontalExtensionButton;
        const bool rightToLeft =
            (option != nullptr ? option->direction : QGuiApplication::layoutDirection()) ==
            Qt::RightToLeft;
        const QString name = horizontal && rightToLeft ? QStringLiteral("h-rtl")
                             : horizontal              ? QStringLiteral("h")
                                                       : QStringLiteral("v");
        QIcon icon;
        for (int size : horizontal ? std::array{8, 16, 32} : std::array{5, 10, 20}) {
            const QImage arrow = ReadResourcePng(
                QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-%1-%2.png")
                    .arg(name)
                    .arg(size));
            // Another Qt may keep its arrows elsewhere: then its own way.
            if (arrow.isNull()) return QProxyStyle::standardIcon(standard, option, widget);
            icon.addPixmap(QPixmap::fromImage(arrow));
        }
        return icon;
    }
};

double Luminance(const QColor& colour) {
    auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

}  // namespace

void SetUpLook(QApplication& application) {
    QApplication::setStyle(new TLookStyle);
    for (const char* face : kWindowsFaces)
        QFont::insertSubstitution(QString::fromLatin1(face), kInterfaceFamily);
    QFont font = QApplication::font();
    font.setFamilies({kInterfaceFamily});
    QApplication::setFont(font);
    for (const char* name : kFontClasses) QApplication::setFont(font, name);

    QPalette palette = QApplication::palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, kDisabledText);
    QApplication::setPalette(palette);

    QIcon icon;
    for (int size : kIconSizes)
        icon.addPixmap(
            QPixmap::fromImage(ReadResourcePng(QStringLiteral(":/icons/veltra-%1.png").arg(size))));
    application.setWindowIcon(icon);
}

QImage ReadResourcePng(const QString& resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray data = file.readAll();
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data.constData(), std::size_t(data.size())))
        return {};
    // The byte order of QImage::Format_ARGB32, whose pixels are 32-bit words.
    png.format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage image(int(png.width), int(png.height), QImage::Format_ARGB32);
    if (image.isNull() ||
        !png_image_finish_read(&png, nullptr, image.bits(), int(image.bytesPerLine()), nullptr)) {
        png_image_free(&png);
        return {};
    }
    return image;
}

TFontConfigurationReader::TFontConfigurationReader() : thread_([] { FcInit(); }) {}

void TFontConfigurationReader::Wait() {
    if (thread_.joinable()) thread_.join();
}

double ContrastRatio(const QColor& first, const QColor& second) {
    const double a = Luminance(first), b = Luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}
