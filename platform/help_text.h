#pragma once

// What the help viewer makes of the bytes of a help file before it shows
// them: the text in the encoding the file declares, and a refusal of a
// parse or a layout that would hold the program for more than a moment. Kept apart from the viewer
// so that the fuzzer can reach it without a window.

#include <QByteArray>
#include <QString>
#include <cstddef>

namespace zorbly {

// A help file is a few dozen KB; a megabyte of text already takes a moment
// to lay out.
inline constexpr std::size_t kMaxHelpFileSize = 1024 * 1024;
// Laying out a table costs several times what its cells cost, so nested
// tables grow exponentially and any element nested thousands deep takes
// seconds; the help file needs neither.
inline constexpr int kMaxHelpNesting = 64;
inline constexpr int kMaxHelpTableNesting = 6;
inline constexpr int kMaxHelpTables = 1000;
// Qt's parser takes a few microseconds an element, and longer the deeper it
// lies; these keep a parse to a few tenths of a second. The help file has
// some 250 elements.
inline constexpr int kMaxHelpElements = 20000;
inline constexpr long long kMaxHelpElementDepths = 400000;  // summed over the elements
// Laying out text costs about a second per half million characters, more
// for table cells, long words and scripts that need fallback fonts, and the
// viewer lays a page out more than once; these keep the worst page they let
// through near a second. The help file has some 15,000 characters in about
// 100 blocks.
inline constexpr int kMaxHelpCharacters = 200000;
inline constexpr int kMaxHelpBlocks = 3000;
// The longest word, counted to the next place the line may break: the cost
// of breaking one grows with the square of its length.
inline constexpr int kMaxHelpWord = 1000;

struct HelpText {
    QString html;
    // Empty when the text can be shown; otherwise the end of a sentence
    // "The help file ... <problem>." in the viewer's own words.
    QString problem;
};

// Decodes the bytes (a byte-order mark, or the charset that the HTML
// declares, else UTF-8), writes the text back as HTML whose tags every
// reader splits alike, and checks what it would cost to lay out: how deeply
// it nests, and the tables, blocks, characters and longest word of the
// document Qt builds from it.
HelpText helpTextFromBytes(const QByteArray& bytes);

}  // namespace zorbly
