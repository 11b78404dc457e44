#include "games/memory/simon_says_window.h"

#include <qpa/qwindowsysteminterface.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "app/game_registry.h"
#include "app/launcher.h"
#include "games/memory/best_score_dialog.h"
#include "games/memory/best_score_rules.h"
#include "games/memory/simon_says_options.h"
#include "platform/base_path.h"
#include "platform/pacing.h"
#include "platform/palette.h"
#include "platform/surface.h"
#include "platform/twips.h"
#include "shell/settings.h"
#include "shell/board_cursor.h"
#include "tests/support/accessible_log.h"
#include "tests/support/recording_audio_output.h"
#include "tests/support/scripted_random.h"
#include "tests/support/window_test.h"

namespace zorbly {
namespace {

using Sounds = std::vector<std::string>;

// Types text a character at a time as a keyboard with those letters would.
void typeInto(QWidget* box, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
}

const char* const kBoxSound[10] = {"",           "zipecho.wav",  "boing.wav",   "pboing1.wav",
                                   "chimes.wav", "skrplunk.wav", "corkpop.wav", "lgbubble.wav",
                                   "hibong.wav", "mtlbong.wav"};

// New Game's eleven draws: the flash colour (below 0.5 blue, else red), the
// eight swaps of the item order, the common shape and the common colour.
// Swaps of 0.999 keep box k on item k.
std::vector<double> newGameDraws(double flash = 0.2, double shape = 0.0, double colour = 0.0,
                                 double swaps = 0.999) {
    std::vector<double> draws = {flash};
    for (int i = 0; i < 8; ++i) draws.push_back(swaps);
    draws.push_back(shape);
    draws.push_back(colour);
    return draws;
}

// What the child saw when a best-score dialog opened, before answering it.
struct DialogSeen {
    bool opened = false;
    QString text, title, shownText;
    QPoint position;
    QSize size;
    bool nameEmpty = false, nameFocused = false, keptOpen = false;
};

}  // namespace

class SimonSaysWindowTest : public testing::GameWindowTest<SimonSaysWindow> {
    Q_OBJECT

private:
    ScriptedRandom* random_ = nullptr;
    // A best-score dialog that no test step answers is closed by the guard,
    // so that a fault fails the test instead of leaving it waiting forever.
    QTimer guard_;
    bool answerPending_ = false;
    bool unexpectedDialog_ = false;


    void newGame(std::vector<double> draws = newGameDraws()) {
        auto random = std::make_unique<ScriptedRandom>(std::move(draws));
        random_ = random.get();
        window().setRandom(std::move(random));
        QTest::mouseClick(testing::cmdNew(window()), Qt::LeftButton);
        QCOMPARE(window().gameRunning(), true);
        QCOMPARE(random_->remaining(), 0u);
    }
    // See Pattern, with the new entry of the pattern drawn for box.
    void see(int box) {
        random_->push((box - 0.5) / window().rules().itemCount());
        QTest::mouseClick(window().cmdSee, Qt::LeftButton);
    }
    void click(int box) { QTest::mouseClick(window().picHidden(box), Qt::LeftButton); }
    // Plays turns that add the boxes in order, each repeated correctly.
    void playTurns(std::initializer_list<int> boxes) {
        for (int box : boxes) {
            see(box);
            for (int k = 1; k <= window().rules().PatternLength(); ++k)
                click(window().rules().Pattern(k));
        }
    }
    // Simon Says opened from launcher, its first pattern (box 1) shown: a
    // click on box 1 scores the run's first best score.
    SimonSaysWindow* oneBoxToRepeat(Launcher& launcher) {
        launcher.show();
        launcher.cmdChoice_Click(2);
        auto* game = qobject_cast<SimonSaysWindow*>(launcher.gameWindow());
        if (game == nullptr) return nullptr;
        auto random = std::make_unique<ScriptedRandom>(newGameDraws());
        ScriptedRandom* draws = random.get();
        game->setRandom(std::move(random));
        QTest::mouseClick(testing::cmdNew(*game), Qt::LeftButton);
        draws->push(0.1);
        QTest::mouseClick(game->cmdSee, Qt::LeftButton);
        return game;
    }
    // Answers the next best-score dialog: types the text and presses Enter.
    void answerBestScore(const QString& typed, DialogSeen* seen) {
        answerPending_ = true;
        QTimer::singleShot(0, &window(), [this, typed, seen] {
            auto* dialog = window().findChild<BestScoreDialog*>();
            if (dialog == nullptr || !dialog->isVisible()) {
                answerBestScore(typed, seen);
                return;
            }
            answerPending_ = false;
            seen->opened = true;
            seen->text = dialog->text();
            seen->shownText = dialog->congratulationsLabel->text();
            seen->title = dialog->windowTitle();
            seen->position = dialog->pos();
            seen->size = dialog->size();
            seen->nameEmpty = dialog->txtName->text().isEmpty();
            seen->nameFocused = dialog->focusWidget() == dialog->txtName;
            QTest::keyClick(dialog, Qt::Key_Escape);
            seen->keptOpen = dialog->isVisible() && !dialog->close();
            QTest::keyClicks(dialog->txtName, typed);
            QTest::keyClick(dialog->txtName, Qt::Key_Return);
        });
    }
    // Box k shows only colour: the flash, or white.
    bool boxShowsOnly(int box, QColor colour) {
        const QImage shown = window().picHidden(box)->snapshot();
        for (const QPoint p :
             {QPoint(1, 1), shown.rect().center(), QPoint(shown.width() - 2, shown.height() - 2)})
            if (shown.pixelColor(p) != colour) return false;
        return true;
    }
    // A click on a box as the window system delivers it: queued, so that a
    // pause holds it back until the running handler lets input through.
    void queueClick(int box) {
        QWidget* target = window().picHidden(box);
        const QPointF local = target->mapTo(&window(), target->rect().center());
        const QPointF global = target->mapToGlobal(target->rect().center());
        QWindow* handle = window().windowHandle();
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
            handle, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
            handle, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
    }
    QColor centreOf(int box) {
        const QImage shown = window().picHidden(box)->snapshot();
        return shown.pixelColor(shown.rect().center());
    }

private slots:
    void initTestCase() {
        connect(&guard_, &QTimer::timeout, this, [this] {
            if (answerPending_ || !window_) return;
            for (auto* dialog : window().findChildren<BestScoreDialog*>()) {
                if (!dialog->isVisible()) continue;
                unexpectedDialog_ = true;
                dialog->cmdOK_Click();
            }
        });
    }
    void init() {
        options() = Settings{};
        options().of<SimonSaysOptions>().SimonItemCount = 4;
        QVERIFY(openWindow());
        answerPending_ = unexpectedDialog_ = false;
        guard_.start(50);
    }
    void cleanup() {
        guard_.stop();
        closeWindow();
        QVERIFY2(!unexpectedDialog_, "a best-score dialog opened that the test did not expect");
    }

    void newGameShowsTheBoxesOfEveryItemType_data() {
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("type");
        for (int items : {2, 9})
            for (int type : {0, 1, 2})
                QTest::newRow(qPrintable(QString("%1 items, type %2").arg(items).arg(type)))
                    << items << type;
    }
    void newGameShowsTheBoxesOfEveryItemType() {
        QFETCH(int, items);
        QFETCH(int, type);
        options().of<SimonSaysOptions>().SimonItemCount = items;
        options().of<SimonSaysOptions>().SimonItemType = type;
        QVERIFY(!window().picHidden(1)->isVisible());
        // Items in reverse: every swap takes a(1), so box k shows item k + 1
        // and box 9 item 1. Circle shapes, colour 5 (11, cyan).
        newGame(newGameDraws(0.7, 3.5 / 9, 4.5 / 9, 0.0));
        QCOMPARE(window().rules().FlashColor(), 12);
        for (int k = 1; k <= 9; ++k) {
            QCOMPARE(window().picHidden(k)->isVisible(), k <= items);
            QCOMPARE(window().picHidden(k)->geometry(),
                     twipsRect(240 + 1680 * ((k - 1) % 3), 120 + 1920 * ((k - 1) / 3), 1572, 1812));
        }
        QCOMPARE(window().message(), QString("\rClick This Button"));
        QVERIFY(window().cmdSee->isEnabled());
        QCOMPARE(testing::frameState(window()), QString("Playing"));
        QCOMPARE(window().lblScore[0]->text(), QString("0"));

        const int itemColours[10] = {0, 15, 14, 13, 12, 11, 10, 9, 8, 7};
        for (int k = 1; k <= items; ++k) {
            const int item = k == 9 ? 1 : k + 1;
            if (type == 0) QCOMPARE(centreOf(k), paletteColor(itemColours[item]));
            if (type == 1) QCOMPARE(centreOf(k), paletteColor(11));
        }
        if (type == 2) {
            // Distinct pictures, none of them a blank box.
            const QImage first = window().picHidden(1)->snapshot();
            const QImage second = window().picHidden(2)->snapshot();
            QVERIFY(first != second);
            QVERIFY(!boxShowsOnly(1, Qt::white) && !boxShowsOnly(2, Qt::white));
            // Each box the picture of its own item: with the items in order,
            // box k + 1 shows what box k showed above.
            std::vector<QImage> shown(10);
            for (int k = 1; k <= items; ++k) shown[k] = window().picHidden(k)->snapshot();
            window().cmdExit_Click();
            newGame(newGameDraws(0.7, 0.0, 0.0, 0.999));
            for (int k = 1; k < items; ++k)
                QVERIFY2(window().picHidden(k + 1)->snapshot() == shown[k],
                         qPrintable(QString("box %1").arg(k)));
            QVERIFY(window().picHidden(1)->snapshot() != shown[1]);
        }
    }

    void patternFlashesEachBoxWithItsOwnSound() {
        struct Flash {
            std::string sound;
            std::vector<int> flashing;
            QString message;
        };
        std::vector<Flash> flashes;
        audio().onPlay = [this, &flashes](const std::string& name) {
            Flash flash{name, {}, window().message()};
            for (int k = 1; k <= 4; ++k)
                if (boxShowsOnly(k, paletteColor(9))) flash.flashing.push_back(k);
            flashes.push_back(flash);
        };
        // Items in reverse, so no box shows the item of its own number.
        newGame(newGameDraws(0.2, 0.0, 0.0, 0.0));
        QCOMPARE(window().rules().FlashColor(), 9);
        see(1);
        click(1);
        flashes.clear();
        audio().clear();
        see(4);
        QCOMPARE(flashes.size(), std::size_t(2));
        QCOMPARE(flashes[0].sound, std::string(kBoxSound[1]));
        QCOMPARE(flashes[0].flashing, std::vector<int>{1});
        QCOMPARE(flashes[1].sound, std::string(kBoxSound[4]));
        QCOMPARE(flashes[1].flashing, std::vector<int>{4});
        QCOMPARE(flashes[1].message, QString());
        for (const RecordingAudioOutput::Event& event : audio().events())
            QCOMPARE(event.flags, kSoundWait);
        // Afterwards every box shows its item again.
        for (int k = 1; k <= 4; ++k) {
            QVERIFY(!boxShowsOnly(k, paletteColor(9)));
            QCOMPARE(window().picHidden(k)->snapshot().pixelColor(1, 1), QColor(Qt::white));
        }
        QCOMPARE(window().message(), QString("Repeat Pattern\rBy Clicking\rOn Boxes"));
        QVERIFY(!window().cmdSee->isEnabled());
    }

    void clicksOutsideTheRepetitionChangeNothing() {
        click(1);  // no game yet
        QVERIFY(audio().sounds().empty());
        newGame();
        click(1);  // before the first See Pattern
        QVERIFY(audio().sounds().empty());
        QCOMPARE(window().message(), QString("\rClick This Button"));

        // While the pattern plays the boxes take no click.
        int tapsDuringPlayback = 0;
        audio().onPlay = [this, &tapsDuringPlayback](const std::string&) {
            if (window().rules().phase() != SimonPhase::Playing) return;
            ++tapsDuringPlayback;
            click(2);
            QTest::mouseDClick(window().picHidden(2), Qt::LeftButton);
        };
        see(2);
        QCOMPARE(tapsDuringPlayback, 1);
        QCOMPARE(window().rules().ClickCount(), 0);
        QCOMPARE(audio().sounds(), Sounds{kBoxSound[2]});
        audio().onPlay = nullptr;

        click(2);
        QCOMPARE(window().lblScore[0]->text(), QString("1"));
        audio().clear();
        click(2);  // between turns
        QVERIFY(audio().sounds().empty());
        QCOMPARE(window().rules().ClickCount(), 1);

        DialogSeen seen;
        answerBestScore("", &seen);
        QTest::mouseClick(testing::cmdExit(window()), Qt::LeftButton);
        QVERIFY(seen.opened);
        audio().clear();
        click(2);  // no game runs
        QVERIFY(audio().sounds().empty());
    }

    void tapsHeldBackByThePlaybackAreDroppedAndThoseOfTheRepetitionKept() {
        // Real pauses, short ones, so that the window system holds input.
        setPaceFactor(0.02);
        newGame();
        see(1);
        click(1);
        audio().onPlay = [this](const std::string&) {
            if (window().rules().phase() == SimonPhase::Playing) queueClick(1);
        };
        see(2);
        QCoreApplication::processEvents();
        QCOMPARE(window().rules().ClickCount(), 0);
        QCOMPARE(window().message(), QString("Repeat Pattern\rBy Clicking\rOn Boxes"));

        // A child quicker than the flash of the box just clicked: the next
        // click waits for that flash and then counts.
        audio().onPlay = [this](const std::string& name) {
            if (name == kBoxSound[1] && window().rules().ClickCount() == 1) queueClick(2);
        };
        audio().clear();
        click(1);
        QTRY_COMPARE(window().lblScore[0]->text(), QString("2"));
        QCOMPARE(audio().sounds(), (Sounds{kBoxSound[1], kBoxSound[2], "tada.wav"}));
        audio().onPlay = nullptr;
        setPaceFactor(0);
    }

    void aDoubleClickOnARepeatedBoxCountsTwice() {
        newGame();
        see(3);
        click(3);
        see(3);
        audio().clear();
        // A real double click: press, release, then the second press as a
        // double click.
        QTest::mouseClick(window().picHidden(3), Qt::LeftButton);
        QTest::mouseDClick(window().picHidden(3), Qt::LeftButton);
        QCOMPARE(audio().sounds(), (Sounds{kBoxSound[3], kBoxSound[3], "tada.wav"}));
        QCOMPARE(window().lblScore[0]->text(), QString("2"));

        // Through the window system a double click comes as two presses, the
        // second one also reported as a double click: still two clicks.
        see(3);
        audio().clear();
        queueClick(3);
        queueClick(3);
        QCoreApplication::processEvents();
        QCOMPARE(window().rules().ClickCount(), 2);
        QCOMPARE(audio().sounds(), (Sounds{kBoxSound[3], kBoxSound[3]}));
        click(3);
        QCOMPARE(window().lblScore[0]->text(), QString("3"));
    }

    void aCompletedPatternSaysGoodThenAsksForTheNextTurn() {
        QString whileTada;
        audio().onPlay = [this, &whileTada](const std::string& name) {
            if (name == "tada.wav") whileTada = window().message();
        };
        newGame();
        playTurns({2, 1});
        QCOMPARE(whileTada, QString("\rGood"));
        QCOMPARE(window().message(), QString("\rClick This Button"));
        QCOMPARE(window().lblScore[0]->text(), QString("2"));
        QVERIFY(window().cmdSee->isEnabled());
        // Enter presses See Pattern, the window's default button.
        random_->push(0.1);
        QTest::keyClick(&window(), Qt::Key_Return);
        QCOMPARE(window().rules().PatternLength(), 3);
    }

    void aWrongBoxPlaysThePatternAgainAndEnds() {
        std::vector<QString> messages;
        audio().onPlay = [this, &messages](const std::string&) {
            messages.push_back(window().message());
        };
        newGame();
        see(1);
        audio().clear();
        messages.clear();
        click(2);
        // The clicked box, the sound of the mistake, the pattern once more.
        QCOMPARE(audio().sounds(), (Sounds{kBoxSound[2], "uhoh.wav", kBoxSound[1]}));
        QCOMPARE(messages.at(1), QString("\rSorry ...\rWatch Again"));
        QCOMPARE(window().message(), QString("\rGame Over"));
        QCOMPARE(window().gameRunning(), false);
        QVERIFY(!window().cmdSee->isEnabled());
        QCOMPARE(testing::frameState(window()), QString("Idle"));
        // A score of 0 asks for no name.
        QVERIFY(window().findChild<BestScoreDialog*>() == nullptr);
        QCOMPARE(options().of<SimonSaysOptions>().BestScore[4], 0);
        // The boxes keep their items until New Game.
        QVERIFY(window().picHidden(1)->isVisible());
    }

    void stopKeepsTheScoreAndABestScoreAsksForAName() {
        options().of<SimonSaysOptions>().AllTimeBestScore[4] = 10;
        options().of<SimonSaysOptions>().AllTimeBestName[4] = "Zed";
        window().cmdExit_Click();  // reload with the all-time best in place
        window_ = std::make_unique<SimonSaysWindow>();
        window().load();
        window().show();
        QCOMPARE(window().lblName[2]->text(), QString("Zed"));
        QCOMPARE(window().lblScore[2]->text(), QString("10"));
        QCOMPARE(window().lblScore[1]->text(), QString("0"));

        newGame();
        playTurns({1, 2});
        see(4);
        click(1);  // part of the third turn
        audio().clear();
        DialogSeen seen;
        answerBestScore("  Ann  ", &seen);
        QTest::mouseClick(testing::cmdExit(window()), Qt::LeftButton);
        QVERIFY(seen.opened);
        QCOMPARE(audio().sounds(), Sounds{"space.wav"});
        QCOMPARE(seen.title, QString("Simon Says Best Score"));
        QCOMPARE(seen.text,
                 QString("Congratulations!\rYou have a new high score\rfor the 4 object game.\r"
                         "Type Your Name"));
        QCOMPARE(seen.shownText.count('\n'), 3);
        QCOMPARE(seen.position, twipsPoint(3015, 2265));
        QCOMPARE(seen.size, twipsSize(3765, 2970));
        QVERIFY(seen.nameEmpty && seen.nameFocused && seen.keptOpen);

        QCOMPARE(window().message(), QString("\rGame Over"));
        QCOMPARE(window().lblScore[0]->text(), QString("2"));
        QCOMPARE(window().lblName[1]->text(), QString("Ann"));
        QCOMPARE(window().lblScore[1]->text(), QString("2"));
        QCOMPARE(options().of<SimonSaysOptions>().BestName[4], std::string("Ann"));
        // Below the all-time best: that line stays.
        QCOMPARE(window().lblName[2]->text(), QString("Zed"));
        QCOMPARE(window().lblScore[2]->text(), QString("10"));

        // A lower score next time asks nothing; an equal one asks again and
        // takes the new name, opening an empty dialog.
        newGame();
        playTurns({3});
        audio().clear();
        QTest::mouseClick(testing::cmdExit(window()), Qt::LeftButton);
        QVERIFY(audio().sounds().empty());
        QCOMPARE(window().lblName[1]->text(), QString("Ann"));
        newGame();
        playTurns({3, 3});
        DialogSeen again;
        answerBestScore("", &again);
        QTest::mouseClick(testing::cmdExit(window()), Qt::LeftButton);
        QVERIFY(again.opened && again.nameEmpty);
        QCOMPARE(window().lblName[1]->text(), QString());
        QCOMPARE(window().lblScore[1]->text(), QString("2"));
    }

    void shapesFillTheirStatedCorners_data() {
        QTest::addColumn<int>("box");  // shows the shape of its number
        QTest::addColumn<QPoint>("edge");
        QTest::addColumn<QPoint>("inside");
        QTest::addColumn<QPoint>("outside");
        // The box is 104 x 120 pixels (1560 x 1800 twips inside).
        QTest::newRow("rectangle, top left")
            << 1 << QPoint(16, 18) << QPoint(19, 21) << QPoint(13, 15);
        QTest::newRow("rectangle, bottom right")
            << 1 << QPoint(88, 102) << QPoint(85, 99) << QPoint(91, 105);
        QTest::newRow("circle, leftmost") << 4 << QPoint(5, 60) << QPoint(9, 60) << QPoint(2, 60);
        QTest::newRow("circle, top") << 4 << QPoint(52, 13) << QPoint(52, 17) << QPoint(52, 10);
        QTest::newRow("triangle, base")
            << 7 << QPoint(52, 114) << QPoint(52, 110) << QPoint(52, 117);
        QTest::newRow("triangle, apex") << 7 << QPoint(52, 7) << QPoint(52, 12) << QPoint(52, 3);
    }
    void shapesFillTheirStatedCorners() {
        QFETCH(int, box);
        QFETCH(QPoint, edge);
        QFETCH(QPoint, inside);
        QFETCH(QPoint, outside);
        options().of<SimonSaysOptions>().SimonItemCount = 9;
        options().of<SimonSaysOptions>().SimonItemType = 1;
        // Every shape in colour entry 4 (12, red).
        newGame(newGameDraws(0.2, 0.0, 3.5 / 9));
        const QImage shown = window().picHidden(box)->snapshot();
        QCOMPARE(shown.size(), QSize(104, 120));
        QCOMPARE(shown.pixelColor(edge), QColor(Qt::black));
        QCOMPARE(shown.pixelColor(inside), paletteColor(12));
        QCOMPARE(shown.pixelColor(outside), QColor(Qt::white));
    }

    void aNameShowsExactlyAsTyped() {
        // Characters that a label could take for markup or a mnemonic.
        const QString typed = "<b>Bo</b> & Al";
        newGame();
        playTurns({1});
        DialogSeen seen;
        answerBestScore(typed, &seen);
        QTest::mouseClick(testing::cmdExit(window()), Qt::LeftButton);
        QVERIFY(seen.opened);
        for (std::size_t line : {1u, 2u}) {
            QLabel* name = window().lblName[line];
            QCOMPARE(name->text(), typed);
            QVERIFY2(name->sizeHint().width() >= name->fontMetrics().horizontalAdvance(typed),
                     "the name is shown as markup");
        }
    }

    // The name box takes no more than the settings file keeps (in bytes of
    // UTF-8, cut between characters), so the name typed is the name that
    // comes back after a restart.
    void aLongNameComesBackWholeFromTheSettingsFile_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<int>("kept");  // characters the box keeps
        QTest::newRow("Cyrillic, typed") << QString(600, QChar(0x0416)) << false << 512;
        QTest::newRow("CJK, pasted") << QString(400, QChar(0x6C5F)) << true << 341;
        QString emoji = "a";
        for (int i = 0; i < 300; ++i) emoji += QString::fromUcs4(U"\U0001F600");
        // 1 + 255 x 4 bytes fit; the 256th face would pass 1024.
        QTest::newRow("faces, pasted") << emoji << true << 1 + 255 * 2;
        QTest::newRow("ASCII, pasted") << QString(2000, 'a') << true << 1024;
    }
    void aLongNameComesBackWholeFromTheSettingsFile() {
        QFETCH(QString, typed);
        QFETCH(bool, paste);
        QFETCH(int, kept);
        BestScoreDialog dialog(5);
        dialog.show();
        if (paste)
            dialog.txtName->insert(typed);
        else
            typeInto(dialog.txtName, typed);
        const QString inTheBox = dialog.txtName->text();
        QCOMPARE(inTheBox.size(), kept);
        QVERIFY(typed.startsWith(inTheBox));
        QVERIFY(inTheBox.toUtf8().size() <= static_cast<qsizetype>(kMaxNameLength));
        dialog.cmdOK_Click();
        QVERIFY(takeAllTimeBest(options().of<SimonSaysOptions>(), 5, 3));

        QTemporaryDir dir;
        const std::string path = dir.filePath("zorbly.ini").toStdString();
        QVERIFY(WriteSettings(programSettings(), path, options()).ok());
        Settings again;
        QVERIFY(ReadSettings(programSettings(), path, again).ok());
        QCOMPARE(QString::fromStdString(again.of<SimonSaysOptions>().AllTimeBestName[5]), inTheBox);
    }
    void aFullBoxRefusesWhatIsTypedAndKeepsItsText() {
        BestScoreDialog dialog(5);
        dialog.show();
        const QString full = QString(511, QChar(0x0416)) + "ab";
        dialog.txtName->setText(full);
        QCOMPARE(dialog.txtName->text(), full);
        dialog.txtName->setCursorPosition(3);
        QTest::keyClicks(dialog.txtName, "x");
        QCOMPARE(dialog.txtName->text(), full);
        // One byte is free once a letter goes: a letter fits, a two-byte one not.
        QTest::keyClick(dialog.txtName, Qt::Key_End);
        QTest::keyClick(dialog.txtName, Qt::Key_Backspace);
        typeInto(dialog.txtName, QString(QChar(0x0416)));
        QCOMPARE(dialog.txtName->text(), full.chopped(1));
        QTest::keyClicks(dialog.txtName, "c");
        QCOMPARE(dialog.txtName->text(), full.chopped(1) + "c");
        QCOMPARE(dialog.txtName->accessibleName(), QString("Your Name"));
    }

    // A long name keeps its beginning: broken at blanks onto the lines the
    // label holds, or cut at the end with an ellipsis, never at both ends.
    void aLongNameIsShownWholeOnItsLinesOrCutAtTheEnd() {
        const QString name = "Alexandra Montgomery-Smith";
        QLabel* shown = window().lblName[2];
        showBestName(shown, name);
        const QStringList lines = shown->text().split('\n');
        const QFontMetricsF metrics(shown->font());
        QVERIFY(lines.size() * metrics.lineSpacing() <= shown->contentsRect().height() + 0.5 ||
                lines.size() == 1);
        for (const QString& line : lines)
            QVERIFY2(metrics.horizontalAdvance(line) <= shown->contentsRect().width(),
                     qPrintable(line));
        QVERIFY2(shown->text().startsWith("Alexandra"), qPrintable(shown->text()));
        const QString joined = lines.join(' ');
        QVERIFY2(joined == name || (joined.endsWith(QChar(0x2026)) &&
                                    name.startsWith(joined.chopped(1).trimmed())),
                 qPrintable(shown->text()));

        // A label of two lines that each hold one word shows it whole.
        QLabel tall;
        tall.setFont(shown->font());
        tall.resize(qCeil(metrics.horizontalAdvance("Montgomery-Smith")) + 2,
                    qCeil(metrics.lineSpacing() * 2) + 1);
        showBestName(&tall, name);
        QCOMPARE(tall.text(), QString("Alexandra\nMontgomery-Smith"));
        // One line too few: the end goes, with an ellipsis.
        tall.resize(tall.width(), qCeil(metrics.lineSpacing()) + 1);
        showBestName(&tall, name);
        QVERIFY2(tall.text().startsWith("Alexandra") && tall.text().endsWith(QChar(0x2026)) &&
                     !tall.text().contains('\n'),
                 qPrintable(tall.text()));
        showBestName(&tall, "Mo");
        QCOMPARE(tall.text(), QString("Mo"));
    }

    void theBestScoreDialogsOkTakesEnterWhenItHasTheFocus_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << static_cast<int>(Qt::Key_Return);
        QTest::newRow("keypad Enter") << static_cast<int>(Qt::Key_Enter);
    }
    void theBestScoreDialogsOkTakesEnterWhenItHasTheFocus() {
        QFETCH(int, key);
        BestScoreDialog dialog(6);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClicks(dialog.txtName, " Al ");
        QTest::keyClick(dialog.txtName, Qt::Key_Tab);
        QCOMPARE(dialog.focusWidget(), dialog.cmdOK);
        QTest::keyClick(dialog.cmdOK, static_cast<Qt::Key>(key));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(options().of<SimonSaysOptions>().BestName[6], std::string("Al"));
    }

    void anAllTimeBestStoredOnExitReadsBackAfterARestart() {
        window_.reset();
        testing::TemporaryBase folder;
        {
            Launcher launcher;
            SimonSaysWindow* game = oneBoxToRepeat(launcher);
            QVERIFY(game != nullptr);
            QTest::mouseClick(game->picHidden(1), Qt::LeftButton);
            QTimer::singleShot(0, game, [game] {
                auto* dialog = game->findChild<BestScoreDialog*>();
                QVERIFY(dialog != nullptr);
                QTest::keyClicks(dialog->txtName, "Mo, the \"best\"");
                QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
            });
            QTest::mouseClick(testing::cmdExit(*game), Qt::LeftButton);
            QCOMPARE(game->lblName[2]->text(), QString("Mo, the \"best\""));
            QTest::mouseClick(testing::cmdExit(*game), Qt::LeftButton);
            QTRY_VERIFY(launcher.gameWindow() == nullptr);
            launcher.cmdExit_Click();
        }
        options() = Settings{};
        QVERIFY(ReadSettings(programSettings(), BasePath + "zorbly.ini", options()).ok());
        SimonSaysWindow again;
        again.load();
        QCOMPARE(again.lblName[2]->text(), QString("Mo, the \"best\""));
        QCOMPARE(again.lblScore[2]->text(), QString("1"));
        QCOMPARE(again.lblName[1]->text(), QString());
        QCOMPARE(again.lblScore[1]->text(), QString("0"));
    }

    // Ended by the system while the name is typed: the score is written
    // with the name as far as it had got.
    void aSignalWhileTheNameIsTypedWritesTheScoreWithThatName() {
        window_.reset();
        testing::TemporaryBase folder;
        Launcher launcher;
        launcher.endWhenTheSystemAsks();
        QSignalSpy finished(&launcher, &Launcher::finished);
        SimonSaysWindow* game = oneBoxToRepeat(launcher);
        QVERIFY(game != nullptr);
        QTest::mouseClick(game->picHidden(1), Qt::LeftButton);
        QTimer::singleShot(0, game, [&] {
            auto* dialog = game->findChild<BestScoreDialog*>();
            QVERIFY(dialog != nullptr);
            QTest::keyClicks(dialog->txtName, "Mo");
            QVERIFY(::kill(::getpid(), SIGTERM) == 0);
            QTRY_COMPARE(finished.count(), 1);
            dialog->cmdOK_Click();
        });
        QTest::mouseClick(testing::cmdExit(*game), Qt::LeftButton);
        QCOMPARE(finished.count(), 1);
        Settings stored;
        QVERIFY(ReadSettings(programSettings(), BasePath + "zorbly.ini", stored).ok());
        const auto n = static_cast<std::size_t>(stored.of<SimonSaysOptions>().SimonItemCount);
        QCOMPARE(stored.of<SimonSaysOptions>().AllTimeBestName.at(n), std::string("Mo"));
        QCOMPARE(stored.of<SimonSaysOptions>().AllTimeBestScore.at(n), 1);
    }

    void keysAloneRepeatAPatternReadByTheBoxNames() {
        testing::AccessibleLog log;
        auto random = std::make_unique<ScriptedRandom>(newGameDraws());
        random_ = random.get();
        window().setRandom(std::move(random));
        window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        testing::cmdNew(window())->setFocus(Qt::TabFocusReason);
        QTest::keyClick(testing::cmdNew(window()), Qt::Key_Space);
        QCOMPARE(window().gameRunning(), true);
        BoardCursor* boxes = window().cursor();
        for (int tab = 0; tab < 8 && !boxes->hasFocus(); ++tab)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(boxes->hasFocus());
        QCOMPARE(testing::childNames(boxes),
                 (QStringList{"Box 1: white", "Box 2: yellow", "Box 3: magenta", "Box 4: red"}));

        // Before the pattern Enter is still See Pattern's key, on the board too.
        random_->push(1.5 / 4);
        QTest::keyClick(boxes, Qt::Key_Return);
        QCOMPARE(window().rules().PatternLength(), 1);
        QTest::keyClick(boxes, Qt::Key_Right);
        QTest::keyClick(boxes, Qt::Key_Space);
        QCOMPARE(window().lblScore[0]->text(), QString("1"));

        random_->push(3.5 / 4);
        QTest::keyClick(boxes, Qt::Key_Return);
        QCOMPARE(window().rules().PatternLength(), 2);
        QTest::keyClick(boxes, Qt::Key_Space);
        QTest::keyClick(boxes, Qt::Key_Down);  // from box 2 onto the short row's box 4
        QCOMPARE(boxes->current(), 3);
        QTest::keyClick(boxes, Qt::Key_Return);
        QCOMPARE(window().lblScore[0]->text(), QString("2"));
        QCOMPARE(window().message(), QString("\rClick This Button"));
        QCOMPARE(log.announcements().count("Good Score: 1"), 1);
        QCOMPARE(log.announcements().count("Good Score: 2"), 1);
        // Each flash of the pattern, and each box pressed, is told by its name.
        const QStringList said = log.announcements();
        QCOMPARE(said.mid(said.lastIndexOf("Press See Pattern", said.size() - 2) + 1, 5),
                 (QStringList{"Box 2: yellow", "Box 4: red", "Repeat the Pattern On the Boxes",
                              "Box 2: yellow", "Box 4: red"}));
        QCOMPARE(testing::accessibleName(window().lblScore[0]), QString("Score: 2"));
        QCOMPARE(log.names(QAccessible::Focus).last(), QString("Box 4: red"));
    }
};

}  // namespace zorbly

QTEST_MAIN(zorbly::SimonSaysWindowTest)
#include "simon_says_window_test.moc"
