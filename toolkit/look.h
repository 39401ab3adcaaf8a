#pragma once
// One look for every window of the program: one type family, the Windows
// faces the windows ask for drawn in it, disabled text that stays readable,
// the program's icon, and the platform's style with its standard arrows read
// without loading image plug-ins.

#include <QString>
#include <thread>

class QApplication;
class QColor;
class QImage;

// The family of the whole user interface (fonts-liberation).
inline const QString kInterfaceFamily = QStringLiteral("Liberation Sans");

// Reads the system's font configuration on a thread of its own while the
// application is made and connects to the display; otherwise the first text a
// window measures waits for it. Make it before the application, and wait for
// it once the application is made.
class TFontConfigurationReader {
  public:
    TFontConfigurationReader();
    ~TFontConfigurationReader() { Wait(); }
    void Wait();

  private:
    std::thread thread_;
};

// Sets the look and the style on the application; call before any window is
// made.
void SetUpLook(QApplication& application);

// A PNG among the program's resources, decoded by libpng itself; a null image
// when there is none. Qt's image reader would first load every image plug-in
// installed, and the libraries behind them, to ask whether one of them wants
// the data: work that no window should wait for at start-up.
QImage ReadResourcePng(const QString& resource);

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white),
// by their relative luminance.
double ContrastRatio(const QColor& first, const QColor& second);
