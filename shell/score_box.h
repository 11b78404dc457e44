#pragma once

// The white boxes of the designs that show a number: a single black border,
// the text centred. Score boxes of the game windows and the number beside a
// spin button in the options dialogs alike.

#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace zorbly {

// geometry in the parent's pixels.
QLabel* makeScoreBox(QWidget* parent, const QString& name, QRect geometry, const QString& caption,
                     const QFont& font);

}  // namespace zorbly
