// Reading the settings file, with diagnostics that name the line and the
// field where a file written by hand or damaged went wrong.

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/regular_file.h"
#include "platform/translate_noop.h"
#include "shell/settings.h"
#include "shell/settings_schema.h"

namespace zorbly {
namespace {

using settings_schema::failure;
using settings_schema::fieldsPerRecord;
using settings_schema::fileFailure;

std::string number(std::size_t n) { return std::to_string(n); }
std::string number(int n) { return std::to_string(n); }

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

// A piece of the file quoted in an error message, short and visible (the
// quotation marks are the message's own, so each language has its own): a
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
    return shown;
}

// Reads the fields of the delimited format one after another. A field ends
// at a comma or a line end; a run of line ends (blank lines) counts as one
// separator, so only a comma can leave a field empty. An empty number reads
// as 0, as in any comma-delimited reader.
class FieldReader {
public:
    static constexpr int kNoLine = INT_MAX;

    explicit FieldReader(std::string_view text) : text_(text) {}

    const SettingsMessage& error() const { return error_; }
    // The line the error is about; kNoLine when the file ran out.
    int errorLine() const { return errorLine_; }

    // Skips blank lines; true when nothing but them is left, so that every
    // record from here on keeps its default.
    bool atEnd() {
        for (;;) {
            skipBlanks();
            if (pos_ >= text_.size() || !isLineEnd(text_[pos_])) break;
            skipLineEnd();
        }
        return pos_ >= text_.size();
    }

    void beginRecord(int fields) {
        atEnd();
        recordFields_ = fields;
        fieldInRecord_ = 0;
        recordLine_ = lineOf(pos_);
    }

    // A record ends with its line; one more field on it is damage.
    bool endRecord() {
        if (!afterComma_) return true;
        const std::size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != ',' && !isLineEnd(text_[pos_])) ++pos_;
        std::string_view token = text_.substr(start, pos_ - start);
        while (!token.empty() && isBlank(token.back())) token.remove_suffix(1);
        const int line = lineOf(start);
        return fail(
            {QT_TRANSLATE_NOOP("zorbly::Settings",
                               "value %1 on line %2 is one more than its record holds "
                               "(%3): \"%4\""),
             {number(fieldInLine_ + 1), number(line), number(recordFields_), excerpt(token)}},
            line);
    }

    // Anything but blank lines after the last record is damage too.
    bool endFile(std::size_t records) {
        if (atEnd()) return true;
        const std::size_t start = pos_;
        while (pos_ < text_.size() && !isLineEnd(text_[pos_])) ++pos_;
        const int line = lineOf(start);
        return fail({QT_TRANSLATE_NOOP("zorbly::Settings",
                                       "line %1 comes after the last of the %2 records: \"%3\""),
                     {number(line), number(records), excerpt(text_.substr(start, pos_ - start))}},
                    line);
    }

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
            return fail({QT_TRANSLATE_NOOP("zorbly::Settings",
                                           "value %1 on line %2 is not a number: \"%3\""),
                         {number(fieldInLine_), number(lineOf(start)), excerpt(token)}},
                        lineOf(start));
        }
        // Stops growing once past any Integer, so a long run of digits
        // cannot overflow.
        long magnitude = 0;
        for (char c : digits) {
            magnitude = std::min(magnitude * 10 + (c - '0'), long{kIntegerMax} + 2);
        }
        const long signedValue = negative ? -magnitude : magnitude;
        if (signedValue < kIntegerMin || signedValue > kIntegerMax) {
            return fail({QT_TRANSLATE_NOOP("zorbly::Settings",
                                           "value %1 on line %2 is too large a number: \"%3\""),
                         {number(fieldInLine_), number(lineOf(start)), excerpt(token)}},
                        lineOf(start));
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
                    return fail({QT_TRANSLATE_NOOP("zorbly::Settings",
                                                   "the name on line %1 has no closing quote"),
                                 {number(lineOf(start))}},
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
                return fail({QT_TRANSLATE_NOOP(
                                 "zorbly::Settings",
                                 "line %1 holds text after the closing quote of a name: \"%2\""),
                             {number(lineOf(start)), excerpt(text_.substr(junk, pos_ - junk))}},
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
    bool fail(SettingsMessage reason, int line) {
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
        skipBlanks();
        // Lines are records: a later field of a record follows a comma on
        // the same line, or the file would go on shifting every value by one.
        if (fieldInRecord_ > 0 && !afterComma_) {
            return fail({QT_TRANSLATE_NOOP("zorbly::Settings", "value %1 on line %2 is missing"),
                         {number(fieldInRecord_ + 1), number(recordLine_)}},
                        recordLine_);
        }
        if (pos_ >= text_.size()) {
            return fail({QT_TRANSLATE_NOOP("zorbly::Settings", "it ends after line %1"),
                         {number(lineCount())}},
                        kNoLine);
        }
        ++fieldInLine_;
        ++fieldInRecord_;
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

    std::string_view text_;
    std::size_t pos_ = 0;
    bool afterComma_ = false;
    int fieldInLine_ = 0;
    int fieldInRecord_ = 0;
    int recordFields_ = 0;
    int recordLine_ = 1;
    SettingsMessage error_;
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
std::optional<SettingsMessage> layoutFault(const SettingsSchema& schema, std::string_view text,
                                           int failedLine) {
    const std::vector<int> expected = fieldsPerRecord(schema);
    const std::vector<LineLayout> layouts = lineLayouts(text);
    const auto records = static_cast<std::size_t>(std::count_if(
        layouts.begin(), layouts.end(), [](const LineLayout& l) { return l.fields > 0; }));
    const auto blank = std::find_if(layouts.begin(), layouts.end(),
                                    [](const LineLayout& l) { return l.fields == 0; });
    // As many lines as there should be records, but some of them blank.
    if (records < expected.size() && blank != layouts.end() && blank->line < failedLine &&
        layouts.size() >= expected.size()) {
        return SettingsMessage{QT_TRANSLATE_NOOP("zorbly::Settings", "line %1 is blank"),
                               {number(blank->line)}};
    }
    std::size_t record = 0;
    for (const LineLayout& layout : layouts) {
        if (layout.line >= failedLine || record >= expected.size()) break;
        if (layout.fields == 0) continue;
        if (layout.fields > expected[record]) break;  // not one record per line
        if (layout.fields < expected[record]) {
            return SettingsMessage{
                QT_TRANSLATE_NOOP("zorbly::Settings", "value %1 on line %2 is missing"),
                {number(layout.fields + 1), number(layout.line)}};
        }
        ++record;
    }
    return std::nullopt;
}

SettingsMessage tooLargeReason() {
    return {QT_TRANSLATE_NOOP("zorbly::Settings",
                              "it is larger than %1 KiB, far more than a settings file holds"),
            {number(kMaxSettingsFileSize / 1024)}};
}
SettingsMessage systemReason(int error) { return {nullptr, {std::strerror(error)}}; }

SettingsResult readError(const std::string& path, SettingsMessage reason, SettingsFault fault) {
    return fileFailure(
        QT_TRANSLATE_NOOP("zorbly::Settings", "Cannot read the settings file \"%1\": %2."), path,
        std::move(reason), fault);
}

}  // namespace

SettingsResult ParseSettings(const SettingsSchema& schema, std::string_view text,
                             Settings& settings) {
    if (text.size() > kMaxSettingsFileSize)
        return failure(tooLargeReason(), SettingsFault::Damaged);
    // Editors on some systems put a byte-order mark in front of UTF-8 text,
    // and some put another one in front at every save. A mark is no content
    // and nobody can see it in an editor to take it out, so every leading
    // one is skipped rather than named as damage.
    while (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    // A file cut short, or written before a record was added, keeps what it
    // holds; each record missing at its end takes its default.
    //
    // Every value is read before any is stored, since a game may keep its
    // options in a variable of its own, which a damaged file must not touch.
    FieldReader reader(text);
    std::vector<std::vector<std::variant<int, std::string>>> values;
    bool ranOut = false;
    bool damaged = false;
    for (const SettingsRecord& record : schema) {
        if (reader.atEnd()) {
            ranOut = true;
            break;
        }
        reader.beginRecord(static_cast<int>(record.fields.size()));
        auto& read = values.emplace_back();
        for (const SettingsField& field : record.fields) {
            if (field.integer) {
                int value = 0;
                damaged = !reader.read(value);
                read.emplace_back(value);
            } else {
                std::string name;
                damaged = !reader.read(name);
                read.emplace_back(std::move(name));
            }
            if (damaged) break;
        }
        if (damaged || !reader.endRecord()) {
            damaged = true;
            break;
        }
    }
    if (damaged || (!ranOut && !reader.endFile(schema.size()))) {
        return failure(layoutFault(schema, text, reader.errorLine()).value_or(reader.error()),
                       SettingsFault::Damaged);
    }

    Settings parsed;
    for (std::size_t r = 0; r < values.size(); ++r) {
        const std::vector<SettingsField>& fields = schema[r].fields;
        for (std::size_t f = 0; f < fields.size(); ++f) {
            if (fields[f].integer) {
                fields[f].integer(parsed) = std::get<int>(values[r][f]);
            } else {
                fields[f].name(parsed) = std::move(std::get<std::string>(values[r][f]));
            }
        }
    }
    parsed = normalizedSettings(schema, std::move(parsed));
    for (int n = 2; n <= 9; ++n) {
        parsed.BestScore[n] = 0;
        parsed.BestName[n].clear();
    }
    settings = std::move(parsed);
    return {};
}

SettingsResult ReadSettings(const SettingsSchema& schema, const std::string& path,
                            Settings& settings) {
    const FileRead file = readRegularFile(path, kMaxSettingsFileSize);
    switch (file.status) {
        case FileRead::Ok:
            break;
        case FileRead::Missing:
            return readError(path, systemReason(file.error), SettingsFault::Missing);
        case FileRead::NotAFile:
            return readError(path,
                             file.error != 0
                                 ? systemReason(file.error)
                                 : SettingsMessage{QT_TRANSLATE_NOOP("zorbly::Settings",
                                                                     "it is not a regular file"),
                                                   {}},
                             SettingsFault::Unreadable);
        case FileRead::TooLarge:
            return readError(path, tooLargeReason(), SettingsFault::Damaged);
        case FileRead::Unreadable:
            return readError(path, systemReason(file.error), SettingsFault::Unreadable);
    }
    SettingsResult parsed = ParseSettings(schema, file.bytes, settings);
    if (!parsed.ok()) return readError(path, std::move(parsed.reason), parsed.fault);
    return {};
}

}  // namespace zorbly
