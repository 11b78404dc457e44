#include "shell/settings_text.h"

#include <QCoreApplication>
#include <QStringList>

#include "platform/file_names.h"
#include "platform/language.h"

namespace zorbly {
namespace {

QString translated(const char* text) {
    return QCoreApplication::translate("zorbly::Settings", text);
}

QString shownReason(const SettingsMessage& reason) {
    QStringList args;
    // The system's error text is worded in the user's language already; the
    // quoted pieces of the file are shown escaped, so always valid UTF-8.
    for (const std::string& arg : reason.args) args << QString::fromLocal8Bit(arg);
    if (reason.text == nullptr) return args.value(0);
    return filledIn(translated(reason.text), args);
}

}  // namespace

QString shownSettingsError(const SettingsResult& result) {
    if (result.ok()) return QString();
    const QString reason = shownReason(result.reason);
    if (result.outer == nullptr) return reason;
    return filledIn(translated(result.outer), {shownFileName(result.path), reason});
}

}  // namespace zorbly
