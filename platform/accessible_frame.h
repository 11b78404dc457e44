#pragma once

class QWidget;

namespace zorbly {

// Gives a top-level widget the role of a frame (a window) to screen readers
// rather than the filler of a plain widget; its title is its name. Call it
// in the window's constructor, before anything asks for its interface.
void markAccessibleFrame(QWidget* window);

}  // namespace zorbly
