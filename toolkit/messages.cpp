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

// The program breaks its lines with CR; the box wants LF.
QString BoxText(const TMessage& message) {
    QString text = message.Text;
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

bool Show(const TMessage& message) {
    if (Answerer()) return Answerer()(message);
    const QString text = BoxText(message);
    switch (message.Kind) {
        case TMessageKind::Error:
        case TMessageKind::Information: {
            QMessageBox box(message.Kind == TMessageKind::Error ? QMessageBox::Critical
                                                                : QMessageBox::Information,
                            message.Title, text, QMessageBox::Ok);
            box.setTextFormat(Qt::PlainText);
            box.exec();
            return true;
        }
        case TMessageKind::Question:
        case TMessageKind::QuestionWithCancel: {
            QMessageBox box(QMessageBox::NoIcon, message.Title, text,
                            QMessageBox::Yes | QMessageBox::No);
            box.setTextFormat(Qt::PlainText);
            return box.exec() == QMessageBox::Yes;
        }
    }
    return false;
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
    QMessageBox box(QMessageBox::NoIcon, title, BoxText(message),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box.setTextFormat(Qt::PlainText);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Yes:
            return TAnswer::Yes;
        case QMessageBox::No:
            return TAnswer::No;
        default:
            return TAnswer::Cancel;
    }
}

void SetMessageAnswerer(TMessageAnswerer answerer) { Answerer() = std::move(answerer); }

void SetChoiceAnswerer(TChoiceAnswerer answerer) { ChoiceAnswerer() = std::move(answerer); }

void ReportErrors(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowError(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowError(QStringLiteral("Неизвестная ошибка."));
    }
}
