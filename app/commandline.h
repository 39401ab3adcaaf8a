#pragma once
// What the program is asked for on its command line.
//
//   Veltra FILE             opens the case file FILE
//   Veltra --sample FILE    opens FILE in the sample window beside the
//                           main window

#include <QString>
#include <QStringList>

struct TCommandLine {
    QString CaseFile;    // empty: none
    QString SampleFile;  // empty: none
};

// `arguments` as QCoreApplication::arguments() gives them, the program first.
// The first word that is no option names the case file; what the program
// does not know is left alone.
TCommandLine ParseCommandLine(const QStringList& arguments);
