#include "platform/plain_message.h"

namespace zorbly {

PlainMessageBox::PlainMessageBox(const QString& text, QWidget* parent)
    : QMessageBox(QMessageBox::Critical, QStringLiteral("Zorbly"), QString(), QMessageBox::Ok,
                  parent) {
    // Set before the text, so the text is never looked at as markup.
    setTextFormat(Qt::PlainText);
    setText(text);
}

void showPlainMessage(const QString& text, QWidget* parent) {
    PlainMessageBox box(text, parent);
    box.exec();
}

}  // namespace zorbly
