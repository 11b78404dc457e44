/*
 * Builds a centred label with a thin black frame on white; a parent, when given, owns and deletes
 * it.
 */
#include "shell/score_box.h"

#include <QLabel>
#include <QPalette>

namespace zorbly {

QLabel* makeScoreBox(QWidget* parent, const QString& name, QRect geometry, const QString& caption,
                     const QFont& font) {
    auto* box = new QLabel(caption, parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    box->setFont(font);
    box->setAlignment(Qt::AlignCenter);
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    box->setLineWidth(1);
    // A plain label leaves its background unpainted, so the white Window colour would not show
    // without this.
    box->setAutoFillBackground(true);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    box->setPalette(pal);
    return box;
}

}  // namespace zorbly
