// Links: questionnaire_ui
// An example file of any content: it is read as a picture or counted as damaged, never
// anything else, and a picture read fits the example box in proportion.

#include <QApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "examplebox.h"
#include "fuzzcheck.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path =
        fuzz::WriteFile("0101.bmp", {reinterpret_cast<const char*>(data), size});
    const TExampleFile file = ReadExampleFile(QString::fromStdString(path));
    FUZZ_CHECK(file.State != TExampleFile::TState::Missing);
    FUZZ_CHECK((file.State == TExampleFile::TState::Readable) == !file.Picture.isNull());
    if (file.Picture.isNull()) return 0;
    const QSize area(258, 171);
    const QSize shown = FitInside(file.Picture.size(), area);
    FUZZ_CHECK(shown.width() <= area.width() && shown.height() <= area.height());
    FUZZ_CHECK(shown.width() >= 0 && shown.height() >= 0);
    FUZZ_CHECK(shown == file.Picture.size() || shown.width() == area.width() ||
               shown.height() == area.height());
    return 0;
}
