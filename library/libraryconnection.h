#pragma once
// The program's hold on the case library: opened the first time it is
// needed (start-up pays nothing for it), with the samples' thumbnails made
// by Qt; whatever the library has to tell the user goes through the message
// boxes.

#include <QString>
#include <memory>
#include <string>

#include "caselibrary.h"

class TLibraryConnection {
  public:
    explicit TLibraryConnection(std::string path);
    ~TLibraryConnection();

    // The library, opened now if it was not; none when it cannot be opened
    // (the user was told why).
    TCaseLibrary* Library();

    // Puts a case the program opened or saved into the library; a library
    // that cannot take it is left as it is, and the case file is not touched.
    void CaseStored(const std::string& path, const TCase& c);

    // After a call that failed on a damaged database: sets it aside, rebuilds
    // the library from the files and tells the user. Returns whether it did.
    bool RecoverIfDamaged();

  private:
    std::string path_;
    std::unique_ptr<TCaseLibrary> library_;
    bool refused_ = false;  // opening failed once; not asked again this run
};
