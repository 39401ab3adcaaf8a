// veltra-measure on pages of synthetic handwriting whose measures are known,
// and on files that are no picture.

#include "measurecli.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QImage>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "handwriting.h"
#include "tempfolder.h"

namespace {

using nlohmann::json;

struct TRun {
    int Status = 0;
    std::vector<json> Lines;
    std::string Errors;
};

// Runs the command in-process, collecting standard output and errors in string streams, and parses
// each output line as its own JSON value; json::parse throws on any line that is not JSON, which
// fails the test.
TRun Measure(const std::vector<std::string>& args) {
    // The views point into `args`, which outlives the call, so they stay valid for
    // RunMeasureCommand.
    const std::vector<std::string_view> views(args.begin(), args.end());
    std::ostringstream out, err;
    TRun run;
    run.Status = RunMeasureCommand(views, out, err);
    run.Errors = err.str();
    std::istringstream lines(out.str());
    // Empty output gives no lines, which the usage tests expect.
    for (std::string line; std::getline(lines, line);) run.Lines.push_back(json::parse(line));
    return run;
}

// How the picture states its resolution.
enum class TDpi { InFile, Given, None };

// `Name` becomes the test's name; `Suggested` lists options that must appear among the
// suggestions, while others may appear too.
struct TPageCase {
    const char* Name;
    THandwritingLayout Spec;
    TDpi Dpi;
    std::vector<OptionId> Suggested;
};

// Shrinks the page to 110 by 120 mm with narrower margins and keeps every other field, so with
// `Lines` at 0 fewer lines fit; at 300 dpi the page is about 1299 px wide (110 / 25.4 * 300).
THandwritingLayout Small(THandwritingLayout layout) {
    layout.PageWidthMm = 110;
    layout.PageHeightMm = 120;
    layout.LeftMm = 15;
    layout.TopMm = 18;
    layout.RightMm = 12;
    layout.BottomMm = 15;
    return layout;
}

class MeasurePage : public TTempFolderTest, public testing::WithParamInterface<TPageCase> {};

TEST_P(MeasurePage, FindsWhatWasDrawn) {
    const TPageCase& c = GetParam();
    THandwritingTruth truth;
    QImage image = DrawHandwriting(c.Spec, &truth);
    // PNG stores resolution in dots per metre: 300 dpi becomes lround(300 / 0.0254) = 11811, which
    // reads back as about 299.9994 dpi.
    if (c.Dpi == TDpi::InFile) {
        image.setDotsPerMeterX(int(std::lround(c.Spec.Dpi / 0.0254)));
        image.setDotsPerMeterY(int(std::lround(c.Spec.Dpi / 0.0254)));
    }
    const std::string file = Path("page.png");
    ASSERT_TRUE(image.save(QString::fromStdString(file)));
    std::vector<std::string> args = {file};
    // The flag and its value come before the file; `int` truncates a fractional resolution.
    if (c.Dpi == TDpi::Given) args = {"--dpi", std::to_string(int(c.Spec.Dpi)), file};
    const TRun run = Measure(args);
    ASSERT_EQ(run.Status, 0) << run.Errors;
    // One file gives one line.
    ASSERT_EQ(run.Lines.size(), 1u);
    const json& page = run.Lines[0];

    EXPECT_EQ(page["file"], file);
    EXPECT_EQ(page["width"], image.width());
    EXPECT_EQ(page["dpiSource"], c.Dpi == TDpi::InFile  ? "file"
                                 : c.Dpi == TDpi::Given ? "given"
                                                        : "none");
    EXPECT_NEAR(page["slantDeg"].get<double>(), truth.SlantDeg, 1.5);
    // Asserted rather than expected, so the loop below never indexes past the measured lines; each
    // line's angle must lie within 0.2 degrees and its base line within 2 px.
    ASSERT_EQ(page["lines"].size(), truth.LineAngles.size());
    for (std::size_t l = 0; l < truth.LineAngles.size(); ++l) {
        EXPECT_NEAR(page["lines"][l]["angleDeg"].get<double>(), truth.LineAngles[l], 0.2) << l;
        EXPECT_NEAR(page["lines"][l]["baselineYPx"].get<double>(), truth.BaselineYs[l], 2) << l;
    }
    EXPECT_EQ(page["leftMarginShape"], measure::ShapeName(c.Spec.LeftShape));
    // With no resolution every length is null, while angles, base lines and the margin shape are
    // still checked.
    if (c.Dpi == TDpi::None) {
        for (const char* field :
             {"xHeightMm", "wordGapMm", "lineSpacingMm", "marginsMm", "strokeWidthMm"})
            EXPECT_TRUE(page[field].is_null()) << field;
    } else {
        // Lengths are checked relatively (10 % x-height, 20 % word gap, 3 % spacing), margins
        // within 0.5 mm; for the stroke, a quarter of 0.4 mm is 0.1 mm, more than a 300 dpi pixel
        // (0.085 mm) but less than a 150 dpi pixel (0.17 mm).
        EXPECT_NEAR(page["xHeightMm"].get<double>(), truth.XHeightMm, 0.1 * truth.XHeightMm);
        EXPECT_NEAR(page["wordGapMm"].get<double>(), truth.WordGapMm, 0.2 * truth.WordGapMm);
        EXPECT_NEAR(page["lineSpacingMm"].get<double>(), truth.LineSpacingMm,
                    0.03 * truth.LineSpacingMm);
        EXPECT_NEAR(page["marginsMm"]["left"].get<double>(), truth.MarginsMm.Left, 0.5);
        EXPECT_NEAR(page["marginsMm"]["right"].get<double>(), truth.MarginsMm.Right, 0.5);
        EXPECT_NEAR(page["marginsMm"]["top"].get<double>(), truth.MarginsMm.Top, 0.5);
        EXPECT_NEAR(page["marginsMm"]["bottom"].get<double>(), truth.MarginsMm.Bottom, 0.5);
        // Within a quarter, or a pixel where a pixel is more.
        EXPECT_NEAR(page["strokeWidthMm"].get<double>(), truth.StrokeMm,
                    std::max(0.25 * truth.StrokeMm, 25.4 / c.Spec.Dpi));
    }
    // Suggestions are compared by the string `Id` that catalogue::Option gives for each expected
    // option.
    std::vector<std::string> suggested;
    for (const json& s : page["suggestions"]) suggested.push_back(s["option"]);
    for (OptionId option : c.Suggested)
        EXPECT_NE(std::find(suggested.begin(), suggested.end(), catalogue::Option(option).Id),
                  suggested.end())
            << catalogue::Option(option).Id;
}

// Designated initializers must follow THandwritingLayout's field order; fields not named keep
// their defaults and Small then replaces the page size and margins.
INSTANTIATE_TEST_SUITE_P(
    Table, MeasurePage,
    testing::Values(
        TPageCase{"RightSlantStraightLines300DpiInFile",
                  Small({.Dpi = 300, .SlantDeg = 20}),
                  TDpi::InFile,
                  {OptionId::RB1_3, OptionId::RB2_1, OptionId::RB4_8, OptionId::RB7_3}},
        TPageCase{"LeftSlantRisingLinesDpiGiven",
                  Small({.Dpi = 200, .SlantDeg = -15, .LineAngleDeg = 4, .WordGapMm = 7}),
                  TDpi::Given,
                  {OptionId::RB1_1, OptionId::RB2_2, OptionId::RB3_3}},
        TPageCase{"UprightSteeplyFallingCursive150Dpi",
                  Small({.Dpi = 150, .SlantDeg = 0, .LineAngleDeg = -7, .Cursive = true}),
                  TDpi::InFile,
                  {OptionId::RB1_5, OptionId::RB2_4, OptionId::RB2_5}},
        TPageCase{"LargeLettersWideningMargin",
                  Small({.Dpi = 200,
                         .LineSpacingMm = 14,
                         .XHeightMm = 4.5,
                         .SlantDeg = 35,
                         .LeftShape = measure::TMarginShape::Widening,
                         .MarginDriftMm = 20}),
                  TDpi::InFile,
                  {OptionId::RB1_4, OptionId::RB4_5, OptionId::RB7_4}},
        TPageCase{"NoResolutionAnglesOnly",
                  Small({.Dpi = 200, .SlantDeg = 10, .LineAngleDeg = -3}),
                  TDpi::None,
                  {OptionId::RB1_3, OptionId::RB2_4}}),
    [](const testing::TestParamInfo<TPageCase>& info) { return std::string(info.param.Name); });

class MeasureCommand : public TTempFolderTest {};

// A file that cannot be read is said so on its own line; the others are
// still measured, and the status tells at the end.
TEST_F(MeasureCommand, UnreadableFilesAreReportedAndTheRestMeasured) {
    // A file with a picture's extension but text inside.
    const std::string text = Path("notes.png");
    std::ofstream(text) << "not a picture";
    // A readable 400 by 300 page, white throughout, with no ink at all.
    QImage blank(400, 300, QImage::Format_Grayscale8);
    blank.fill(255);
    const std::string white = Path("white.png");
    ASSERT_TRUE(blank.save(QString::fromStdString(white)));
    // Three files in order, missing, not a picture and blank: status 1 for the failures, yet all
    // three still get a line.
    const TRun run = Measure({Path("missing.png"), text, white});
    EXPECT_EQ(run.Status, 1);
    ASSERT_EQ(run.Lines.size(), 3u);
    for (int i = 0; i < 2; ++i) {
        // Each error line holds exactly two keys, the file and the message.
        EXPECT_EQ(run.Lines[i].size(), 2u);
        EXPECT_TRUE(run.Lines[i]["error"].is_string());
    }
    EXPECT_EQ(run.Lines[0]["file"], Path("missing.png"));
    // A page without writing measures nothing rather than guessing.
    const json& page = run.Lines[2];
    EXPECT_TRUE(page["lines"].empty());
    EXPECT_TRUE(page["slantDeg"].is_null());
    EXPECT_TRUE(page["lineAngleDeg"].is_null());
    EXPECT_TRUE(page["leftMarginShape"].is_null());
    EXPECT_TRUE(page["suggestions"].empty());
}

// Runs the built program through the shell with its standard output redirected to a file; the
// paths are single-quoted so spaces survive the shell.
TEST_F(MeasureCommand, ProgramExitsWithOneAfterAnUnreadableFile) {
    const std::string command = std::string(VELTRA_MEASURE) + " '" + Path("missing.png") + "' > '" +
                                Path("out.jsonl") + "'";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, so the exit code is read through WIFEXITED and
    // WEXITSTATUS.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    // The whole file is parsed as one JSON value, so it must hold exactly one line.
    const json line = json::parse(Read(Path("out.jsonl")));
    EXPECT_EQ(line["file"], Path("missing.png"));
}

struct TWrongArgs {
    const char* Name;
    std::vector<std::string> Args;
};

class WrongArguments : public testing::TestWithParam<TWrongArgs> {};

// Wrong arguments give status 2, nothing on standard output and the usage text among the errors.
TEST_P(WrongArguments, AreRefusedWithStatusTwo) {
    const TRun run = Measure(GetParam().Args);
    EXPECT_EQ(run.Status, 2);
    EXPECT_TRUE(run.Lines.empty());
    EXPECT_NE(run.Errors.find("usage"), std::string::npos);
}

// A zero resolution is refused like a missing one; "DpiMissing" also gives no file.
INSTANTIATE_TEST_SUITE_P(Table, WrongArguments,
                         testing::Values(TWrongArgs{"NoFile", {}},
                                         TWrongArgs{"UnknownFlag", {"--fast", "a.png"}},
                                         TWrongArgs{"DpiNotANumber", {"--dpi", "high", "a.png"}},
                                         TWrongArgs{"DpiZero", {"--dpi", "0", "a.png"}},
                                         TWrongArgs{"DpiMissing", {"--dpi"}}),
                         [](const testing::TestParamInfo<TWrongArgs>& info) {
                             return std::string(info.param.Name);
                         });

}  // namespace
