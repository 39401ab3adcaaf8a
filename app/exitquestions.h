#pragma once
// The questions the program asks before it ends, as the settings ask for
// them: "Запрос на сохранение анализа" for a result not saved since its
// analysis, else "Запрос на выход".

#include <QString>
#include <functional>

#include "settings.h"

extern const QString kExitTitle;
extern const QString kExitQuestion;
extern const QString kSaveOnExitTitle;
extern const QString kSaveOnExitQuestion;

// True when the program may end. With AskSaveOnExit on and `resultUnsaved`,
// asks whether to save the result: Yes runs `saveResult` (the program ends
// only when it saved), No ends, Cancel stays; that question is the only one
// then. Otherwise, with AskOnExit on, asks whether to end.
bool MayEndProgram(const TSettings& settings, bool resultUnsaved,
                   const std::function<bool()>& saveResult);
