/*
 * Builds reproducible test cases from a case number and writes them out as files for measuring the
 * library. GeneratedCase seeds a Mersenne Twister from the number alone and takes every field from
 * it in a fixed order, so the same number gives the same case. WriteGeneratedCases serialises each
 * case through CaseJson into one sub-folder per thousand numbers. Adding or moving any draw
 * changes every field drawn after it, in every case.
 */
#include "generatedcases.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string_view>

#include "catalogue.h"

namespace {

constexpr std::string_view kSurnames[] = {
    "Иванов",      "Смирнов",   "Кузнецов",   "Попов",    "Васильев", "Петров",   "Соколов",
    "Михайлов",    "Новиков",   "Фёдоров",    "Морозов",  "Волков",   "Алексеев", "Лебедев",
    "Семёнов",     "Егоров",    "Павлов",     "Козлов",   "Степанов", "Николаев", "Орлов",
    "Андреев",     "Макаров",   "Никитин",    "Захаров",  "Зайцев",   "Соловьёв", "Борисов",
    "Яковлев",     "Григорьев", "Романов",    "Воробьёв", "Сергеев",  "Кузьмин",  "Фролов",
    "Александров", "Дмитриев",  "Королёв",    "Гусев",    "Киселёв",  "Ильин",    "Максимов",
    "Поляков",     "Сорокин",   "Виноградов", "Ковалёв",  "Белов",    "Медведев", "Антонов",
    "Тарасов"};
constexpr std::string_view kMaleNames[] = {
    "Александр", "Алексей",  "Андрей",   "Артём",   "Борис",    "Вадим",  "Василий",
    "Виктор",    "Владимир", "Геннадий", "Георгий", "Григорий", "Денис",  "Дмитрий",
    "Евгений",   "Егор",     "Иван",     "Игорь",   "Илья",     "Кирилл", "Константин",
    "Лев",       "Максим",   "Михаил",   "Никита",  "Николай",  "Олег",   "Павел",
    "Пётр",      "Роман",    "Семён",    "Сергей",  "Степан",   "Фёдор",  "Юрий"};
constexpr std::string_view kFemaleNames[] = {
    "Алёна",  "Алла",    "Анастасия", "Анна",      "Валентина", "Вера",    "Виктория",
    "Галина", "Дарья",   "Евгения",   "Екатерина", "Елена",     "Ирина",   "Ксения",
    "Лариса", "Людмила", "Марина",    "Мария",     "Надежда",   "Наталья", "Нина",
    "Ольга",  "Полина",  "Светлана",  "Софья",     "Тамара",    "Татьяна", "Юлия"};
constexpr std::string_view kPatronymicStems[] = {
    "Александров", "Алексеев", "Андреев", "Борисов",  "Викторов", "Владимиров",
    "Дмитриев",    "Иванов",   "Игорев",  "Михайлов", "Николаев", "Олегов",
    "Павлов",      "Петров",   "Сергеев", "Степанов", "Фёдоров",  "Юрьев"};
constexpr std::string_view kNoteWords[] = {
    "повторный", "приём",     "образец",  "письмо",     "анкета",   "ёмкий",
    "почерк",    "заявление", "черновик", "открытка",   "дневник",  "консультация",
    "школьный",  "тетрадь",   "подпись",  "быстрый",    "неровный", "аккуратный",
    "левша",     "пишет",     "ручкой",   "карандашом", "клиент",   "партнёр",
    "семья",     "работа",    "резюме",   "через",      "месяц",    "год"};

// The list length comes from the array type, so words can be added without touching callers; each
// call uses exactly one draw.
template <std::size_t N>
std::string_view Pick(const std::string_view (&words)[N], std::mt19937& random) {
    return words[random() % N];
}

}  // namespace

TCase GeneratedCase(std::uint32_t number) {
    // The seed depends only on the number, multiplied and offset in unsigned 32-bit arithmetic
    // that wraps on overflow.
    std::mt19937 random(number * 2654435761u + 12345u);
    TCase c;
    const bool male = random() % 2 == 0;
    TSubject subject;
    std::string surname(Pick(kSurnames, random));
    std::string patronymic(Pick(kPatronymicStems, random));
    // A female subject gets "а" added to the surname and "на" to the patronymic stem, a male one
    // gets "ич", so the stem "Петров" becomes "Петровна" or "Петрович".
    if (male) {
        patronymic += "ич";
    } else {
        surname += "а";
        patronymic += "на";
    }
    // Roughly one case in three takes the Self perspective.
    StoreSubject(subject, surname,
                 std::string(male ? Pick(kMaleNames, random) : Pick(kFemaleNames, random)),
                 patronymic, male ? TGender::Male : TGender::Female,
                 random() % 3 == 0 ? TPerspective::Self : TPerspective::Other);
    c.Subject = subject;
    // Twelve years of cases.
    const int day = static_cast<int>(random() % (12 * 365));
    char created[32];
    // day lies in 0..4379; the year offset is day/365 (0..11), the month is 1 + (day%365)/31,
    // always 1..12, and the day of the month 1 + day%28 keeps every date valid; day 400 gives
    // offset 1, month 2, day 9.
    std::snprintf(created, sizeof created, "%04d-%02d-%02dT%02d:%02d:%02dZ", 2014 + day / 365,
                  1 + day % 365 / 31 % 12, 1 + day % 28, static_cast<int>(random() % 24),
                  static_cast<int>(random() % 60), static_cast<int>(random() % 60));
    c.Created = created;
    c.Modified = created;
    // Notes get 0 to 11 words joined by single spaces; zero words leaves Notes empty.
    const int words = static_cast<int>(random() % 12);
    for (int i = 0; i < words; ++i) {
        if (i > 0) c.Notes += ' ';
        c.Notes += Pick(kNoteWords, random);
    }
    // One answer of each radio group, as a filled questionnaire has.
    for (int section = 1; section <= catalogue::kSectionCount; ++section) {
        // Only Radio options in group 0 count, so each section gives at most one answer, and a
        // section without any is left out of both Answers and Touched.
        std::vector<OptionId> radios;
        for (const TOptionInfo& option : catalogue::OptionsOfSection(section))
            if (option.Kind == TOptionKind::Radio && option.GroupIndex == 0)
                radios.push_back(option.Option);
        if (!radios.empty()) {
            c.Answers.push_back(radios[random() % radios.size()]);
            c.Touched.push_back(section);
        }
    }
    std::sort(c.Answers.begin(), c.Answers.end());
    return c;
}

std::string WriteGeneratedCases(const std::string& folder, std::uint32_t first,
                                std::uint32_t count) {
    // Each case goes into sub-folder number/1000, so case 12345 is written as
    // 12/case-12345.veltra, overwriting any file already there.
    for (std::uint32_t number = first; number < first + count; ++number) {
        const std::filesystem::path sub =
            std::filesystem::path(folder) / std::to_string(number / 1000);
        std::error_code error;
        // A failure here is not returned directly; it shows up as the failed write below.
        std::filesystem::create_directories(sub, error);
        // Written plainly: the safe replacement's flush of every file would
        // measure the disk, not the library.
        const std::filesystem::path file = sub / ("case-" + std::to_string(number) + ".veltra");
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << CaseJson(GeneratedCase(number));
        // The first failed write stops the loop, and the files written before it stay on disk.
        if (!out.flush()) return "could not write " + file.string();
    }
    return {};
}
