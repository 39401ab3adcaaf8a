#pragma once
// Helpers for the tests that read the report paragraphs as prose: sentences, and the runs of
// five words that two paragraphs share. Texts are UTF-8.

#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace prose {

// The sentences of a paragraph: each ends in ".", "!" or "?" followed by a space.
inline std::vector<std::string_view> Sentences(std::string_view text) {
    std::vector<std::string_view> sentences;
    size_t start = 0;
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if ((text[i] == '.' || text[i] == '!' || text[i] == '?') && text[i + 1] == ' ') {
            sentences.push_back(text.substr(start, i + 1 - start));
            start = i + 2;
        }
    if (start < text.size()) sentences.push_back(text.substr(start));
    return sentences;
}

// Whether two sentences running open with the same word, such as a name ("Анна умеет ...
// Анна любит ...").
inline bool TwoSentencesRunningOpenWith(std::string_view text, std::string_view word) {
    const std::vector<std::string_view> sentences = Sentences(text);
    for (size_t i = 1; i < sentences.size(); ++i)
        if (sentences[i - 1].starts_with(word) && sentences[i].starts_with(word)) return true;
    return false;
}

// The words of a text in lower case: runs of Latin and Cyrillic letters.
inline std::vector<std::string> LowerWords(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80 && std::isalpha(byte)) {
            word += static_cast<char>(std::tolower(byte));
            continue;
        }
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if ((byte == 0xD0 || byte == 0xD1) && next >= 0x80) {
            if (byte == 0xD0 && next == 0x81) {  // Ё
                word += "\xD1\x91";
            } else if (byte == 0xD0 && next >= 0x90 && next <= 0x9F) {  // А..П
                word += '\xD0';
                word += static_cast<char>(next + 0x20);
            } else if (byte == 0xD0 && next >= 0xA0 && next <= 0xAF) {  // Р..Я
                word += '\xD1';
                word += static_cast<char>(next - 0x20);
            } else {
                word += text.substr(i, 2);
            }
            ++i;
            continue;
        }
        if (!word.empty()) words.push_back(std::move(word));
        word.clear();
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

// The runs of five words of a text, in lower case.
inline std::set<std::string> FiveWordPhrases(std::string_view text) {
    const std::vector<std::string> words = LowerWords(text);
    std::set<std::string> phrases;
    for (size_t i = 0; i + 5 <= words.size(); ++i)
        phrases.insert(words[i] + ' ' + words[i + 1] + ' ' + words[i + 2] + ' ' + words[i + 3] +
                       ' ' + words[i + 4]);
    return phrases;
}

// The runs of five words that both texts hold.
inline std::vector<std::string> SharedPhrases(std::string_view one, std::string_view other) {
    const std::set<std::string> mine = FiveWordPhrases(one);
    std::vector<std::string> shared;
    for (const std::string& phrase : FiveWordPhrases(other))
        if (mine.contains(phrase)) shared.push_back(phrase);
    return shared;
}

}  // namespace prose
