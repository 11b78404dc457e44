#pragma once

// Every option of the ten games and the all-time best scores of Simon Says,
// program-wide: the option dialogs write them, the games read them at New
// Game, and the launcher reads them from the settings file at start-up and
// writes them back when the program ends.
//
// The file is comma-delimited lines ending in CR LF, one record a line. Which
// records, in which order, with which ranges, the games say in their
// descriptors (a SettingsSchema); the ten games' make 18 lines. Integers are
// plain decimals, names are quoted; a double quote inside a name is doubled,
// so a name without one reads exactly as in files written before that was
// allowed.

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zorbly {

struct Settings {
    int ConcPlayers = 1;
    int ConcCards = 20;
    int SimonItemType = 0;
    int SimonItemCount = 4;
    // Indexed 2 to 9 by the number of items; 0 and 1 are unused.
    std::array<int, 10> AllTimeBestScore{};
    std::array<std::string, 10> AllTimeBestName{};
    std::array<int, 10> BestScore{};
    std::array<std::string, 10> BestName{};
    int CodePositions = 4;
    int CodeColors = 6;
    int CodeRepeat = 0;
    int WallPlayers = 1, WallDifficulty = 2, WallFirst = 0;
    int BeansPlayers = 1, BeansDifficulty = 2, BeansFirst = 0;
    int AwariPlayers = 1, AwariDifficulty = 2, AwariFirst = 0;
    int FourPlayers = 1, FourDifficulty = 2, FourFirst = 0;
    int FivePlayers = 1, FiveDifficulty = 2, FiveFirst = 0;
    int ReversePlayers = 1, ReverseDifficulty = 2, ReverseFirst = 0;
    int CheckersDifficulty = 2, CheckersFirst = 0;
    // 1 when every message is read aloud; the program's own record, after
    // the games' ones, so a file from before it reads as off.
    int ReadAloud = 0;

    bool operator==(const Settings&) const = default;
};

// The one set of option variables of the running program.
Settings& options();

// The values are 16-bit Integers in the file format; a number outside
// this is not one the program could have written.
inline constexpr int kIntegerMin = -32768;
inline constexpr int kIntegerMax = 32767;

// One field of a record: an Integer kept in the range the games rely on, or
// a name. The accessor finds the field in a set of settings; a game that
// keeps its options in a variable of its own returns that whatever it is
// given.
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

SettingsField integerField(int Settings::*member, int low, int high);

// The record of a two-sided game: players 1 or 2 (left out for a game against
// the computer only), difficulty 1 to 4 and who goes first, 0 or 1.
SettingsRecord twoSidedGameRecord(int Settings::*players, int Settings::*difficulty,
                                  int Settings::*first);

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

// Reads the records of the file at path into settings, brings every value
// into its range and clears the best scores of the current run. On failure
// settings is left unchanged and the file is not touched.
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
