#pragma once

// The program's option variables, program-wide: the option dialogs write
// them, the games read them at New Game, and the launcher reads them from
// the settings file at start-up and writes them back when the program ends.
// Each game declares its own options and records; this file only carries
// them.
//
// The file is comma-delimited lines ending in CR LF, one record a line. Which
// records, in which order, with which ranges, the games say in their
// descriptors (a SettingsSchema). Integers are
// plain decimals, names are quoted; a double quote inside a name is doubled,
// so a name without one reads exactly as in files written before that was
// allowed.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace zorbly {

// The options of every game, each game's in a struct of its own that the
// game declares, with its defaults, in its folder: settings.of<DropFourOptions>().
// A game's struct is made with its defaults the first time it is asked for,
// so a fresh Settings holds every game's defaults without knowing the games.
// A struct keeps its address for the life of the Settings, whatever is
// assigned over it, so a reference into options() stays good.
class Settings {
public:
    Settings() = default;
    Settings(const Settings& other);
    Settings& operator=(const Settings& other);

    // 1 when every message is read aloud: the program's own option, not a
    // game's.
    int ReadAloud = 0;

    template <class Options>
    Options& of() {
        Slot& slot = slots_[std::type_index(typeid(Options))];
        if (!slot.value) slot = {std::make_shared<Options>(), &kindOf<Options>()};
        return *static_cast<Options*>(slot.value.get());
    }
    template <class Options>
    const Options& of() const {
        static const Options defaults{};
        const auto it = slots_.find(std::type_index(typeid(Options)));
        return it == slots_.end() ? defaults : *static_cast<const Options*>(it->second.value.get());
    }

    // Equal when every game's options are; a game's struct not yet made
    // stands for its defaults.
    bool operator==(const Settings& other) const;

private:
    struct Kind {
        std::shared_ptr<void> (*copy)(const void* from);
        void (*assign)(void* to, const void* from);
        bool (*equal)(const void* a, const void* b);
        bool (*isDefault)(const void* value);
        void (*reset)(void* value);
    };
    struct Slot {
        std::shared_ptr<void> value;
        const Kind* kind = nullptr;
    };
    template <class Options>
    static const Kind& kindOf() {
        static const Kind kind{
            [](const void* from) -> std::shared_ptr<void> {
                return std::make_shared<Options>(*static_cast<const Options*>(from));
            },
            [](void* to, const void* from) {
                *static_cast<Options*>(to) = *static_cast<const Options*>(from);
            },
            [](const void* a, const void* b) {
                return *static_cast<const Options*>(a) == *static_cast<const Options*>(b);
            },
            [](const void* value) { return *static_cast<const Options*>(value) == Options{}; },
            [](void* value) { *static_cast<Options*>(value) = Options{}; },
        };
        return kind;
    }
    std::map<std::type_index, Slot> slots_;
};

// The one set of option variables of the running program.
Settings& options();

// The values are 16-bit Integers in the file format; a number outside
// this is not one the program could have written.
inline constexpr int kIntegerMin = -32768;
inline constexpr int kIntegerMax = 32767;

// One field of a record: an Integer kept in the range the games rely on, or
// a name. The accessor finds the field in a set of settings.
struct SettingsField {
    std::function<int&(Settings&)> integer;
    int low = kIntegerMin, high = kIntegerMax;
    std::function<std::string&(Settings&)> name;
};

// One line of the file, and the rules between its fields (applied once each
// field is in its range).
struct SettingsRecord {
    std::vector<SettingsField> fields;
    std::function<void(Settings&)> normalize = nullptr;
};

// Every record of the file, in file order.
using SettingsSchema = std::vector<SettingsRecord>;

// A field that is an Integer member of a game's options struct, or of
// Settings itself for the program's own.
template <class Options>
SettingsField integerField(int Options::*member, int low, int high) {
    if constexpr (std::is_same_v<Options, Settings>) {
        return {[member](Settings& s) -> int& { return s.*member; }, low, high, nullptr};
    } else {
        return {[member](Settings& s) -> int& { return s.of<Options>().*member; }, low, high,
                nullptr};
    }
}

// The options of a two-sided game, bound once: the standard options dialog
// and the game's settings record both use these. players is null for a
// game against the computer only.
struct TwoSidedFields {
    std::function<int&(Settings&)> players, difficulty, first;
};

template <class Options>
TwoSidedFields twoSidedFields(int Options::*players, int Options::*difficulty,
                              int Options::*first) {
    auto field = [](int Options::*member) -> std::function<int&(Settings&)> {
        if (member == nullptr) return nullptr;
        return [member](Settings& s) -> int& { return s.of<Options>().*member; };
    };
    return {field(players), field(difficulty), field(first)};
}

// The record of a two-sided game: players 1 or 2 (left out for a game against
// the computer only), difficulty 1 to 4 and who goes first, 0 or 1.
SettingsRecord twoSidedGameRecord(const TwoSidedFields& fields);

// A settings file is a few hundred bytes; anything beyond this is not one.
inline constexpr std::size_t kMaxSettingsFileSize = 64 * 1024;

// Names longer than this (in bytes) are cut when read and when written, so
// that every file the program writes stays far below kMaxSettingsFileSize
// and can be read at the next start.
inline constexpr std::size_t kMaxNameLength = 1024;

// What kind of failure it was, so that the advice given with it can fit.
enum class SettingsFault {
    None,
    Missing,     // there is no file by that name: started from the wrong folder
    Damaged,     // the file is there but does not hold its records
    Unreadable,  // not a file, not ours to read or write, or the disk failed
    TooLarge,    // far larger than any settings file: no line of it to mend
    BrokenLink,  // a symbolic link to a file that is not there
};

// A message kept apart from its values, so that the program can show it in
// the user's language: text is the English template, with %1, %2 ... where
// args go in (marked for translation in the scope "zorbly::Settings"). A null
// text stands for args[0] as it is: the system's own error text.
struct SettingsMessage {
    const char* text = nullptr;
    std::vector<std::string> args;
};

// The message in English, each %N replaced by args[N-1] in one pass, so a
// value that itself holds a % stays as it is.
std::string englishText(const SettingsMessage& message);

// Why reading or writing failed, in words for a message box; empty on success.
// reason is the fault alone; where a file was read or written, outer is the
// line around it (its %1 the path, its %2 the reason) and path the file as
// shown in it. error is the whole, in English.
struct SettingsResult {
    std::string error;
    SettingsFault fault = SettingsFault::None;
    SettingsMessage reason;
    const char* outer = nullptr;
    std::string path;
    bool ok() const { return error.empty(); }
};

// Reads the records of the file at path into settings, every value brought
// into its range; what the file does not hold (the best scores of the
// current run, the records of a game newer than the file) takes its
// default. On failure settings is left unchanged and the file is not
// touched. Nothing but settings is written: the program's own options()
// change only where a caller assigns what was read.
SettingsResult ReadSettings(const SettingsSchema& schema, const std::string& path,
                            Settings& settings);

// Writes every record, every value brought into range as on reading. The
// new file replaces the old one (the target of a symbolic link) at once, so
// a failure leaves the old file whole; where the folder takes no new file but
// the file itself is writable, the file is rewritten in place instead.
// Temporary files that an earlier, killed run of ours left beside it are
// removed.
SettingsResult WriteSettings(const SettingsSchema& schema, const std::string& path,
                             const Settings& settings);

// The parser and printer behind the two above, over text in memory. The
// error of ParseSettings is only the reason (for example "it ends after
// line 7"); ReadSettings puts the file name in front of it.
SettingsResult ParseSettings(const SettingsSchema& schema, std::string_view text,
                             Settings& settings);
std::string FormatSettings(const SettingsSchema& schema, const Settings& settings);

// Every value brought into the range the dialogs and games rely on.
Settings normalizedSettings(const SettingsSchema& schema, Settings settings);

}  // namespace zorbly
