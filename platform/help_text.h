#pragma once

// What the help viewer makes of the bytes of a help file before it shows
// them: the text in the encoding the file declares, and a refusal of a
// layout that would hold the program for minutes. Kept apart from the viewer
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

struct HelpText {
    QString html;
    // Empty when the text can be shown; otherwise the end of a sentence
    // "The help file ... <problem>." in the viewer's own words.
    QString problem;
};

// Decodes the bytes (a byte-order mark, or the charset that the HTML
// declares, else UTF-8) and checks how deeply they nest.
HelpText helpTextFromBytes(const QByteArray& bytes);

}  // namespace zorbly
