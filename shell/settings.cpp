/*
 * Carries the games' option structs in type-erased slots and prints them as the settings file.
 * Copying, assigning and comparing go through each slot's Kind, since the struct types are unknown
 * here. On writing, WriteSettings has FormatSettings normalize a copy and print it record by
 * record through the schema's accessors, then turns the outcome of the file replacement into a
 * SettingsResult.
 */
#include "shell/settings.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <utility>

#include "platform/durable_file.h"
#include "platform/translate_noop.h"
#include "shell/settings_schema.h"

namespace zorbly {

Settings::Settings(const Settings& other) : ReadAloud(other.ReadAloud) {
    // Each struct is copied, not its shared_ptr; sharing the pointer would let a change in one
    // Settings show in the other.
    for (const auto& [type, slot] : other.slots_)
        slots_[type] = {slot.kind->copy(slot.value.get()), slot.kind};
}

Settings& Settings::operator=(const Settings& other) {
    if (this == &other) return *this;
    ReadAloud = other.ReadAloud;
    // Structs already made here are overwritten in place, never replaced, because references from
    // of() must stay valid. One that other has not made is reset to its defaults.
    for (auto& [type, slot] : slots_) {
        const auto theirs = other.slots_.find(type);
        if (theirs == other.slots_.end()) {
            slot.kind->reset(slot.value.get());
        } else {
            slot.kind->assign(slot.value.get(), theirs->second.value.get());
        }
    }
    // No reference to these structs can have been handed out here yet, so fresh copies will do.
    for (const auto& [type, slot] : other.slots_)
        if (!slots_.contains(type)) slots_[type] = {slot.kind->copy(slot.value.get()), slot.kind};
    return *this;
}

bool Settings::operator==(const Settings& other) const {
    if (ReadAloud != other.ReadAloud) return false;
    for (const auto& [type, slot] : slots_) {
        const auto theirs = other.slots_.find(type);
        if (theirs == other.slots_.end()
                ? !slot.kind->isDefault(slot.value.get())
                : !slot.kind->equal(slot.value.get(), theirs->second.value.get()))
            return false;
    }
    // The loop above covered the types held here; this one catches those only other holds, which
    // differ only if changed from their defaults.
    for (const auto& [type, slot] : other.slots_)
        if (!slots_.contains(type) && !slot.kind->isDefault(slot.value.get())) return false;
    return true;
}

Settings& options() {
    static Settings settings;
    return settings;
}

namespace {

// Cuts a name to kMaxNameLength bytes without splitting a UTF-8 character,
// which is how the windows hand names over.
void cutName(std::string& name) {
    if (name.size() <= kMaxNameLength) return;
    // name[end] is the first byte to be dropped. While it is a continuation byte, its character
    // began earlier, so the cut moves back: a two-byte character at bytes 1023 and 1024 is dropped
    // whole, leaving 1023 bytes.
    std::size_t end = kMaxNameLength;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
    name.resize(end);
}

void appendField(std::string& out, int value) { out += std::to_string(value); }

void appendField(std::string& out, const std::string& name) {
    out += '"';
    for (char c : name) {
        // The name a"b is written as "a""b".
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

SettingsResult writeError(const std::string& path, SettingsMessage reason) {
    return settings_schema::fileFailure(
        QT_TRANSLATE_NOOP("zorbly::Settings", "Cannot write the settings file \"%1\": %2."), path,
        std::move(reason), SettingsFault::Unreadable);
}

}  // namespace

std::string englishText(const SettingsMessage& message) {
    if (message.text == nullptr) return message.args.empty() ? std::string() : message.args[0];
    return filledIn(message.text, message.args);
}

SettingsRecord twoSidedGameRecord(const TwoSidedFields& fields) {
    SettingsRecord record;
    // The order of the pushes is the order in the line; without players the line starts with
    // difficulty.
    if (fields.players) record.fields.push_back({fields.players, 1, 2, nullptr});
    record.fields.push_back({fields.difficulty, 1, 4, nullptr});
    record.fields.push_back({fields.first, 0, 1, nullptr});
    return record;
}

Settings normalizedSettings(const SettingsSchema& schema, Settings s) {
    for (const SettingsRecord& record : schema) {
        for (const SettingsField& field : record.fields) {
            // An empty integer accessor marks a name field, so a field must have one of the two:
            // calling an empty std::function throws.
            if (field.integer) {
                int& value = field.integer(s);
                // A players value of 5 in the range 1 to 2 becomes 2.
                value = std::clamp(value, field.low, field.high);
            } else {
                cutName(field.name(s));
            }
        }
        // The record's fields are not clamped again after this, so the rule must itself leave them
        // in range.
        if (record.normalize) record.normalize(s);
    }
    return s;
}

std::string FormatSettings(const SettingsSchema& schema, const Settings& settings) {
    // The accessors need a Settings they may change, and the caller's must stay as it is, so the
    // work is done on a copy.
    Settings s = normalizedSettings(schema, settings);
    std::string out;
    for (const SettingsRecord& record : schema) {
        bool first = true;
        for (const SettingsField& field : record.fields) {
            // Commas go between fields only: players 1, difficulty 3 and first 0 give 1,3,0.
            if (!first) out += ',';
            first = false;
            if (field.integer) {
                appendField(out, field.integer(s));
            } else {
                appendField(out, field.name(s));
            }
        }
        out += "\r\n";
    }
    return out;
}

SettingsResult WriteSettings(const SettingsSchema& schema, const std::string& path,
                             const Settings& settings) {
    // A blank line is nothing to the reader, so line ends can fill out an
    // in-place rewrite until the file is cut to its new length.
    const FileWrite written = replaceFileDurably(path, FormatSettings(schema, settings), '\n');
    switch (written.status) {
        case FileWrite::Ok:
            return {};
        case FileWrite::NotAFile:
            return writeError(
                path, {QT_TRANSLATE_NOOP("zorbly::Settings", "it is not a regular file"), {}});
        case FileWrite::ReadOnly:
            return writeError(path,
                              {QT_TRANSLATE_NOOP("zorbly::Settings", "the file is read-only"), {}});
        // The new content is already in the file here, so "Cannot write" would be untrue; this
        // case has an outer line of its own.
        case FileWrite::Unconfirmed:
            return settings_schema::fileFailure(
                QT_TRANSLATE_NOOP("zorbly::Settings",
                                  "The settings file \"%1\" holds the new settings, but the "
                                  "system could not confirm that they are safely on its disk: %2."),
                path, {nullptr, {std::strerror(written.error)}}, SettingsFault::Unreadable);
        case FileWrite::Failed:
            break;
    }
    // A null text passes the system's own error words through unchanged, as args[0].
    return writeError(path, {nullptr, {std::strerror(written.error)}});
}

}  // namespace zorbly
