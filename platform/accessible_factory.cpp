/*
 * Makes Qt's accessibility layer report places in device pixels, while the interfaces beneath go
 * on working in logical ones. The first registration installs one factory with Qt; when asked for
 * an object's interface, it tries the registered factories in turn, then Qt's own answer, and
 * wraps what it finds in a lens. The lens holds only an id and forwards each call, converting
 * rectangles on the way out and hit-test points on the way in. The list of factories and the
 * looking flag are shared by the whole process and have no locking.
 */
#include "platform/accessible_factory.h"

#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <vector>

namespace zorbly {
namespace {

std::vector<QAccessible::InterfaceFactory>& factories() {
    static std::vector<QAccessible::InterfaceFactory> list;
    return list;
}

// Set while the lens asks Qt for the interface it would give an object.
bool gLooking = false;

QScreen* screenOf(const QWindow* window) {
    QScreen* screen = window != nullptr ? window->screen() : nullptr;
    return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

// Without a window there is no screen to go by, so the application's ratio is used, which Qt gives
// as the highest among the screens.
qreal ratioOf(const QWindow* window) {
    return window != nullptr ? window->devicePixelRatio() : qApp->devicePixelRatio();
}

// Everything as the interface beneath says, but the place and the size.
// The interface beneath lives in Qt's cache under an id of its own and is
// looked up by it, since the cache may delete it first (at the end of the
// program it deletes all in any order); it goes with its object.
class DevicePixelLens final : public QAccessibleInterface {
public:
    explicit DevicePixelLens(QAccessible::Id innerId) : innerId_(innerId) {
        QObject* watched = inner() != nullptr ? inner()->object() : nullptr;
        // An inner interface without an object gets no such tie and stays until the cache itself
        // drops it. The handler captures the id, not the lens, because the lens may be gone before
        // the object is.
        if (watched != nullptr)
            QObject::connect(watched, &QObject::destroyed, qApp, [innerId] {
                if (QAccessible::accessibleInterface(innerId) != nullptr)
                    QAccessible::deleteAccessibleInterface(innerId);
            });
    }

    bool isValid() const override { return inner() != nullptr && inner()->isValid(); }
    QObject* object() const override { return inner() ? inner()->object() : nullptr; }
    QWindow* window() const override { return inner() ? inner()->window() : nullptr; }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        return inner() ? inner()->relations(match)
                       : QList<QPair<QAccessibleInterface*, QAccessible::Relation>>();
    }
    QAccessibleInterface* focusChild() const override {
        return inner() ? inner()->focusChild() : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Tested first because fromDevicePixels would otherwise run with no window and the call
        // below would go through null.
        if (inner() == nullptr) return nullptr;
        // The caller's point is in device pixels, but the inner interface compares it with logical
        // rectangles; unconverted, a ratio of 2 would hit the wrong child.
        const QPoint logical = fromDevicePixels(QPoint(x, y), window());
        return inner()->childAt(logical.x(), logical.y());
    }
    QAccessibleInterface* parent() const override { return inner() ? inner()->parent() : nullptr; }
    QAccessibleInterface* child(int index) const override {
        return inner() ? inner()->child(index) : nullptr;
    }
    int childCount() const override { return inner() ? inner()->childCount() : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return inner() ? inner()->indexOfChild(child) : -1;
    }
    QString text(QAccessible::Text t) const override {
        return inner() ? inner()->text(t) : QString();
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (inner()) inner()->setText(t, text);
    }
    QRect rect() const override {
        return inner() ? toDevicePixels(inner()->rect(), window()) : QRect();
    }
    QAccessible::Role role() const override {
        return inner() ? inner()->role() : QAccessible::NoRole;
    }
    QAccessible::State state() const override {
        if (inner()) return inner()->state();
        // A reader still holding the lens after its object is gone is told so here, instead of
        // getting a default state that looks usable.
        QAccessible::State gone;
        gone.invalid = true;
        return gone;
    }
    QColor foregroundColor() const override {
        return inner() ? inner()->foregroundColor() : QColor();
    }
    QColor backgroundColor() const override {
        return inner() ? inner()->backgroundColor() : QColor();
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return inner() ? inner()->interface_cast(type) : nullptr;
    }

private:
    QAccessibleInterface* inner() const { return QAccessible::accessibleInterface(innerId_); }

    QAccessible::Id innerId_;
};

QAccessibleInterface* throughTheLens(const QString& className, QObject* object) {
    // Returning null while looking makes Qt pass on to its other factories; without this the query
    // below would come back here without end.
    if (gLooking || object == nullptr) return nullptr;
    for (QAccessible::InterfaceFactory factory : factories()) {
        if (QAccessibleInterface* own = factory(className, object)) {
            // Registering hands the new interface to Qt's cache and yields the id the lens needs.
            return new DevicePixelLens(QAccessible::registerAccessibleInterface(own));
        }
    }
    // Qt's own interface for the object, as it would give it without us.
    gLooking = true;
    QAccessibleInterface* qts = QAccessible::queryAccessibleInterface(object);
    gLooking = false;
    if (qts == nullptr) return nullptr;
    // Qt cached this interface when it made it, so only its id is fetched.
    return new DevicePixelLens(QAccessible::uniqueId(qts));
}

}  // namespace

void addAccessibleFactory(QAccessible::InterfaceFactory factory) {
    static const bool installed = [] {
        QAccessible::installFactory(throughTheLens);
        return true;
    }();
    (void)installed;
    // Order matters: the first factory to answer wins. A repeated registration is dropped, so
    // callers may register each time they need it.
    auto& list = factories();
    if (std::find(list.begin(), list.end(), factory) == list.end()) list.push_back(factory);
}

QRect toDevicePixels(const QRect& logical, const QWindow* window) {
    const qreal ratio = ratioOf(window);
    if (ratio == 1.0 || logical.isNull()) return logical;
    // Screens lie side by side at their logical places; within one, Qt
    // scales from its corner.
    const QPoint corner = screenOf(window)->geometry().topLeft();
    // With a ratio of 2 and a screen corner at (1920, 0), a logical (2020, 50) sized 100x30
    // becomes (2120, 100) sized 200x60. Scaling without taking off the corner would give x = 4040.
    const QPointF from = QPointF(logical.topLeft() - corner) * ratio + QPointF(corner);
    return QRect(from.toPoint(), (QSizeF(logical.size()) * ratio).toSize());
}

QPoint fromDevicePixels(const QPoint& device, const QWindow* window) {
    const qreal ratio = ratioOf(window);
    if (ratio == 1.0) return device;
    const QPoint corner = screenOf(window)->geometry().topLeft();
    // The inverse of toDevicePixels for a point: with the same screen, (2120, 100) gives (2020,
    // 50). Both round to whole pixels, so at fractional ratios a round trip may be off by one.
    return (QPointF(device - corner) / ratio + QPointF(corner)).toPoint();
}

}  // namespace zorbly
