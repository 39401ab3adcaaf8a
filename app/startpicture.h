#pragma once
// What the start window shows: the product picture with the program's line
// and "Загрузка..." under it. The same drawing is rendered into pictures at
// build time (startpicture_tool.cpp), one for each scale a screen may have,
// so that the start window can show at once without waiting for the fonts;
// where no picture fits, the window draws it with its own widgets.

#include <QPixmap>
#include <QString>

class QWidget;

// The texts of the start window, as its accessible name gives them.
extern const QString kStartLine;
extern const QString kStartLoading;

// Lays the start window's widgets out on `window`, white behind them.
void AddStartContents(QWidget& window);

// The name of the picture rendered for the interface font's point size, the
// screen's logical DPI and its device pixel ratio.
QString StartPictureName(qreal pointSize, int dpi, qreal ratio);

// The rendered picture that fits `window` on its screen with the
// application's font; a null pixmap when none was rendered for them.
QPixmap StartPicture(const QWidget& window);
