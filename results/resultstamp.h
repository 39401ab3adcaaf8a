#pragma once
// The date and time of a test as the result document's header shows them.

#include <QString>

class QDateTime;

struct TTestStamp {
    QString Date;  // the user's short date format
    QString Time;  // hours, minutes and seconds in the user's long time format
};

// The stamp of `moment` in the user's locale; a system without one (the C
// locale) gets the Russian formats the program speaks.
TTestStamp TestStamp(const QDateTime& moment);
