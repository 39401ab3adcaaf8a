#include "application.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <stdexcept>

#include "messagelog.h"
#include "messages.h"

class ApplicationTest : public QObject {
    Q_OBJECT
  private slots:
    void title();
    void russianButtons();
    void errorReport_data();
    void errorReport();
    void reportingPassesArguments();
    void notifyReportsTheRest();
    void eventLoopGoesOn();
};

void ApplicationTest::title() {
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Veltra"));
    QVERIFY(!QGuiApplication::quitOnLastWindowClosed());
}

void ApplicationTest::russianButtons() {
    QMessageBox box(QMessageBox::NoIcon, "", "",
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Yes)->text().remove('&'), QStringLiteral("Да"));
    QCOMPARE(box.button(QMessageBox::No)->text().remove('&'), QStringLiteral("Нет"));
    QCOMPARE(box.button(QMessageBox::Cancel)->text().remove('&'), QStringLiteral("Отмена"));
}

void ApplicationTest::errorReport_data() {
    QTest::addColumn<bool>("standard");
    QTest::addColumn<QString>("text");
    QTest::newRow("StandardException") << true << "Запись не удалась";
    QTest::newRow("AnythingElse") << false << "Неизвестная ошибка.";
}

// An exception from a button's handler is shown with its text. It is caught in
// the handler, so Qt finishes the click (the button's group hears of it), and
// the button goes on working.
void ApplicationTest::errorReport() {
    QFETCH(bool, standard);
    QFETCH(QString, text);
    TMessageLog log;
    QPushButton button;
    QButtonGroup group;
    group.addButton(&button);
    int clicks = 0;
    int groupClicks = 0;
    connect(&button, &QPushButton::clicked, Reporting([&] {
        if (++clicks > 1) return;
        if (standard) throw std::runtime_error(text.toStdString());
        throw 42;
    }));
    connect(&group, &QButtonGroup::buttonClicked, [&] { ++groupClicks; });
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(log.Texts(), QStringList{text});
    QCOMPARE(log.Shown[0].Kind, TMessageKind::Error);
    QCOMPARE(groupClicks, 1);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicks, 2);
    QCOMPARE(groupClicks, 2);
    QCOMPARE(log.Shown.size(), size_t(1));
}

// A handler that reports its own errors gets the signal's arguments.
void ApplicationTest::reportingPassesArguments() {
    TMessageLog log;
    QCheckBox box;
    QList<bool> states;
    connect(&box, &QCheckBox::toggled, Reporting([&](bool checked) { states << checked; }));
    box.setChecked(true);
    box.setChecked(false);
    QCOMPARE(states, QList<bool>({true, false}));
    QVERIFY(log.Shown.empty());
}

// What escapes an event handler of Qt's own kind still reaches the general
// error report, and the event counts as not handled.
void ApplicationTest::notifyReportsTheRest() {
    struct Receiver : QObject {
        bool event(QEvent* event) override {
            if (event->type() == QEvent::User) throw std::runtime_error("событие");
            return QObject::event(event);
        }
    } receiver;
    TMessageLog log;
    QEvent event(QEvent::User);
    QVERIFY(!QCoreApplication::sendEvent(&receiver, &event));
    QCOMPARE(log.Texts(), QStringList{"событие"});
}

// Inside the running event loop: the report is shown and the loop carries on
// with the next event.
void ApplicationTest::eventLoopGoesOn() {
    TMessageLog log;
    QTimer::singleShot(0, Reporting([] { throw std::runtime_error("первая"); }));
    QTimer::singleShot(20, [] { QCoreApplication::exit(3); });
    QCOMPARE(QCoreApplication::exec(), 3);
    QCOMPARE(log.Texts(), QStringList{"первая"});
}

int main(int argc, char** argv) {
    TVeltraApplication application(argc, argv);
    ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "application_test.moc"
