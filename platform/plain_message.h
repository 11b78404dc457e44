#pragma once

// The program's message boxes. What they say quotes the outside world (a
// line of the settings file, a folder's name, a system's error text), and a
// box left to guess would take such a text for markup: a tag in it would be
// eaten, or an <img> in it would make the box read whatever file it names.
// So a box here always shows its text as it stands.

#include <QMessageBox>

namespace zorbly {

class PlainMessageBox : public QMessageBox {
public:
    // A box captioned "Zorbly" with one OK button, showing text as plain text.
    explicit PlainMessageBox(const QString& text, QWidget* parent = nullptr);
};

// Shows the box and waits until it is answered (or the program ends).
void showPlainMessage(const QString& text, QWidget* parent = nullptr);

}  // namespace zorbly
