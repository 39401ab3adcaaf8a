/*
 * Holds the titles and texts of the two exit questions. MayEndProgram chooses between them from
 * the settings and whether the result is unsaved.
 */
#include "exitquestions.h"

#include "messages.h"

const QString kExitTitle = QStringLiteral("Выход из программы");
const QString kExitQuestion = QStringLiteral("Завершить работу с программой?");
const QString kSaveOnExitTitle = QStringLiteral("Сохранение анализа");
const QString kSaveOnExitQuestion =
    QStringLiteral("Результат анализирования не сохранён.\rСохранить его перед выходом?");

bool MayEndProgram(const TSettings& settings, bool resultUnsaved,
                   const std::function<bool()>& saveResult) {
    if (settings.AskSaveOnExit && resultUnsaved) {
        switch (AskYesNoCancel(kSaveOnExitTitle, kSaveOnExitQuestion)) {
            case TAnswer::Yes:
                return saveResult();
            case TAnswer::No:
                return true;
            case TAnswer::Cancel:
                return false;
        }
    }
    // This line is reached only when the save question was not asked. For example, with
    // AskSaveOnExit on but the result saved, it falls through to here; with AskOnExit off, the
    // program may end without any question.
    return !settings.AskOnExit || AskQuestion(kExitTitle, kExitQuestion);
}
