/*
 * Opens the case library lazily on first use and keeps either the library or the refusal, so a
 * failed open is attempted and reported only once. Open's message is shown as information when a
 * library came back, and as an error otherwise. CaseStored indexes each saved case and starts
 * recovery when the library reports damage.
 */
#include "libraryconnection.h"

#include "messages.h"
#include "thumbnail.h"

TLibraryConnection::TLibraryConnection(std::string path) : path_(std::move(path)) {}

TLibraryConnection::~TLibraryConnection() = default;

TCaseLibrary* TLibraryConnection::Library() {
    if (library_ || refused_) return library_.get();
    TCaseLibrary::TOpened opened = TCaseLibrary::Open(path_, SampleThumbnail);
    library_ = std::move(opened.Library);
    refused_ = !library_;
    if (!opened.Message.empty()) {
        if (library_)
            ShowInformation(QStringLiteral("Библиотека случаев"),
                            QString::fromStdString(opened.Message));
        else
            ShowError(QString::fromStdString(opened.Message));
    }
    return library_.get();
}

void TLibraryConnection::CaseStored(const std::string& path, const TCase& c) {
    TCaseLibrary* library = Library();
    if (library == nullptr) return;
    library->Index(path, c);
    RecoverIfDamaged();
}

// Recover's message is shown as information. Returns true only when recovery ran.
bool TLibraryConnection::RecoverIfDamaged() {
    if (!library_ || !library_->Damaged()) return false;
    ShowInformation(QStringLiteral("Библиотека случаев"),
                    QString::fromStdString(library_->Recover()));
    return true;
}
