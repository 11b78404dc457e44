#include "games/memory/codebreaker_window.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "platform/palette.h"
#include "platform/random.h"
#include "shell/board_cursor.h"
#include "shell/settings.h"
#include "tests/support/accessible_log.h"
#include "tests/support/window_test.h"

namespace zorbly {
namespace {

using Sounds = std::vector<std::string>;

const QColor kRed = paletteColor(12);
const QColor kYellow = paletteColor(14);
const QColor kBlue = paletteColor(9);

}  // namespace

class CodebreakerWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<testing::WindowTestEnvironment> env_;
    std::unique_ptr<CodebreakerWindow> window_;

    CodebreakerWindow& window() { return *window_; }
    RecordingAudioOutput& audio() { return env_->audio(); }

    // A game whose code is the given colour numbers (repeats on, so each
    // peg takes one draw).
    void newGame(std::vector<int> code, int colors = 6) {
        options().CodePositions = static_cast<int>(code.size());
        options().CodeColors = colors;
        options().CodeRepeat = 1;
        auto random = std::make_unique<ScriptedRandom>();
        for (int c : code) random->push((c - 0.5) / colors);
        window().setRandom(std::move(random));
        QTest::mouseClick(window().cmdNew, Qt::LeftButton);
        QCOMPARE(window().GameRunning, 1);
    }
    void click(int colour) { QTest::mouseClick(window().lblColor(colour), Qt::LeftButton); }
    void type(char key) { QTest::keyClicks(&window(), QString(QChar(key))); }
    QColor shown(QPointF at) { return window().grab().toImage().pixelColor(at.toPoint()); }
    QColor pegShown(int row, int position) { return shown(window().pegCentre(row, position)); }
    // Whether anything white is written where row r's score goes.
    bool scoreShown(int row) {
        const QImage image = window().grab().toImage();
        const QPoint origin = window().scoreOrigin(row).toPoint();
        for (int y = origin.y(); y < origin.y() + 32; ++y)
            for (int x = origin.x(); x < origin.x() + 40; ++x)
                if (image.pixelColor(x, y) == QColor(Qt::white)) return true;
        return false;
    }

private slots:
    void init() {
        env_ = std::make_unique<testing::WindowTestEnvironment>();
        window_ = std::make_unique<CodebreakerWindow>();
        window().load();
        window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
    }
    void cleanup() {
        window_.reset();
        env_.reset();
    }

    void lettersOfEitherCasePlaceTheirColourAndOnlyOfferedOnes() {
        type('r');  // no game: nothing
        QCOMPARE(audio().sounds(), Sounds{});
        newGame({1, 2, 3, 4}, 4);
        QVERIFY(!window().lblColor(5)->isVisible());
        QVERIFY(window().lblColor(4)->isVisible());
        type('r');
        type('R');
        type('w');  // white is colour 5, not offered
        type('x');
        QCOMPARE(window().rules().CurrentPos(), 3);
        QCOMPARE(window().rules().Board(1, 1), 1);
        QCOMPARE(window().rules().Board(1, 2), 1);
        QCOMPARE(pegShown(1, 1), kRed);
        QCOMPARE(pegShown(1, 2), kRed);
        QCOMPARE(audio().sounds(), (Sounds{"corkpop.wav", "corkpop.wav"}));
        for (const RecordingAudioOutput::Event& event : audio().events())
            QCOMPARE(event.flags, kSoundAsync);
    }

    void aDoubleClickOnASquarePlacesTwoPegs() {
        newGame({2, 2, 3});
        // Through the window system, as a real mouse reaches the square.
        QWidget* square = window().lblColor(2);
        QTest::mouseDClick(window().windowHandle(), Qt::LeftButton, Qt::NoModifier,
                           square->mapTo(&window(), square->rect().center()));
        QCOMPARE(window().rules().CurrentPos(), 3);
        QCOMPARE(window().rules().Board(1, 2), 2);
    }

    void eraseClearsTheRowsPegsAndStartsItAgain() {
        newGame({1, 2, 3, 4});
        const QColor background = pegShown(1, 1);
        click(3);
        click(3);
        QCOMPARE(pegShown(1, 2), kBlue);
        QTest::mouseClick(window().cmdErase, Qt::LeftButton);
        // Nothing of the two pegs is left, not even their tips: every pixel
        // that a peg of 200 x 400 twips and its outline touched is background
        // (read with the row's yellow outline out of the way).
        window().shpGuess(1)->hide();
        const QImage image = window().grab().toImage();
        window().shpGuess(1)->show();
        for (int p = 1; p <= 2; ++p) {
            const QPointF reach(100 / 15.0 + 0.5, 200 / 15.0 + 0.5);
            const QPointF centre = window().pegCentre(1, p);
            const QRect box = QRectF(centre - reach, centre + reach).toAlignedRect();
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    QCOMPARE(image.pixelColor(x, y), background);
        }
        click(2);
        QCOMPARE(window().rules().Board(1, 1), 2);
        QCOMPARE(pegShown(1, 1), kYellow);
    }

    void aWrongFullRowIsScoredAndTheNextRowShows() {
        newGame({1, 1, 2, 2});
        QVERIFY(!window().shpGuess(2)->isVisible());
        audio().clear();
        for (int c : {1, 2, 1}) click(c);
        QVERIFY(!scoreShown(1));
        // The score is written before "uhoh.wav", the next row shown after it.
        bool scoredAtUhOh = false, nextRowAtUhOh = true;
        audio().onPlay = [&](const std::string& name) {
            if (name != "uhoh.wav") return;
            scoredAtUhOh = scoreShown(1);
            nextRowAtUhOh = window().shpGuess(2)->isVisible();
        };
        click(3);
        audio().onPlay = nullptr;
        QVERIFY(scoredAtUhOh);
        QVERIFY(!nextRowAtUhOh);
        QVERIFY(scoreShown(1));
        QCOMPARE(window().rules().Board(1, 6), 1);
        QCOMPARE(window().rules().Board(1, 7), 2);
        QCOMPARE(audio().sounds(),
                 (Sounds{"corkpop.wav", "corkpop.wav", "corkpop.wav", "corkpop.wav", "uhoh.wav"}));
        QCOMPARE(audio().events().back().flags, kSoundWait);
        QVERIFY(window().shpGuess(2)->isVisible());
        QCOMPARE(window().message(), QString("Colors Can Repeat"));
        QVERIFY(window().shpBack()->isVisible());
    }

    void aWinPlaysTadaAndUncoversTheSolution() {
        newGame({3, 1, 2});
        audio().clear();
        // The fanfare plays first, with the solution still covered; then
        // the game ends.
        bool coveredAtTada = false;
        audio().onPlay = [&](const std::string& name) {
            if (name == "tada.wav")
                coveredAtTada = window().GameRunning == 1 && window().shpBack()->isVisible();
        };
        for (int c : {3, 1, 2}) click(c);
        audio().onPlay = nullptr;
        QVERIFY(coveredAtTada);
        QCOMPARE(audio().sounds(),
                 (Sounds{"corkpop.wav", "corkpop.wav", "corkpop.wav", "tada.wav"}));
        QCOMPARE(audio().events().back().flags, kSoundWait);
        QCOMPARE(window().GameRunning, 0);
        QVERIFY(!window().shpBack()->isVisible());
        QCOMPARE(pegShown(21, 1), kBlue);
        QCOMPARE(pegShown(21, 2), kRed);
        QCOMPARE(pegShown(21, 3), kYellow);
        QVERIFY(!window().cmdErase->isEnabled());
        QCOMPARE(window().message(), QString("Colors Can Repeat"));
        // The game is over: neither a key nor a square nor Erase does anything.
        audio().clear();
        type('r');
        click(1);
        QTest::mouseClick(window().cmdErase, Qt::LeftButton);
        QCOMPARE(audio().sounds(), Sounds{});
    }

    void theTwentiethWrongGuessUncoversTheSolutionWithoutTada() {
        newGame({1, 2});
        for (int row = 1; row <= 20; ++row) {
            click(3);
            click(3);
        }
        QCOMPARE(window().GameRunning, 0);
        QCOMPARE(audio().sounds().back(), std::string("uhoh.wav"));
        QVERIFY(!window().shpBack()->isVisible());
        QCOMPARE(pegShown(21, 1), kRed);
        QVERIFY(scoreShown(20));
    }

    void stopUncoversTheSolutionSilentlyAndTheBoardStaysAsPlayed() {
        newGame({1, 2, 3, 4, 5});
        for (int c : {1, 1, 1, 1, 1}) click(c);  // row 1 scored, 1|0
        click(2);                                // one peg in row 2
        const int width = window().shpGuess(1)->width();
        audio().clear();
        QTest::mouseClick(window().cmdExit, Qt::LeftButton);
        QCOMPARE(window().GameRunning, 0);
        QCOMPARE(audio().sounds(), Sounds{});
        QVERIFY(!window().shpBack()->isVisible());
        QCOMPARE(pegShown(21, 5), paletteColor(15));

        // Fewer places chosen in the options: the old board shows unchanged.
        options().CodePositions = 2;
        window().repaint();
        QCOMPARE(window().shpGuess(1)->width(), width);
        QCOMPARE(pegShown(1, 5), kRed);
        QCOMPARE(pegShown(2, 1), kYellow);
        QCOMPARE(pegShown(21, 5), paletteColor(15));
        QVERIFY(scoreShown(1));
    }

    void optionsShowAtTheNextNewGame() {
        options().CodeRepeat = 0;
        options().CodeColors = 8;
        window().cmdExit->click();  // leaves; load again as the launcher would
        window_ = std::make_unique<CodebreakerWindow>();
        window().load();
        QCOMPARE(window().message(), QString("Colors Cannot Repeat"));
        QVERIFY(!window().lblColor(8)->isHidden());
        newGame({1, 2}, 3);
        QVERIFY(window().lblColor(8)->isHidden());
        QCOMPARE(window().shpGuess(1)->width(), window().shpGuess(21)->width());
        QCOMPARE(window().shpGuess(1)->width(), 735 / 15);
    }

    void theRowsAndTheSolutionAreNamedAndTheScoresAnnounced() {
        testing::AccessibleLog log;
        newGame({1, 1, 2, 2}, 4);
        QObject* board = window().board();
        QCOMPARE(testing::childNames(board), (QStringList{"Solution: covered", "Guess 1: empty"}));
        type('r');
        type('y');
        QCOMPARE(testing::childNames(board),
                 (QStringList{"Solution: covered", "Guess 1: red, yellow"}));
        type('b');
        type('b');
        QCOMPARE(testing::childNames(board),
                 (QStringList{"Solution: covered",
                              "Guess 1: red, yellow, blue, blue; 1 right place, 1 right colour",
                              "Guess 2: empty"}));
        for (char key : {'r', 'r', 'y', 'y'}) type(key);
        QCOMPARE(testing::childNames(board),
                 (QStringList{"Solution: red, red, yellow, yellow",
                              "Guess 1: red, yellow, blue, blue; 1 right place, 1 right colour",
                              "Guess 2: red, red, yellow, yellow; 4 right place, 0 right colour"}));
        QCOMPARE(log.announcements(),
                 (QStringList{"Colors Can Repeat", "Guess 1: 1 right place, 1 right colour",
                              "Guess 2: 4 right place, 0 right colour",
                              "Solution: red, red, yellow, yellow"}));
        // Until it was uncovered the solution was never named.
        const QStringList renamed = log.names(QAccessible::NameChanged);
        const auto uncovered = renamed.indexOf("Solution: red, red, yellow, yellow");
        for (qsizetype i = 0; i < uncovered; ++i)
            QVERIFY(!renamed[i].startsWith("Solution:") || renamed[i] == "Solution: covered");
    }
};

}  // namespace zorbly

QTEST_MAIN(zorbly::CodebreakerWindowTest)
#include "codebreaker_window_test.moc"
