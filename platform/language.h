#pragma once

// The language Zorbly speaks: the desktop's choice (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG, as Qt's system locale reads them), taken language by
// language until one has a translation, and English, the language the texts
// are written in, when none has or when English comes first.
//
// Texts are translated where they are shown, through QObject::tr or
// QCoreApplication::translate with one context per window or dialog; a table
// of texts marks each with QT_TRANSLATE_NOOP and translates it when it is
// used. The help file follows the same language: zorbly.<language>.hlp beside
// zorbly.hlp.

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace zorbly {

// The languages to try in order, as names like "de_AT" and "de", up to the
// first English one (which needs no translation and ends the search).
QStringList languagesToTry(const QStringList& uiLanguages);

// The translation to load, among those built in ("de", "pt_BR"), for the
// languages tried in order: the first that has one, where a language named
// without its country ("pt", from "pt_PT") takes the one of its countries
// that is there. Empty for none.
QString translationFor(const QStringList& tried, const QStringList& available);

// gettext's convention, which every other program on the desktop follows:
// under the C (or POSIX) locale, the one in force when LC_ALL, LC_MESSAGES and
// LANG are all unset, LANGUAGE is ignored and the texts stay English.
bool desktopAsksForTheCLocale();

// Installs the translation for the first of the desktop's languages that has
// one; call it before any window or message is made. Returns the chosen
// language's name ("de"), or an empty string for English.
QString installTranslation(QCoreApplication& app);

// The language installTranslation chose, empty for English; for tests it may
// be set directly.
QString chosenLanguage();
void setChosenLanguage(const QString& language);

// The name of a file's version in a language, beside the English file:
// "dir/zorbly.hlp" and "de" give "dir/zorbly.de.hlp".
QString fileInLanguage(const QString& englishFile, const QString& language);

// A translated text with each %N replaced by args[N-1] in one pass, so a
// value that itself holds a % (a piece of a damaged file) stays as it is;
// QString::arg would take it for a placeholder of its own.
QString filledIn(const QString& text, const QStringList& args);

}  // namespace zorbly
