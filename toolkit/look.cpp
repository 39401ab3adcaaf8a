#include "look.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPalette>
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
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

double Luminance(const QColor& colour) {
    auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

}  // namespace

void SetUpLook(QApplication& application) {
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
        icon.addFile(QStringLiteral(":/icons/veltra-%1.png").arg(size), QSize(size, size));
    application.setWindowIcon(icon);
}

double ContrastRatio(const QColor& first, const QColor& second) {
    const double a = Luminance(first), b = Luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}
