/*
 * Maps the eleven-byte settings record to and from TSettings, and reads and writes it as a file.
 * The check-box bytes go through one table of member pointers that both encoding and decoding
 * walk, while the delay and copies bytes hold digit characters. ReadSettingsFile decodes only
 * after all eleven bytes have arrived. WriteSettingsFile first probes any existing file for
 * writability, then hands the encoded record to safefile's replacement and turns its status into
 * the messages to show. Both paths open the file through OpenExistingForReadWrite, so a file with
 * no write bit is refused even for reading.
 */
#include "settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "filedescriptor.h"
#include "safefile.h"

namespace {

// The check-box settings with their byte in the record.
struct TFlagByte {
    // Index into the record; each entry must stay below kSettingsRecordSize.
    std::size_t Offset;
    // A member pointer, so the same table drives both EncodeSettings and DecodeSettings.
    bool TSettings::*Field;
};
// Offsets 0 and 9 are absent because those bytes hold digit characters rather than on/off flags.
constexpr TFlagByte kFlagBytes[] = {
    {1, &TSettings::AskSubjectAtStart}, {2, &TSettings::CheckSamples},
    {3, &TSettings::AskOnExit},         {4, &TSettings::AskSaveOnExit},
    {5, &TSettings::AnalyseBeforeShow}, {6, &TSettings::AnalyseBeforePrint},
    {7, &TSettings::NoRepeatAnalysis},  {8, &TSettings::ShowAfterAnalysis},
    {10, &TSettings::ChoosePrinter},
};
constexpr std::size_t kDelayByte = 0;
constexpr std::size_t kCopiesByte = 9;
// Must equal the number of TStartDelay values and the length of the millisecond table.
constexpr int kDelayChoices = 4;
constexpr int kCopiesChoices = 3;

// The file as the settings see it: it must be a regular file that opens for
// reading and writing and whose permissions grant writing to someone (the
// read-only mark, which binds even the administrator).
int OpenExistingForReadWrite(const std::string& path, int flags) {
    // stat follows symbolic links, so a link to a regular file passes this check.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return -1;
    // A failed open also yields a negative descriptor, so callers test only for that.
    return ::open(path.c_str(), flags | O_CLOEXEC);
}

}  // namespace

int DelayMilliseconds(TStartDelay delay) {
    constexpr int kMilliseconds[kDelayChoices] = {3000, 1000, 500, 30};
    // The enumerator indexes the table directly: Long (0) gives 3000 and None (3) gives 30.
    return kMilliseconds[static_cast<int>(delay)];
}

TSettingsRecord EncodeSettings(const TSettings& settings) {
    TSettingsRecord record{};
    // Stored as a digit character: Standard (1) becomes the byte '1'.
    record[kDelayByte] = static_cast<unsigned char>('0' + static_cast<int>(settings.StartDelay));
    for (const TFlagByte& flag : kFlagBytes) record[flag.Offset] = settings.*flag.Field ? 1 : 0;
    // Copies 2 becomes the byte '2'.
    record[kCopiesByte] = static_cast<unsigned char>('0' + settings.Copies);
    return record;
}

void DecodeSettings(const TSettingsRecord& record, TSettings& settings) {
    // Subtracting '0' turns '2' into 2; any other byte falls outside 0..3 and the current delay
    // stays.
    int delay = record[kDelayByte] - '0';
    if (delay >= 0 && delay < kDelayChoices) settings.StartDelay = static_cast<TStartDelay>(delay);
    // Flags have no such guard: any nonzero byte, the character '1' included, reads as on.
    for (const TFlagByte& flag : kFlagBytes) settings.*flag.Field = record[flag.Offset] != 0;
    int copies = record[kCopiesByte] - '0';
    // A copies byte of '0' or '4' leaves Copies as it was.
    if (copies >= 1 && copies <= kCopiesChoices) settings.Copies = copies;
}

bool ReadSettingsFile(const std::string& path, TSettings& settings) {
    // The file is opened read-write even for reading, so a write-protected file counts as
    // unreadable; TFileDescriptor closes it on every return.
    TFileDescriptor file(OpenExistingForReadWrite(path, O_RDWR));
    if (!file.IsOpen()) return false;
    TSettingsRecord record{};
    std::size_t done = 0;
    while (done < record.size()) {
        ssize_t n = ::read(file.Fd(), record.data() + done, record.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // End of file before all eleven bytes (n == 0) or a real error both fail, and settings
        // stay untouched because decoding comes only after the loop.
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    DecodeSettings(record, settings);
    return true;
}

std::vector<std::string> WriteSettingsFile(const std::string& path, const TSettings& settings) {
    const std::vector<std::string> protectedFile = {kSettingsProtectedMessage,
                                                    kSettingsNotWrittenMessage};
    const std::vector<std::string> notWritten = {kSettingsNotWrittenMessage};

    struct stat info {};
    // lstat counts a dangling link as existing; the probe's stat then fails and the protected-file
    // messages result.
    if (::lstat(path.c_str(), &info) == 0) {
        // The probe only tests writability and is closed at the end of this block; the data itself
        // goes through the replacement below.
        TFileDescriptor probe(OpenExistingForReadWrite(path, O_WRONLY));
        if (!probe.IsOpen()) return protectedFile;
    }
    const TSettingsRecord record = EncodeSettings(settings);
    const std::string_view bytes(reinterpret_cast<const char*>(record.data()), record.size());
    switch (safefile::ReplaceFileContents(path, bytes).Status) {
        case safefile::TReplaceStatus::Done:
            return {};
        case safefile::TReplaceStatus::Failed:
            return notWritten;
        case safefile::TReplaceStatus::NoTemporaryFile:
            // No file, and the directory takes no new one. An existing file
            // in such a directory is rewritten in place by the replacement.
            return protectedFile;
    }
    // Reached only for a status outside the three cases above.
    return notWritten;
}
