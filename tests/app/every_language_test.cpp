// Every window and dialog in every shipped language: the access keys of a
// window are its own, Codebreaker's colour letters are distinct, and no text
// is wider or taller than the control that shows it. CTest runs it at scale 1
// and 2 (QT_SCALE_FACTOR).
//
// A translation still being filled shows the English text of its unfinished
// entries; a control whose text is the English one was already measured in
// English, so only the translated texts of a language are judged against
// their controls.

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTextBrowser>
#include <QTranslator>
#include <QtTest>
#include <map>
#include <memory>

#include "app/game_registry.h"
#include "app/launcher.h"
#include "games/memory/best_score_dialog.h"
#include "games/memory/codebreaker_options.h"
#include "games/memory/codebreaker_window.h"
#include "platform/base_path.h"
#include "platform/file_names.h"
#include "platform/help.h"
#include "platform/language.h"
#include "shell/game_window.h"
#include "shell/settings.h"
#include "tests/app/game_messages.h"
#include "tests/support/in_language.h"
#include "tests/support/scripted_random.h"
#include "tests/support/window_test.h"

using namespace zorbly;
using testing::InLanguage;

namespace {

// English and every translation built into the program.
QStringList shippedLanguages() {
    QStringList languages{"en"};
    for (const QString& file : QDir(":/i18n").entryList({"zorbly_*.qm"}, QDir::Files, QDir::Name))
        languages << file.mid(7).chopped(3);
    return languages;
}

// The letters of the names the help files already use for the colours.
const std::map<QString, std::string> kColourLetters{{"en", "RYBGWPAQ"}, {"de", "RGBNWLAT"},
                                                    {"fr", "RJBVLIGT"}, {"es", "RAZVBMGT"},
                                                    {"it", "RGBVILOT"}, {"pt_BR", "VAZDBRCT"}};

QString shownText(const QWidget* widget) {
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(widget)) return frame->title();
    return QString();
}

// The access key of a text, lower case, or a null character.
QChar accessKey(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&') continue;
        if (text.at(i + 1) == u'&') {
            ++i;
            continue;
        }
        return text.at(i + 1).toLower();
    }
    return QChar();
}

// What is wrong with the fit of a control's text, or an empty string.
QString clipping(const QWidget* widget) {
    const QString text = shownText(widget);
    if (text.trimmed().isEmpty()) return QString();
    const QFontMetrics metrics = widget->fontMetrics();
    QRect room;
    QRect needed;
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        const auto element =
            qobject_cast<const QRadioButton*>(widget) ? QStyle::SE_RadioButtonContents
            : qobject_cast<const QCheckBox*>(widget)  ? QStyle::SE_CheckBoxContents
                                                      : QStyle::SE_PushButtonContents;
        room = button->style()->subElementRect(element, &option, button);
        needed = metrics.boundingRect(room, Qt::AlignCenter | Qt::TextShowMnemonic, text);
    } else if (auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
            return QString();
        room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                              -label->margin());
        int flags = static_cast<int>(label->alignment());
        if (label->wordWrap()) flags |= Qt::TextWordWrap;
        if (label->buddy() != nullptr) flags |= Qt::TextShowMnemonic;
        QString lines = text;
        lines.replace(u'\r', u'\n');
        needed = metrics.boundingRect(room, flags, lines);
    } else if (auto* frame = qobject_cast<const QGroupBox*>(widget)) {
        // The caption breaks the top line from 8 pixels in, with a gap of
        // 2 on either side, and must end before the frame's right edge.
        room = QRect(8, 0, frame->width() - 8 - 2 * 2 - 1, metrics.height());
        needed = QRect(8, 0, metrics.horizontalAdvance(text), metrics.height());
    } else {
        return QString();
    }
    // The last line's descent counts only where its letters reach below the
    // baseline: the designs' one-line labels are as tall as their letters.
    QString plain = text;
    plain.remove(u'&');
    const int descent = std::max(0, metrics.tightBoundingRect(plain).bottom());
    needed.setHeight(needed.height() - metrics.descent() + std::min(descent, metrics.descent()));
    if (needed.width() <= room.width() && needed.height() <= room.height()) return QString();
    return QString("%1 \"%2\": needs %3x%4, has %5x%6")
        .arg(widget->objectName().isEmpty() ? widget->metaObject()->className()
                                            : widget->objectName(),
             text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

// One window or dialog as made in a language, with the controls to judge.
struct Shown {
    QString name;
    QWidget* window;
    // For a game window: the frame buttons a running game disables.
    std::vector<const QWidget*> idleOnly;
    QPushButton* exitButton = nullptr;
};

// Every window and dialog of the program, made afresh in the language now
// installed; owned by the returned holders.
class EveryWindow {
public:
    EveryWindow() {
        launcher_ = std::make_unique<Launcher>();
        launcher_->show();
        shown_.push_back({"launcher", launcher_.get(), {}});
        for (const GameDescriptor* game : allGames()) {
            std::unique_ptr<GameWindow> window(game->createWindow());
            window->load();
            window->show();
            shown_.push_back({game->design.caption,
                              window.get(),
                              {testing::cmdNew(*window), testing::cmdOptions(*window)},
                              testing::cmdExit(*window)});
            if (QWidget* options = window->loadOptionsDialog())
                shown_.push_back({game->design.caption + " options", options, {}});
            games_.push_back(std::move(window));
        }
        for (int n : {2, 9}) {
            auto dialog = std::make_unique<BestScoreDialog>(n);
            shown_.push_back({QString("best score %1").arg(n), dialog.get(), {}});
            dialogs_.push_back(std::move(dialog));
        }
        ShowHelp(launcher_.get(), shownFileName(BasePath) + "zorbly.hlp", kHelpContext, 1);
        if (QTextBrowser* browser = helpViewerBrowser())
            shown_.push_back({"help viewer", browser->window(), {}});
    }
    ~EveryWindow() {
        // The viewer is made once and kept; the next language makes its own.
        if (QTextBrowser* browser = helpViewerBrowser()) delete browser->window();
    }

    const std::vector<Shown>& shown() const { return shown_; }

private:
    std::unique_ptr<Launcher> launcher_;
    std::vector<std::unique_ptr<GameWindow>> games_;
    std::vector<std::unique_ptr<QWidget>> dialogs_;
    std::vector<Shown> shown_;
};

std::vector<QWidget*> controlsOf(QWidget* window) {
    std::vector<QWidget*> controls;
    for (QWidget* child : window->findChildren<QWidget*>())
        if (child->window() == window) controls.push_back(child);
    return controls;
}

}  // namespace

class EveryLanguageTest : public QObject {
    Q_OBJECT
private slots:
    void init() { env_ = std::make_unique<testing::WindowTestEnvironment>(); }
    void cleanup() { env_.reset(); }

    void accessKeysAreUniqueInEachWindow_data() { languageRows(); }
    void accessKeysAreUniqueInEachWindow() {
        QFETCH(QString, language);
        InLanguage in(language);
        QVERIFY(in.loaded(language));
        QStringList clashes;
        EveryWindow every;
        for (const KeyedState& state : keyedStates(every)) {
            std::map<QChar, QString> taken;
            for (const Keyed& keyed : state.captions) {
                const QChar key = accessKey(keyed.text);
                if (taken.count(key) != 0)
                    clashes << QString("%1: \"%2\" and \"%3\" on %4")
                                   .arg(state.name, taken[key], keyed.text, key);
                taken[key] = keyed.text;
            }
        }
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join('\n')));
    }

    // An underline under a letter that reaches below the baseline runs into
    // it ("Nouveau &jeu"), so no access key sits on such a letter while the
    // caption has another letter that no other control of the window takes.
    void accessKeysAreNotOnDescenders_data() { languageRows(); }
    void accessKeysAreNotOnDescenders() {
        QFETCH(QString, language);
        InLanguage in(language);
        QVERIFY(in.loaded(language));
        QStringList hidden;
        EveryWindow every;
        for (const KeyedState& state : keyedStates(every)) {
            QString taken;
            for (const Keyed& keyed : state.captions) taken += accessKey(keyed.text);
            for (const Keyed& keyed : state.captions) {
                // Large, so that hinting at the scale in force decides nothing.
                QFont large = keyed.control->font();
                large.setPixelSize(200);
                const QFontMetrics metrics(large);
                const auto descends = [&](QChar letter) {
                    return 2 * metrics.tightBoundingRect(QString(letter)).bottom() >
                           metrics.descent();
                };
                const QString text = keyed.text;
                const QChar key = text.at(text.indexOf(u'&') + 1);
                if (!descends(key)) continue;
                for (const QChar letter : QString(text).remove(u'&')) {
                    if (letter.isLetter() && !descends(letter) &&
                        !taken.contains(letter.toLower())) {
                        hidden << QString("%1: \"%2\" could take %3").arg(state.name, text, letter);
                        break;
                    }
                }
            }
        }
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join('\n')));
    }

    void colourLettersAreDistinct_data() { languageRows(); }
    void colourLettersAreDistinct() {
        QFETCH(QString, language);
        InLanguage in(language);
        QVERIFY(in.loaded(language));
        const std::string letters = CodebreakerWindow::translatedColourKeys();
        std::string sorted = letters;
        std::sort(sorted.begin(), sorted.end());
        QVERIFY2(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end(), letters.c_str());
        QVERIFY2(letters.find('?') == std::string::npos, letters.c_str());
        QCOMPARE(CodebreakerWindow::colourKeys(), letters);
        // A colour whose name is translated has its letter from the names
        // the help uses; one still in English keeps the English letter.
        const auto known = kColourLetters.find(language);
        if (known == kColourLetters.end()) return;
        const std::string& expected = known->second;
        for (std::size_t i = 0; i < letters.size(); ++i)
            if (letters[i] != kColourLetters.at("en")[i])
                QCOMPARE(QChar(letters[i]), QChar(expected[i]));
        if (language == "en" || language == "de") QCOMPARE(letters, expected);
    }

    // The German letters are the keys, beside the names in the colours
    // frame; the English letters that are not German ones do nothing.
    void theLanguagesLettersAreTheKeys() {
        InLanguage in("de");
        QVERIFY(in.loaded("de"));
        const Settings before = options();
        const auto restore = qScopeGuard([&] { options() = before; });
        CodebreakerWindow window;
        window.load();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        options().of<CodebreakerOptions>().CodePositions = 4;
        options().of<CodebreakerOptions>().CodeColors = 8;
        options().of<CodebreakerOptions>().CodeRepeat = 1;
        window.setRandom(std::make_unique<ScriptedRandom>(std::vector<double>{0.1, 0.1, 0.1, 0.1}));
        QTest::mouseClick(testing::cmdNew(window), Qt::LeftButton);
        QCOMPARE(window.lblName(4)->text(), QString("Grün (N)"));
        for (char key : {'y', 'q', 'p', 'n', 'G', 't'})
            QTest::keyClicks(&window, QString(QChar(key)));
        QCOMPARE(window.rules().CurrentPos(), 4);
        QCOMPARE(window.rules().Board(1, 1), 4);  // green
        QCOMPARE(window.rules().Board(1, 2), 2);  // yellow
        QCOMPARE(window.rules().Board(1, 3), 8);  // aqua
    }

    // Every message a game window can show, not only the idle one, in every
    // language: a message cut at the frame or broken in mid-phrase is one a
    // child cannot read.
    void everyMessageFits() {
        QStringList faults;
        for (const QString& language : shippedLanguages()) {
            InLanguage in(language);
            QVERIFY(in.loaded(language));
            for (const GameDescriptor* game : allGames()) {
                std::unique_ptr<GameWindow> window(game->createWindow());
                window->load();
                window->show();
                const QStringList messages = testing::messagesOf(game->design.caption);
                if (messages.isEmpty()) faults << game->design.caption + ": no messages known";
                for (const QString& message : messages) {
                    const QString fault = testing::messageFault(testing::lblMessage(*window),
                                                                message, language == "en");
                    if (!fault.isEmpty())
                        faults << QString("%1, %2: %3").arg(language, game->design.caption, fault);
                }
            }
        }
        for (const QString& one : faults) qWarning("%s", qPrintable(one));
        QVERIFY2(faults.isEmpty(), "messages that do not fit their label, as listed above");
    }

    void noTextIsClipped() {
        const Settings before = options();
        const auto restore = qScopeGuard([&] { options() = before; });
        QStringList clipped;
        // Codebreaker's message tells whether colours may repeat.
        for (int repeat : {0, 1}) {
            options().of<CodebreakerOptions>().CodeRepeat = repeat;
            clipped << clippedTexts();
        }
        for (const QString& one : clipped) qWarning("%s", qPrintable(one));
        QVERIFY2(clipped.isEmpty(), "texts wider or taller than their controls, as listed above");
    }

private:
    // A caption with an access key, and the control that shows it.
    struct Keyed {
        const QWidget* control;
        QString text;
    };
    // The captions with access keys that a window shows at one time.
    struct KeyedState {
        QString name;
        std::vector<Keyed> captions;
    };

    // Every window in each of its states: a game window idle, with the
    // controls enabled now, and playing, with every control but those the
    // frame disables and Exit reading Stop; a dialog in one.
    static std::vector<KeyedState> keyedStates(const EveryWindow& every) {
        const QString stop = QCoreApplication::translate("zorbly::GameWindow", "&Stop");
        std::vector<KeyedState> states;
        for (const Shown& shown : every.shown()) {
            const bool game = shown.exitButton != nullptr;
            for (int state = 0; state < (game ? 2 : 1); ++state) {
                KeyedState one{shown.name + (game ? (state == 0 ? " (idle)" : " (playing)") : ""),
                               {}};
                for (const QWidget* control : controlsOf(shown.window)) {
                    const bool idleOnly = std::find(shown.idleOnly.begin(), shown.idleOnly.end(),
                                                    control) != shown.idleOnly.end();
                    if (game && state == 0 && !control->isEnabledTo(shown.window)) continue;
                    if (game && state == 1 && idleOnly) continue;
                    const QString text = game && state == 1 && control == shown.exitButton
                                             ? stop
                                             : shownText(control);
                    if (!accessKey(text).isNull()) one.captions.push_back({control, text});
                }
                states.push_back(std::move(one));
            }
        }
        return states;
    }

    static QStringList clippedTexts() {
        // English first: it is the measure of what is still untranslated.
        std::vector<std::vector<QString>> english;
        QStringList clipped;
        for (const QString& language : shippedLanguages()) {
            InLanguage in(language);
            if (!in.loaded(language)) return {language + ": no translation"};
            EveryWindow every;
            for (std::size_t w = 0; w < every.shown().size(); ++w) {
                const Shown& shown = every.shown()[w];
                const std::vector<QWidget*> controls = controlsOf(shown.window);
                if (language == "en") english.emplace_back();
                for (std::size_t c = 0; c < controls.size(); ++c) {
                    const QString text = shownText(controls[c]);
                    if (language == "en") {
                        english[w].push_back(text);
                    } else if (w < english.size() && c < english[w].size() &&
                               english[w][c] == text) {
                        continue;
                    }
                    const QString fault = clipping(controls[c]);
                    if (!fault.isEmpty()) clipped << language + ", " + shown.name + ": " + fault;
                }
            }
        }
        return clipped;
    }

    static void languageRows() {
        QTest::addColumn<QString>("language");
        const QStringList languages = shippedLanguages();
        // The four the program has always spoken are there.
        for (const char* language : {"en", "de", "fr", "es", "it", "pt_BR"})
            QVERIFY(languages.contains(language));
        for (const QString& language : languages) QTest::newRow(qPrintable(language)) << language;
    }

    std::unique_ptr<testing::WindowTestEnvironment> env_;
};

QTEST_MAIN(EveryLanguageTest)
#include "every_language_test.moc"
