#include "shell/settings.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "platform/regular_file.h"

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

// How many fields each record has, in file order.
std::vector<int> fieldsPerRecord() {
    std::vector<int> counts;
    Settings s;
    forEachRecord(s, [&counts](auto&... fields) {
        counts.push_back(static_cast<int>(sizeof...(fields)));
        return true;
    });
    return counts;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// The length of the well-formed UTF-8 character at the start of text, or 0.
std::size_t utf8Length(std::string_view text) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0 || length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
    }
    // No overlong forms, no surrogates, nothing beyond U+10FFFF.
    const unsigned char second = byte(1);
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
        (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F)) {
        return 0;
    }
    return length;
}

// A piece of the file quoted in an error message, short and visible: a
// control character or a byte that is no UTF-8 is shown as \xNN, since a
// message box would show it as nothing or as a question mark.
std::string excerpt(std::string_view text) {
    constexpr std::size_t kLongest = 20;
    std::string shown;
    std::size_t pos = 0;
    while (pos < text.size() && pos < kLongest) {
        const auto u = static_cast<unsigned char>(text[pos]);
        const std::size_t length = (u < 0x20 || u == 0x7f) ? 0 : utf8Length(text.substr(pos));
        if (length == 0) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", u);
            shown += hex;
            ++pos;
        } else {
            shown += text.substr(pos, length);
            pos += length;
        }
    }
    if (pos < text.size()) shown += "...";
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
// separator, so only a comma can leave a field empty. An empty number reads
// as 0, as in any comma-delimited reader.
class FieldReader {
public:
    static constexpr int kNoLine = INT_MAX;

    explicit FieldReader(std::string_view text) : text_(text) {}

    const std::string& error() const { return error_; }
    // The line the error is about; kNoLine when the file ran out.
    int errorLine() const { return errorLine_; }

    bool read(int& value) {
        if (!startField()) return false;
        const std::size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != ',' && !isLineEnd(text_[pos_])) ++pos_;
        std::string_view token = text_.substr(start, pos_ - start);
        while (!token.empty() && isBlank(token.back())) token.remove_suffix(1);

        if (token.empty()) {
            value = 0;
            return endField();
        }
        std::string_view digits = token;
        bool negative = false;
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
            negative = digits.front() == '-';
            digits.remove_prefix(1);
        }
        if (digits.empty() || !std::all_of(digits.begin(), digits.end(),
                                           [](char c) { return c >= '0' && c <= '9'; })) {
            return fail(where(start) + " is not a number: " + excerpt(token), lineOf(start));
        }
        // Stops growing once past any Integer, so a long run of digits
        // cannot overflow.
        long magnitude = 0;
        for (char c : digits) {
            magnitude = std::min(magnitude * 10 + (c - '0'), long{kIntegerMax} + 2);
        }
        const long signedValue = negative ? -magnitude : magnitude;
        if (signedValue < kIntegerMin || signedValue > kIntegerMax) {
            return fail(where(start) + " is too large a number: " + excerpt(token), lineOf(start));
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
                                    " has no closing quote",
                                lineOf(start));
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
                                excerpt(text_.substr(junk, pos_ - junk)),
                            lineOf(start));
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
    bool fail(std::string reason, int line) {
        error_ = std::move(reason);
        errorLine_ = line;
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
            if (fieldsRead_ == 0) return fail("it holds no settings", kNoLine);
            return fail("it ends after line " + std::to_string(lineCount()), kNoLine);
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
    int errorLine_ = kNoLine;
};

// One line of the file as the layout check below sees it: where it starts
// and how many fields it holds (0 for a blank line). A quoted name may run
// over line ends; its line is the one it starts on.
struct LineLayout {
    int line = 0;
    int fields = 0;
};

std::vector<LineLayout> lineLayouts(std::string_view text) {
    std::vector<LineLayout> layouts;
    std::size_t pos = 0;
    int line = 1;
    const auto skipLineEnd = [&] {
        pos += (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ? 2 : 1;
        ++line;
    };
    while (pos < text.size()) {
        LineLayout layout{line, 1};
        bool content = false;
        bool fieldStart = true;
        bool quoted = false;
        while (pos < text.size()) {
            const char c = text[pos];
            if (quoted) {
                if (c == '"') {
                    const bool doubled = pos + 1 < text.size() && text[pos + 1] == '"';
                    pos += doubled ? 2 : 1;
                    quoted = doubled;
                } else if (isLineEnd(c)) {
                    skipLineEnd();
                } else {
                    ++pos;
                }
                continue;
            }
            if (isLineEnd(c)) break;
            if (c == ',') {
                ++layout.fields;
                fieldStart = true;
                content = true;
            } else if (!isBlank(c)) {
                quoted = fieldStart && c == '"';
                fieldStart = false;
                content = true;
            }
            ++pos;
        }
        if (pos < text.size()) skipLineEnd();
        if (!content) layout.fields = 0;
        layouts.push_back(layout);
    }
    return layouts;
}

// The reader above takes fields one after another whatever the lines, so
// where it fails the cause may lie lines earlier: a blank line in place of a
// record shows only when the file runs out, and a field left out shifts
// every value after it. Where the file is laid out one record per line, this
// names the line that breaks that layout.
std::optional<std::string> layoutFault(std::string_view text, int failedLine) {
    const std::vector<int> expected = fieldsPerRecord();
    const std::vector<LineLayout> layouts = lineLayouts(text);
    const auto records = static_cast<std::size_t>(std::count_if(
        layouts.begin(), layouts.end(), [](const LineLayout& l) { return l.fields > 0; }));
    const auto blank = std::find_if(layouts.begin(), layouts.end(),
                                    [](const LineLayout& l) { return l.fields == 0; });
    // As many lines as there should be records, but some of them blank.
    if (failedLine == FieldReader::kNoLine && records < expected.size() && blank != layouts.end() &&
        layouts.size() >= expected.size()) {
        return "line " + std::to_string(blank->line) + " is blank";
    }
    std::size_t record = 0;
    for (const LineLayout& layout : layouts) {
        if (layout.line >= failedLine || record >= expected.size()) break;
        if (layout.fields == 0) continue;
        if (layout.fields > expected[record]) break;  // not one record per line
        if (layout.fields < expected[record]) {
            return "value " + std::to_string(layout.fields + 1) + " on line " +
                   std::to_string(layout.line) + " is missing";
        }
        ++record;
    }
    return std::nullopt;
}

std::string tooLargeReason() {
    return "it is larger than " + std::to_string(kMaxSettingsFileSize / 1024) +
           " KiB, far more than a settings file holds";
}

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
    if (text.size() > kMaxSettingsFileSize) return {tooLargeReason(), SettingsFault::Damaged};
    // Editors on some systems put a byte-order mark in front of UTF-8 text.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    Settings parsed = settings;
    FieldReader reader(text);
    const bool complete =
        forEachRecord(parsed, [&reader](auto&... fields) { return (reader.read(fields) && ...); });
    if (!complete) {
        return {layoutFault(text, reader.errorLine()).value_or(reader.error()),
                SettingsFault::Damaged};
    }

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
    const FileRead file = readRegularFile(path, kMaxSettingsFileSize);
    switch (file.status) {
        case FileRead::Ok:
            break;
        case FileRead::Missing:
            return {readError(path, std::strerror(file.error)), SettingsFault::Missing};
        case FileRead::NotAFile:
            return {readError(path, file.error != 0 ? std::strerror(file.error)
                                                    : "it is not a regular file"),
                    SettingsFault::Unreadable};
        case FileRead::TooLarge:
            return {readError(path, tooLargeReason()), SettingsFault::Damaged};
        case FileRead::Unreadable:
            return {readError(path, std::strerror(file.error)), SettingsFault::Unreadable};
    }
    const SettingsResult parsed = ParseSettings(file.bytes, settings);
    if (!parsed.ok()) return {readError(path, parsed.error), parsed.fault};
    return {};
}

namespace {

SettingsResult writeFailure(const std::string& path, int err) {
    return {writeError(path, std::strerror(err)), SettingsFault::Unreadable};
}

// The file a path finally names, through any chain of symbolic links, so
// that the new content replaces the link's target and the link stays. A
// link to nothing names the file it would point to.
bool followLinks(const std::string& path, std::string& target) {
    target = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0) return errno == ENOENT;
        if (!S_ISLNK(info.st_mode)) return true;
        std::string link(4096, '\0');
        const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
        if (n < 0) return false;
        link.resize(static_cast<std::size_t>(n));
        const std::filesystem::path next(link);
        target = next.is_absolute() ? link
                                    : (std::filesystem::path(target).parent_path() / next).string();
    }
    errno = ELOOP;
    return false;
}

std::string folderOf(const std::string& path) {
    const std::string dir = std::filesystem::path(path).parent_path().string();
    return dir.empty() ? "." : dir;
}

// Our temporary files are named <file>.tmp.<pid>.<n>. One whose process has
// gone, or that is older than any write of ours could take, was left by a run
// killed during its write and only takes space; one of a running program is
// left to it.
void removeStaleTemporaries(const std::string& target) {
    const std::string folder = folderOf(target);
    const std::string prefix = std::filesystem::path(target).filename().string() + ".tmp.";
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    const auto isDigits = [](std::string_view text) {
        return !text.empty() && text.size() <= 9 &&
               std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    constexpr std::time_t kOldestWrite = 3600;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (!name.starts_with(prefix)) continue;
        const std::string_view rest = name.substr(prefix.size());
        const std::size_t dot = rest.find('.');
        if (dot == std::string_view::npos || !isDigits(rest.substr(0, dot)) ||
            !isDigits(rest.substr(dot + 1))) {
            continue;
        }
        const std::string full = folder + "/" + std::string(name);
        struct stat info {};
        if (::lstat(full.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        const auto pid = static_cast<pid_t>(std::stol(std::string(rest.substr(0, dot))));
        const bool ownerGone = pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
        const bool old = std::time(nullptr) - info.st_mtime > kOldestWrite;
        if (ownerGone || old) ::unlink(full.c_str());
    }
    ::closedir(dir);
}

// Where no file can be made beside it, the old file itself takes the new
// content, as a plain "create or truncate" would. Room for the longer
// content is claimed first, so a full disk still leaves the old content.
SettingsResult rewriteInPlace(const std::string& path, const std::string& target,
                              const std::string& content) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return writeFailure(path, errno);
    const auto failure = [&](int err) {
        ::close(fd);
        return writeFailure(path, err);
    };
    struct stat info {};
    if (::fstat(fd, &info) != 0) return failure(errno);
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return {writeError(path, "it is not a regular file"), SettingsFault::Unreadable};
    }
    if (static_cast<std::size_t>(info.st_size) < content.size()) {
        const int err = ::posix_fallocate(fd, 0, static_cast<off_t>(content.size()));
        if (err == ENOSPC || err == EDQUOT || err == EFBIG) return failure(err);
    }
    if (!writeAll(fd, content)) return failure(errno);
    if (::ftruncate(fd, static_cast<off_t>(content.size())) != 0) return failure(errno);
    if (::fsync(fd) != 0) return failure(errno);
    if (::close(fd) != 0) return writeFailure(path, errno);
    return {};
}

}  // namespace

SettingsResult WriteSettings(const std::string& path, const Settings& settings) {
    // The new content goes to a file of its own beside the old one and
    // replaces it by a rename only once it is safely on disk, so no failure
    // part-way can leave a damaged or empty settings file behind.
    std::string target;
    if (!followLinks(path, target)) return writeFailure(path, errno);
    removeStaleTemporaries(target);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) return writeFailure(path, errno);
    if (exists && S_ISDIR(old.st_mode)) return writeFailure(path, EISDIR);
    if (exists && !S_ISREG(old.st_mode)) {
        return {writeError(path, "it is not a regular file"), SettingsFault::Unreadable};
    }
    if (exists) {
        // A rename would replace a read-only file without asking; the user
        // made it read-only on purpose. The mode bits count even for root,
        // whom access() never refuses.
        if (::access(target.c_str(), W_OK) != 0 ||
            (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
            return {writeError(path, "the file is read-only"), SettingsFault::Unreadable};
        }
    }

    const std::string content = FormatSettings(settings);
    std::string tempPath;
    const int fd = createTemporary(target, tempPath);
    if (fd < 0) {
        if (exists) return rewriteInPlace(path, target, content);
        return writeFailure(path, errno);
    }

    const auto abandon = [&](int err) {
        ::close(fd);
        ::unlink(tempPath.c_str());
        return writeFailure(path, err);
    };
    if (exists) {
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
        return writeFailure(path, err);
    }
    if (::rename(tempPath.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(tempPath.c_str());
        // A file that cannot be replaced (one mounted in its own right, or in
        // a folder that lets no file be renamed) can still be rewritten.
        if (exists && (err == EBUSY || err == EACCES || err == EPERM || err == EXDEV)) {
            return rewriteInPlace(path, target, content);
        }
        return writeFailure(path, err);
    }

    // Make the rename itself durable; the new file is in place either way.
    const int dirFd = ::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return {};
}

}  // namespace zorbly
