#include "shell/settings_text.h"

#include <QCoreApplication>
#include <QStringList>

#include "platform/file_names.h"

namespace zorbly {
namespace {

// Each %N of text replaced by args[N-1] in one pass, as the core does it in
// English: a quoted piece of the file may hold a % of its own.
QString filled(const QString& text, const QStringList& args) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9' &&
            text[i + 1].unicode() - '1' < args.size()) {
            shown += args[text[i + 1].unicode() - '1'];
            ++i;
        } else {
            shown += c;
        }
    }
    return shown;
}

QString translated(const char* text) {
    return QCoreApplication::translate("zorbly::Settings", text);
}

QString shownReason(const SettingsMessage& reason) {
    QStringList args;
    // The system's error text is worded in the user's language already; the
    // quoted pieces of the file are shown escaped, so always valid UTF-8.
    for (const std::string& arg : reason.args) args << QString::fromLocal8Bit(arg);
    if (reason.text == nullptr) return args.value(0);
    return filled(translated(reason.text), args);
}

}  // namespace

QString shownSettingsError(const SettingsResult& result) {
    if (result.ok()) return QString();
    const QString reason = shownReason(result.reason);
    if (result.outer == nullptr) return reason;
    return filled(translated(result.outer), {shownFileName(result.path), reason});
}

}  // namespace zorbly
