/*
 * Checks the settings file from both sides: how values are formatted and parsed, and what is left
 * on disk when reading or writing goes wrong. Most tests write a known file in a fresh folder, run
 * ReadSettings or WriteSettings, and then compare the error text, the values and the folder's
 * contents. Failures of the system are produced for real, in child processes with another user, a
 * small disk or a file size limit; a failed flush is simulated by the fsync defined here. Child
 * processes report through a returned string, which the parent then checks.
 */
#include "shell/settings.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_registry.h"
#include "games/board/checkers_game.h"
#include "games/memory/codebreaker_game.h"
#include "games/takeaway/build_a_wall_game.h"
#include "games/board/awari_options.h"
#include "games/board/checkers_options.h"
#include "games/board/reverse_options.h"
#include "games/grid/drop_four_options.h"
#include "games/grid/row_of_five_options.h"
#include "games/memory/codebreaker_options.h"
#include "games/memory/concentration_options.h"
#include "games/memory/simon_says_options.h"
#include "games/takeaway/build_a_wall_options.h"
#include "games/takeaway/jelly_beans_options.h"
#include "platform/file_names.h"
#include "shell/settings_text.h"

// The disk's flush, made to fail on request: no file system a test can set
// up fails it. Defined here, it takes the place of the C library's for the
// writer linked into this test.
namespace {
// Raised just around a write and lowered again before the checks. A child forked meanwhile
// inherits the raised value, so the failure reaches writes made as another user too.
std::atomic<bool> gFlushFails{false};
}  // namespace

// With the flag down this goes straight to the kernel; calling fsync by name would only call this
// function again. EIO is what the tests later expect to read as "Input/output error".
extern "C" int fsync(int fd) {
    if (gFlushFails) {
        errno = EIO;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace zorbly {
namespace {

namespace fs = std::filesystem;

// Reads in binary so that CR LF stays visible to the comparisons. A file that cannot be opened
// gives an empty string, not an error.
std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Replaces the whole content. The stream is a temporary, so the file is flushed and closed before
// the function returns and the code under test sees it complete.
void spit(const fs::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

// Every value away from its default, so that "left unchanged" and "read
// back" cannot pass by accident.
Settings unusualSettings() {
    // The values are also ones that reading leaves alone: the card count is even and there are
    // more colours (8) than positions (5). A round trip can therefore be compared for equality.
    Settings s;
    s.of<ConcentrationOptions>().ConcPlayers = 2;
    s.of<ConcentrationOptions>().ConcCards = 36;
    s.of<SimonSaysOptions>().SimonItemType = 2;
    s.of<SimonSaysOptions>().SimonItemCount = 7;
    // The best scores are indexed by 2 to 9, not from 0. Each slot gets its own score and name,
    // such as 30 and "Kid 3", so that swapped slots would show.
    for (int n = 2; n <= 9; ++n) {
        s.of<SimonSaysOptions>().AllTimeBestScore[n] = 10 * n;
        s.of<SimonSaysOptions>().AllTimeBestName[n] = "Kid " + std::to_string(n);
    }
    s.of<CodebreakerOptions>().CodePositions = 5;
    s.of<CodebreakerOptions>().CodeColors = 8;
    s.of<CodebreakerOptions>().CodeRepeat = 1;
    s.of<BuildAWallOptions>() = {.WallPlayers = 2, .WallDifficulty = 3, .WallFirst = 1};
    s.of<JellyBeansOptions>() = {.BeansPlayers = 2, .BeansDifficulty = 4, .BeansFirst = 1};
    s.of<AwariOptions>() = {.AwariPlayers = 2, .AwariDifficulty = 1, .AwariFirst = 1};
    s.of<DropFourOptions>() = {.FourPlayers = 2, .FourDifficulty = 3, .FourFirst = 1};
    s.of<RowOfFiveOptions>() = {.FivePlayers = 2, .FiveDifficulty = 4, .FiveFirst = 1};
    s.of<ReverseOptions>() = {.ReversePlayers = 2, .ReverseDifficulty = 1, .ReverseFirst = 1};
    s.of<CheckersOptions>() = {.CheckersDifficulty = 4, .CheckersFirst = 1};
    s.ReadAloud = 1;
    return s;
}

// The index of a game's first line in the file, for the games that came
// before reading aloud: their records come first, in the games' order.
std::size_t firstLineOf(const GameDescriptor& game) {
    std::size_t line = 0;
    for (const GameDescriptor* other : allGames()) {
        if (other == &game) return line;
        line += other->settings.size();
    }
    return line;
}

// Reading aloud's line: right after Checkers', the last game before it.
std::size_t readAloudLine() { return firstLineOf(checkersGame()) + checkersGame().settings.size(); }

// Splits at CR LF and drops the line ends: "a\r\nb\r\n" gives "a" and "b". Text after the last CR
// LF is reported as a failure and left out of the result. A name that holds a CR LF would be split
// in two, so the callers use names without one.
std::vector<std::string> crlfLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    EXPECT_EQ(start, text.size()) << "text after the last CR LF";
    return lines;
}

// Gives each test a folder of its own, so that a listing of it shows exactly what the code under
// test added or left behind.
class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X's inside this very string with a unique ending, so pattern
        // holds the real folder name afterwards.
        std::string pattern = (fs::temp_directory_path() / "zorbly-settings-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        file_ = dir_ / "zorbly.ini";
    }
    void TearDown() override {
        std::error_code ec;
        // Some tests take the write permission from the folder. It must come back first, or an
        // ordinary user could not delete the files inside. The error code keeps a failed cleanup
        // from throwing.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
    }

    std::vector<std::string> dirEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename());
        // A directory is listed in no fixed order, so the names are sorted to be comparable.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
    fs::path file_;
};

// --- Writing and reading back -------------------------------------------

TEST_F(SettingsFileTest, WrittenFileHasEighteenCrLfLinesAndReadsBackTheSameValues) {
    // Each case starts from the defaults and changes just what it is about, so the cases do not
    // depend on each other.
    struct Case {
        const char* what;
        std::function<void(Settings&)> change;
    };
    const std::vector<Case> cases = {
        {"defaults", [](Settings&) {}},
        {"every value changed", [](Settings& s) { s = unusualSettings(); }},
        {"lowest values",
         [](Settings& s) {
             // Colours equal positions here, the lowest pair that is allowed without repeats; a
             // lower colour count would be raised on reading and break the comparison.
             s.of<ConcentrationOptions>().ConcCards = 2, s.of<SimonSaysOptions>().SimonItemCount = 2, s.of<CodebreakerOptions>().CodePositions = 2, s.of<CodebreakerOptions>().CodeColors = 2;
             s.of<CheckersOptions>().CheckersDifficulty = 1, s.of<BuildAWallOptions>().WallDifficulty = 1;
         }},
        {"highest values",
         [](Settings& s) {
             s.of<ConcentrationOptions>().ConcCards = 52, s.of<SimonSaysOptions>().SimonItemCount = 9, s.of<CodebreakerOptions>().CodePositions = 5, s.of<CodebreakerOptions>().CodeColors = 8;
             // 32767 is the largest number the format takes; 32768 is refused as too large further
             // down.
             s.of<SimonSaysOptions>().AllTimeBestScore[9] = 32767, s.of<RowOfFiveOptions>().FiveDifficulty = 4;
         }},
        {"name with a comma", [](Settings& s) { s.of<SimonSaysOptions>().AllTimeBestName[3] = "Ann, Bo,"; }},
        {"empty name next to a score", [](Settings& s) { s.of<SimonSaysOptions>().AllTimeBestScore[4] = 12; }},
        {"name with double quotes",
         [](Settings& s) { s.of<SimonSaysOptions>().AllTimeBestName[5] = "\"Big\" Al \"\""; s.of<SimonSaysOptions>().AllTimeBestName[6] = "\""; }},
        {"name with surrounding blanks", [](Settings& s) { s.of<SimonSaysOptions>().AllTimeBestName[7] = "  Zoe  "; }},
        {"name in UTF-8", [](Settings& s) { s.of<SimonSaysOptions>().AllTimeBestName[8] = "Zoë Ødegård"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Settings written;
        c.change(written);
        ASSERT_TRUE(WriteSettings(programSettings(), file_, written).ok());

        const std::vector<std::string> lines = crlfLines(slurp(file_));
        EXPECT_EQ(lines.size(), programSettings().size());
        // A CR or LF standing alone inside a line would pass the split above unnoticed, so each
        // line is searched for either.
        for (const std::string& line : lines) {
            EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
        }

        // Reading starts from values that differ from what was written, so a field that the reader
        // skips shows up as a difference.
        Settings read = unusualSettings();
        read.of<SimonSaysOptions>().AllTimeBestName[2] = "something to overwrite";
        ASSERT_TRUE(ReadSettings(programSettings(), file_, read).ok());
        EXPECT_EQ(read, written);
    }
}

// Pins the exact text, which a round trip cannot do: a writer and a reader sharing the same
// mistake would still agree with each other.
TEST_F(SettingsFileTest, LinesHaveTheDelimitedForm) {
    Settings s;
    s.of<BuildAWallOptions>() = {.WallPlayers = 1, .WallDifficulty = 3, .WallFirst = 1};
    s.of<SimonSaysOptions>().AllTimeBestScore[3] = 17, s.of<SimonSaysOptions>().AllTimeBestName[3] = "Ann, Bo";
    s.of<SimonSaysOptions>().AllTimeBestScore[4] = 9, s.of<SimonSaysOptions>().AllTimeBestName[4] = "say \"hi\"";
    s.of<SimonSaysOptions>().SimonItemType = 1, s.of<SimonSaysOptions>().SimonItemCount = 9;
    s.ReadAloud = 1;
    ASSERT_TRUE(WriteSettings(programSettings(), file_, s).ok());
    const std::vector<std::string> lines = crlfLines(slurp(file_));
    ASSERT_EQ(lines.size(), programSettings().size());
    EXPECT_EQ(lines[0], "1,20");
    EXPECT_EQ(lines[1], "1,9");
    // The slot for n items is at index n, because Concentration and the two choices of Simon Says
    // take indexes 0 and 1. Slot 2 was not set, so it shows an empty score: 0 and a quoted empty
    // name.
    EXPECT_EQ(lines[2], "0,\"\"");
    EXPECT_EQ(lines[3], "17,\"Ann, Bo\"");
    // Names are put in quotes and each quote inside is doubled, so say "hi" ends in three quotes:
    // two for the inner one and one that closes the name.
    EXPECT_EQ(lines[4], "9,\"say \"\"hi\"\"\"");
    EXPECT_EQ(lines[firstLineOf(codebreakerGame())], "4,6,0");
    EXPECT_EQ(lines[firstLineOf(buildAWallGame())], "1,3,1");
    EXPECT_EQ(lines[firstLineOf(checkersGame())], "2,0");
    EXPECT_EQ(lines[readAloudLine()], "1");
}

TEST_F(SettingsFileTest, DeliveredFileReadsAsTheDefaults) {
    const fs::path delivered = fs::path(ZORBLY_SOURCE_DIR) / "assets" / "zorbly.ini";
    // Starting from unusual values proves that the delivered file sets every one of them, and not
    // that the defaults were there already.
    Settings read = unusualSettings();
    const SettingsResult result = ReadSettings(programSettings(), delivered, read);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(read, Settings{});
    // And the program writes it back byte for byte, so the first exit
    // changes nothing that was not changed in the games.
    EXPECT_EQ(FormatSettings(programSettings(), Settings{}), slurp(delivered));
}

// BestScore and BestName belong to the running program and are not in the file. Reading resets
// them, while the all-time scores come back from the file.
TEST_F(SettingsFileTest, ReadingClearsTheBestScoresOfTheRun) {
    Settings s = unusualSettings();
    ASSERT_TRUE(WriteSettings(programSettings(), file_, s).ok());
    for (int n = 2; n <= 9; ++n) {
        // Set after the write and different from the all-time scores: slot 5 holds 5 here and 50
        // in the file, so mixing up the two lists would show.
        s.of<SimonSaysOptions>().BestScore[n] = n;
        s.of<SimonSaysOptions>().BestName[n] = "today";
    }
    ASSERT_TRUE(ReadSettings(programSettings(), file_, s).ok());
    for (int n = 2; n <= 9; ++n) {
        EXPECT_EQ(s.of<SimonSaysOptions>().BestScore[n], 0);
        EXPECT_EQ(s.of<SimonSaysOptions>().BestName[n], "");
        EXPECT_EQ(s.of<SimonSaysOptions>().AllTimeBestScore[n], 10 * n);
    }
}

TEST_F(SettingsFileTest, WritingKeepsThePermissionsOfTheOldFile) {
    spit(file_, "old");
    // Owner-only access is narrower than new files usually get, so a replacement file that did not
    // take over the old permissions would be noticed.
    fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(WriteSettings(programSettings(), file_, Settings{}).ok());
    EXPECT_EQ(fs::status(file_).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(dirEntries(), std::vector<std::string>{"zorbly.ini"});
}

TEST_F(SettingsFileTest, OverlongNamesAreCutSoTheFileStaysReadable) {
    Settings s;
    std::string longName;
    // 3000 repeats make 9000 bytes, and 12000 once each quote is doubled. Eight such names would
    // take 96000 bytes, well over the 64 KiB that the reader accepts, so without the cut the
    // program could not read its own file.
    for (int i = 0; i < 3000; ++i) longName += "é\"";  // 3 bytes, 4 once written
    for (int n = 2; n <= 9; ++n) s.of<SimonSaysOptions>().AllTimeBestName[n] = longName;
    ASSERT_TRUE(WriteSettings(programSettings(), file_, s).ok());
    EXPECT_LT(fs::file_size(file_), kMaxSettingsFileSize);

    Settings read;
    ASSERT_TRUE(ReadSettings(programSettings(), file_, read).ok());
    const std::string& name = read.of<SimonSaysOptions>().AllTimeBestName[9];
    EXPECT_LE(name.size(), kMaxNameLength);
    // The cut may give up one or two bytes to end on a whole character, but no more.
    EXPECT_GT(name.size(), kMaxNameLength - 3);
    EXPECT_EQ(longName.compare(0, name.size(), name), 0);
    // 0xC3 is the first of the two bytes of é; as the last byte of the name it would mean that the
    // second was cut off.
    EXPECT_NE(name.back(), '\xC3') << "a UTF-8 character was split";
}

// --- Reading what people and other editors write -------------------------

// Each game's options are a value of their own inside Settings: replacing
// the settings keeps every game's struct where it is (a window may hold a
// reference to it), copies do not share it, and a game not yet asked for
// stands for its defaults on either side of a comparison.
TEST(SettingsValueTest, GamesOptionsKeepTheirPlaceAndCompareByValue) {
    Settings s;
    // Keeps a reference as a window would. The assignment further down must not leave it dangling.
    DropFourOptions& four = s.of<DropFourOptions>();
    four.FourPlayers = 2;
    EXPECT_NE(s, Settings{});
    EXPECT_NE(Settings{}, s);

    Settings other;
    other.of<ReverseOptions>().ReverseFirst = 1;
    s = other;
    // The address is unchanged although the settings assigned had no Drop Four options yet, and
    // the struct now holds the defaults in place of the 2 players.
    EXPECT_EQ(&s.of<DropFourOptions>(), &four);
    EXPECT_EQ(four, DropFourOptions{});
    EXPECT_EQ(s.of<ReverseOptions>().ReverseFirst, 1);
    EXPECT_EQ(s, other);

    Settings copy = s;
    copy.of<ReverseOptions>().ReverseFirst = 0;
    EXPECT_EQ(s.of<ReverseOptions>().ReverseFirst, 1);
    // The copy has asked for its Reverse options and put them back to the default, while
    // Settings{} has not asked for any. The two still count as equal.
    EXPECT_EQ(copy, Settings{});
    copy.ReadAloud = 1;
    EXPECT_NE(copy, Settings{});
}

TEST(ParseSettingsTest, AcceptsTheFormInAllItsLooseness) {
    // Eighteen records, from before reading aloud, so each case also leaves that one to its
    // default. The card count 3 is odd on purpose, to show the rounding.
    const std::string body =
        "1,3\r\n0,4\r\n5,\"A, B\"\r\n0,\"\"\r\n0,\"\"\r\n0,\"\"\r\n0,\"\"\r\n0,\"\"\r\n0,\"\"\r\n"
        "0,\"\"\r\n4,6,0\r\n1,3,1\r\n1,2,0\r\n1,2,0\r\n1,2,0\r\n1,2,0\r\n1,2,0\r\n2,1\r\n";
    const auto replacedIn = [](std::string text, const std::string& from, const std::string& to) {
        // The search goes on behind the inserted text. Some replacements contain what they
        // replace, such as a CR LF followed by blank lines, and would otherwise be found again
        // without end.
        for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
            text.replace(at, from.size(), to);
        }
        return text;
    };
    // Works on the unchanged body, so the cases do not build on one another. The case with blanks
    // around fields also alters the comma inside the name "A, B" and has to put it back with a
    // second replacement.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        return replacedIn(body, from, to);
    };
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"as written", body},
        {"LF line ends", replaced("\r\n", "\n")},
        {"CR line ends", replaced("\r\n", "\r")},
        {"blanks around fields", replacedIn(replaced(",", " ,\t "), "\"A ,\t  B\"", "\"A, B\"")},
        {"blank lines between records", replaced("\r\n", "\r\n \r\n\n")},
        {"no line end at the end", body.substr(0, body.size() - 2)},
        {"explicit plus signs and leading zeros", replaced("1,3,1", "+01,003,1")},
        {"blank lines after the last record", body + "\r\n  \r\n\n"},
        {"a UTF-8 byte-order mark", "\xEF\xBB\xBF" + body},
        {"byte-order marks stacked by one save after another",
         "\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF" + body},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Settings s;
        const SettingsResult result = ParseSettings(programSettings(), c.text, s);
        ASSERT_TRUE(result.ok()) << result.error;
        // The same expectations hold for each spelling: the variations change the text but not the
        // values.
        EXPECT_EQ(s.of<ConcentrationOptions>().ConcCards, 2) << "3 rounded down to even";
        EXPECT_EQ(s.of<SimonSaysOptions>().AllTimeBestScore[2], 5);
        EXPECT_EQ(s.of<SimonSaysOptions>().AllTimeBestName[2], "A, B");
        EXPECT_EQ(s.of<BuildAWallOptions>().WallDifficulty, 3);
        EXPECT_EQ(s.of<BuildAWallOptions>().WallFirst, 1);
        EXPECT_EQ(s.of<CheckersOptions>().CheckersFirst, 1);
    }
}

TEST(ParseSettingsTest, NamesWrittenByHandWithoutQuotesOrWithCrLfInside) {
    Settings s;
    // Three handwritten names: one without quotes loses its outer blanks but keeps the inner one,
    // one is left empty, and one in quotes runs over a line end. That last record takes two lines
    // of the file.
    std::string text = "1,20\r\n0,4\r\n3,  Bo Bo  \r\n2,\r\n1,\"two\r\nlines\"\r\n";
    for (int n = 5; n <= 9; ++n) text += "0,\"\"\r\n";
    text += "4,6,0\r\n1,2,0\r\n1,2,0\r\n1,2,0\r\n1,2,0\r\n1,2,0\r\n1,2,0\r\n2,0\r\n";
    const SettingsResult result = ParseSettings(programSettings(), text, s);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(s.of<SimonSaysOptions>().AllTimeBestName[2], "Bo Bo");
    EXPECT_EQ(s.of<SimonSaysOptions>().AllTimeBestName[3], "");
    EXPECT_EQ(s.of<SimonSaysOptions>().AllTimeBestName[4], "two\r\nlines");
    // Codebreaker's record comes after the name that spans two lines, so the right value here
    // shows that the reader was still in step with the records.
    EXPECT_EQ(s.of<CodebreakerOptions>().CodeColors, 6);
}

TEST(ParseSettingsTest, BringsValuesIntoRange) {
    // Builds a whole file around the six records that the cases vary. The given score goes to slot
    // 2, slots 3 to 9 are empty, and the five games between Build a Wall and Checkers get ordinary
    // values.
    const auto lines = [](const std::string& conc, const std::string& simon, const std::string& score,
                          const std::string& code, const std::string& wall, const std::string& checkers) {
        std::string text = conc + "\r\n" + simon + "\r\n" + score + "\r\n";
        for (int n = 3; n <= 9; ++n) text += "0,\"\"\r\n";
        text += code + "\r\n" + wall + "\r\n";
        for (int g = 0; g < 5; ++g) text += "1,2,0\r\n";
        return text + checkers + "\r\n";
    };
    const struct {
        const char* what;
        std::string text;
        // ConcPlayers, ConcCards, SimonItemType, SimonItemCount, AllTimeBestScore(2),
        // CodePositions, CodeColors, CodeRepeat, Wall (3), Checkers (2)
        std::vector<int> expected;
    } cases[] = {
        {"below every range", lines("0,0", "-1,1", "-5,\"\"", "1,1,-1", "0,0,-1", "0,-3"),
         {1, 2, 0, 2, 0, 2, 2, 0, 1, 1, 0, 1, 0}},
        {"above every range", lines("3,99", "3,10", "32767,\"\"", "6,9,2", "3,5,2", "5,2"),
         {2, 52, 2, 9, 32767, 5, 8, 1, 2, 4, 1, 4, 1}},
        {"odd card counts round down", lines("1,51", "0,4", "0,\"\"", "4,6,0", "1,2,0", "2,0"),
         {1, 50, 0, 4, 0, 4, 6, 0, 1, 2, 0, 2, 0}},
        {"a code needs as many colours as positions without repeats",
         lines("1,20", "0,4", "0,\"\"", "5,3,0", "1,2,0", "2,0"),
         {1, 20, 0, 4, 0, 5, 5, 0, 1, 2, 0, 2, 0}},
        {"but not with repeats", lines("1,20", "0,4", "0,\"\"", "5,3,1", "1,2,0", "2,0"),
         {1, 20, 0, 4, 0, 5, 3, 1, 1, 2, 0, 2, 0}},
        {"empty numbers read as 0", lines(",", " , ", ",\"\"", ",,", "1,,0", ","),
         {1, 2, 0, 2, 0, 2, 2, 0, 1, 1, 0, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Settings s;
        const SettingsResult result = ParseSettings(programSettings(), c.text, s);
        // A number out of range is no error. It is moved to the nearest allowed value, and a
        // colour count of 3 with 5 positions becomes 5 unless repeats are allowed.
        ASSERT_TRUE(result.ok()) << result.error;
        const std::vector<int> got{s.of<ConcentrationOptions>().ConcPlayers,   s.of<ConcentrationOptions>().ConcCards,   s.of<SimonSaysOptions>().SimonItemType, s.of<SimonSaysOptions>().SimonItemCount,
                                   s.of<SimonSaysOptions>().AllTimeBestScore[2], s.of<CodebreakerOptions>().CodePositions, s.of<CodebreakerOptions>().CodeColors, s.of<CodebreakerOptions>().CodeRepeat,
                                   s.of<BuildAWallOptions>().WallPlayers,   s.of<BuildAWallOptions>().WallDifficulty, s.of<BuildAWallOptions>().WallFirst, s.of<CheckersOptions>().CheckersDifficulty,
                                   s.of<CheckersOptions>().CheckersFirst};
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(SettingsFileTest, OutOfRangeValuesAreNotWrittenBackOnReading) {
    // Several values are out of range: 99 cards, scores of -1 and a Checkers difficulty of 7. They
    // are corrected in memory, but reading must leave the file itself as it was.
    std::string text = "9,99\r\n0,4\r\n";
    for (int n = 2; n <= 9; ++n) text += "-1,\"\"\r\n";
    text += "4,6,0\r\n1,2,0\r\n1,2,0\r\n1,2,0\r\n1,2,0\r\n1,2,0\r\n1,2,0\r\n7,0\r\n";
    spit(file_, text);
    Settings s;
    ASSERT_TRUE(ReadSettings(programSettings(), file_, s).ok());
    EXPECT_EQ(s.of<ConcentrationOptions>().ConcCards, 52);
    EXPECT_EQ(slurp(file_), text);
}

// --- Files that cannot be read -------------------------------------------

TEST_F(SettingsFileTest, UnreadableFilesAreReportedAndChangeNothing) {
    // Each damaged file below is made from this valid one by a single change, so the reported
    // reason can come from nothing else.
    const std::string good = FormatSettings(programSettings(), unusualSettings());
    const std::size_t records = programSettings().size();
    std::string sevenLines;
    for (std::size_t at = 0, line = 0; line < 7; ++line) {
        const std::size_t end = good.find("\r\n", at) + 2;
        sevenLines += good.substr(at, end - at);
        at = end;
    }
    const auto withLine = [&](int index, const std::string& replacement) {
        std::vector<std::string> lines = crlfLines(good);
        lines[index] = replacement;
        std::string text;
        for (const std::string& l : lines) text += l + "\r\n";
        return text;
    };
    const struct {
        const char* what;
        bool create;
        std::string content;
        // Just the end of the message; the loop puts the fixed front with the file's name before
        // it. The cases also pin how the offending text is quoted: invisible characters and bad
        // bytes are spelled out, and a long number is cut after 20 characters.
        std::string reason;
    } cases[] = {
        {"missing file", false, "", "No such file or directory."},
        {"ends in the middle of a line", true, sevenLines + "0,", "it ends after line 8."},
        {"letters in a number", true, withLine(11, "1,x3,1"), "value 2 on line 12 is not a number: \"x3\"."},
        {"a decimal point", true, withLine(0, "1,20.5"), "value 2 on line 1 is not a number: \"20.5\"."},
        {"a number run into a name", true, withLine(2, "0\"\""), "value 1 on line 3 is not a number: \"0\"\"\"."},
        {"a field left out of line 1", true, withLine(0, "1"), "value 2 on line 1 is missing."},
        {"a field left out of a later line", true, withLine(12, "1,2"), "value 3 on line 13 is missing."},
        {"a blank line in place of a record", true, withLine(2, ""), "line 3 is blank."},
        {"a line of blanks in place of a record", true, withLine(9, " \t "), "line 10 is blank."},
        {"a control byte", true, withLine(11, std::string("1,\x01" "3,1")),
         "value 2 on line 12 is not a number: \"\\x013\"."},
        {"bytes that are no UTF-8", true, withLine(11, "1,\xE9t\xE9,1"),
         "value 2 on line 12 is not a number: \"\\xE9t\\xE9\"."},
        {"a placeholder in the file", true, withLine(11, "1,%2%1,1"),
         "value 2 on line 12 is not a number: \"%2%1\"."},
        {"a zero-width space", true, withLine(0, "1\xE2\x80\x8B,20"),
         "value 1 on line 1 is not a number: \"1\\u200B\"."},
        {"a soft hyphen, a byte-order mark, a word joiner and a direction mark", true,
         withLine(11, "1,3\xC2\xAD\xEF\xBB\xBF\xE2\x81\xA0\xE2\x80\x8F,1"),
         "value 2 on line 12 is not a number: \"3\\u00AD\\uFEFF\\u2060\\u200F\"."},
        {"UTF-8 shown as it is", true, withLine(11, "1,\xC3\xA9,1"),
         "value 2 on line 12 is not a number: \"\xC3\xA9\"."},
        {"a number beyond an Integer", true, withLine(12, "1,32768,0"),
         "value 2 on line 13 is too large a number: \"32768\"."},
        {"a very long number", true, withLine(12, "1,-123456789012345678901234567890,0"),
         "value 2 on line 13 is too large a number: \"-1234567890123456789...\"."},
        {"a name without its closing quote", true, sevenLines + "3,\"Bo,\r\n",
         "the name on line 8 has no closing quote."},
        {"text after a name", true, withLine(5, "3,\"Bo\"x,1"),
         "line 6 holds text after the closing quote of a name: \"x\"."},
        {"a field too many on a line", true, withLine(10, "4,6,0,9"),
         "value 4 on line 11 is one more than its record holds (3): \"9\"."},
        {"an empty field too many", true, withLine(static_cast<int>(firstLineOf(checkersGame())), "4,1,"),
         "value 3 on line " + std::to_string(firstLineOf(checkersGame()) + 1) +
             " is one more than its record holds (2): \"\"."},
        {"a field too many on reading aloud's line", true, withLine(static_cast<int>(readAloudLine()), "1,1"),
         "value 2 on line " + std::to_string(readAloudLine() + 1) +
             " is one more than its record holds (1): \"1\"."},
        {"all on one line", true,
         good.substr(0, good.find("\r\n")) + "," + good.substr(good.find("\r\n") + 2),
         "value 3 on line 1 is one more than its record holds (2): \"2\"."},
        {"a line after the last record", true, good + "9,9,9\r\nleft over\r\n",
         "line " + std::to_string(records + 1) + " comes after the last of the " +
             std::to_string(records) + " records: \"9,9,9\"."},
        {"a line after blank lines after the last record", true, good + "\r\n\r\nleft over",
         "line " + std::to_string(records + 3) + " comes after the last of the " +
             std::to_string(records) + " records: \"left over\"."},
        {"a huge file", true, good + std::string(kMaxSettingsFileSize, '\n'),
         "it is larger than 64 KiB, far more than a settings file holds."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code ec;
        // The file left by the case before must go, or the case of a missing file would find one.
        fs::remove(file_, ec);
        if (c.create) spit(file_, c.content);

        // Reading must be all or nothing: a fault on a late line may not leave the values of
        // earlier lines behind, which the comparison after the call checks.
        Settings s = unusualSettings();
        const SettingsResult result = ReadSettings(programSettings(), file_, s);
        EXPECT_EQ(result.error, "Cannot read the settings file \"" + file_.string() + "\": " + c.reason);
        // The message box shows the line put together from its parts.
        EXPECT_EQ(shownSettingsError(result).toStdString(), shownFileName(result.error).toStdString());
        // The start-up advice depends on it: start from the right folder,
        // mend the file, or, when it is far too large to mend, replace it.
        EXPECT_EQ(result.fault, !c.create                                      ? SettingsFault::Missing
                                : c.content.size() > kMaxSettingsFileSize ? SettingsFault::TooLarge
                                                                          : SettingsFault::Damaged);
        EXPECT_EQ(s, unusualSettings());
        // A failed read neither creates the missing file nor removes a damaged one, and the
        // content stays for the user to mend.
        EXPECT_EQ(fs::exists(file_), c.create);
        if (c.create) {
            EXPECT_EQ(slurp(file_), c.content);
        }
    }
}

TEST_F(SettingsFileTest, ALinkToNothingIsNamedWithWhereItPoints) {
    // The folder "elsewhere" is not made either. The message has to name this target, because the
    // link itself is plainly there when the user looks.
    const fs::path gone = dir_ / "elsewhere" / "zorbly.ini";
    fs::create_symlink(gone, file_);
    Settings s = unusualSettings();
    const SettingsResult result = ReadSettings(programSettings(), file_, s);
    EXPECT_EQ(result.error, "Cannot read the settings file \"" + file_.string() + "\": it is a link to \"" +
                                gone.string() + "\", which is not there.");
    // Kept apart from Missing, although the system gives the same reason for both when the file is
    // opened.
    EXPECT_EQ(result.fault, SettingsFault::BrokenLink);
    EXPECT_EQ(s, unusualSettings());
}

// A file that ends after a whole record is accepted, while one that ends inside a record is
// refused by the test of unreadable files. This lets files from before a record was added still
// load.
TEST_F(SettingsFileTest, AShorterFileKeepsItsRecordsAndTakesDefaultsForTheMissingOnes) {
    const std::vector<std::string> given = crlfLines(FormatSettings(programSettings(), unusualSettings()));
    const std::vector<std::string> defaults = crlfLines(FormatSettings(programSettings(), Settings{}));
    const std::size_t records = programSettings().size();
    ASSERT_EQ(given.size(), records);
    const auto firstLines = [&](std::size_t count) {
        std::string text;
        for (std::size_t i = 0; i < count; ++i) text += given[i] + "\r\n";
        return text;
    };
    const struct {
        const char* what;
        std::string content;
        // How many records come from the file; those after them must be the defaults. With one
        // record kept, the first line is the given one and each later line a default one.
        std::size_t kept;
    } cases[] = {
        {"empty file", "", 0},
        {"only blank lines", "\r\n  \r\n", 0},
        {"only a byte-order mark", "\xEF\xBB\xBF", 0},
        {"one record", firstLines(1), 1},
        {"seven records and blank lines", firstLines(7) + "\r\n\r\n", 7},
        {"the best scores and no game", firstLines(10), 10},
        {"the ten games' records, from before reading aloud", firstLines(readAloudLine()),
         readAloudLine()},
        {"one game record short", firstLines(readAloudLine() - 1), readAloudLine() - 1},
        {"one record short, no line end",
         firstLines(records - 1).substr(0, firstLines(records - 1).size() - 2), records - 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        spit(file_, c.content);
        // Starts from unusual values, so a missing record that was left as it is, and not set to
        // its default, would show.
        Settings s = unusualSettings();
        const SettingsResult result = ReadSettings(programSettings(), file_, s);
        ASSERT_TRUE(result.ok()) << result.error;
        std::string expected;
        for (std::size_t i = 0; i < records; ++i) {
            expected += (i < c.kept ? given[i] : defaults[i]) + "\r\n";
        }
        EXPECT_EQ(FormatSettings(programSettings(), s), expected);
        // The file reads unchanged until it is written back whole.
        EXPECT_EQ(slurp(file_), c.content);
        // Writing back completes the file: it then has all the records, whatever it held before.
        ASSERT_TRUE(WriteSettings(programSettings(), file_, s).ok());
        EXPECT_EQ(slurp(file_), expected);
    }
}

TEST_F(SettingsFileTest, ADirectoryIsNoSettingsFile) {
    // Opening a directory for reading can succeed on Linux and fail only at the read, so this
    // checks that the reason is still told properly.
    fs::create_directory(file_);
    Settings s = unusualSettings();
    EXPECT_EQ(ReadSettings(programSettings(), file_, s).error,
              "Cannot read the settings file \"" + file_.string() + "\": Is a directory.");
    EXPECT_EQ(s, unusualSettings());
}

TEST_F(SettingsFileTest, AFifoIsRefusedWithoutBlocking) {
    // Opening a FIFO for reading normally waits until somebody opens it for writing, and nobody
    // does here. The reader has to notice what it is without waiting.
    ASSERT_EQ(::mkfifo(file_.c_str(), 0644), 0);
    ::alarm(20);  // a read that blocks ends the test instead of hanging it
    Settings s = unusualSettings();
    const SettingsResult read = ReadSettings(programSettings(), file_, s);
    EXPECT_EQ(read.error,
              "Cannot read the settings file \"" + file_.string() + "\": it is not a regular file.");
    EXPECT_EQ(read.fault, SettingsFault::Unreadable);
    EXPECT_EQ(s, unusualSettings());
    EXPECT_EQ(WriteSettings(programSettings(), file_, s).error,
              "Cannot write the settings file \"" + file_.string() + "\": it is not a regular file.");
    ::alarm(0);
    // The writer must not put a regular file in the FIFO's place, which a plain rename over it
    // would do.
    EXPECT_TRUE(fs::is_fifo(file_));
    EXPECT_EQ(dirEntries(), std::vector<std::string>{"zorbly.ini"});
}

TEST_F(SettingsFileTest, ARelativePathIsNamedInFullInTheError) {
    const fs::path before = fs::current_path();
    fs::current_path(dir_);
    Settings s;
    const std::string error = ReadSettings(programSettings(), "zorbly.ini", s).error;
    // The working directory belongs to the whole process, so it is put back before the check and
    // the later tests are not affected.
    fs::current_path(before);
    EXPECT_EQ(error, "Cannot read the settings file \"" + file_.string() +
                         "\": No such file or directory.");
}

// --- Files that cannot be written ----------------------------------------

TEST_F(SettingsFileTest, FailedWritesLeaveTheOldFileWhole) {
    // Not valid settings, on purpose: the writer must leave the old bytes alone without having to
    // understand them.
    const std::string old = "1,20\r\nsomething the user had\r\n";
    const fs::path notADir = dir_ / "plain-file";
    const struct {
        const char* what;
        fs::path target;
        // Runs after file_ has been written anew, so it can change that file's permissions or put
        // something in the way of the target.
        std::function<void()> arrange;
        std::string reason;
    } cases[] = {
        // Holds for root as well: permission bits alone do not stop root.
        {"read-only file", file_, [&] { fs::permissions(file_, fs::perms::owner_read | fs::perms::group_read); },
         "the file is read-only"},
        {"folder that is a file", notADir / "zorbly.ini", [&] { spit(notADir, old); }, "Not a directory"},
        {"folder that does not exist", dir_ / "gone" / "zorbly.ini", [] {}, "No such file or directory"},
        {"a directory in the file's place", dir_ / "taken", [&] { fs::create_directory(dir_ / "taken"); },
         "Is a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        spit(file_, old);
        c.arrange();
        // Listed after the arrangement, so what the case itself added is expected and anything
        // further was left by the failed write.
        const std::vector<std::string> before = dirEntries();

        const SettingsResult result = WriteSettings(programSettings(), c.target, Settings{});
        EXPECT_EQ(result.error, "Cannot write the settings file \"" + c.target.string() + "\": " + c.reason + ".");
        EXPECT_EQ(shownSettingsError(result).toStdString(), shownFileName(result.error).toStdString());
        EXPECT_EQ(slurp(file_), old);
        EXPECT_EQ(dirEntries(), before) << "a temporary file was left behind";

        std::error_code ec;
        // Undoes what the cases arranged. The read-only file must be writable again, or an
        // ordinary user could not write it anew for the next case.
        fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write, ec);
        fs::remove_all(notADir, ec);
        fs::remove_all(dir_ / "taken", ec);
    }
}

// Runs work in a child process and returns what work returned there.
std::string inChild(const std::function<std::string()>& work) {
    int channel[2];
    if (::pipe(channel) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        // The child leaves by _exit after writing this, so it does not run the test program's exit
        // handlers or flush output buffers copied from the parent.
        const std::string result = work();
        [[maybe_unused]] const ssize_t written = ::write(channel[1], result.data(), result.size());
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string result;
    char buffer[512];
    // Reads until the end of the pipe, which comes when the child has gone; for that the parent
    // must have closed its own writing end. Reading before waiting matters too: a child with more
    // text than the pipe holds would block forever.
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) result.append(buffer, n);
    ::close(channel[0]);
    ::waitpid(child, nullptr, 0);
    return result;
}

// Runs work in a process of an ordinary user (nobody) when the tests run as
// root, whom no permission bit stops, and returns what work returned.
std::string asNormalUser(const std::function<std::string()>& work) {
    // An ordinary user needs no child process, so work then runs right here, in the test's own
    // process.
    if (::geteuid() != 0) return work();
    return inChild([&] {
        // The order matters: after setuid the process may no longer change its groups, so these go
        // first. Otherwise work would keep the access that root's groups give.
        if (::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0) return work();
        return std::string("could not become nobody");
    });
}

// What a child process that has a small disk of its own (a tmpfs of the
// given options, mounted over folder where only it sees it) makes of work;
// "no private disk" where the system lets no test mount one.
constexpr const char* kNoPrivateDisk = "no private disk";
std::string onPrivateDisk(const fs::path& folder, const char* options,
                          const std::function<std::string()>& work) {
    return inChild([&] {
        // The child gets its own view of the mounts, and the private flag keeps a later mount from
        // spreading back to the rest of the system. The disk covers what the folder held before,
        // so work must create its files itself, and they vanish with the child.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options) != 0)
            return std::string(kNoPrivateDisk);
        return work();
    });
}

// The usual way, a new file put in the old one's place, is closed here because the folder is not
// writable. The writer has to fall back to changing the file's content in place.
TEST_F(SettingsFileTest, AFolderThatTakesNoNewFileStillGetsItsFileRewritten) {
    const auto all = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                     fs::perms::group_write | fs::perms::others_read | fs::perms::others_write;
    spit(file_, "old");
    fs::permissions(file_, all);
    // Read and enter for everyone but write for nobody. Root would ignore this, which is why the
    // writes below go through asNormalUser.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const fs::path missing = dir_ / "other.ini";
    const std::string path = file_.string();
    // An empty text means success, as the child can hand back only a string and not the result
    // object.
    EXPECT_EQ(asNormalUser([&] { return WriteSettings(programSettings(), path, unusualSettings()).error; }), "");
    EXPECT_EQ(slurp(file_), FormatSettings(programSettings(), unusualSettings()));
    // The rewrite keeps the same file, so its permissions are unchanged.
    EXPECT_EQ(fs::status(file_).permissions() & fs::perms::all, all);

    // The failure without a file to rewrite still tells its reason.
    EXPECT_EQ(asNormalUser([&] { return WriteSettings(programSettings(), missing.string(), Settings{}).error; }),
              "Cannot write the settings file \"" + missing.string() + "\": Permission denied.");
    EXPECT_EQ(dirEntries(), std::vector<std::string>{"zorbly.ini"});
}

// A flush that fails: before the new file replaces the old one, the old one
// stays and the failure is told; after a whole rewrite in place, the file
// holds the new settings, and that is what is told.
TEST_F(SettingsFileTest, AFailedFlushTellsWhatTheFileHolds) {
    const auto all = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                     fs::perms::group_write | fs::perms::others_read | fs::perms::others_write;
    const std::string path = file_.string();
    const std::string old = FormatSettings(programSettings(), unusualSettings());
    const std::string next = FormatSettings(programSettings(), Settings{});
    const struct {
        const char* what;
        bool inPlace;
        std::string error;
        // A reference to old or next above, which both outlive the table.
        const std::string& holds;
    } cases[] = {
        {"a new file beside it", false, "Cannot write the settings file \"" + path + "\": Input/output error.", old},
        {"rewritten in place", true,
         "The settings file \"" + path +
             "\" holds the new settings, but the system could not confirm that they are safely on its disk: "
             "Input/output error.",
         next},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Others may enter and list the folder, so that the unprivileged user can reach the file;
        // this also gives back the owner's write permission after a case that removed it.
        fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
        spit(file_, old);
        fs::permissions(file_, all);
        // A folder that takes no new file: the file is rewritten in place.
        if (c.inPlace) fs::permissions(dir_, fs::perms::owner_write, fs::perm_options::remove);
        // Raised before any child is forked, since a child sees the value as it was at the fork.
        // It is lowered before the checks so that nothing later is affected.
        gFlushFails = true;
        const std::string error = c.inPlace ? asNormalUser([&] {
            return WriteSettings(programSettings(), path, Settings{}).error;
        })
                                            : WriteSettings(programSettings(), path, Settings{}).error;
        gFlushFails = false;
        EXPECT_EQ(error, c.error);
        // In the first case the flush fails before the replacement, so the old text stays. In the
        // second the new text is already in the file, and the message must not claim that writing
        // failed.
        EXPECT_EQ(slurp(file_), c.holds);
        EXPECT_EQ(dirEntries(), std::vector<std::string>{"zorbly.ini"});
    }
}

// Runs work in a child process whose files may not grow past limit bytes, so
// that a write fails part-way as on a file system that fills up under it.
std::string withFileSizeLimit(rlim_t limit, const std::function<std::string()>& work) {
    return inChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        // Set before asNormalUser changes the user. Limits and ignored signals are inherited
        // across a fork, so they also hold in the second child that is made when the tests run as
        // root.
        const rlimit size{limit, limit};
        if (::setrlimit(RLIMIT_FSIZE, &size) != 0) return std::string("could not limit the file size");
        return asNormalUser(work);
    });
}

// The disk full: a new file can be made but takes no content. What fits
// the blocks the old file has is rewritten there.
TEST_F(SettingsFileTest, AFullDiskStillTakesSettingsThatFitTheOldFilesBlocks) {
    Settings longer = unusualSettings();
    // The longest possible names in all eight slots, to need more room than the old file has.
    longer.of<SimonSaysOptions>().AllTimeBestName[9] = std::string(kMaxNameLength, 'z');
    for (int n = 2; n < 9; ++n) longer.of<SimonSaysOptions>().AllTimeBestName[n] = std::string(kMaxNameLength, 'y');
    const struct {
        const char* what;
        Settings next;
        const char* error;  // after the file's name
    } cases[] = {
        {"shorter settings", Settings{}, nullptr},
        {"settings longer than the old file's blocks", longer, "No space left on device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string told = onPrivateDisk(dir_, "size=64k", [&] {
            // Written before the disk is filled, so the old file already owns its blocks. These
            // are the only room left once the filler has taken the rest.
            spit(file_, FormatSettings(programSettings(), unusualSettings()));
            {
                // The filler grows by 4096 bytes at a time and flushes after each step, until the
                // disk refuses. The inner block closes it before the settings are written.
                std::ofstream filler(dir_ / "filler", std::ios::binary);
                const std::string block(4096, 'x');
                while (filler.write(block.data(), block.size())) filler.flush();
            }
            const std::string error = WriteSettings(programSettings(), file_, c.next).error;
            // Where an error is expected, the old settings must still be there in full.
            const Settings expected = c.error == nullptr ? c.next : unusualSettings();
            std::string leftOver;
            for (const auto& entry : fs::directory_iterator(dir_))
                if (entry.path().filename().string().find(".tmp.") != std::string::npos) leftOver += " temporary left";
            // Folds three findings into one text: the error, a remark if the content is wrong and
            // one for each temporary file left. For the shorter settings all three must be empty.
            return error + (slurp(file_) == FormatSettings(programSettings(), expected) ? "" : " content wrong") +
                   leftOver;
        });
        if (told == kNoPrivateDisk) GTEST_SKIP() << "the system lets this test mount no disk of its own";
        EXPECT_EQ(told, c.error == nullptr ? std::string()
                                           : "Cannot write the settings file \"" + file_.string() + "\": " +
                                                 c.error + ".");
    }
}

// Not the user's choice of a read-only file: the system's reason is told.
TEST_F(SettingsFileTest, AFileThatCannotBeWrittenIsToldTheSystemsReason) {
    const std::string expected = FormatSettings(programSettings(), unusualSettings());
    const std::string readOnlyMount = onPrivateDisk(dir_, "size=64k", [&] {
        spit(file_, expected);
        // Makes the small disk read-only after the file is on it. The file's own permissions still
        // allow writing, so the reason must be the system's and not "the file is read-only".
        if (::mount("none", dir_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            return std::string(kNoPrivateDisk);
        return WriteSettings(programSettings(), file_, Settings{}).error +
               (slurp(file_) == expected ? "" : " content changed");
    });
    // Without a private disk just this part is left out; the cases below need no mount.
    if (readOnlyMount != kNoPrivateDisk) {
        EXPECT_EQ(readOnlyMount, "Cannot write the settings file \"" + file_.string() + "\": Read-only file system.");
    }

    spit(file_, expected);
    fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                               fs::perms::others_read);
    // An immutable file: only where the test may set the flag.
    spit(file_, expected);
    if (const int fd = ::open(file_.c_str(), O_RDONLY); fd >= 0) {
        int flags = 0;
        // Reads the present flags, adds the immutable one and stores them again; each step runs
        // only if the one before worked. Without the right to do so, or on a file system without
        // such flags, the result is false and the part is skipped.
        const bool immutable = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                               (flags |= FS_IMMUTABLE_FL, ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
        if (immutable) {
            EXPECT_EQ(WriteSettings(programSettings(), file_, Settings{}).error,
                      "Cannot write the settings file \"" + file_.string() + "\": Operation not permitted.");
            // The flag has to be cleared again, because not even root can delete an immutable file
            // and the folder could not be removed.
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
            EXPECT_EQ(slurp(file_), expected);
        }
        ::close(fd);
    }

    // Another user's file: only a test run as root can make one.
    if (::geteuid() == 0) {
        const std::string path = file_.string();
        // The file and the folder belong to root here and others may only read, so the user can
        // neither make a new file beside the old one nor rewrite it.
        EXPECT_EQ(asNormalUser([&] { return WriteSettings(programSettings(), path, Settings{}).error; }),
                  "Cannot write the settings file \"" + path + "\": Permission denied.");
        EXPECT_EQ(slurp(file_), expected);
    }
}

TEST_F(SettingsFileTest, ARewriteInPlaceThatFailsPartWayLeavesTheOldFile) {
    const auto all = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                     fs::perms::group_write | fs::perms::others_read | fs::perms::others_write;
    Settings longer = unusualSettings();
    longer.of<SimonSaysOptions>().AllTimeBestName[9] = std::string(300, 'z');
    const std::string path = file_.string();
    // The limits are given relative to the old file's length, so that the cases stay right when
    // the format grows.
    const std::size_t oldSize = FormatSettings(programSettings(), unusualSettings()).size();
    // The longer settings swap the five letters of "Kid 9" for 300, so they reach past the limit
    // 50 bytes beyond the old end. The last case has no limit and shows that the same path does
    // succeed when nothing fails.
    const struct {
        const char* what;
        Settings next;
        rlim_t limit;
        bool stored;
    } cases[] = {
        {"a shorter file, failing in its first line", Settings{}, 10, false},
        {"a shorter file, failing near its end", Settings{}, oldSize - 20, false},
        {"a longer file, failing past the old end", longer, oldSize + 50, false},
        {"a shorter file, nothing failing", Settings{}, RLIM_INFINITY, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Lifts the restriction that the round before put on the folder, so each case starts from
        // the same state.
        fs::permissions(dir_, fs::perms::owner_all);
        spit(file_, FormatSettings(programSettings(), unusualSettings()));
        fs::permissions(file_, all);
        // A folder that takes no new file: the fallback rewrites in place.
        fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read |
                                  fs::perms::others_exec);
        // The child reports just the error; the file is on the shared disk, so the parent can
        // check its content itself.
        const std::string error =
            withFileSizeLimit(c.limit, [&] { return WriteSettings(programSettings(), path, c.next).error; });
        if (c.stored) {
            EXPECT_EQ(error, "");
            EXPECT_EQ(slurp(file_), FormatSettings(programSettings(), c.next));
        } else {
            EXPECT_EQ(error, "Cannot write the settings file \"" + path + "\": File too large.");
            // Old content back in full: neither a mix of old and new lines nor a cut file is
            // acceptable, although the write had already begun in place.
            EXPECT_EQ(slurp(file_), FormatSettings(programSettings(), unusualSettings()));
        }
        Settings read;
        EXPECT_TRUE(ReadSettings(programSettings(), path, read).ok());
        EXPECT_EQ(dirEntries(), std::vector<std::string>{"zorbly.ini"});
    }
}

// The link has to stay a link and the settings must land in the file it leads to; putting the new
// file in the link's own place would cut that connection.
TEST_F(SettingsFileTest, WritingGoesThroughSymbolicLinksToTheirTarget) {
    fs::create_directories(dir_ / "real" / "deeper");
    const struct {
        const char* what;
        fs::path link;    // what the program is given
        fs::path target;  // where the settings must land
        std::function<void()> arrange;
    } cases[] = {
        {"relative link", file_, dir_ / "real" / "settings.ini",
         [&] { fs::create_symlink("real/settings.ini", file_); }},
        {"absolute link", file_, dir_ / "real" / "settings.ini",
         [&] { fs::create_symlink(dir_ / "real" / "settings.ini", file_); }},
        {"a chain of links", file_, dir_ / "real" / "deeper" / "settings.ini",
         [&] {
             // A relative link counts from the folder it lies in: hop.ini is in "real", so
             // "deeper/settings.ini" means real/deeper/settings.ini, which is the target expected.
             fs::create_symlink("deeper/settings.ini", dir_ / "real" / "hop.ini");
             fs::create_symlink("real/hop.ini", file_);
         }},
        {"a link to a file not yet made", file_, dir_ / "real" / "new.ini",
         [&] { fs::create_symlink("real/new.ini", file_); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code ec;
        // Removes the link itself and not the file it points to. The links of the case before must
        // go, or arrange could not create its own.
        fs::remove(file_, ec);
        fs::remove(dir_ / "real" / "hop.ini", ec);
        spit(dir_ / "real" / "settings.ini", "old");
        spit(dir_ / "real" / "deeper" / "settings.ini", "old");
        fs::remove(dir_ / "real" / "new.ini", ec);
        c.arrange();

        const SettingsResult result = WriteSettings(programSettings(), c.link, unusualSettings());
        ASSERT_TRUE(result.ok()) << result.error;
        // Together with the next check this tells apart the two ways to be wrong: replacing the
        // link, and leaving the target unchanged.
        EXPECT_TRUE(fs::is_symlink(c.link));
        EXPECT_EQ(slurp(c.target), FormatSettings(programSettings(), unusualSettings()));
        Settings read;
        ASSERT_TRUE(ReadSettings(programSettings(), c.link, read).ok());
        EXPECT_EQ(read, unusualSettings());
    }
    std::error_code ec;
    fs::remove(file_, ec);
    // A link to itself leads nowhere, so the writer has to stop following and report the system's
    // reason.
    fs::create_symlink("loop.ini", dir_ / "loop.ini");
    EXPECT_EQ(WriteSettings(programSettings(), dir_ / "loop.ini", Settings{}).error,
              "Cannot write the settings file \"" + (dir_ / "loop.ini").string() +
                  "\": Too many levels of symbolic links.");
}

// A temporary file's name is the settings file's name, ".tmp.", a process id and a number. It is
// removed when that process is gone or the file is old, and names of any other form are left
// alone.
TEST_F(SettingsFileTest, StaleTemporaryFilesOfOursAreRemovedAtTheNextWrite) {
    // A process id that no process can have, and one that is alive now.
    const std::string gone = "zorbly.ini.tmp.999999999.0";
    // The parent process is certain to be alive and is not the one writing, so this stands for a
    // second program in the middle of its own write.
    const std::string running = "zorbly.ini.tmp." + std::to_string(::getppid()) + ".3";
    // Three near misses: no process id, another file's name in front, and no number after the
    // process id.
    const std::vector<std::string> notOurs = {"zorbly.ini.tmp.notes", "other.ini.tmp.999999999.0",
                                              "zorbly.ini.tmp.999999999"};
    spit(dir_ / gone, "1,20\r\n");
    spit(dir_ / running, "1,20\r\n");
    const fs::path old = dir_ / ("zorbly.ini.tmp." + std::to_string(::getppid()) + ".4");
    spit(old, "1,20\r\n");
    // Same living process as above, but the file is two hours old. It must go all the same, so the
    // age counts even when the process id is in use.
    fs::last_write_time(old, fs::file_time_type::clock::now() - std::chrono::hours(2));
    for (const std::string& name : notOurs) spit(dir_ / name, "x");

    ASSERT_TRUE(WriteSettings(programSettings(), file_, Settings{}).ok());
    // The file of the gone process and the two-hour-old one are missing from this list; the recent
    // one of the living process stays.
    std::vector<std::string> expected = notOurs;
    expected.push_back(running);
    expected.push_back("zorbly.ini");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(dirEntries(), expected);
}

// A first write needs no old file, and it leaves nothing but the settings file in the folder.
TEST_F(SettingsFileTest, WritingCreatesAMissingFile) {
    ASSERT_TRUE(WriteSettings(programSettings(), file_, unusualSettings()).ok());
    Settings read;
    ASSERT_TRUE(ReadSettings(programSettings(), file_, read).ok());
    EXPECT_EQ(read, unusualSettings());
    EXPECT_EQ(dirEntries(), std::vector<std::string>{"zorbly.ini"});
}

}  // namespace
}  // namespace zorbly
