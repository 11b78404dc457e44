#pragma once

// Replacing a small file that the program owns (the settings file) so that
// no failure and no kill part-way leaves a damaged file behind: the writing
// counterpart of regular_file.h. Plain C++ over POSIX, so it can be fuzzed
// and tested without Qt.

#include <string>
#include <string_view>

namespace zorbly {

struct FileWrite {
    // Unconfirmed: the file holds the new content, but the system would not
    // confirm that it reached the disk.
    enum Status { Ok, NotAFile, ReadOnly, Failed, Unconfirmed };
    Status status = Ok;
    // errno of the failure for Failed (EISDIR for a folder) and Unconfirmed,
    // 0 otherwise.
    int error = 0;
    bool ok() const { return status == Ok; }
};

// Replaces the file at path (the target of a symbolic link, through any
// chain of them) with content. The new content goes to a temporary file
// beside the old one, is flushed and renamed over it, so a failure leaves
// the old file whole; a read-only file is refused, not replaced. Where the
// folder takes no new file but the file itself is writable, the file is
// rewritten in place instead, so that it holds the old content or the new
// one at every step (also where the new file is made but the disk has no
// room for its content): the new content is padded out to the old length with
// filler, a byte the file's reader takes as nothing, until it is cut to
// size, and a write that fails part-way puts the old bytes back. Temporary
// files that an earlier, killed run left beside it are removed.
FileWrite replaceFileDurably(const std::string& path, std::string_view content, char filler);

}  // namespace zorbly
