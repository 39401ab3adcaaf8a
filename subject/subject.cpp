/*
 * Turns the subject window's texts into the stored TSubject, putting the no-data marker in place
 * of empty or single-space names, and tells when a third-person report would lack a first name.
 */
#include "subject.h"

#include <utility>

std::string NameOrNoData(std::string name) {
    if (name.empty() || name == " ") return kNoData;
    return name;
}

void StoreSubject(TSubject& subject, std::string surname, std::string firstName,
                  std::string patronymic, TGender gender, TPerspective perspective) {
    subject.Surname = NameOrNoData(std::move(surname));
    subject.FirstName = NameOrNoData(std::move(firstName));
    subject.Patronymic = NameOrNoData(std::move(patronymic));
    subject.Gender = gender;
    subject.Perspective = perspective;
}

bool NameMissingFromReport(const TSubject& subject) {
    // The empty test covers a subject that was never stored and still has its default names.
    return subject.Perspective == TPerspective::Other &&
           (subject.FirstName.empty() || subject.FirstName == kNoData);
}
