// Shows the zorbly command's reason for not starting in a message box, for a
// user who started Zorbly from the desktop's menu and sees no terminal:
//
//     zorbly-message REASON [VALUE...]
//
// REASON is the English text of the reason, with %1, %2 ... where the VALUEs
// (paths, the system's error texts) go; the box shows it in the desktop's
// language.

#include <QApplication>
#include <QStringList>
#include <string>
#include <vector>

#include "platform/language.h"
#include "platform/plain_message.h"
#include "platform/startup_probe.h"

int main(int argc, char** argv) {
    // Taken before Qt reads its own options out of the arguments: a path
    // named in the reason is the user's, whatever it looks like.
    const std::vector<std::string> given(argv + 1, argv + argc);
    QApplication app(argc, argv);
    zorbly::installTranslation(app);
    QString text;
    if (!given.empty()) {
        QStringList values;
        for (std::size_t i = 1; i < given.size(); ++i) values << QString::fromLocal8Bit(given[i]);
        const QString reason = zorbly::filledIn(
            QCoreApplication::translate("zorbly::StartCommand", given[0].c_str()), values);
        text = zorbly::filledIn(
            QCoreApplication::translate("zorbly::StartCommand", "Zorbly cannot start: %1."),
            {reason});
    }
    zorbly::PlainMessageBox box(text);
    zorbly::installStartupProbe(&box);
    box.exec();
    return 0;
}
