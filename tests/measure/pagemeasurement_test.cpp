// The record of a measured page: the options it points at and its JSON.

#include "pagemeasurement.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

using measure::TMarginShape;
using measure::TPageMeasurement;
using measure::TValue;

// A page of ordinary measures: 300 dpi, 10 degrees right, straight lines.
TPageMeasurement Ordinary() {
    // An A4 page at 300 dpi: 210 mm / 25.4 * 300 = 2480.3, so 2480 by 3508 px.
    TPageMeasurement page;
    page.Width = 2480;
    page.Height = 3508;
    page.Dpi = 300;
    page.DpiSource = measure::TDpiSource::File;
    page.Lines = {{.AngleDeg = 0.5, .BaselineYPx = 400, .LeftPx = 300, .RightPx = 2200}};
    // The second number of each TValue is its confidence, which Suggest passes on: the first
    // suggestion carries the slant's 0.9.
    page.LineAngleDeg = TValue{0.5, 0.2};
    page.SlantDeg = TValue{10, 0.9};
    page.SlantSpreadDeg = TValue{4, 0.9};
    // Shares of the slant in the order the slant cases use: left, upright, right.
    page.SlantShares = measure::TSlantShares{0.05, 0.15, 0.8};
    page.XHeightPx = TValue{3.0 / 25.4 * 300, 0.8};          // 3 mm
    page.WordGapPx = TValue{4.0 / 25.4 * 300, 0.7};          // 4 mm
    page.MarginsPx = measure::TMargins{250, 280, 350, 900};  // 21, 24, 30, 76 mm
    page.MarginConfidence = 0.6;
    page.LeftMarginShape = TMarginShape::Straight;
    // Stored so ToJson writes them; tests that change a field call Suggest again.
    page.Suggestions = measure::Suggest(page);
    return page;
}

// Recomputes the suggestions from the measures, ignoring any stored in `page`, and keeps their
// order.
std::vector<OptionId> Options(const TPageMeasurement& page) {
    std::vector<OptionId> options;
    for (const measure::TSuggestion& s : measure::Suggest(page)) options.push_back(s.Option);
    return options;
}

bool Has(const TPageMeasurement& page, OptionId option) {
    const auto options = Options(page);
    return std::find(options.begin(), options.end(), option) != options.end();
}

// Compared with EXPECT_EQ, so the nine options, their order and the absence of any other all
// count.
TEST(Suggest, OrdinaryPagePointsAtOneOptionOfEachMeasuredSection) {
    const std::vector<OptionId> expected = {OptionId::RB1_3,   OptionId::RB2_1,   OptionId::RB3_2,
                                            OptionId::RB4_1_1, OptionId::RB4_2_1, OptionId::RB4_3_2,
                                            OptionId::RB4_4_2, OptionId::RB4_8,   OptionId::RB7_3};
    EXPECT_EQ(Options(Ordinary()), expected);
    // Each suggestion carries the confidence of its measurement.
    EXPECT_DOUBLE_EQ(measure::Suggest(Ordinary()).front().Confidence, 0.9);
}

// Without a resolution no length means anything: only angles and shapes suggest.
TEST(Suggest, WithoutResolutionNoLengthSuggests) {
    // Both the resolution and its source are cleared so the record stays consistent; of the nine
    // options above only these three remain.
    TPageMeasurement page = Ordinary();
    page.Dpi.reset();
    page.DpiSource = measure::TDpiSource::None;
    EXPECT_EQ(Options(page), (std::vector{OptionId::RB1_3, OptionId::RB2_1, OptionId::RB4_8}));
}

TEST(Suggest, JumpingWordsTakeThePlaceOfTheLineDirection) {
    TPageMeasurement page = Ordinary();
    page.WordsJump = true;
    EXPECT_TRUE(Has(page, OptionId::RB2_6));
    EXPECT_FALSE(Has(page, OptionId::RB2_1));
}

TEST(Suggest, NothingMeasuredSuggestsNothing) {
    // A default record: no lines, no values, no resolution.
    EXPECT_TRUE(measure::Suggest(TPageMeasurement{}).empty());
}

struct TSlantCase {
    const char* Name;
    double Mean;
    double Spread;
    measure::TSlantShares Shares;
    OptionId Expected;
};

class SlantOption : public testing::TestWithParam<TSlantCase> {};

// The cases sit on either side of the thresholds without naming them: a mean of 3 is upright, 12
// to 15 is light, 31 to 35 strong, either way.
TEST_P(SlantOption, FollowsTheThresholds) {
    const TSlantCase& c = GetParam();
    EXPECT_EQ(measure::SlantOption(c.Mean, c.Spread, c.Shares), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SlantOption,
    testing::Values(TSlantCase{"Upright", 3, 4, {0.1, 0.8, 0.1}, OptionId::RB1_5},
                    TSlantCase{"LightRight", 15, 4, {0, 0.1, 0.9}, OptionId::RB1_3},
                    TSlantCase{"StrongRight", 35, 4, {0, 0, 1}, OptionId::RB1_4},
                    TSlantCase{"LightLeft", -12, 4, {0.9, 0.1, 0}, OptionId::RB1_1},
                    TSlantCase{"StrongLeft", -31, 4, {1, 0, 0}, OptionId::RB1_2},
                    // A few strokes the other way do not make a hand mixed...
                    TSlantCase{"FewTheOtherWay", 12, 8, {0.1, 0.1, 0.8}, OptionId::RB1_3},
                    // ...a quarter of them each way does, and so does a wide spread.
                    TSlantCase{"BothWays", 2, 12, {0.3, 0.4, 0.3}, OptionId::RB1_6},
                    TSlantCase{"WideSpread", 10, 21, {0.1, 0.2, 0.7}, OptionId::RB1_6}),
    [](const testing::TestParamInfo<TSlantCase>& info) { return std::string(info.param.Name); });

// The command line's fields, exactly, in their order.
TEST(Json, HasExactlyTheFieldsOfTheCommandLine) {
    // ordered_json keeps the keys in the order written, so the comparison checks order as well as
    // names; `false` leaves out the details FromJson needs.
    const auto json = nlohmann::ordered_json::parse(measure::ToJson("a.png", Ordinary(), false));
    std::vector<std::string> keys;
    for (const auto& item : json.items()) keys.push_back(item.key());
    EXPECT_EQ(keys,
              (std::vector<std::string>{"file", "width", "height", "dpi", "dpiSource", "lines",
                                        "lineAngleDeg", "slantDeg", "slantSpreadDeg", "slantShares",
                                        "xHeightMm", "wordGapMm", "lineSpacingMm", "marginsMm",
                                        "leftMarginShape", "strokeWidthMm", "suggestions"}));
    EXPECT_EQ(json["dpiSource"], "file");
    EXPECT_NEAR(json["xHeightMm"].get<double>(), 3, 0.01);
    // 250 px / 300 dpi * 25.4 = 21.17 mm.
    EXPECT_NEAR(json["marginsMm"]["left"].get<double>(), 21.17, 0.01);
    EXPECT_TRUE(json["lineSpacingMm"].is_null());  // not measured: one line
    EXPECT_EQ(json["suggestions"][0]["option"], "RB1_3");
    const auto line = json["lines"][0];
    // Without details a line has just four fields.
    EXPECT_EQ(line.size(), 4u);
    EXPECT_EQ(line["baselineYPx"], 400);
}

TEST(Json, WithoutResolutionEveryLengthIsNull) {
    TPageMeasurement page = Ordinary();
    page.Dpi.reset();
    page.DpiSource = measure::TDpiSource::None;
    const auto json = nlohmann::json::parse(measure::ToJson("a.png", page, false));
    EXPECT_EQ(json["dpiSource"], "none");
    for (const char* field :
         {"dpi", "xHeightMm", "wordGapMm", "lineSpacingMm", "marginsMm", "strokeWidthMm"})
        EXPECT_TRUE(json[field].is_null()) << field;
    EXPECT_EQ(json["leftMarginShape"], "straight");
}

// The sample window reads back what the helper wrote.
TEST(Json, DetailsComeBackWhole) {
    // The second point of the downstroke is its `Top`, checked below through its x of 14.
    TPageMeasurement page = Ordinary();
    page.Downstrokes = {{{10, 50}, {14, 20}, 7.6}};
    page.Lines[0].XHeightPx = 35;
    page.WordsJump = true;
    // Recomputed because WordsJump changes which options apply.
    page.Suggestions = measure::Suggest(page);
    // With details the JSON carries everything FromJson needs to rebuild the record.
    const auto back = measure::FromJson(measure::ToJson("a.png", page, true));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Width, page.Width);
    EXPECT_EQ(back->Dpi, page.Dpi);
    EXPECT_EQ(back->DpiSource, page.DpiSource);
    ASSERT_EQ(back->Lines.size(), 1u);
    EXPECT_DOUBLE_EQ(back->Lines[0].XHeightPx, 35);
    ASSERT_EQ(back->Downstrokes.size(), 1u);
    EXPECT_DOUBLE_EQ(back->Downstrokes[0].Top.X, 14);
    EXPECT_TRUE(back->WordsJump);
    // Near rather than equal, since the value passes through text.
    EXPECT_NEAR(back->SlantDeg->Value, 10, 1e-9);
    EXPECT_EQ(back->LeftMarginShape, TMarginShape::Straight);
    EXPECT_DOUBLE_EQ(back->MarginsPx->Bottom, 900);
    EXPECT_EQ(back->Suggestions.size(), page.Suggestions.size());
    EXPECT_FALSE(back->LineSpacingPx);
}

// An error line, text that is not JSON and a page written without details all give no record.
TEST(Json, AnErrorLineOrGarbageIsNoPage) {
    EXPECT_FALSE(measure::FromJson(R"({"file":"a.png","error":"файл не найден"})"));
    EXPECT_FALSE(measure::FromJson("not json"));
    EXPECT_FALSE(measure::FromJson(measure::ToJson("a.png", Ordinary(), false)));
}

}  // namespace
