#pragma once

// Pictures of the window designs at a fixed size, ready to show. The ones the
// program shows at start-up are rendered from their SVG at build time for the
// device pixel ratios of ordinary and high-density screens (1 and 2), so
// showing them costs one copy of their pixels; at any other ratio, or for a picture
// not rendered ahead, the SVG is rendered once at the exact ratio asked for,
// so a picture is always drawn pixel for pixel and stays sharp.

#include <QIcon>
class QSvgRenderer;
#include <QImage>
#include <QSize>
#include <QString>

namespace zorbly {

// name is the bare picture name ("launcher" for assets/pictures/launcher.svg);
// size is in logical pixels. The image carries the ratio.
QImage fixedSizePicture(const QString& name, QSize size, qreal devicePixelRatio);

// An SVG picture (a resource path such as ":/pictures/x.svg"), parsed once for
// the whole run and shared by every window that draws it, so opening a window
// again parses nothing. Null when the file is no SVG picture.
QSvgRenderer* sharedSvgPicture(const QString& file);

// A window icon made from an SVG picture, one for the whole run, so the
// images drawn from it are drawn once too.
QIcon sharedIcon(const QString& file);

// The program's icon at the sizes a desktop asks for.
QIcon programIcon();

// Where the build puts a picture rendered ahead, in the program's resources.
QString renderedPicturePath(const QString& name, QSize pixels);

}  // namespace zorbly
