#include "appendix.h"

#include <sstream>
#include <string>

namespace {

TParagraph Line(std::string text, bool bold) {
    TParagraph paragraph;
    paragraph.LeftIndentTwips = kDocumentIndentTwips;
    paragraph.Runs.push_back({.Text = std::move(text),
                              .FontName = kDocumentFontName,
                              .PointSize = kDocumentPointSize,
                              .Bold = bold});
    return paragraph;
}

}  // namespace

void AddAppendix(TResultDocument& document, const std::vector<TRuleExplanation>& explanations) {
    std::vector<TParagraph>& paragraphs = document.Paragraphs;
    paragraphs.emplace_back();
    paragraphs.push_back(Line(kAppendixTitle, true));
    // The text for people, line by line: the paragraph headings are the
    // lines that do not start with the indent of their signs.
    std::istringstream text(ExplanationText(explanations));
    for (std::string line; std::getline(text, line);) {
        if (line.empty())
            paragraphs.emplace_back();
        else
            paragraphs.push_back(Line(line, !line.starts_with(' ')));
    }
}
