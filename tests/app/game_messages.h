#pragma once

// The messages a game window can show, for the tests that measure them.

#include <QLabel>
#include <QString>
#include <QStringList>

namespace zorbly::testing {

// A text of the program in the language installed.
QString said(const char* context, const char* text, int n = -1);

// Every message a game window can show, built as the window builds it: its
// turns with one player and two, the computer's turn, every end with each
// result, and Stop. Keyed by the game's English caption; empty for a game
// this list does not know.
QStringList messagesOf(const QString& game);

// The rows a label's word wrap makes of one line of text.
QStringList wrappedRows(const QLabel* label, const QString& line, int width);

// What is wrong with a message in a game's message label, or an empty
// string. Every row stays clear of the frame by a margin; where a line
// wraps, no row ends in a word of three letters or fewer, which belongs to
// the phrase on the next row ("Plein – pas de | gagnant !"): a shorter
// phrase or a non-breaking space keeps it whole. The message stays within
// the label's height. English, the program's own words, is measured
// without the margin.
QString messageFault(const QLabel* label, const QString& message, bool english);

}  // namespace zorbly::testing
