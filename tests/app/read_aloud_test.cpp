// Reading aloud, heard through the tests' own speech engine: what is said,
// in which voice, in what order, what is cut off, and what never is; and the
// launcher's switch with its record in the settings file.

#include "platform/read_aloud.h"

#include <QAccessible>
#include <QTextToSpeech>
#include <QToolTip>
#include <QtTest>
#include <functional>

#include "app/game_registry.h"
#include "app/launcher.h"
#include "app/read_aloud_button.h"
#include "games/board/reverse_options.h"
#include "games/grid/drop_four_options.h"
#include "games/memory/best_score_dialog.h"
#include "games/memory/codebreaker_window.h"
#include "games/memory/concentration_options.h"
#include "games/memory/concentration_window.h"
#include "games/takeaway/jelly_beans_options.h"
#include "platform/language.h"
#include "shell/board_cursor.h"
#include "shell/game_window.h"
#include "shell/settings.h"
#include "tests/support/in_language.h"
#include "tests/support/recording_speech.h"
#include "tests/support/window_test.h"

using namespace zorbly;
using testing::InLanguage;
using testing::RecordingSpeech;

namespace {

// What the engine was asked, once the speech thread has done its work.
QStringList heard() {
    ReadAloud::instance().waitForSpeech();
    return RecordingSpeech::texts();
}
const std::vector<testing::Utterance>& said() {
    ReadAloud::instance().waitForSpeech();
    return RecordingSpeech::said();
}
ReadAloud::Voice voice() {
    ReadAloud::instance().waitForSpeech();
    return ReadAloud::instance().voice();
}
void forgetWhatWasSaid() {
    ReadAloud::instance().waitForSpeech();
    RecordingSpeech::reset();
}

ReadAloudButton* readAloudButton(const Launcher& launcher) {
    return launcher.findChild<ReadAloudButton*>("cmdReadAloud");
}

// A press on cell index of the window's board, where the mouse would make it.
void pressCell(GameWindow& window, int index) {
    auto* cursor = window.findChild<BoardCursor*>();
    QVERIFY(cursor != nullptr);
    QTest::mouseClick(cursor->parentWidget(), Qt::LeftButton, {},
                      cursor->cells().rect(index).center());
}

// Presses cells from the first on until one changes the message: a legal
// move, whatever the board.
void pressALegalCell(GameWindow& window) {
    const QString before = window.message();
    auto* cursor = window.findChild<BoardCursor*>();
    QVERIFY(cursor != nullptr);
    for (int i = 0; i < cursor->count() && window.message() == before; ++i) pressCell(window, i);
    QVERIFY(window.message() != before);
}

// A few moves of a game, each followed by a look at the message it left.
struct Play {
    const char* name;
    int button;
    std::function<void(Settings&)> options;
    std::vector<std::function<void(GameWindow&)>> moves;
};

const std::vector<Play>& plays() {
    static const std::vector<Play> all = {
        {"Jelly Beans",
         5,
         [](Settings& s) { s.of<JellyBeansOptions>().BeansPlayers = 2; },
         {[](GameWindow& w) { QTest::keyClick(&w, '1'); },
          [](GameWindow& w) { QTest::keyClick(&w, '1'); }}},
        {"Drop Four",
         7,
         [](Settings& s) { s.of<DropFourOptions>().FourPlayers = 2; },
         {[](GameWindow& w) { pressCell(w, 0); }, [](GameWindow& w) { pressCell(w, 1); }}},
        {"Reverse",
         9,
         [](Settings& s) { s.of<ReverseOptions>().ReversePlayers = 2; },
         {[](GameWindow& w) { pressALegalCell(w); }, [](GameWindow& w) { pressALegalCell(w); }}},
        {"Concentration", 1, [](Settings& s) { s.of<ConcentrationOptions>().ConcPlayers = 2; }, {[](GameWindow& w) {
             pressCell(w, 0);
         }}},
    };
    return all;
}

const QMap<QString, QLocale> kVoices{{"en", QLocale("en_US")},
                                     {"de", QLocale("de_DE")},
                                     {"fr", QLocale("fr_FR")},
                                     {"es", QLocale("es_ES")}};

}  // namespace

class ReadAloudTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        forgetWhatWasSaid();
        ReadAloud::useEngine(testing::kRecordingSpeechEngine);
        ReadAloud::instance().setOn(false);
    }
    void cleanup() { ReadAloud::instance().setOn(false); }

    // Off, as at a first start: no speech engine is even made, and a game
    // played through says nothing.
    void nothingIsMadeOrSaidWhileOff() {
        testing::FirstStart base;
        const int made = RecordingSpeech::enginesMade();
        Launcher launcher;
        launcher.show();
        QVERIFY(QTest::qWaitForWindowExposed(&launcher));
        QVERIFY(!readAloudButton(launcher)->isChecked());
        launcher.cmdChoice[7]->setFocus();
        QTest::mouseClick(launcher.cmdChoice[7], Qt::LeftButton);
        GameWindow& game = *launcher.gameWindow();
        QTest::mouseClick(testing::cmdNew(game), Qt::LeftButton);
        pressCell(game, 3);
        QTest::mouseClick(testing::cmdExit(game), Qt::LeftButton);
        QVERIFY(said().empty());
        QCOMPARE(voice(), ReadAloud::Voice::Unknown);
        QCOMPARE(RecordingSpeech::enginesMade(), made);
    }

    // One game of each family in each language: every message as it
    // appears, in the language's voice, each cut off by the next; and the
    // last stops once its window is left.
    void theMessagesOfEachFamilyAreSpokenInOrder_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("play");
        for (const QString& language : kVoices.keys())
            for (std::size_t p = 0; p < plays().size(); ++p)
                QTest::newRow(qPrintable(language + ", " + plays()[p].name))
                    << language << static_cast<int>(p);
    }
    void theMessagesOfEachFamilyAreSpokenInOrder() {
        QFETCH(QString, language);
        QFETCH(int, play);
        const Play& game = plays()[static_cast<std::size_t>(play)];
        InLanguage in(language);
        QVERIFY(in.loaded(language));
        testing::FirstStart base;
        game.options(options());
        Launcher launcher;
        launcher.show();
        QTest::mouseClick(readAloudButton(launcher), Qt::LeftButton);
        QVERIFY(ReadAloud::instance().isOn());
        QTest::mouseClick(launcher.cmdChoice[game.button], Qt::LeftButton);
        QPointer<GameWindow> window = launcher.gameWindow();
        QVERIFY(window);
        forgetWhatWasSaid();

        QStringList shown;
        QTest::mouseClick(testing::cmdNew(*window), Qt::LeftButton);
        shown << window->message();
        for (const auto& move : game.moves) {
            move(*window);
            shown << window->message();
        }
        QStringList expected;
        for (const QString& message : shown) expected << ReadAloud::spokenText(message);
        QCOMPARE(heard(), expected);
        for (std::size_t i = 0; i < said().size(); ++i) {
            const testing::Utterance& one = said()[i];
            QCOMPARE(one.locale, kVoices[language]);
            QCOMPARE(one.cut, i + 1 < said().size());
        }
        // Its lines are phrases with pauses between, the words unchanged.
        QCOMPARE(QString(expected.first()).remove(',').simplified(),
                 QString(shown.first()).replace('\r', ' ').simplified());

        QTest::mouseClick(testing::cmdExit(*window), Qt::LeftButton);
        QTest::mouseClick(testing::cmdExit(*window), Qt::LeftButton);
        QVERIFY(said().back().cut);
    }

    void linesArePhrasesWithAPauseBetween() {
        QCOMPARE(ReadAloud::spokenText("Your Turn\rClick Column"),
                 QString("Your Turn, Click Column"));
        QCOMPARE(ReadAloud::spokenText("\rGame Over\rYou Win!"), QString("Game Over, You Win!"));
        QCOMPARE(ReadAloud::spokenText("\rSorry ...\rWatch Again"),
                 QString("Sorry ... Watch Again"));
        QCOMPARE(ReadAloud::spokenText("\r \r"), QString());
    }

    // A message that has finished is not cut by the next; one said while
    // the last still sounds is, and an empty message only stops.
    void aNewMessageStopsTheOneStillSpoken() {
        testing::FirstStart base;
        Launcher launcher;
        launcher.show();
        QTest::mouseClick(readAloudButton(launcher), Qt::LeftButton);
        QTest::mouseClick(launcher.cmdChoice[5], Qt::LeftButton);
        GameWindow& window = *launcher.gameWindow();
        options().of<JellyBeansOptions>().BeansPlayers = 2;
        forgetWhatWasSaid();
        QTest::mouseClick(testing::cmdNew(window), Qt::LeftButton);
        RecordingSpeech::finish();
        QTest::keyClick(&window, '1');
        QTest::keyClick(&window, '1');
        QCOMPARE(said().size(), 3u);
        QVERIFY(!said()[0].cut);
        QVERIFY(said()[1].cut);
        QVERIFY(!said()[2].cut);
        readAloud(QString(), &window);
        QVERIFY(said()[2].cut);
        QCOMPARE(said().size(), 3u);
    }

    // Only messages are read: never the name of a card, face down or up,
    // and never the code a child is to find.
    void noCardAndNoHiddenCodeIsSpoken() {
        testing::FirstStart base;
        ReadAloud::instance().setOn(true);
        {
            ConcentrationWindow window;
            window.load();
            window.show();
            QTest::mouseClick(testing::cmdNew(window), Qt::LeftButton);
            pressCell(window, 0);
            pressCell(window, 1);
            QStringList names;
            for (int p = 1; p <= window.rules().cardCount(); ++p) names << window.cardName(p);
            for (const QString& said : heard()) {
                QVERIFY2(!said.contains(QRegularExpression("Card \\d")), qPrintable(said));
                for (const QString& name : names) QVERIFY2(!said.contains(name), qPrintable(said));
            }
        }
        forgetWhatWasSaid();
        {
            CodebreakerWindow window;
            window.load();
            window.show();
            QTest::mouseClick(testing::cmdNew(window), Qt::LeftButton);
            QTest::keyClicks(&window, "rybg");
            QVERIFY(!said().empty());
            const QStringList colours{"red",   "yellow", "blue", "green",
                                      "white", "purple", "aqua", "tan"};
            for (const QString& said : heard())
                for (const QString& colour : colours)
                    QVERIFY2(!said.contains(colour, Qt::CaseInsensitive), qPrintable(said));
            QVERIFY(!heard().join(' ').contains(window.rowName(kCodeRows + 1)));
        }
    }

    void theBestScorePromptIsRead() {
        testing::FirstStart base;
        ReadAloud::instance().setOn(true);
        BestScoreDialog dialog(5);
        QCOMPARE(heard(), QStringList{ReadAloud::spokenText(dialog.text())});
    }

    // A game button is read when the keyboard reaches it or the pointer
    // rests on it; a pointer passing over says nothing.
    void aGameButtonIsReadWhenReached() {
        testing::FirstStart base;
        Launcher launcher;
        launcher.show();
        QVERIFY(QTest::qWaitForWindowActive(&launcher));
        QTest::mouseClick(readAloudButton(launcher), Qt::LeftButton);
        forgetWhatWasSaid();
        launcher.cmdChoice[7]->setFocus(Qt::TabFocusReason);
        QCOMPARE(heard(), QStringList{"Drop Four"});
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(launcher.cmdChoice[2], &enter);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(launcher.cmdChoice[2], &leave);
        QTest::qWait(ReadAloudButton::kRestMilliseconds * 2);
        QCOMPARE(heard(), QStringList{"Drop Four"});
        QCoreApplication::sendEvent(launcher.cmdChoice[6], &enter);
        QTRY_COMPARE(heard(), (QStringList{"Drop Four", "Awari"}));
    }

    // The switch: a checkable speaker with its name, state, key and tip, in
    // its place without covering anything, kept in the settings file.
    void theSwitchIsKeptInTheSettings() {
        testing::FirstStart base;
        Launcher launcher;
        launcher.show();
        QVERIFY(QTest::qWaitForWindowActive(&launcher));
        ReadAloudButton* button = readAloudButton(launcher);
        QVERIFY(button != nullptr && button->isEnabled() && button->isCheckable());
        QVERIFY(launcher.rect().contains(button->geometry()));
        for (QPushButton* other : launcher.findChildren<QPushButton*>())
            if (other != button) QVERIFY(!other->geometry().intersects(button->geometry()));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
        QCOMPARE(iface->text(QAccessible::Name), QString("Read Aloud"));
        QVERIFY(iface->state().checkable && !iface->state().checked);
        QVERIFY(button->toolTip().contains("off"));

        QTest::keyClick(&launcher, Qt::Key_R, Qt::AltModifier);
        QTRY_VERIFY(ReadAloud::instance().isOn());
        QVERIFY(iface->state().checked);
        QVERIFY(button->toolTip().contains("on"));
        QTest::mouseClick(launcher.cmdExit, Qt::LeftButton);
        Settings read;
        QVERIFY(ReadSettings(programSettings(), base.ini().toStdString(), read).ok());
        QCOMPARE(read.ReadAloud, 1);

        // Started again with the record on: on at once.
        options() = read;
        ReadAloud::instance().setOn(false);
        Launcher again;
        QTRY_VERIFY(readAloudButton(again)->isChecked());
        QTRY_VERIFY(ReadAloud::instance().isOn());
    }

    // In every language the switch's key is its own in the launcher, and
    // the help of that language names it.
    void theKeyIsTheLaunchersOwnAndTheHelpNamesIt_data() {
        QTest::addColumn<QString>("language");
        // Every language shipped, not only the four voices are tested in.
        QStringList languages{"en"};
        for (const QString& file :
             QDir(":/i18n").entryList({"zorbly_*.qm"}, QDir::Files, QDir::Name))
            languages << file.mid(7).chopped(3);
        for (const QString& language : languages) QTest::newRow(qPrintable(language)) << language;
    }
    void theKeyIsTheLaunchersOwnAndTheHelpNamesIt() {
        QFETCH(QString, language);
        InLanguage in(language);
        QVERIFY(in.loaded(language));
        testing::FirstStart base;
        Launcher launcher;
        const QKeySequence key = readAloudButton(launcher)->shortcut();
        QCOMPARE(key.count(), 1);
        QCOMPARE(key[0].keyboardModifiers(), Qt::AltModifier);
        for (QPushButton* other : {launcher.cmdExit, launcher.cmdHelp})
            QVERIFY2(QKeySequence::mnemonic(other->text()) != key, qPrintable(other->text()));
        const QString english = ZORBLY_SOURCE_DIR "/assets/zorbly.hlp";
        QFile help(language == "en" ? english : fileInLanguage(english, language));
        QVERIFY(help.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(help.readAll()).contains(key.toString()));
    }

    // A screen reader speaks the messages already: stored as on, reading
    // aloud waits for the desktop's answer, stays off and says nothing, until
    // it is turned on by hand. CTest runs this on a session bus whose
    // accessibility bus says a screen reader is running.
    void aRunningScreenReaderKeepsItOffUntilTurnedOn() {
        if (!qEnvironmentVariableIsSet("ZORBLY_SCREEN_READER_RUNNING"))
            QSKIP("run by CTest on a bus with a screen reader");
        testing::FirstStart base;
        options().ReadAloud = 1;
        Launcher launcher;
        launcher.show();
        ReadAloudButton* button = readAloudButton(launcher);
        launcher.cmdChoice[7]->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(!button->isChecked());
        QVERIFY(!ReadAloud::instance().isOn());
        launcher.cmdChoice[6]->setFocus(Qt::TabFocusReason);
        QVERIFY(said().empty());
        QCOMPARE(options().ReadAloud, 1);

        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(ReadAloud::instance().isOn());
        launcher.cmdChoice[7]->setFocus(Qt::TabFocusReason);
        QCOMPARE(heard(), QStringList{"Drop Four"});
    }

    // Without a voice of the shown language it stays silent, and says so.
    void withoutAVoiceOfTheLanguageNothingIsSaid() {
        InLanguage in("de");
        testing::FirstStart base;
        RecordingSpeech::locales() = {QLocale("en_US"), QLocale("en_GB")};
        Launcher launcher;
        launcher.show();
        ReadAloudButton* button = readAloudButton(launcher);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(voice(), ReadAloud::Voice::NoVoice);
        QCOMPARE(button->toolTip(),
                 QCoreApplication::translate("zorbly::ReadAloudButton",
                                             "Read Aloud is on, but this computer has no voice "
                                             "that speaks this language, so nothing is read out."));
        launcher.cmdChoice[7]->setFocus(Qt::TabFocusReason);
        QVERIFY(said().empty());
    }

    // A country of its own is not needed: any voice of the language serves.
    void anyVoiceOfTheLanguageServes() {
        testing::FirstStart base;
        RecordingSpeech::locales() = {QLocale("en_GB")};
        ReadAloud::instance().setOn(true);
        readAloud("You Win!", nullptr);
        QCOMPARE(said().size(), 1u);
        QCOMPARE(said()[0].locale, QLocale("en_GB"));
    }

    // No engine installed: disabled from the start. An engine whose service
    // cannot be reached: disabled, and off, once it is first turned on.
    void withoutASpeechServiceTheSwitchIsDisabled() {
        testing::FirstStart base;
        {
            RecordingSpeech::unreachable() = true;
            Launcher launcher;
            ReadAloudButton* button = readAloudButton(launcher);
            QVERIFY(button->isEnabled());
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(voice(), ReadAloud::Voice::NoService);
            QVERIFY(!button->isEnabled());
            QVERIFY(!button->isChecked());
            QVERIFY(button->toolTip().contains("speech-dispatcher"));
            readAloud("Your Turn", &launcher);
            QVERIFY(said().empty());
        }
        ReadAloud::useEngine("no-such-engine");
        Launcher launcher;
        ReadAloudButton* button = readAloudButton(launcher);
        QVERIFY(!button->isEnabled());
        QVERIFY(button->toolTip().contains("speech-dispatcher"));
    }
};

QTEST_MAIN(ReadAloudTest)
#include "read_aloud_test.moc"
