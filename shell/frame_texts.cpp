#include "shell/frame_texts.h"

#include <QCoreApplication>

// Each in the frame's own context, where its buttons and turn lines are
// translated too; written out in every call, as the translation tools read it.

namespace zorbly {

QString gameOverText() { return QCoreApplication::translate("zorbly::GameWindow", "Game Over"); }

QString gameStoppedText() {
    return QCoreApplication::translate("zorbly::GameWindow", "Game Stopped");
}

QString computersTurnText() {
    return QCoreApplication::translate("zorbly::GameWindow", "Computer's\rTurn");
}

QString drawText() { return QCoreApplication::translate("zorbly::GameWindow", "It's A Draw!"); }

}  // namespace zorbly
