#pragma once

// The help viewer: one window over the program's help file, reused and
// brought to the front by every request.

#include <QString>

class QTextBrowser;
class QWidget;

namespace zorbly {

inline constexpr int kHelpContext = 1;   // show the topic of a context number
inline constexpr int kHelpContents = 3;  // show the contents topic

// file is a path; its letter case is not significant, so "zorbly.HLP" and
// "zorbly.hlp" name the same file. A file that is missing, unreadable, not a
// regular file, too large, or that would take Qt more than a moment to parse
// or lay out is told in the viewer itself, without waiting on it, and named
// as it is on disk.
void ShowHelp(QWidget* owner, const QString& file, int command, int context);

// The viewer's text pane, null until the first ShowHelp; for tests.
QTextBrowser* helpViewerBrowser();

}  // namespace zorbly
