#pragma once

// How the help viewer's text is read without seeing it: as a text a screen
// reader can walk line by line (the caret is there from the start, at the
// topic's heading), by headings (H and Shift+H move to the next and the
// previous heading), and link by link (Tab), each link told by its words
// when it is reached. Esc closes the viewer, and Enter presses its focused
// button.

#include <QString>

class QTextBrowser;
class QWidget;

namespace zorbly {

// Sets the browser, which sits in window, up for reading; call once, after
// the window's buttons are made.
void makeHelpReadable(QTextBrowser* browser, QWidget* window);

// Puts the caret, and the reader with it, at the start of the anchor's
// heading (or at the top for an anchor the text does not have).
void placeCaretAtAnchor(QTextBrowser* browser, const QString& anchor);

}  // namespace zorbly
