/*
 * Formats a moment as the test's date and time. The date uses the locale's short format, and the
 * time uses its long format with any unquoted time-zone letter removed. The locale is the
 * system's, or Russian where the system reports the C locale.
 */
#include "resultstamp.h"

#include <QDateTime>
#include <QLocale>

namespace {

// The long time format without the time zone some locales end it with.
QString LongTimeFormat(const QLocale& locale) {
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString out;
    bool quoted = false;
    for (QChar c : format) {
        if (c == QLatin1Char('\'')) quoted = !quoted;
        if (quoted || c != QLatin1Char('t')) out += c;
    }
    // Trimmed because removing a trailing zone leaves a space behind.
    return out.trimmed();
}

QLocale UserLocale() {
    const QLocale system = QLocale::system();
    return system.language() == QLocale::C ? QLocale(QLocale::Russian, QLocale::Russia) : system;
}

}  // namespace

TTestStamp TestStamp(const QDateTime& moment) {
    const QLocale locale = UserLocale();
    return {.Date = locale.toString(moment.date(), QLocale::ShortFormat),
            .Time = locale.toString(moment.time(), LongTimeFormat(locale))};
}
