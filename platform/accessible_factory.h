#pragma once

// The one door through which the program gives Qt its own accessible
// interfaces, and through which every interface of the program, Qt's own
// too, reaches a reader: each is seen through a lens that reports its place
// and size in the screen's device pixels. Qt reports them in its logical
// pixels, which at a scale factor of 2 are half the real ones, so that a
// reader's mouse review and a magnifier would point beside the object.
//
// Add a factory here rather than with QAccessible::installFactory: Qt asks
// the factories installed last first, and one installed behind this door's
// back would keep its objects out of the lens.

#include <QAccessible>

namespace zorbly {

// factory is asked, in the order added, before Qt's own; as with Qt, it is
// asked first with the object's most derived class name. Adding one again
// changes nothing, so a class may add its factory whenever it is made.
void addAccessibleFactory(QAccessible::InterfaceFactory factory);

// A rectangle in Qt's logical screen pixels in device pixels, and a device
// pixel back, for the screen of window (or the primary screen).
QRect toDevicePixels(const QRect& logical, const QWindow* window);
QPoint fromDevicePixels(const QPoint& device, const QWindow* window);

}  // namespace zorbly
