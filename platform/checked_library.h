#pragma once

// Loading a shared library that lies beside the program, where anything may
// have been put in its place. dlopen trusts the file it is given: it waits
// for good on a FIFO, and it maps the segments of a truncated library past
// the file's end, so that the first touch of them kills the program (SIGBUS).
// The file is checked first, then loaded by its own path, so that debuggers
// and crash reports name it, and refused if what was loaded is not the file
// that was checked.

#include <string>

namespace zorbly {

struct CheckedLibrary {
    void* handle = nullptr;  // from dlopen; null when refused
    std::string error;       // why it was refused, naming the file
};

CheckedLibrary loadCheckedLibrary(const std::string& path);

}  // namespace zorbly
