// The yardstick of the start-up benchmark: a Qt Widgets program that shows
// one empty window and does nothing else. With --text the window holds one
// line of text, so it pays for the font set-up any window with text pays
// for (fontconfig, the font files); the empty window never reaches it.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    if (argc > 1 && QByteArray(argv[1]) == "--text")
        new QLabel(QStringLiteral("Программа анализа почерка"), &window);
    window.show();
    return application.exec();
}
