// startpicture: renders the start window's contents into PNG files, one for
// each device pixel ratio given, named as the start window looks them up.
// Runs at build time on the offscreen platform.
//
//     startpicture FOLDER RATIO...

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <cstdio>

#include "look.h"
#include "startpicture.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: startpicture FOLDER RATIO...\n");
        return 2;
    }
    SetUpLook(application);
    QWidget window;
    AddStartContents(window);
    window.adjustSize();
    for (int i = 2; i < argc; ++i) {
        const qreal ratio = QString::fromLocal8Bit(argv[i]).toDouble();
        QImage picture((QSizeF(window.size()) * ratio).toSize(), QImage::Format_RGB32);
        picture.setDevicePixelRatio(ratio);
        window.render(&picture);
        const QString file =
            QString::fromLocal8Bit(argv[1]) + QLatin1Char('/') +
            StartPictureName(QApplication::font().pointSizeF(), window.logicalDpiY(), ratio);
        if (!picture.save(file, "PNG")) {
            std::fprintf(stderr, "startpicture: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
