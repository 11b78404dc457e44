#pragma once

class QKeyEvent;
class QWidget;

namespace zorbly {

// Gives a top-level widget the role of a frame (a window) to screen readers
// rather than the filler of a plain widget; its title is its name. Call it
// in the window's constructor, before anything asks for its interface.
void markAccessibleFrame(QWidget* window);

// Gives a widget inside a window the role of a panel: a group of controls
// that is part of its window, not a window of its own (Qt tells a bare frame
// to readers as a frame, which Orca takes for a window, so that a review
// from a button in it would see nothing else).
void markAccessiblePanel(QWidget* widget);

// Outside a dialog a push button takes only Space; Enter presses the focused
// one of the window the same way. True when it did (the event is taken).
bool enterPressesFocusedButton(QWidget* window, QKeyEvent* event);

}  // namespace zorbly
