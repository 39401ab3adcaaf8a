/*
 * Gives the start window its contents in two forms. AddStartContents lays out live widgets on a
 * white background. StartPicture loads a prerendered PNG resource, chosen by StartPictureName from
 * the interface font's point size, the logical DPI and the device pixel ratio.
 */
#include "startpicture.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

#include "look.h"
#include "productpicture.h"
#include "secondarywindow.h"

const QString kStartLine = QStringLiteral("Программа анализа почерка");
const QString kStartLoading = QStringLiteral("Загрузка...");

void AddStartContents(QWidget& window) {
    PaintBackground(window, Qt::white);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(14, 14, 14, 10);
    layout->addWidget(new TProductPicture(&window));
    auto* line = new QLabel(kStartLine, &window);
    line->setAlignment(Qt::AlignCenter);
    layout->addWidget(line);
    auto* loading = new QLabel(kStartLoading, &window);
    loading->setAlignment(Qt::AlignRight);
    layout->addWidget(loading);
}

QString StartPictureName(qreal pointSize, int dpi, qreal ratio) {
    // For example, point size 9, 96 DPI and ratio 1.25 give start-9pt-96dpi-1.25x.png.
    // QString::number drops a zero fraction, so ratio 2 gives "2x".
    return QStringLiteral("start-%1pt-%2dpi-%3x.png")
        .arg(QString::number(pointSize), QString::number(dpi), QString::number(ratio));
}

QPixmap StartPicture(const QWidget& window) {
    const qreal ratio = window.devicePixelRatioF();
    const QString resource =
        QStringLiteral(":/start/") +
        StartPictureName(QApplication::font().pointSizeF(), window.logicalDpiY(), ratio);
    QPixmap picture = QPixmap::fromImage(ReadResourcePng(resource));
    // The ratio is set on the pixmap so that a picture rendered in device pixels is drawn at its
    // logical size.
    picture.setDevicePixelRatio(ratio);
    return picture;
}
