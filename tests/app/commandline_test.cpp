// What the command line asks of the program.

#include "commandline.h"

#include <QtTest>

class CommandLineTest : public QObject {
    Q_OBJECT
  private slots:
    void files_data();
    void files();
};

void CommandLineTest::files_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("caseFile");
    QTest::addColumn<QString>("sample");
    QTest::newRow("Nothing") << QStringList{"Veltra"} << ""
                             << "";
    QTest::newRow("Case") << QStringList{"Veltra", "a.veltra"} << "a.veltra"
                          << "";
    QTest::newRow("Sample") << QStringList{"Veltra", "--sample", "/tmp/a b.png"} << ""
                            << "/tmp/a b.png";
    QTest::newRow("CaseAndSample")
        << QStringList{"Veltra", "--sample", "s.tif", "c.veltra"} << "c.veltra"
        << "s.tif";
    // The sample's file is not taken for a case, nor an unknown option.
    QTest::newRow("UnknownOptionFirst")
        << QStringList{"Veltra", "--unknown", "--sample", "s.png"} << ""
        << "s.png";
    // "--sample" as the last word names no file.
    QTest::newRow("SampleWithoutFile") << QStringList{"Veltra", "--sample"} << ""
                                       << "";
    // The program's own name is never an option.
    QTest::newRow("ProgramNamedLikeOption") << QStringList{"--sample", "x.png"} << "x.png"
                                            << "";
}

void CommandLineTest::files() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, caseFile);
    QFETCH(QString, sample);
    const TCommandLine commandLine = ParseCommandLine(arguments);
    QCOMPARE(commandLine.CaseFile, caseFile);
    QCOMPARE(commandLine.SampleFile, sample);
}

QTEST_APPLESS_MAIN(CommandLineTest)
#include "commandline_test.moc"
