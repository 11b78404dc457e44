#include "shell/settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

namespace zorbly {

Settings& options() {
    static Settings settings;
    return settings;
}

namespace {

// The values are 16-bit Integers in the file format; a number outside
// this is not one the program could have written.
constexpr int kIntegerMin = -32768;
constexpr int kIntegerMax = 32767;

// The 18 records in file order, each passed to `line` as its list of fields.
// Reader and writer both walk this one list, so they cannot disagree about
// the order. Stops at the first line that returns false.
template <typename S, typename Line>
bool forEachRecord(S& s, Line&& line) {
    if (!line(s.ConcPlayers, s.ConcCards)) return false;
    if (!line(s.SimonItemType, s.SimonItemCount)) return false;
    for (int n = 2; n <= 9; ++n) {
        if (!line(s.AllTimeBestScore[n], s.AllTimeBestName[n])) return false;
    }
    return line(s.CodePositions, s.CodeColors, s.CodeRepeat) &&
           line(s.WallPlayers, s.WallDifficulty, s.WallFirst) &&
           line(s.BeansPlayers, s.BeansDifficulty, s.BeansFirst) &&
           line(s.AwariPlayers, s.AwariDifficulty, s.AwariFirst) &&
           line(s.FourPlayers, s.FourDifficulty, s.FourFirst) &&
           line(s.FivePlayers, s.FiveDifficulty, s.FiveFirst) &&
           line(s.ReversePlayers, s.ReverseDifficulty, s.ReverseFirst) &&
           line(s.CheckersDifficulty, s.CheckersFirst);
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// A piece of the file quoted in an error message, short and printable.
std::string excerpt(std::string_view text) {
    constexpr std::size_t kLongest = 20;
    std::string shown;
    for (char c : text.substr(0, kLongest)) {
        const auto u = static_cast<unsigned char>(c);
        shown += (u < 0x20 || u == 0x7f) ? '?' : c;
    }
    if (text.size() > kLongest) shown += "...";
    return "\"" + shown + "\"";
}

// Cuts a name to kMaxNameLength bytes without splitting a UTF-8 character,
// which is how the windows hand names over.
void cutName(std::string& name) {
    if (name.size() <= kMaxNameLength) return;
    std::size_t end = kMaxNameLength;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
    name.resize(end);
}

// Reads the fields of the delimited format one after another. A field ends
// at a comma or a line end; a run of line ends (blank lines) counts as one
// separator, so only a comma can leave a field empty.
class FieldReader {
public:
    explicit FieldReader(std::string_view text) : text_(text) {}

    const std::string& error() const { return error_; }

    bool read(int& value) {
        if (!startField()) return false;
        const std::size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != ',' && !isLineEnd(text_[pos_])) ++pos_;
        std::string_view token = text_.substr(start, pos_ - start);
        while (!token.empty() && isBlank(token.back())) token.remove_suffix(1);

        if (token.empty()) return fail(where(start) + " is missing");
        std::string_view digits = token;
        bool negative = false;
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
            negative = digits.front() == '-';
            digits.remove_prefix(1);
        }
        if (digits.empty() || !std::all_of(digits.begin(), digits.end(),
                                           [](char c) { return c >= '0' && c <= '9'; })) {
            return fail(where(start) + " is not a number: " + excerpt(token));
        }
        // Stops growing once past any Integer, so a long run of digits
        // cannot overflow.
        long magnitude = 0;
        for (char c : digits) {
            magnitude = std::min(magnitude * 10 + (c - '0'), long{kIntegerMax} + 2);
        }
        const long signedValue = negative ? -magnitude : magnitude;
        if (signedValue < kIntegerMin || signedValue > kIntegerMax) {
            return fail(where(start) + " is too large a number: " + excerpt(token));
        }
        value = static_cast<int>(signedValue);
        return endField();
    }

    bool read(std::string& value) {
        if (!startField()) return false;
        const std::size_t start = pos_;
        if (pos_ < text_.size() && text_[pos_] == '"') {
            // Up to the closing quote; a doubled quote stands for one.
            std::string name;
            ++pos_;
            for (;;) {
                if (pos_ >= text_.size()) {
                    return fail("the name on line " + std::to_string(lineOf(start)) +
                                " has no closing quote");
                }
                const char c = text_[pos_++];
                if (c != '"') {
                    name += c;
                } else if (pos_ < text_.size() && text_[pos_] == '"') {
                    name += '"';
                    ++pos_;
                } else {
                    break;
                }
            }
            skipBlanks();
            if (pos_ < text_.size() && text_[pos_] != ',' && !isLineEnd(text_[pos_])) {
                const std::size_t junk = pos_;
                while (pos_ < text_.size() && text_[pos_] != ',' && !isLineEnd(text_[pos_])) ++pos_;
                return fail("line " + std::to_string(lineOf(start)) +
                            " holds text after the closing quote of a name: " +
                            excerpt(text_.substr(junk, pos_ - junk)));
            }
            value = std::move(name);
        } else {
            // A name someone wrote without quotes: up to the separator.
            while (pos_ < text_.size() && text_[pos_] != ',' && !isLineEnd(text_[pos_])) ++pos_;
            std::string_view token = text_.substr(start, pos_ - start);
            while (!token.empty() && isBlank(token.back())) token.remove_suffix(1);
            value = std::string(token);
        }
        return endField();
    }

private:
    bool fail(std::string reason) {
        error_ = std::move(reason);
        return false;
    }

    void skipBlanks() {
        while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
    }

    void skipLineEnd() {
        if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
        ++pos_;
    }

    bool startField() {
        for (;;) {
            skipBlanks();
            if (afterComma_ || pos_ >= text_.size() || !isLineEnd(text_[pos_])) break;
            skipLineEnd();
        }
        if (pos_ >= text_.size()) {
            if (fieldsRead_ == 0) return fail("it holds no settings");
            return fail("it ends after line " + std::to_string(lineCount()));
        }
        ++fieldInLine_;
        ++fieldsRead_;
        return true;
    }

    bool endField() {
        skipBlanks();
        afterComma_ = false;
        if (pos_ >= text_.size()) return true;
        if (text_[pos_] == ',') {
            ++pos_;
            afterComma_ = true;
        } else {
            skipLineEnd();
            fieldInLine_ = 0;
        }
        return true;
    }

    // 1-based line of a position; CR LF, CR and LF each end a line.
    int lineOf(std::size_t pos) const {
        int line = 1;
        for (std::size_t i = 0; i < pos && i < text_.size(); ++i) {
            if (text_[i] == '\n' ||
                (text_[i] == '\r' && (i + 1 >= text_.size() || text_[i + 1] != '\n'))) {
                ++line;
            }
        }
        return line;
    }

    int lineCount() const {
        const bool lastLineOpen = !text_.empty() && !isLineEnd(text_.back());
        return lineOf(text_.size()) - (lastLineOpen ? 0 : 1);
    }

    std::string where(std::size_t pos) const {
        return "value " + std::to_string(fieldInLine_) + " on line " + std::to_string(lineOf(pos));
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    bool afterComma_ = false;
    int fieldInLine_ = 0;
    int fieldsRead_ = 0;
    std::string error_;
};

void appendField(std::string& out, int value) { out += std::to_string(value); }

void appendField(std::string& out, const std::string& name) {
    out += '"';
    for (char c : name) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

std::string shownPath(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(path, ec);
    return ec ? path : full.string();
}

std::string readError(const std::string& path, const std::string& reason) {
    return "Cannot read the settings file \"" + shownPath(path) + "\": " + reason + ".";
}

std::string writeError(const std::string& path, const std::string& reason) {
    return "Cannot write the settings file \"" + shownPath(path) + "\": " + reason + ".";
}

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Creates a fresh file beside path for the new content; -1 with errno set
// when that is impossible.
int createTemporary(const std::string& path, std::string& tempPath) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

Settings normalizedSettings(Settings s) {
    const auto clampTo = [](int& value, int low, int high) {
        value = std::clamp(value, low, high);
    };
    clampTo(s.ConcPlayers, 1, 2);
    clampTo(s.ConcCards, 2, 52);
    s.ConcCards -= s.ConcCards % 2;
    clampTo(s.SimonItemType, 0, 2);
    clampTo(s.SimonItemCount, 2, 9);
    for (int n = 2; n <= 9; ++n) {
        clampTo(s.AllTimeBestScore[n], 0, kIntegerMax);
        cutName(s.AllTimeBestName[n]);
    }
    clampTo(s.CodePositions, 2, 5);
    clampTo(s.CodeColors, 2, 8);
    clampTo(s.CodeRepeat, 0, 1);
    // Without repeats a code needs a colour per position; Codebreaker could
    // not draw its hidden code otherwise.
    if (s.CodeRepeat == 0) s.CodeColors = std::max(s.CodeColors, s.CodePositions);
    const std::array<std::array<int*, 3>, 6> games{{
        {&s.WallPlayers, &s.WallDifficulty, &s.WallFirst},
        {&s.BeansPlayers, &s.BeansDifficulty, &s.BeansFirst},
        {&s.AwariPlayers, &s.AwariDifficulty, &s.AwariFirst},
        {&s.FourPlayers, &s.FourDifficulty, &s.FourFirst},
        {&s.FivePlayers, &s.FiveDifficulty, &s.FiveFirst},
        {&s.ReversePlayers, &s.ReverseDifficulty, &s.ReverseFirst},
    }};
    for (const auto& [players, difficulty, first] : games) {
        clampTo(*players, 1, 2);
        clampTo(*difficulty, 1, 4);
        clampTo(*first, 0, 1);
    }
    clampTo(s.CheckersDifficulty, 1, 4);
    clampTo(s.CheckersFirst, 0, 1);
    return s;
}

SettingsResult ParseSettings(std::string_view text, Settings& settings) {
    if (text.size() > kMaxSettingsFileSize) {
        return {"it is larger than " + std::to_string(kMaxSettingsFileSize / 1024) +
                " KiB, far more than a settings file holds"};
    }
    Settings parsed = settings;
    FieldReader reader(text);
    const bool complete =
        forEachRecord(parsed, [&reader](auto&... fields) { return (reader.read(fields) && ...); });
    if (!complete) return {reader.error()};

    parsed = normalizedSettings(std::move(parsed));
    for (int n = 2; n <= 9; ++n) {
        parsed.BestScore[n] = 0;
        parsed.BestName[n].clear();
    }
    settings = std::move(parsed);
    return {};
}

std::string FormatSettings(const Settings& settings) {
    const Settings s = normalizedSettings(settings);
    std::string out;
    forEachRecord(s, [&out](const auto&... fields) {
        bool first = true;
        ((out += first ? "" : ",", first = false, appendField(out, fields)), ...);
        out += "\r\n";
        return true;
    });
    return out;
}

SettingsResult ReadSettings(const std::string& path, Settings& settings) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {readError(path, std::strerror(errno))};

    // One byte more than allowed tells an oversized file from a full one.
    std::string text(kMaxSettingsFileSize + 1, '\0');
    std::size_t size = 0;
    while (size < text.size()) {
        const ssize_t n = ::read(fd, text.data() + size, text.size() - size);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            return {readError(path, std::strerror(err))};
        }
        if (n == 0) break;
        size += static_cast<std::size_t>(n);
    }
    ::close(fd);
    text.resize(size);

    const SettingsResult parsed = ParseSettings(text, settings);
    if (!parsed.ok()) return {readError(path, parsed.error)};
    return {};
}

SettingsResult WriteSettings(const std::string& path, const Settings& settings) {
    // The new content goes to a file of its own beside the old one and
    // replaces it by a rename only once it is safely on disk, so no failure
    // part-way can leave a damaged or empty settings file behind.
    struct stat old {};
    const bool exists = ::stat(path.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) return {writeError(path, std::strerror(errno))};
    if (exists && S_ISREG(old.st_mode)) {
        // A rename would replace a read-only file without asking; the user
        // made it read-only on purpose. The mode bits count even for root,
        // whom access() never refuses.
        if (::access(path.c_str(), W_OK) != 0 ||
            (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
            return {writeError(path, "the file is read-only")};
        }
    }

    const std::string content = FormatSettings(settings);
    std::string tempPath;
    const int fd = createTemporary(path, tempPath);
    if (fd < 0) return {writeError(path, std::strerror(errno))};

    const auto abandon = [&](int err) {
        ::close(fd);
        ::unlink(tempPath.c_str());
        return SettingsResult{writeError(path, std::strerror(err))};
    };
    if (exists && S_ISREG(old.st_mode)) {
        // Keep the old file's owner and permissions. Only root can hand the
        // file to another owner, and only root needs to, so a refusal is fine.
        [[maybe_unused]] const int ownerKept = ::fchown(fd, old.st_uid, old.st_gid);
        if (::fchmod(fd, old.st_mode & 07777) != 0) return abandon(errno);
    }
    if (!writeAll(fd, content)) return abandon(errno);
    if (::fsync(fd) != 0) return abandon(errno);
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(tempPath.c_str());
        return {writeError(path, std::strerror(err))};
    }
    if (::rename(tempPath.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(tempPath.c_str());
        return {writeError(path, std::strerror(err))};
    }

    // Make the rename itself durable; the new file is in place either way.
    const std::string dir = std::filesystem::path(path).parent_path().string();
    const int dirFd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return {};
}

}  // namespace zorbly
