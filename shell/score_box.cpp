/*
 * Builds the white number boxes and lets screen readers hear whose number each shows. The owner
 * lives as a dynamic property on the label itself; the accessible factory looks for that property
 * and gives a label carrying it an interface that joins owner and number.
 */
#include "shell/score_box.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QPalette>

#include "platform/accessible_factory.h"

namespace zorbly {
namespace {

constexpr char kOwnerProperty[] = "zorblyScoreOwner";

class ScoreInterface final : public QAccessibleWidget {
public:
    explicit ScoreInterface(QLabel* box) : QAccessibleWidget(box, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        // Composed at each request, so a later setText needs no extra step: owner "Player 2" and
        // text "7" give "Player 2: 7".
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        const auto* box = static_cast<QLabel*>(widget());
        return QCoreApplication::translate("zorbly::ScoreBox", "%1: %2")
            .arg(box->property(kOwnerProperty).toString(), box->text());
    }
};

QAccessibleInterface* scoreAccessible(const QString&, QObject* object) {
    // Asked also while a box is being destroyed, when it is a label no more.
    auto* box = qobject_cast<QLabel*>(object);
    if (box == nullptr || !box->property(kOwnerProperty).isValid()) return nullptr;
    return new ScoreInterface(box);
}

}  // namespace

void setScoreOwner(QLabel* box, const QString& owner) {
    addAccessibleFactory(scoreAccessible);
    box->setProperty(kOwnerProperty, owner);
    // Sent after the property is set, so a reader that asks for the name in response gets the new
    // owner.
    QAccessibleEvent renamed(box, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

QLabel* makeScoreBox(QWidget* parent, const QString& name, QRect geometry, const QString& caption,
                     const QFont& font, const QString& owner) {
    auto* box = new QLabel(parent);
    if (!owner.isEmpty()) setScoreOwner(box, owner);
    box->setText(caption);
    box->setObjectName(name);
    box->setGeometry(geometry);
    box->setFont(font);
    box->setAlignment(Qt::AlignCenter);
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    box->setLineWidth(1);
    // A label does not fill its background by default; without this the white Window colour would
    // not show.
    box->setAutoFillBackground(true);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    box->setPalette(pal);
    return box;
}

}  // namespace zorbly
