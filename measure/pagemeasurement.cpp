/*
 * Turns a page measurement into suggested catalogue options and into a one-line JSON record, and
 * reads such a record back. Suggest maps the measured slant, line direction, word gap, margins and
 * letter height to options, converting pixel sizes to millimetres through the page's dpi, so
 * size-based suggestions are skipped when the dpi is unknown. ToJson writes a rounded summary, in
 * millimetres where the dpi allows, and with details also the pixel figures the sample window
 * uses. FromJson accepts only records that carry those details and rebuilds the measurement from
 * both parts, so the names written for dpi sources and margin shapes must be the same ones it
 * matches when reading.
 */
#include "pagemeasurement.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

namespace measure {

using nlohmann::ordered_json;

// Image rows grow downwards, so a positive angle makes the base line rise to the right: with an
// angle of 2 degrees, a point 100 px right of the middle lies about 3.5 px higher (smaller y) than
// BaselineYPx, and a point to the left lies lower.
double TTextLine::BaselineAt(double x) const {
    const double middle = (LeftPx + RightPx) / 2;
    return BaselineYPx - (x - middle) * std::tan(AngleDeg * std::numbers::pi / 180);
}

// A missing or non-positive dpi gives no millimetres at all, so callers must handle nullopt rather
// than receive zero or an infinity; at 300 dpi, 600 px is two inches.
std::optional<double> TPageMeasurement::Millimetres(double pixels) const {
    if (!Dpi || *Dpi <= 0) return std::nullopt;
    return pixels / *Dpi * measurement::kMillimetresPerInch;
}

// The mixed test comes first, so a hand that leans both ways is never called vertical just because
// its mean is near zero. Limits are inclusive on the quieter side: a size exactly at
// kVerticalSlant is vertical, and one exactly at kStrongSlant is not yet strong. A positive mean
// gives RB1_3 or RB1_4, a negative one RB1_1 or RB1_2.
OptionId SlantOption(double mean, double spread, const TSlantShares& shares) {
    using measurement::kMixedSlantShare;
    if ((shares.Left >= kMixedSlantShare && shares.Right >= kMixedSlantShare) ||
        spread > measurement::kMixedSlantSpread)
        return OptionId::RB1_6;
    const double size = std::abs(mean);
    if (size <= measurement::kVerticalSlant) return OptionId::RB1_5;
    if (mean > 0) return size > measurement::kStrongSlant ? OptionId::RB1_4 : OptionId::RB1_3;
    return size > measurement::kStrongSlant ? OptionId::RB1_2 : OptionId::RB1_1;
}

namespace {

// Every option added by one call shares the same confidence.
void Add(std::vector<TSuggestion>& to, const std::vector<OptionId>& options, double confidence) {
    for (OptionId option : options) to.push_back({option, confidence});
}

// Straight, and any value outside the four named shapes, ends up at RB4_8 after the switch.
OptionId ShapeOption(TMarginShape shape) {
    switch (shape) {
        case TMarginShape::Widening:
            return OptionId::RB4_5;
        case TMarginShape::Narrowing:
            return OptionId::RB4_6;
        case TMarginShape::Irregular:
            return OptionId::RB4_7;
        case TMarginShape::Straight:
            break;
    }
    return OptionId::RB4_8;
}

}  // namespace

// Suggestions come out in a fixed order: slant, line direction, word spacing, the four margins,
// left margin shape, then letter height. Line spacing and stroke width are measured but suggest
// nothing here.
std::vector<TSuggestion> Suggest(const TPageMeasurement& page) {
    std::vector<TSuggestion> suggestions;
    // Slant needs all three of mean, spread and shares; if any is missing, no slant option is
    // given.
    if (page.SlantDeg && page.SlantSpreadDeg && page.SlantShares)
        Add(suggestions,
            {SlantOption(page.SlantDeg->Value, page.SlantSpreadDeg->Value, *page.SlantShares)},
            page.SlantDeg->Confidence);
    if (page.LineAngleDeg) {
        // Words that jump off the line replace the direction options with the single option RB2_6,
        // still at the line angle's confidence.
        if (page.WordsJump) {
            Add(suggestions, {OptionId::RB2_6}, page.LineAngleDeg->Confidence);
        } else {
            Add(suggestions, measurement::LineDirectionOptions(page.LineAngleDeg->Value),
                page.LineAngleDeg->Confidence);
        }
    }
    using measurement::TRulerUse;
    // Adds nothing when the pixel value is absent or the dpi is unknown; otherwise the millimetre
    // size picks the options and the measurement's own confidence goes with them.
    auto ruler = [&](TRulerUse use, const std::optional<TValue>& pixels) {
        if (!pixels) return;
        if (const auto millimetres = page.Millimetres(pixels->Value))
            Add(suggestions, measurement::RulerOptions(use, *millimetres), pixels->Confidence);
    };
    ruler(TRulerUse::WordSpacing, page.WordGapPx);
    if (page.MarginsPx) {
        const TMargins& m = *page.MarginsPx;
        // Only the confidence of this value is used: margins carry no confidence of their own, so
        // all four share MarginConfidence.
        const auto confidence = TValue{0, page.MarginConfidence};
        for (auto [use, pixels] :
             {std::pair{TRulerUse::TopMargin, m.Top}, std::pair{TRulerUse::BottomMargin, m.Bottom},
              std::pair{TRulerUse::LeftMargin, m.Left}, std::pair{TRulerUse::RightMargin, m.Right}})
            ruler(use, TValue{pixels, confidence.Confidence});
    }
    // The margin shape needs no dpi, so it is suggested even when the margin sizes are not.
    if (page.LeftMarginShape)
        Add(suggestions, {ShapeOption(*page.LeftMarginShape)}, page.MarginConfidence);
    ruler(TRulerUse::LetterHeight, page.XHeightPx);
    return suggestions;
}

const char* ShapeName(TMarginShape shape) {
    switch (shape) {
        case TMarginShape::Widening:
            return "widening";
        case TMarginShape::Narrowing:
            return "narrowing";
        case TMarginShape::Irregular:
            return "irregular";
        case TMarginShape::Straight:
            break;
    }
    return "straight";
}

namespace {

// Lists every shape for FromJson, which finds a shape by comparing its ShapeName with the stored
// string.
constexpr TMarginShape kShapes[] = {TMarginShape::Straight, TMarginShape::Widening,
                                    TMarginShape::Narrowing, TMarginShape::Irregular};
// Indexed by the integer value of TDpiSource both when writing and reading, so the position of
// each name must follow the enum's order.
constexpr const char* kDpiSources[] = {"given", "file", "none"};

// Figures rounded to what the measurement can tell.
double Rounded(double value, double step = 0.01) { return std::round(value / step) * step; }

// Rounds to hundredths; an absent value becomes JSON null rather than being left out, so every key
// is always present.
ordered_json Nullable(const std::optional<double>& value) {
    return value ? ordered_json(Rounded(*value)) : ordered_json(nullptr);
}

// Null both when the pixel value is absent and when the dpi is unknown; the confidence is not
// written.
ordered_json Millimetres(const TPageMeasurement& page, const std::optional<TValue>& pixels) {
    return pixels ? Nullable(page.Millimetres(pixels->Value)) : ordered_json(nullptr);
}

ordered_json Degrees(const std::optional<TValue>& value) {
    return value ? ordered_json(Rounded(value->Value)) : ordered_json(nullptr);
}

// Writes value to thousandths and confidence to hundredths, e.g. 12.34567 with 0.8123 becomes
// 12.346 and 0.81.
ordered_json ValueDetail(const std::optional<TValue>& value) {
    if (!value) return nullptr;
    return {{"value", Rounded(value->Value, 0.001)}, {"confidence", Rounded(value->Confidence)}};
}

// Null or any other non-object gives nullopt; an object lacking either key throws from at(), which
// FromJson catches.
std::optional<TValue> ReadValue(const ordered_json& from) {
    if (!from.is_object()) return std::nullopt;
    return TValue{from.at("value").get<double>(), from.at("confidence").get<double>()};
}

}  // namespace

// The summary part is rounded and in millimetres; the details part, only with details set, keeps
// pixels and finer figures. dump() without indentation yields one line, matching FromJson's input.
std::string ToJson(const std::string& file, const TPageMeasurement& page, bool details) {
    ordered_json out;
    out["file"] = file;
    out["width"] = page.Width;
    out["height"] = page.Height;
    out["dpi"] = Nullable(page.Dpi);
    // Line angles are kept to thousandths of a degree here, finer than slant, which is kept to
    // hundredths.
    out["dpiSource"] = kDpiSources[int(page.DpiSource)];
    out["lines"] = ordered_json::array();
    for (const TTextLine& line : page.Lines)
        out["lines"].push_back({{"angleDeg", Rounded(line.AngleDeg, 0.001)},
                                {"baselineYPx", Rounded(line.BaselineYPx, 0.1)},
                                {"leftPx", Rounded(line.LeftPx, 0.1)},
                                {"rightPx", Rounded(line.RightPx, 0.1)}});
    out["lineAngleDeg"] = page.LineAngleDeg ? ordered_json(Rounded(page.LineAngleDeg->Value, 0.001))
                                            : ordered_json(nullptr);
    out["slantDeg"] = Degrees(page.SlantDeg);
    out["slantSpreadDeg"] = Degrees(page.SlantSpreadDeg);
    out["slantShares"] = page.SlantShares
                             ? ordered_json{{"left", Rounded(page.SlantShares->Left)},
                                            {"vertical", Rounded(page.SlantShares->Vertical)},
                                            {"right", Rounded(page.SlantShares->Right)}}
                             : ordered_json(nullptr);
    out["xHeightMm"] = Millimetres(page, page.XHeightPx);
    out["wordGapMm"] = Millimetres(page, page.WordGapPx);
    out["lineSpacingMm"] = Millimetres(page, page.LineSpacingPx);
    // Checks only that a dpi is present; a non-positive dpi still writes the object, with each
    // margin null through Millimetres.
    if (page.MarginsPx && page.Dpi) {
        const TMargins& m = *page.MarginsPx;
        out["marginsMm"] = {{"left", Nullable(page.Millimetres(m.Left))},
                            {"right", Nullable(page.Millimetres(m.Right))},
                            {"top", Nullable(page.Millimetres(m.Top))},
                            {"bottom", Nullable(page.Millimetres(m.Bottom))}};
    } else {
        out["marginsMm"] = nullptr;
    }
    out["leftMarginShape"] = page.LeftMarginShape ? ordered_json(ShapeName(*page.LeftMarginShape))
                                                  : ordered_json(nullptr);
    out["strokeWidthMm"] = Millimetres(page, page.StrokeWidthPx);
    out["suggestions"] = ordered_json::array();
    for (const TSuggestion& suggestion : page.Suggestions)
        out["suggestions"].push_back({{"option", catalogue::Option(suggestion.Option).Id},
                                      {"confidence", Rounded(suggestion.Confidence)}});
    if (!details) return out.dump();

    // What the sample window draws and lists, in pixels.
    ordered_json more;
    more["lines"] = ordered_json::array();
    for (const TTextLine& line : page.Lines)
        more["lines"].push_back({{"angleDeg", line.AngleDeg},
                                 {"baselineYPx", line.BaselineYPx},
                                 {"leftPx", line.LeftPx},
                                 {"rightPx", line.RightPx},
                                 {"xHeightPx", line.XHeightPx},
                                 {"wordJumpPx", line.WordJumpPx},
                                 {"words", line.Words}});
    more["downstrokes"] = ordered_json::array();
    // Each downstroke is a compact array: bottom x, bottom y, top x, top y, slant; FromJson reads
    // the same five positions.
    for (const TDownstroke& stroke : page.Downstrokes)
        more["downstrokes"].push_back({Rounded(stroke.Bottom.X, 0.1), Rounded(stroke.Bottom.Y, 0.1),
                                       Rounded(stroke.Top.X, 0.1), Rounded(stroke.Top.Y, 0.1),
                                       Rounded(stroke.SlantDeg)});
    more["lineAngleDeg"] = ValueDetail(page.LineAngleDeg);
    more["wordsJump"] = page.WordsJump;
    more["slantDeg"] = ValueDetail(page.SlantDeg);
    more["slantSpreadDeg"] = ValueDetail(page.SlantSpreadDeg);
    more["xHeightPx"] = ValueDetail(page.XHeightPx);
    more["ascenderPx"] = ValueDetail(page.AscenderPx);
    more["descenderPx"] = ValueDetail(page.DescenderPx);
    more["wordGapPx"] = ValueDetail(page.WordGapPx);
    more["lineSpacingPx"] = ValueDetail(page.LineSpacingPx);
    if (page.MarginsPx) {
        const TMargins& m = *page.MarginsPx;
        more["marginsPx"] = {
            {"left", m.Left}, {"right", m.Right}, {"top", m.Top}, {"bottom", m.Bottom}};
    } else {
        more["marginsPx"] = nullptr;
    }
    more["marginConfidence"] = page.MarginConfidence;
    more["strokeWidthPx"] = ValueDetail(page.StrokeWidthPx);
    more["inkDarkness"] = ValueDetail(page.InkDarkness);
    out["details"] = std::move(more);
    return out.dump();
}

// Parsing without exceptions turns malformed text into a discarded value, which fails the object
// test; summary-only records and error records are rejected too.
std::optional<TPageMeasurement> FromJson(const std::string& line) {
    const ordered_json in = ordered_json::parse(line, nullptr, false);
    if (!in.is_object() || !in.contains("details") || in.contains("error")) return std::nullopt;
    // Any missing key (at) or wrong type (get) throws a json exception, so one bad field makes the
    // whole record unreadable instead of half-filled.
    try {
        TPageMeasurement page;
        page.Width = in.at("width").get<int>();
        page.Height = in.at("height").get<int>();
        if (in.at("dpi").is_number()) page.Dpi = in.at("dpi").get<double>();
        // An unknown name leaves DpiSource at its default.
        const std::string source = in.at("dpiSource").get<std::string>();
        for (int i = 0; i < 3; ++i)
            if (source == kDpiSources[i]) page.DpiSource = TDpiSource(i);
        const ordered_json& more = in.at("details");
        // Lines come from the details part, which keeps xHeightPx, wordJumpPx and words that the
        // summary omits.
        for (const ordered_json& one : more.at("lines"))
            page.Lines.push_back({.AngleDeg = one.at("angleDeg").get<double>(),
                                  .BaselineYPx = one.at("baselineYPx").get<double>(),
                                  .LeftPx = one.at("leftPx").get<double>(),
                                  .RightPx = one.at("rightPx").get<double>(),
                                  .XHeightPx = one.at("xHeightPx").get<double>(),
                                  .WordJumpPx = one.at("wordJumpPx").get<double>(),
                                  .Words = one.at("words").get<int>()});
        for (const ordered_json& one : more.at("downstrokes"))
            page.Downstrokes.push_back({{one.at(0).get<double>(), one.at(1).get<double>()},
                                        {one.at(2).get<double>(), one.at(3).get<double>()},
                                        one.at(4).get<double>()});
        page.LineAngleDeg = ReadValue(more.at("lineAngleDeg"));
        page.WordsJump = more.at("wordsJump").get<bool>();
        page.SlantDeg = ReadValue(more.at("slantDeg"));
        page.SlantSpreadDeg = ReadValue(more.at("slantSpreadDeg"));
        // Slant shares exist only in the summary, so they come back rounded to hundredths.
        if (const ordered_json& shares = in.at("slantShares"); shares.is_object())
            page.SlantShares =
                TSlantShares{shares.at("left").get<double>(), shares.at("vertical").get<double>(),
                             shares.at("right").get<double>()};
        page.XHeightPx = ReadValue(more.at("xHeightPx"));
        page.AscenderPx = ReadValue(more.at("ascenderPx"));
        page.DescenderPx = ReadValue(more.at("descenderPx"));
        page.WordGapPx = ReadValue(more.at("wordGapPx"));
        page.LineSpacingPx = ReadValue(more.at("lineSpacingPx"));
        if (const ordered_json& m = more.at("marginsPx"); m.is_object())
            page.MarginsPx = TMargins{m.at("left").get<double>(), m.at("right").get<double>(),
                                      m.at("top").get<double>(), m.at("bottom").get<double>()};
        // An unknown shape name leaves LeftMarginShape unset rather than failing.
        if (const ordered_json& shape = in.at("leftMarginShape"); shape.is_string())
            for (TMarginShape one : kShapes)
                if (shape.get<std::string>() == ShapeName(one)) page.LeftMarginShape = one;
        page.MarginConfidence = more.at("marginConfidence").get<double>();
        page.StrokeWidthPx = ReadValue(more.at("strokeWidthPx"));
        page.InkDarkness = ReadValue(more.at("inkDarkness"));
        // Options whose id the catalogue no longer knows are skipped, keeping the rest.
        for (const ordered_json& one : in.at("suggestions"))
            if (const auto option = catalogue::FindOption(one.at("option").get<std::string>()))
                page.Suggestions.push_back({*option, one.at("confidence").get<double>()});
        return page;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace measure
