#include "commandline.h"

// Walks the arguments once, skipping index 0 (the program). The word after --sample becomes the
// sample file, and the first word not starting with '-' becomes the case file.
TCommandLine ParseCommandLine(const QStringList& arguments) {
    TCommandLine commandLine;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& word = arguments[i];
        if (word == QLatin1String("--sample")) {
            // The ++i consumes the file name so it is not also taken as the case file. A trailing
            // --sample with nothing after it sets nothing, and a later --sample replaces an
            // earlier one.
            if (i + 1 < arguments.size()) commandLine.SampleFile = arguments[++i];
        } else if (commandLine.CaseFile.isEmpty() && !word.startsWith(QLatin1Char('-'))) {
            commandLine.CaseFile = word;
        }
    }
    return commandLine;
}
