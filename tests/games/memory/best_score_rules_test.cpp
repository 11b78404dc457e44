/*
 * Plays single finished games against prepared score tables and checks which scores and names are
 * replaced. finish() chains the three steps in order, and the table of cases compares all four
 * entries for one number of items before and after.
 */
#include "games/memory/best_score_rules.h"

#include <gtest/gtest.h>

namespace zorbly {
namespace {

// One finished game through the whole check: the name is asked for only
// after a new best since start, and the all-time table is looked at only then.
bool finish(SimonSaysOptions& s, int n, int score, const std::string& typed) {
    // A score below the best ends the check here, so neither name nor all-time entry is touched.
    // The name must be stored before the last step, which is not given one and takes over the name
    // just stored.
    if (!takeBestScore(s, n, score)) return false;
    storeBestName(s, n, typed);
    takeAllTimeBest(s, n, score);
    return true;
}

TEST(BestScoreRulesTest, BestAndAllTimeTablesFollowEachGame) {
    struct Case {
        const char* name;
        int best;
        std::string bestName;
        int allTime;
        std::string allTimeName;
        int score;
        bool asks;
        int bestAfter;
        std::string bestNameAfter;
        int allTimeAfter;
        std::string allTimeNameAfter;
    };
    // An equal score counts as a new best: 6 against 6 asks for a name and replaces it. In the
    // fourth case 5 would beat the all-time 3, but it is below the best of 6, so the all-time
    // table is not consulted.
    const Case cases[] = {
        {"first game after start", 0, "", 0, "", 1, true, 1, "Ann", 1, "Ann"},
        {"new best", 4, "Bo", 9, "Cy", 6, true, 6, "Ann", 9, "Cy"},
        {"equal best replaces the name", 6, "Bo", 9, "Cy", 6, true, 6, "Ann", 9, "Cy"},
        {"lower changes nothing", 6, "Bo", 3, "Cy", 5, false, 6, "Bo", 3, "Cy"},
        {"beats the all-time best", 6, "Bo", 7, "Cy", 8, true, 8, "Ann", 8, "Ann"},
        {"equals the all-time best", 6, "Bo", 7, "Cy", 7, true, 7, "Ann", 7, "Ann"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimonSaysOptions s;
        s.BestScore[5] = c.best;
        s.BestName[5] = c.bestName;
        s.AllTimeBestScore[5] = c.allTime;
        s.AllTimeBestName[5] = c.allTimeName;
        // Copied before the game so that, once the entries for 5 are brought into line, any
        // difference left is a change to something else.
        SimonSaysOptions others = s;
        EXPECT_EQ(finish(s, 5, c.score, "  Ann "), c.asks);
        EXPECT_EQ(s.BestScore[5], c.bestAfter);
        EXPECT_EQ(s.BestName[5], c.bestNameAfter);
        EXPECT_EQ(s.AllTimeBestScore[5], c.allTimeAfter);
        EXPECT_EQ(s.AllTimeBestName[5], c.allTimeNameAfter);
        // Every other number of items keeps its own entries.
        others.BestScore[5] = s.BestScore[5];
        others.BestName[5] = s.BestName[5];
        others.AllTimeBestScore[5] = s.AllTimeBestScore[5];
        others.AllTimeBestName[5] = s.AllTimeBestName[5];
        EXPECT_EQ(s, others);
    }
}

TEST(BestScoreRulesTest, NamesLoseOnlyTheirSurroundingBlanks) {
    EXPECT_EQ(trimmedName(""), "");
    EXPECT_EQ(trimmedName("    "), "");
    EXPECT_EQ(trimmedName("  Mary Lou  "), "Mary Lou");
    EXPECT_EQ(trimmedName("Sam"), "Sam");
}

}  // namespace
}  // namespace zorbly
