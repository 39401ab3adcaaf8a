/*
 * Reads and writes case files, which are JSON documents. ReadCaseFile loads the bytes under a size
 * bound and hands them to ParseCase. ParseCase turns the TRefusal or JSON exception that ReadCase
 * throws into an error message. ReadCase checks the size, the nesting, the format and the version,
 * then reads each field; it keeps fields it does not know as dumped text so that CaseJson can
 * write them back. WriteCaseFile builds the JSON, checks it against the reader's own bounds,
 * parses it back, and only then replaces the file. CaptureAnswers and RestoreAnswers move the
 * answers between an answer sheet and a case.
 */
#include "casefile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>

#include "base64.h"
#include "catalogue.h"
#include "safefile.h"

namespace {

using Json = nlohmann::ordered_json;

// Bounds that keep a hostile file from costing memory or stack.
constexpr std::size_t kMaxFileSize = 48u << 20;  // a large scanned sample fits
constexpr std::size_t kMaxDepth = 32;
constexpr std::size_t kMaxNameSize = 1024;
// 1 << 20 bytes is 1 MiB; the writer's message shows it as 1 by shifting back by 20.
constexpr std::size_t kMaxNotesSize = 1u << 20;
constexpr std::size_t kMaxStampSize = 64;

// The PNG file signature; ReadSample requires the decoded sample to begin with it.
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

// Top-level names that ReadCase consumes. Any other name at the top level is kept in
// UnknownFields.
const char* const kKnownFields[] = {"format",  "version",  "subject", "answers", "touched",
                                    "created", "modified", "notes",   "sample"};

// Thrown by the readers below and caught only in ParseCase, which returns Message as the error.
struct TRefusal {
    std::string Message;
};

[[noreturn]] void Damaged(const std::string& what) {
    throw TRefusal{"Файл случая повреждён: " + what + "."};
}

// The deepest nesting of arrays and objects, counted before the parser sees
// the text, so that no nesting reaches the parser's recursion.
bool NestsTooDeep(std::string_view text) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

const Json* Member(const Json& object, const char* name) {
    auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

// A missing field throws when `required`, otherwise it yields an empty string. A non-string value,
// or one longer than `maxSize` bytes, always throws.
std::string Text(const Json& object, const char* name, std::size_t maxSize, bool required) {
    const Json* value = Member(object, name);
    if (!value) {
        if (required) Damaged(std::string("нет поля «") + name + "»");
        return {};
    }
    if (!value->is_string()) Damaged(std::string("поле «") + name + "» должно быть строкой");
    const auto& text = value->get_ref<const std::string&>();
    if (text.size() > maxSize) Damaged(std::string("поле «") + name + "» слишком длинное");
    return text;
}

// Every member is required. Gender and perspective accept only the two spellings that CaseJson
// writes.
TSubject ReadSubject(const Json& value) {
    if (!value.is_object()) Damaged("поле «subject» должно быть объектом");
    TSubject subject;
    subject.Surname = Text(value, "surname", kMaxNameSize, true);
    subject.FirstName = Text(value, "firstName", kMaxNameSize, true);
    subject.Patronymic = Text(value, "patronymic", kMaxNameSize, true);
    const std::string gender = Text(value, "gender", kMaxNameSize, true);
    if (gender != "male" && gender != "female") Damaged("неизвестный пол «" + gender + "»");
    subject.Gender = gender == "male" ? TGender::Male : TGender::Female;
    const std::string perspective = Text(value, "perspective", kMaxNameSize, true);
    if (perspective != "self" && perspective != "other")
        Damaged("неизвестный вид описания «" + perspective + "»");
    subject.Perspective = perspective == "self" ? TPerspective::Self : TPerspective::Other;
    return subject;
}

// A duplicate id, or a second option from a group that already has one, makes the whole file
// damaged rather than being dropped silently.
std::vector<OptionId> ReadAnswers(const Json& value) {
    if (!value.is_array()) Damaged("поле «answers» должно быть списком");
    std::set<OptionId> answers;
    for (const Json& item : value) {
        if (!item.is_string()) Damaged("ответ должен быть строкой");
        const auto& name = item.get_ref<const std::string&>();
        const auto id = catalogue::FindOption(name);
        if (!id) Damaged("неизвестный ответ «" + name.substr(0, 40) + "»");
        if (!answers.insert(*id).second) Damaged("ответ «" + name + "» повторяется");
        for (OptionId other : catalogue::ChoiceGroup(*id))
            if (answers.contains(other))
                Damaged("в одной группе выбраны два ответа: «" +
                        std::string(catalogue::Option(other).Id) + "» и «" + name + "»");
    }
    // The set orders the ids as the catalogue does.
    return {answers.begin(), answers.end()};
}

// The range is checked on the 64-bit value before get<int>, so a huge number cannot wrap into
// range.
std::vector<int> ReadTouched(const Json& value) {
    if (!value.is_array()) Damaged("поле «touched» должно быть списком");
    std::set<int> touched;
    for (const Json& item : value) {
        if (!item.is_number_integer() || item.get<long long>() < 1 ||
            item.get<long long>() > catalogue::kSectionCount)
            Damaged("номер раздела должен быть целым числом от 1 до 18");
        if (!touched.insert(item.get<int>()).second) Damaged("номер раздела повторяется");
    }
    return {touched.begin(), touched.end()};
}

// An absent or empty "sample" both give an empty sample. The base64 text may be as long as the
// whole file.
std::string ReadSample(const Json& object) {
    const std::string text = Text(object, "sample", kMaxFileSize, false);
    if (text.empty()) return {};
    const auto png = Base64Decode(text);
    if (!png) Damaged("образец почерка записан не в base64");
    if (!png->starts_with(kPngSignature)) Damaged("образец почерка не является изображением PNG");
    return *png;
}

// The checks run in this order for a reason. The size and nesting are checked before parsing. The
// parser runs without exceptions, so bad text gives is_discarded. A wrong or missing "format",
// including a root that is not an object, is reported as a foreign file rather than a damaged one.
TCase ReadCase(std::string_view bytes) {
    if (bytes.size() > kMaxFileSize) throw TRefusal{"Файл слишком велик для файла случая."};
    if (NestsTooDeep(bytes)) Damaged("слишком глубокая вложенность");
    Json root = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (root.is_discarded()) Damaged("это не JSON или файл обрезан");
    const Json* format = root.is_object() ? Member(root, "format") : nullptr;
    if (!format || *format != kCaseFormat) throw TRefusal{"Это не файл случая Veltra."};
    const Json* version = Member(root, "version");
    // The version must be an integer of at least 1. A number above kCaseVersion gets its own
    // message naming both versions.
    if (!version || !version->is_number_integer() || version->get<long long>() < 1)
        Damaged("нет номера версии");
    if (version->get<long long>() > kCaseVersion)
        throw TRefusal{"Файл случая записан более новой версией программы (версия " +
                       std::to_string(version->get<long long>()) +
                       "); эта версия читает только версию " + std::to_string(kCaseVersion) + "."};
    TCase c;
    // "subject" and "touched" may be absent. "answers" is required, though it may be an empty
    // list.
    if (const Json* subject = Member(root, "subject")) c.Subject = ReadSubject(*subject);
    const Json* answers = Member(root, "answers");
    if (!answers) Damaged("нет поля «answers»");
    c.Answers = ReadAnswers(*answers);
    if (const Json* touched = Member(root, "touched")) c.Touched = ReadTouched(*touched);
    c.Created = Text(root, "created", kMaxStampSize, false);
    c.Modified = Text(root, "modified", kMaxStampSize, false);
    c.Notes = Text(root, "notes", kMaxNotesSize, false);
    c.Sample = ReadSample(root);
    // ordered_json keeps the file's order, so unknown fields come back in the order they were
    // read.
    for (const auto& [name, value] : root.items())
        if (std::ranges::find(kKnownFields, name) == std::end(kKnownFields))
            c.UnknownFields.emplace_back(name, value.dump());
    return c;
}

}  // namespace

// ordered_json writes the fields in the order they are set here.
std::string CaseJson(const TCase& c) {
    Json root;
    root["format"] = kCaseFormat;
    root["version"] = kCaseVersion;
    if (c.Subject) {
        const TSubject& s = *c.Subject;
        root["subject"] = {{"surname", s.Surname},
                           {"firstName", s.FirstName},
                           {"patronymic", s.Patronymic},
                           {"gender", s.Gender == TGender::Male ? "male" : "female"},
                           {"perspective", s.Perspective == TPerspective::Self ? "self" : "other"}};
    }
    root["answers"] = Json::array();
    for (OptionId id : c.Answers) root["answers"].push_back(catalogue::Option(id).Id);
    root["touched"] = c.Touched;
    root["created"] = c.Created;
    root["modified"] = c.Modified;
    root["notes"] = c.Notes;
    if (!c.Sample.empty()) root["sample"] = Base64Encode(c.Sample);
    // An unknown field is re-parsed from its text. It is dropped if it no longer parses or if it
    // would overwrite a field already set.
    for (const auto& [name, text] : c.UnknownFields) {
        Json value = Json::parse(text, nullptr, false);
        if (!value.is_discarded() && !root.contains(name)) root[name] = std::move(value);
    }
    // The replace handler writes invalid UTF-8 as U+FFFD instead of throwing. The output is
    // indented by 2 and ends with a newline.
    return root.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

TCaseParse ParseCase(std::string_view bytes) {
    try {
        return {ReadCase(bytes), {}};
    } catch (const TRefusal& refusal) {
        return {std::nullopt, refusal.Message};
    } catch (const nlohmann::json::exception&) {
        return {std::nullopt, "Файл случая повреждён."};
    }
}

TCaseParse ReadCaseFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {std::nullopt,
                "Не удалось открыть файл: " + std::string(std::strerror(errno)) + "."};
    std::string bytes;
    char buffer[1 << 16];
    // The last, partial chunk fails read() but leaves gcount() above zero, so it is still
    // appended. The loop stops at most one buffer (64 KiB) past the bound.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > kMaxFileSize)
            return {std::nullopt, "Файл слишком велик для файла случая."};
    }
    if (in.bad()) return {std::nullopt, "Не удалось прочитать файл."};
    return ParseCase(bytes);
}

// Returns an empty string on success and a message otherwise. The explicit checks give specific
// advice; the round-trip ParseCase catches any other bound, such as a stamp over 64 bytes or a
// sample without the PNG signature.
std::string WriteCaseFile(const std::string& path, const TCase& c) {
    const std::string json = CaseJson(c);
    // Only a file that opens again is written: a sample, notes or names past
    // the reader's bounds would leave a case the program itself refuses.
    if (json.size() > kMaxFileSize)
        return "Случай не сохранён: файл вышел бы больше " + std::to_string(kMaxFileSize >> 20) +
               " МБ, а такие файлы случаев программа не открывает. Уменьшите образец почерка: "
               "например, отсканируйте его в оттенках серого или с меньшим разрешением.";
    if (c.Notes.size() > kMaxNotesSize)
        return "Случай не сохранён: заметки длиннее " + std::to_string(kMaxNotesSize >> 20) +
               " МБ, а такие файлы случаев программа не открывает.";
    if (const auto& subject = c.Subject;
        subject && std::max({subject->Surname.size(), subject->FirstName.size(),
                             subject->Patronymic.size()}) > kMaxNameSize)
        return "Случай не сохранён: фамилия, имя или отчество длиннее " +
               std::to_string(kMaxNameSize) +
               " байт, а такие файлы случаев программа не открывает.";
    if (const TCaseParse check = ParseCase(json); !check.Case)
        return "Случай не сохранён: программа не смогла бы открыть такой файл. " + check.Error;
    // The file is touched only after every check has passed.
    const safefile::TReplaceResult result = safefile::ReplaceFileContents(path, json);
    if (result.Ok()) return {};
    return "Не удалось сохранить случай: " + result.Message() + ".";
}

// Answers are taken in catalogue order, and touched sections in ascending order.
void CaptureAnswers(const TAnswerSheet& sheet, TCase& c) {
    c.Answers.clear();
    for (const TOptionInfo& option : catalogue::Options())
        if (sheet[option.Option]) c.Answers.push_back(option.Option);
    c.Touched.clear();
    for (int section = 1; section <= catalogue::kSectionCount; ++section)
        if (sheet.IsSectionTouched(section)) c.Touched.push_back(section);
}

// Every section is cleared first, so nothing from the previous case remains. Answers are applied
// in sorted order through Click; when Click refuses and the option is still unset, Assign sets it
// directly. Touched marks come last, and then the analysis is invalidated.
void RestoreAnswers(const TCase& c, TAnswerSheet& sheet) {
    for (int section = 1; section <= catalogue::kSectionCount; ++section)
        sheet.ClearSection(section);
    std::vector<OptionId> answers = c.Answers;
    std::ranges::sort(answers);
    for (OptionId id : answers)
        if (!sheet.Click(id) && !sheet[id]) sheet.Assign(id, true);
    for (int section = 1; section <= catalogue::kSectionCount; ++section) {
        const bool touched = std::ranges::find(c.Touched, section) != c.Touched.end();
        if (touched) sheet.MarkSectionTouched(section);
    }
    sheet.InvalidateAnalysis();
}

// The current UTC time as an ISO 8601 string with seconds and a trailing Z. gmtime_r is the POSIX
// reentrant form.
std::string IsoNow() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}
