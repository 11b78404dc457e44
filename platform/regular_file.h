#pragma once

// Reading a file that came from outside the program (a wave file, the help
// file, the settings file) whole and in one go, without ever blocking on it:
// a FIFO, a device or a folder in its place is refused before anything is
// read, and so is a file larger than its caller could sensibly use.

#include <cstddef>
#include <string>

namespace zorbly {

struct FileRead {
    enum Status { Ok, Missing, NotAFile, TooLarge, Unreadable };
    Status status = Unreadable;
    // errno of the failure for Missing and Unreadable, EISDIR for a folder,
    // 0 otherwise.
    int error = 0;
    std::string bytes;
    bool ok() const { return status == Ok; }
};

FileRead readRegularFile(const std::string& path, std::size_t maxSize);

// The same checks without the read: fd is the file opened read-only (the
// caller closes it), or -1 with status telling why not.
struct OpenedFile {
    int fd = -1;
    std::size_t size = 0;
    FileRead status;
};
OpenedFile openRegularFile(const std::string& path, std::size_t maxSize);

}  // namespace zorbly
