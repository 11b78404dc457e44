#include "app/read_aloud_button.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include "platform/read_aloud.h"
#include "platform/twips.h"
#include "shell/settings.h"

namespace zorbly {
namespace {

// The speaker: a box and its cone, with two sound waves while on and a red
// cross while off, drawn in a square of side 1.
void paintSpeaker(QPainter& painter, bool on, bool enabled) {
    const QColor ink = enabled ? QColor(40, 40, 40) : QColor(150, 150, 150);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawRect(QRectF(0.12, 0.38, 0.14, 0.24));
    QPainterPath cone;
    cone.moveTo(0.26, 0.38);
    cone.lineTo(0.48, 0.18);
    cone.lineTo(0.48, 0.82);
    cone.lineTo(0.26, 0.62);
    cone.closeSubpath();
    painter.drawPath(cone);
    painter.setBrush(Qt::NoBrush);
    if (on) {
        painter.setPen(
            QPen(enabled ? QColor(0, 110, 200) : ink, 0.07, Qt::SolidLine, Qt::RoundCap));
        painter.drawArc(QRectF(0.40, 0.34, 0.24, 0.32), -50 * 16, 100 * 16);
        painter.drawArc(QRectF(0.38, 0.20, 0.44, 0.60), -50 * 16, 100 * 16);
    } else {
        painter.setPen(QPen(enabled ? QColor(200, 0, 0) : ink, 0.08, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(0.58, 0.36), QPointF(0.86, 0.64));
        painter.drawLine(QPointF(0.86, 0.36), QPointF(0.58, 0.64));
    }
}

}  // namespace

ReadAloudButton::ReadAloudButton(QWidget* launcher) : QPushButton(launcher) {
    setObjectName("cmdReadAloud");
    setCheckable(true);
    // Square, above the right end of Help, inside the picture's frame: the
    // row of Exit and Help has no room beside them for a third button.
    setGeometry(twipsRect(1920, 2460, 495, 495));
    const QString caption = tr("&Read Aloud");
    setShortcut(QKeySequence::mnemonic(caption));
    setAccessibleName(QString(caption).remove(QChar('&')));
    rest_.setSingleShot(true);
    rest_.setInterval(kRestMilliseconds);
    connect(&rest_, &QTimer::timeout, this, [this] {
        if (resting_) readAloud(resting_->text(), resting_);
    });

    ReadAloud& speech = ReadAloud::instance();
    connect(this, &QPushButton::clicked, this, [](bool on) {
        options().ReadAloud = on ? 1 : 0;
        ReadAloud::instance().setOn(on);
    });
    connect(&speech, &ReadAloud::changed, this, &ReadAloudButton::showState);
    // Only a glance at the engines installed: the speech stack itself is
    // made when reading aloud is first on.
    if (!ReadAloud::serviceInstalled()) setEnabled(false);
    speech.startAsStored(isEnabled() && options().ReadAloud != 0);
    showState();
}

void ReadAloudButton::readCaptionsOf(const std::vector<QPushButton*>& buttons) {
    for (QPushButton* button : buttons)
        if (button != nullptr) button->installEventFilter(this);
}

bool ReadAloudButton::eventFilter(QObject* watched, QEvent* event) {
    // A button being destroyed is told of its going as a plain widget.
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button == nullptr) return QPushButton::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::FocusIn:
            // Qt may tell the same arrival twice; the name is read once.
            if (focused_ != button) readAloud(button->text(), button);
            focused_ = button;
            break;
        case QEvent::FocusOut:
            if (focused_ == button) focused_ = nullptr;
            break;
        case QEvent::Enter:
            resting_ = button;
            rest_.start();
            break;
        case QEvent::Leave:
            if (resting_ == button) {
                rest_.stop();
                resting_ = nullptr;
            }
            break;
        default:
            break;
    }
    return QPushButton::eventFilter(watched, event);
}

void ReadAloudButton::showState() {
    const ReadAloud& speech = ReadAloud::instance();
    setChecked(speech.isOn() && speech.voice() != ReadAloud::Voice::NoService);
    QString tip;
    if (!isEnabled() || speech.voice() == ReadAloud::Voice::NoService) {
        setEnabled(false);
        tip =
            tr("Read Aloud needs a speech service, and this computer has none: install "
               "speech-dispatcher to have the messages read out.");
    } else if (speech.isOn() && speech.voice() == ReadAloud::Voice::NoVoice) {
        tip =
            tr("Read Aloud is on, but this computer has no voice that speaks this "
               "language, so nothing is read out.");
    } else if (speech.isOn()) {
        tip = tr("Read Aloud is on: every message is read out. Click to turn it off.");
    } else {
        tip = tr("Read Aloud is off. Click to have every message read out.");
    }
    setToolTip(tip);
    setAccessibleDescription(tip);
    update();
}

void ReadAloudButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = std::min(width(), height()) * 0.8;
    painter.translate((width() - side) / 2, (height() - side) / 2 + (isDown() ? 1 : 0));
    painter.scale(side, side);
    paintSpeaker(painter, isChecked(), isEnabled());
}

}  // namespace zorbly
