#pragma once

// What the help viewer makes of the bytes of a help file before it shows
// them: the text in the encoding the file declares, and a refusal of a
// parse or a layout that would hold the program for more than a moment. Kept apart from the viewer
// so that the fuzzer can reach it without a window.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstddef>

class QTextDocument;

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

// Style sheets: Qt matches every rule against every element, and a rule
// that looks at the siblings before an element ("i ~ b") walks all of them
// for each, so a sheet's cost is its selectors' parts times the elements
// (times the elements again for that walk); this keeps matching to a few
// tenths of a second. Style attributes cost their length. The help file
// needs neither.
inline constexpr long long kMaxHelpStyleWork = 500000;
inline constexpr int kMaxHelpStyleAttributeCharacters = 100000;
// Pictures: decoded pixels cost memory, and a picture drawn larger than
// about 4096 pixels a side holds Qt's layout and painting for good, whatever
// size the file itself has; the area drawn on one page is bounded too, at
// as many of the largest pictures as one page might sensibly show.
inline constexpr int kMaxHelpPictureSide = 4096;
// Qt takes time in the square of the pictures of one paragraph to build it.
inline constexpr int kMaxHelpPictures = 1000;
inline constexpr long long kMaxHelpDrawnArea = 64LL * kMaxHelpPictureSide * kMaxHelpPictureSide;  // pixels on one page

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

// Decodes the bytes of a picture the help shows: null for a compressed SVG
// (which Qt would inflate whole, however large), for an SVG that names any
// file or address outside itself (which QtSvg would read without the
// viewer's guards, itself too, endlessly), for a picture over
// kMaxHelpPictureSide a side, and for one that decodes to more than
// maxBytes.
QImage helpPictureFromBytes(const QByteArray& bytes, qint64 maxBytes);

// Gives every picture of document a drawn size of at most
// kMaxHelpPictureSide a side, sizes left out taken from the picture as Qt
// would take them, and tells how many pictures there are and the area they
// are drawn at together.
struct DrawnPictures {
    int pictures = 0;
    long long area = 0;
};
DrawnPictures fitDrawnPictures(QTextDocument& document);

}  // namespace zorbly
