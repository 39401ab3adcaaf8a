// The yardsticks of the start-up benchmark: a Qt Widgets program that shows
// one empty window and does nothing else. With --text the window holds one
// line of text, so it pays for the font set-up any window with text pays
// for (fontconfig, the font files); the empty window never reaches it. With
// --controls it is a main window of the kinds of controls Veltra's main
// window shows, as plain Qt makes them: a menu bar of five menus, a tree of
// eighteen sections, eight buttons and a line of text, at that window's size.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>

namespace {

void AddControls(QMainWindow& window) {
    for (int m = 1; m <= 5; ++m) {
        QMenu* menu = window.menuBar()->addMenu(QStringLiteral("Меню %1").arg(m));
        for (int a = 1; a <= 6; ++a) menu->addAction(QStringLiteral("Пункт %1").arg(a));
    }
    auto* client = new QWidget;
    auto* layout = new QHBoxLayout(client);
    auto* sections = new QTreeWidget;
    for (int s = 1; s <= 18; ++s)
        new QTreeWidgetItem(sections, {QStringLiteral("Раздел %1").arg(s)});
    layout->addWidget(sections);
    auto* column = new QVBoxLayout;
    column->addWidget(new QLabel(QStringLiteral("Программа анализа почерка")));
    for (int b = 1; b <= 8; ++b)
        column->addWidget(new QPushButton(QStringLiteral("Шаг %1").arg(b)));
    layout->addLayout(column);
    window.setCentralWidget(client);
    client->setFixedSize(810, 430);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QByteArray kind = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    std::unique_ptr<QWidget> window;
    if (kind == "--controls") {
        auto main = std::make_unique<QMainWindow>();
        AddControls(*main);
        window = std::move(main);
    } else {
        window = std::make_unique<QWidget>();
        if (kind == "--text") new QLabel(QStringLiteral("Программа анализа почерка"), window.get());
    }
    window->setWindowTitle(QStringLiteral("bare"));
    window->show();
    return application.exec();
}
