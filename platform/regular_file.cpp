#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace zorbly {
namespace {

FileRead failed(FileRead::Status status, int error) {
    FileRead result;
    result.status = status;
    result.error = error;
    return result;
}

FileRead refusedKind(const struct stat& info) {
    return failed(FileRead::NotAFile, S_ISDIR(info.st_mode) ? EISDIR : 0);
}

}  // namespace

OpenedFile openRegularFile(const std::string& path, std::size_t maxSize) {
    OpenedFile opened;
    // Looked at before it is opened: opening a device or a FIFO can block or
    // have effects of its own.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        const int err = errno;
        opened.status = failed(err == ENOENT || err == ENOTDIR ? FileRead::Missing
                                                               : FileRead::Unreadable,
                               err);
        return opened;
    }
    if (!S_ISREG(info.st_mode)) {
        opened.status = refusedKind(info);
        return opened;
    }
    if (static_cast<std::size_t>(info.st_size) > maxSize) {
        opened.status = failed(FileRead::TooLarge, 0);
        return opened;
    }

    // O_NONBLOCK in case something else was put in its place meanwhile; the
    // second look below refuses it before a read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        opened.status = failed(err == ENOENT ? FileRead::Missing : FileRead::Unreadable, err);
        return opened;
    }
    if (::fstat(fd, &info) != 0) {
        opened.status = failed(FileRead::Unreadable, errno);
    } else if (!S_ISREG(info.st_mode)) {
        opened.status = refusedKind(info);
    } else {
        opened.fd = fd;
        opened.size = static_cast<std::size_t>(info.st_size);
        opened.status.status = FileRead::Ok;
        return opened;
    }
    ::close(fd);
    return opened;
}

FileRead readRegularFile(const std::string& path, std::size_t maxSize) {
    OpenedFile opened = openRegularFile(path, maxSize);
    if (opened.fd < 0) return std::move(opened.status);
    const int fd = opened.fd;
    FileRead result;
    {
        // One read for the size the file has; the buffer grows only for a
        // file that grows while it is read (or, like those under /proc,
        // tells no size), and never past one byte over the limit.
        std::string bytes(std::min(opened.size, maxSize) + 1, '\0');
        std::size_t size = 0;
        result.status = FileRead::Ok;
        for (;;) {
            if (size == bytes.size()) {
                if (bytes.size() > maxSize) {
                    result = failed(FileRead::TooLarge, 0);
                    break;
                }
                bytes.resize(std::min(bytes.size() * 2, maxSize + 1));
            }
            const ssize_t n = ::read(fd, bytes.data() + size, bytes.size() - size);
            if (n < 0) {
                if (errno == EINTR) continue;
                result = failed(FileRead::Unreadable, errno);
                break;
            }
            if (n == 0) break;
            size += static_cast<std::size_t>(n);
        }
        if (result.ok()) {
            bytes.resize(size);
            result.bytes = std::move(bytes);
        }
    }
    ::close(fd);
    return result;
}

}  // namespace zorbly
