/*
 * Shows the program's message boxes, or hands them to answerers that tests install. Every public
 * call builds a TMessage; Show sends the kinds without Cancel to the message answerer when one is
 * set and to Exec otherwise, and AskYesNoCancel does the same with the choice answerer. The
 * answerers live in function-local statics, so they exist before any call, and setting an empty
 * one brings the boxes back.
 */
#include "messages.h"

#include <QMessageBox>
#include <exception>

namespace {

TMessageAnswerer& Answerer() {
    static TMessageAnswerer answerer;
    return answerer;
}

TChoiceAnswerer& ChoiceAnswerer() {
    static TChoiceAnswerer answerer;
    return answerer;
}

// The box of the message with the buttons of its kind; returns the button
// pressed. The program breaks its lines with CR; the box wants LF.
QMessageBox::StandardButton Exec(const TMessage& message) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Yes and No are the starting set: Question keeps it, QuestionWithCancel adds Cancel, and the
    // other kinds replace it with OK.
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    switch (message.Kind) {
        case TMessageKind::Error:
            icon = QMessageBox::Critical;
            buttons = QMessageBox::Ok;
            break;
        case TMessageKind::Information:
            icon = QMessageBox::Information;
            buttons = QMessageBox::Ok;
            break;
        case TMessageKind::Question:
            break;
        case TMessageKind::QuestionWithCancel:
            buttons |= QMessageBox::Cancel;
            break;
    }
    QString text = message.Text;
    // CRLF pairs are replaced first, so "a\r\nb" gets one line break and not two.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(icon, message.Title, text, buttons);
    box.setTextFormat(Qt::PlainText);
    // Escape and the title bar's close button answer Cancel where there is one.
    if (buttons & QMessageBox::Cancel) box.setEscapeButton(QMessageBox::Cancel);
    // exec() returns the standard button that ended the box; Escape maps to Cancel only where
    // Cancel is present.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

// A message of one of the kinds without Cancel; true for Yes (and for OK).
bool Show(const TMessage& message) {
    if (Answerer()) return Answerer()(message);
    const QMessageBox::StandardButton pressed = Exec(message);
    return pressed == QMessageBox::Yes || pressed == QMessageBox::Ok;
}

}  // namespace

void ShowError(const QString& text) { Show({TMessageKind::Error, QStringLiteral("Ошибка"), text}); }

void ShowInformation(const QString& text) {
    Show({TMessageKind::Information, QStringLiteral("Информация"), text});
}

void ShowInformation(const QString& title, const QString& text) {
    Show({TMessageKind::Information, title, text});
}

bool AskQuestion(const QString& title, const QString& text) {
    return Show({TMessageKind::Question, title, text});
}

TAnswer AskYesNoCancel(const QString& title, const QString& text) {
    const TMessage message{TMessageKind::QuestionWithCancel, title, text};
    if (ChoiceAnswerer()) return ChoiceAnswerer()(message);
    switch (Exec(message)) {
        case QMessageBox::Yes:
            return TAnswer::Yes;
        case QMessageBox::No:
            return TAnswer::No;
        // Any result but Yes or No answers Cancel.
        default:
            return TAnswer::Cancel;
    }
}

void SetMessageAnswerer(TMessageAnswerer answerer) { Answerer() = std::move(answerer); }

void SetChoiceAnswerer(TChoiceAnswerer answerer) { ChoiceAnswerer() = std::move(answerer); }

void ReportErrors(const std::function<void()>& handler) {
    try {
        // The exception is shown and swallowed, so the caller goes on once the handler has
        // returned.
        handler();
    } catch (const std::exception& error) {
        ShowError(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowError(QStringLiteral("Неизвестная ошибка."));
    }
}
