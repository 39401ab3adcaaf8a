/*
 * Reads each picture named on the command line with Qt, measures it, and writes one JSON line per
 * file to the output stream. RunMeasureCommand parses every flag first. It then calls Read for
 * each file, which returns either a greyscale image with the resolution the file states, or an
 * error text. A readable picture is wrapped as a measure::TGreyPicture over the image's own rows
 * and passed to measure::MeasurePage; measure::ToJson turns the result into the line.
 */
#include "measurecli.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "pageanalysis.h"

namespace {

constexpr std::string_view kUsage = "usage: veltra-measure [--dpi N] [--details] FILE...";

// What --help prints after the usage line.
constexpr std::string_view kHelp =
    "Measures the handwriting in each picture (PNG, JPEG, BMP or TIFF; the first\n"
    "page of a multi-page TIFF) and writes one JSON object a line for each file:\n"
    "its line angles, slant, letter zones, word and line gaps, margins and\n"
    "stroke width, and the options of the questionnaire they point at.\n"
    "  --dpi N      the pictures' resolution in dots per inch (the files' own\n"
    "               when not given; without one no length is given in mm)\n"
    "  --details    also what the sample window draws, in pixels\n"
    "Exit status: 0; 1 when a file cannot be read (the others are still\n"
    "measured and written); 2 for an unknown flag or a wrong resolution.";

// Resolutions the command accepts.
constexpr int kLeastDpi = 10;
constexpr int kMostDpi = 9600;
// Scans of a page in colour at 600 dpi and more take more than Qt's default
// limit of 256 MB.
constexpr int kAllocationLimitMb = 1024;

struct TPicture {
    QImage Grey;
    std::optional<double> Dpi;  // what the file states, when plausible
    std::string Error;
};

// Returns either Grey (with Dpi when the file states an accepted one) or only Error. A path that
// is no regular file, such as a directory or an absent name, gets its own message before Qt is
// asked to read it.
TPicture Read(const std::string& path) {
    const QString name = QString::fromStdString(path);
    if (!QFileInfo(name).isFile()) return {{}, {}, "файл не найден"};
    // The limit is static in QImageReader, so it holds for every reader made afterwards, not only
    // this one.
    QImageReader::setAllocationLimit(kAllocationLimitMb);
    QImageReader reader(name);
    // A picture stored rotated is turned by the orientation its file records, so it is measured
    // the way the file says to show it.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull()) return {{}, {}, "не удалось прочитать файл как изображение"};
    TPicture picture;
    // Dots per metre times 0.0254 gives dots per inch: 11811 dots/m is about 300 dpi. Only the
    // vertical value is kept, and only when StatedResolution accepts the pair.
    if (const auto stated = measurement::StatedResolution(image.dotsPerMeterX() * 0.0254,
                                                          image.dotsPerMeterY() * 0.0254))
        picture.Dpi = stated->Y;
    if (image.hasAlphaChannel()) {
        // What is transparent is paper.
        QImage white(image.size(), QImage::Format_RGB32);
        white.fill(Qt::white);
        QPainter painter(&white);
        painter.drawImage(0, 0, image);
        painter.end();
        image = white;
    }
    // Measurement works on one byte per pixel.
    picture.Grey = image.convertToFormat(QImage::Format_Grayscale8);
    return picture;
}

// ordered_json keeps "file" ahead of "error" in the dumped line.
std::string ErrorLine(const std::string& file, const std::string& error) {
    return nlohmann::ordered_json{{"file", file}, {"error", error}}.dump();
}

}  // namespace

int RunMeasureCommand(const std::vector<std::string_view>& args, std::ostream& out,
                      std::ostream& err) {
    std::optional<int> dpi;
    bool details = false;
    std::vector<std::string> files;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--help" || arg == "-h") {
            out << kUsage << '\n' << kHelp << '\n';
            return 0;
        }
        if (arg == "--details") {
            details = true;
        } else if (arg == "--dpi") {
            int value = 0;
            // A missing value leaves text empty, which the check below rejects like a bad number.
            const std::string_view text = i + 1 < args.size() ? args[++i] : std::string_view();
            const auto [end, problem] =
                std::from_chars(text.data(), text.data() + text.size(), value);
            // The whole text must be the number: "300dpi" parses 300 but stops at "d", and "-5"
            // parses but is below kLeastDpi; both end with status 2. A repeated --dpi keeps the
            // last.
            if (text.empty() || problem != std::errc() || end != text.data() + text.size() ||
                value < kLeastDpi || value > kMostDpi) {
                err << "veltra-measure: --dpi needs a whole number from " << kLeastDpi << " to "
                    << kMostDpi << '\n'
                    << kUsage << '\n';
                return 2;
            }
            dpi = value;
        } else if (arg.starts_with("--")) {
            err << "veltra-measure: unknown flag " << arg << '\n' << kUsage << '\n';
            return 2;
        } else {
            files.emplace_back(arg);
        }
    }
    if (files.empty()) {
        err << kUsage << '\n';
        return 2;
    }
    int status = 0;
    for (const std::string& file : files) {
        const TPicture picture = Read(file);
        if (!picture.Error.empty()) {
            // Unreadable files are reported on out like results, so every file gets exactly one
            // line; the flush sends each line as soon as it is made.
            out << ErrorLine(file, picture.Error) << '\n' << std::flush;
            status = 1;
            continue;
        }
        // grey points at the rows of picture.Grey, which must stay alive while MeasurePage runs;
        // bytesPerLine includes any padding at the end of each row.
        const measure::TGreyPicture grey{picture.Grey.constBits(), picture.Grey.width(),
                                         picture.Grey.height(),
                                         std::size_t(picture.Grey.bytesPerLine())};
        // A --dpi value wins over the file's own. With neither, the page is measured without a
        // resolution, and the source of the value is passed along with it.
        const measure::TPageMeasurement page =
            dpi           ? measure::MeasurePage(grey, double(*dpi), measure::TDpiSource::Given)
            : picture.Dpi ? measure::MeasurePage(grey, picture.Dpi, measure::TDpiSource::File)
                          : measure::MeasurePage(grey, std::nullopt, measure::TDpiSource::None);
        out << measure::ToJson(file, page, details) << '\n' << std::flush;
    }
    return status;
}
