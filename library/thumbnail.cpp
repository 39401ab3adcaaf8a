/*
 * Decodes PNG bytes with Qt, shrinks a picture larger than kThumbnailSize on either side to fit
 * while keeping its proportions, and encodes it again as PNG. Smaller pictures keep their size.
 */
#include "thumbnail.h"

#include <QBuffer>
#include <QImage>

std::string SampleThumbnail(const std::string& png) {
    QImage image;
    if (!image.loadFromData(reinterpret_cast<const uchar*>(png.data()),
                            static_cast<int>(png.size()), "PNG"))
        return {};
    if (image.width() > kThumbnailSize || image.height() > kThumbnailSize)
        image = image.scaled(kThumbnailSize, kThumbnailSize, Qt::KeepAspectRatio,
                             Qt::SmoothTransformation);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return {};
    return bytes.toStdString();
}
