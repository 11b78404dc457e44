// The language Zorbly speaks follows the desktop's, language by language,
// and is English where no translation fits.
//
// QLocale reads the desktop's choice once per process, so each choice is a
// run of its own: CTest sets LANGUAGE, LC_ALL, LC_MESSAGES and LANG, and
// ZORBLY_EXPECTED_LANGUAGE names the language that run must end up in ("en"
// for English). Without it only the table of the walk itself runs.

#include "platform/language.h"

#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <map>

#include "app/game_registry.h"
#include "app/launcher.h"
#include "games/board/awari_window.h"
#include "games/grid/drop_four_window.h"
#include "shell/board_cursor.h"
#include "shell/settings.h"
#include "shell/settings_text.h"
#include "tests/support/window_test.h"

using namespace zorbly;

// Tests how a language is chosen at three depths: the names to try that come from the desktop's
// list, the translation those names pick out of a given set, and the texts the program then shows.
// The first two compare plain lists, row by row, from the slot of the same name ending in _data.
// The last installs the translation into the application first and builds windows afterwards, so
// that their texts are made in that language. It then hands the language's name to two static
// helpers, which look up the expected wording in tables of their own.
class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    void walksTheDesktopsLanguages_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QStringList>("tried");
        QTest::newRow("a country falls back to its language")
            << QStringList{"de-AT", "de"} << QStringList{"de_AT", "de"};
        // The bare language is added behind the country even though the desktop did not list it:
        // "pt-BR" alone gives pt_BR, then pt.
        QTest::newRow("a country without its language")
            << QStringList{"pt-BR"} << QStringList{"pt_BR", "pt"};
        QTest::newRow("the next language, in order")
            << QStringList{"fr", "de-DE"} << QStringList{"fr", "de_DE", "de"};
        // The code's own texts are English, so en-GB needs no translation and stops the walk: es
        // is tried, de behind it is not.
        QTest::newRow("English ends the walk")
            << QStringList{"es", "en-GB", "de"} << QStringList{"es"};
        QTest::newRow("English first") << QStringList{"en-US", "de"} << QStringList{};
        QTest::newRow("no language set") << QStringList{"C"} << QStringList{};
        // de-AT gives de_AT and de; de-CH then adds only de_CH, since de is already in the list,
        // and the last de adds nothing. The first mention keeps its place.
        QTest::newRow("each name once")
            << QStringList{"de-AT", "de-CH", "de"} << QStringList{"de_AT", "de", "de_CH"};
    }
    void walksTheDesktopsLanguages() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QStringList, tried);
        QCOMPARE(languagesToTry(uiLanguages), tried);
    }

    void findsTheTranslationOfALanguage_data() {
        QTest::addColumn<QStringList>("tried");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("the language of a country") << QStringList{"de_AT", "de"} << "de";
        // There is no pt_PT in the set and no plain pt either, but the bare name pt accepts a
        // country's translation, so pt_BR is chosen.
        QTest::newRow("a country of the language") << QStringList{"pt_PT", "pt"} << "pt_BR";
        QTest::newRow("the country itself") << QStringList{"pt_BR", "pt"} << "pt_BR";
        // A name with a country matches only itself. Without a bare pt in the list, pt_PT does not
        // reach pt_BR, and the next name, es, is taken.
        QTest::newRow("another country is no fallback") << QStringList{"pt_PT", "es"} << "es";
        QTest::newRow("none") << QStringList{"xx", "it"} << QString();
    }
    void findsTheTranslationOfALanguage() {
        QFETCH(QStringList, tried);
        QFETCH(QString, chosen);
        QCOMPARE(translationFor(tried, {"de", "es", "pt_BR"}), chosen);
    }

    void followsTheDesktop() {
        if (!qEnvironmentVariableIsSet("ZORBLY_EXPECTED_LANGUAGE"))
            QSKIP("run by CTest once for each desktop setting");
        const QString expected = qEnvironmentVariable("ZORBLY_EXPECTED_LANGUAGE");
        // Must come before any window is built below. The result is the name of the translation,
        // empty when the program stays with its English texts, which the next line turns into "en"
        // for the comparison.
        const QString chosen = installTranslation(*QCoreApplication::instance());
        QCOMPARE(chosen.isEmpty() ? QStringLiteral("en") : chosen, expected);
        QCOMPARE(chosenLanguage(), chosen);

        testing::WindowTestEnvironment env;
        Launcher launcher;
        // Only English and German have launcher texts to compare here; the other languages are
        // checked by the two helpers alone.
        if (expected == "en") {
            // English is the text of the code itself, untouched.
            QCOMPARE(launcher.cmdExit->text(), QStringLiteral("E&xit"));
            QCOMPARE(launcher.cmdChoice[7]->text(), QStringLiteral("Drop Four"));
        } else if (expected == "de") {
            QCOMPARE(launcher.cmdExit->text(), QStringLiteral("&Beenden"));
            QCOMPARE(launcher.cmdHelp->text(), QStringLiteral("&Hilfe"));
            QCOMPARE(launcher.cmdChoice[7]->text(), QStringLiteral("Vier in Reihe"));
        }
        // A failed comparison returns from the helper it stands in, not from this test, so the
        // second helper still runs after a failure in the first.
        countsInBoardNames(expected);
        settingsErrorIn(expected);
    }

private:
    // The settings file's error line, its reason and the line around it
    // translated, the path and the quoted piece of the file as they are.
    static void settingsErrorIn(const QString& language) {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("zorbly.ini");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("1,x\r\n");
        // Closed before the file is read by its path, since QFile may still hold the written bytes
        // in its buffer.
        file.close();
        Settings settings;
        const SettingsResult read = ReadSettings(programSettings(), path.toStdString(), settings);
        const std::map<QString, QString> expected{
            {"en",
             "Cannot read the settings file \"%1\": value 2 on line 1 is not a number: \"x\"."},
            {"de",
             "Die Einstellungsdatei „%1“ lässt sich nicht lesen: Wert 2 in Zeile 1 ist "
             "keine Zahl: „x“."},
            {"fr",
             "Impossible de lire le fichier des réglages « %1 » : la "
             "valeur 2 de la ligne 1 n'est pas un nombre : « x »."},
            {"es",
             "No se puede leer el archivo de opciones «%1»: el valor 2 de la línea 1 "
             "no es un número: «x»."},
            {"it",
             "Non riesco a leggere il file delle impostazioni «%1»: il valore 2 della riga 1 "
             "non è un numero: «x»."},
            {"pt_BR",
             "Não é possível ler o arquivo de configurações “%1”: o valor 2 da linha 1 não é "
             "um número: “x”."},
        };
        // at() throws for a language without an entry, so a new language needs its sentence in the
        // table above. The path replaces %1 only here because the folder is a new one in each run.
        QCOMPARE(shownSettingsError(read), expected.at(language).arg(path));
    }

    // A screen reader's names of cells that show a count, with the count's
    // plural form of each language (French takes the singular for 0).
    static void countsInBoardNames(const QString& language) {
        struct Names {
            const char* language;
            const char* emptyPit;
            const char* emptyColumn;
        };
        const Names table[] = {
            {"en", "Pit 4: 0 seeds", "Column 1: 6 free"},
            {"de", "Mulde 4: 0 Samen", "Spalte 1: 6 frei"},
            {"fr", "Trou 4\u00a0: 0 graine", "Colonne 1\u00a0: 6 libres"},
            {"es", "Hoyo 4: 0 semillas", "Columna 1: 6 libres"},
            {"it", "Buca 4: 0 semi", "Colonna 1: 6 libere"},
            {"pt_BR", "Cova 4: 0 semente", "Coluna 1: 6 livres"},
        };
        for (const Names& names : table) {
            if (language != QLatin1String(names.language)) continue;
            AwariWindow awari;
            awari.load();
            QString pitName;
            // Pit 4 may lie under either of the two cursors and its cell number need not be 4, so
            // both are searched by cellPit. If no cell matches, pitName stays empty and the
            // comparison fails.
            for (const bool own : {true, false}) {
                BoardCursor* pits = own ? awari.cursor() : awari.otherPits();
                for (int cell = 0; cell < pits->count(); ++cell)
                    if (awari.cellPit(cell, own) == 4) pitName = pits->cellName(cell);
            }
            // The table's strings are UTF-8, with a no-break space before the French colon, so
            // they are decoded as such and not as Latin-1.
            QCOMPARE(pitName, QString::fromUtf8(names.emptyPit));

            DropFourWindow dropFour;
            dropFour.load();
            // Cells count from 0 and the spoken columns from 1: cell 0 is "Column 1", with all 6
            // places free as no game has begun.
            QCOMPARE(dropFour.cursor()->cellName(0), QString::fromUtf8(names.emptyColumn));
        }
    }
};

// The class with its Q_OBJECT stands in a .cpp file, so the code moc makes for it has to be
// included at the end, after the class.
QTEST_MAIN(LanguageTest)
#include "language_test.moc"
