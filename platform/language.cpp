/*
 * Chooses a translation from the desktop's language list, installs it for the application and
 * remembers its name. installTranslation drives the work: languagesToTry turns the desktop's list
 * into candidate names, and translationFor matches them against the files built in under ":/i18n".
 * The chosen name is kept in gChosen, which is set only once a translation has loaded, or directly
 * by setChosenLanguage. The last two functions use no shared state: they build a file name for a
 * language and fill values into a text.
 */
#include "platform/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <string>
#include <vector>

#include "platform/translate_noop.h"

namespace zorbly {
namespace {

QString gChosen;
constexpr QStringView kFilePrefix = u"zorbly_";

bool isEnglish(const QString& name) {
    const QString language = name.section(u'_', 0, 0);
    // "C" and "POSIX" are what a desktop without a language setting says.
    return language.compare(u"en", Qt::CaseInsensitive) == 0 || language == u"C" ||
           language == u"POSIX";
}

// The texts Qt itself supplies (a message box's standard buttons, a text
// box's menu), in the same language, where Qt's translations are installed.
void installQtsOwn(const QString& language) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_") + language,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

}  // namespace

QStringList languagesToTry(const QStringList& uiLanguages) {
    QStringList names;
    for (QString name : uiLanguages) {
        name.replace(u'-', u'_');
        if (name.isEmpty()) continue;
        // Stops rather than skips: "fr", "en_US", "de" leaves only "fr", as English texts come
        // before German ones.
        if (isEnglish(name)) break;
        // "de_AT" falls back to "de" before the next language the desktop
        // names, as a speaker of it would prefer.
        QStringList tried{name};
        if (name.contains(u'_')) tried << name.section(u'_', 0, 0);
        // A repeated name keeps its first place, so "de-AT", "de-DE" gives "de_AT", "de", "de_DE".
        for (const QString& one : tried)
            if (!names.contains(one)) names << one;
    }
    return names;
}

QString translationFor(const QStringList& tried, const QStringList& available) {
    for (const QString& name : tried) {
        if (available.contains(name)) return name;
        // A name with a country matches only exactly; languagesToTry puts its bare language later
        // in the list, and that one may take another country's file.
        if (name.contains(u'_')) continue;
        for (const QString& one : available)
            if (one.startsWith(name + u'_')) return one;
    }
    return QString();
}

bool desktopAsksForTheCLocale() {
    // The first variable that isn't empty decides, so LANG=C has no effect when LC_ALL names a
    // language.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty()) return value == "C" || value == "POSIX";
    }
    return true;
}

QString installTranslation(QCoreApplication& app) {
    gChosen.clear();
    if (desktopAsksForTheCLocale()) return gChosen;
    const QString prefix = kFilePrefix.toString();
    QStringList available;
    // Cuts "zorbly_pt_BR.qm" down to "pt_BR". Sorting by name settles which country translationFor
    // finds first for a bare language.
    for (const QString& file :
         QDir(QStringLiteral(":/i18n"))
             .entryList({prefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name))
        available << file.mid(prefix.size()).chopped(3);
    const QString name = translationFor(languagesToTry(QLocale::system().uiLanguages()), available);
    if (name.isEmpty()) return gChosen;
    // Owned by the application, so it lives as long as any text is shown.
    auto* translator = new QTranslator(&app);
    if (!translator->load(prefix + name, QStringLiteral(":/i18n"))) {
        delete translator;
        return gChosen;
    }
    QCoreApplication::installTranslator(translator);
    gChosen = name;
    // Qt's own texts are optional: if they fail to load, the chosen language stands.
    installQtsOwn(gChosen);
    return gChosen;
}

QString chosenLanguage() { return gChosen; }

void setChosenLanguage(const QString& language) { gChosen = language; }

QString fileInLanguage(const QString& englishFile, const QString& language) {
    const QFileInfo info(englishFile);
    const QString suffix = info.suffix();
    // Only the last suffix is split off: "a.b.hlp" with "de" becomes "a.b.de.hlp", and "README"
    // becomes "README.de".
    const QString stem = info.completeBaseName();
    const QString name =
        suffix.isEmpty() ? stem + u'.' + language : stem + u'.' + language + u'.' + suffix;
    return info.path() + u'/' + name;
}

QString filledIn(const QString& text, const QStringList& args) {
    std::vector<std::string> values;
    values.reserve(static_cast<std::size_t>(args.size()));
    for (const QString& arg : args) values.push_back(arg.toStdString());
    // The argument types select the overload for C strings, not this function again; text passes
    // through it as UTF-8.
    return QString::fromStdString(filledIn(text.toStdString().c_str(), values));
}

}  // namespace zorbly
