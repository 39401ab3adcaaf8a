#pragma once
// The program's message boxes. Every box goes through here, so that tests can
// answer them instead of a person.

#include <QString>
#include <functional>
#include <type_traits>

enum class TMessageKind { Error, Information, Question, QuestionWithCancel };

enum class TAnswer { Yes, No, Cancel };

struct TMessage {
    TMessageKind Kind;
    QString Title;
    QString Text;  // as the program words it, CR line breaks included
};

// An error box with one "OK" button, owned by the application.
void ShowError(const QString& text);
// An information box with one "OK" button, owned by the application.
void ShowInformation(const QString& text);
// The same under a title of its own.
void ShowInformation(const QString& title, const QString& text);
// A question with the buttons Yes and No and no icon; true for Yes.
bool AskQuestion(const QString& title, const QString& text);

// A question with the buttons Yes, No and Cancel and no icon; Escape and the
// title bar's close button answer Cancel.
TAnswer AskYesNoCancel(const QString& title, const QString& text);

// From now on every message goes to `answerer` instead of the screen; its
// result is the answer to a question (ignored for the other kinds). An empty
// answerer brings the boxes back.
using TMessageAnswerer = std::function<bool(const TMessage&)>;
void SetMessageAnswerer(TMessageAnswerer answerer);

// From now on the questions with Cancel go to `answerer`, and are not passed
// to the message answerer. An empty answerer brings the boxes back.
using TChoiceAnswerer = std::function<TAnswer(const TMessage&)>;
void SetChoiceAnswerer(TChoiceAnswerer answerer);

// Runs a handler of the program under the general error report: an exception
// that escapes it is shown in an error box with its text ("Неизвестная
// ошибка." for one that is no std::exception), and the program goes on. It is
// caught here, in the handler, because Qt's event code does not clean up after
// an exception that unwinds it.
void ReportErrors(const std::function<void()>& handler);

// A slot for connect() that runs `handler` under ReportErrors, with the
// signal's arguments where it takes them.
template <typename Handler>
auto Reporting(Handler handler) {
    return [handler = std::move(handler)](const auto&... arguments) {
        ReportErrors([&] {
            if constexpr (std::is_invocable_v<const Handler&, decltype(arguments)...>)
                std::invoke(handler, arguments...);
            else
                std::invoke(handler);
        });
    };
}

// The same for a member function of `object`.
template <typename Object, typename Member>
auto Reporting(Object* object, Member member) {
    return Reporting(std::bind_front(member, object));
}
