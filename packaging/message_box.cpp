// Shows the zorbly command's reason for not starting in a message box, for a
// user who started Zorbly from the desktop's menu and sees no terminal:
//
//     zorbly-message TEXT

#include <QApplication>
#include <QMessageBox>

#include "platform/startup_probe.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString text = argc > 1 ? QString::fromLocal8Bit(argv[argc - 1]) : QString();
    QMessageBox box(QMessageBox::Critical, "Zorbly", text, QMessageBox::Ok);
    zorbly::installStartupProbe(&box);
    box.exec();
    return 0;
}
