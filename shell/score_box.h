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

// geometry in the parent's pixels. A box with an owner ("Your seeds",
// "Player 2") is read as "Your seeds: 7", the number it shows now; a bare
// number would not say whose it is.
QLabel* makeScoreBox(QWidget* parent, const QString& name, QRect geometry, const QString& caption,
                     const QFont& font, const QString& owner = QString());
// Names (or renames) whose number a box shows.
void setScoreOwner(QLabel* box, const QString& owner);

}  // namespace zorbly
