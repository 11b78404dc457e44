#pragma once

// Pictures of the window designs at a fixed size, ready to show. The ones the
// program shows at start-up are rendered from their SVG at build time for the
// device pixel ratios of ordinary and high-density screens (1 and 2), so
// showing them costs one copy of their pixels; at any other ratio, or for a picture
// not rendered ahead, the SVG is rendered once at the exact ratio asked for,
// so a picture is always drawn pixel for pixel and stays sharp.

#include <QIcon>
class QPainter;
class QSvgRenderer;
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <optional>

namespace zorbly {

// name is the bare picture name ("launcher" for assets/pictures/launcher.svg);
// size is in logical pixels. The image carries the ratio.
QImage fixedSizePicture(const QString& name, QSize size, qreal devicePixelRatio);

// An SVG picture (a resource path such as ":/pictures/x.svg"), parsed once for
// the whole run and shared by every window that draws it, so opening a window
// again parses nothing. Null when the file is no SVG picture.
QSvgRenderer* sharedSvgPicture(const QString& file);

// Draws an SVG picture from sharedSvgPicture into target exactly as
// rendering it there would, where the caller has painted the whole of target
// beneath it in the one colour backdrop. The rendering is kept for the run,
// per picture, size and position within a device pixel, and backdrop, within
// a small bound of memory, so a window that opens again copies the pixels
// instead of rendering them, which on a high-density screen is most of the
// cost of its pictures. Any other picture, or a painter that turns or
// stretches unevenly, is rendered as paintSvgPicture does.
void paintSvgPictureOver(QPainter& painter, QSvgRenderer* picture, const QRectF& target,
                         QRgb backdrop);

// The one colour of every pixel of image within rect (in the image's pixels),
// or none when they are not all the same, or not of a format that keeps its
// pixels as QRgb values.
std::optional<QRgb> uniformColour(const QImage& image, const QRect& rect);

// The one colour beneath target (in the painter's coordinates) on the image
// the painter paints on, or none. A widget's painter paints on its window's
// backing store, where the parents beneath a widget that is not opaque are
// painted before it, so this is what the widget is drawn over.
std::optional<QRgb> uniformColourBeneath(QPainter& painter, const QRectF& target);

// A window icon made from an SVG picture, one for the whole run, so the
// images drawn from it are drawn once too.
QIcon sharedIcon(const QString& file);

// The program's icon at the sizes a desktop asks for.
QIcon programIcon();

// Where the build puts a picture rendered ahead, in the program's resources.
QString renderedPicturePath(const QString& name, QSize pixels);

}  // namespace zorbly
