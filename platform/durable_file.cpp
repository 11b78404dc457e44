#include "platform/durable_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <ctime>
#include <filesystem>

namespace zorbly {
namespace {

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Writes data from the start of the file; written tells how far it got.
bool writeAllAt(int fd, std::string_view data, std::size_t& written) {
    written = 0;
    while (written < data.size()) {
        const ssize_t n =
            ::pwrite(fd, data.data() + written, data.size() - written, static_cast<off_t>(written));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// Creates a fresh file beside path for the new content; -1 with errno set
// when that is impossible.
int createTemporary(const std::string& path, std::string& tempPath) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// The file a path finally names, through any chain of symbolic links, so
// that the new content replaces the link's target and the link stays. A
// link to nothing names the file it would point to.
bool followLinks(const std::string& path, std::string& target) {
    target = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0) return errno == ENOENT;
        if (!S_ISLNK(info.st_mode)) return true;
        std::string link(4096, '\0');
        const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
        if (n < 0) return false;
        link.resize(static_cast<std::size_t>(n));
        const std::filesystem::path next(link);
        target = next.is_absolute() ? link
                                    : (std::filesystem::path(target).parent_path() / next).string();
    }
    errno = ELOOP;
    return false;
}

std::string folderOf(const std::string& path) {
    const std::string dir = std::filesystem::path(path).parent_path().string();
    return dir.empty() ? "." : dir;
}

// Our temporary files are named <file>.tmp.<pid>.<n>. One whose process has
// gone, or that is older than any write of ours could take, was left by a run
// killed during its write and only takes space; one of a running program is
// left to it.
void removeStaleTemporaries(const std::string& target) {
    const std::string folder = folderOf(target);
    const std::string prefix = std::filesystem::path(target).filename().string() + ".tmp.";
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    const auto isDigits = [](std::string_view text) {
        return !text.empty() && text.size() <= 9 &&
               std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    constexpr std::time_t kOldestWrite = 3600;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (!name.starts_with(prefix)) continue;
        const std::string_view rest = name.substr(prefix.size());
        const std::size_t dot = rest.find('.');
        if (dot == std::string_view::npos || !isDigits(rest.substr(0, dot)) ||
            !isDigits(rest.substr(dot + 1))) {
            continue;
        }
        const std::string full = folder + "/" + std::string(name);
        struct stat info {};
        if (::lstat(full.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        const auto pid = static_cast<pid_t>(std::stol(std::string(rest.substr(0, dot))));
        const bool ownerGone = pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
        const bool old = std::time(nullptr) - info.st_mtime > kOldestWrite;
        if (ownerGone || old) ::unlink(full.c_str());
    }
    ::closedir(dir);
}

FileWrite failed(int err) { return {FileWrite::Failed, err}; }

// A write refused for want of room: the old file's own blocks may still hold
// what a new file could not.
bool noRoom(int err) { return err == ENOSPC || err == EDQUOT || err == EFBIG; }

// Where no file can be made beside it, the old file itself takes the new
// content, as a plain "create or truncate" would, but never so that a failure
// part-way leaves the new head over the old tail. The new content is written
// padded with filler to at least the old length, so the file holds either
// content at every moment, and is cut to size only once all of it is there.
// A write that fails part-way gets the old bytes back over what it changed:
// those bytes were just writable, and the old tail was never touched. Room
// for a longer content is claimed first without growing the file, so a full
// disk or a size limit refuses before anything is changed.
FileWrite rewriteInPlace(const std::string& target, std::string_view content, char filler) {
    const int fd = ::open(target.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return failed(errno);
    const auto failure = [&](int err) {
        ::close(fd);
        return failed(err);
    };
    struct stat info {};
    if (::fstat(fd, &info) != 0) return failure(errno);
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return {FileWrite::NotAFile, 0};
    }
    // The old content is kept to put back; a file of ours is small, and one
    // too large to keep is no file we would overwrite in place.
    constexpr off_t kLargestKept = 16 * 1024 * 1024;
    if (info.st_size > kLargestKept) return failure(EFBIG);
    std::string old(static_cast<std::size_t>(info.st_size), '\0');
    for (std::size_t got = 0; got < old.size();) {
        const ssize_t n = ::pread(fd, old.data() + got, old.size() - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return failure(n < 0 ? errno : EIO);
        got += static_cast<std::size_t>(n);
    }
    if (content.size() > old.size()) {
        if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(content.size())) != 0 &&
            (errno == ENOSPC || errno == EDQUOT || errno == EFBIG)) {
            return failure(errno);
        }
    }

    std::string padded(content);
    if (padded.size() < old.size()) padded.append(old.size() - padded.size(), filler);
    std::size_t written = 0;
    if (!writeAllAt(fd, padded, written)) {
        const int err = errno;
        std::size_t restored = 0;
        writeAllAt(fd, std::string_view(old).substr(0, std::min(written, old.size())), restored);
        if (written > old.size()) {
            [[maybe_unused]] const int cut = ::ftruncate(fd, static_cast<off_t>(old.size()));
        }
        ::fsync(fd);
        return failure(err);
    }
    // Once the whole content is written the file reads as the new content,
    // whatever the flush says; a failing flush only leaves unsure whether it
    // is on the disk yet.
    const int unflushed = ::fsync(fd) != 0 ? errno : 0;
    // Cut off the filler. Should that fail, the file still reads as the new
    // content, only longer.
    if (padded.size() > content.size()) {
        [[maybe_unused]] const int cut = ::ftruncate(fd, static_cast<off_t>(content.size()));
        ::fsync(fd);
    }
    const int unclosed = ::close(fd) != 0 ? errno : 0;
    if (unflushed != 0 || unclosed != 0)
        return {FileWrite::Unconfirmed, unflushed != 0 ? unflushed : unclosed};
    return {};
}

}  // namespace

FileWrite replaceFileDurably(const std::string& path, std::string_view content, char filler) {
    // The new content goes to a file of its own beside the old one and
    // replaces it by a rename only once it is safely on disk, so no failure
    // part-way can leave a damaged or empty settings file behind.
    std::string target;
    if (!followLinks(path, target)) return failed(errno);
    removeStaleTemporaries(target);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) return failed(errno);
    if (exists && S_ISDIR(old.st_mode)) return failed(EISDIR);
    if (exists && !S_ISREG(old.st_mode)) {
        return {FileWrite::NotAFile, 0};
    }
    if (exists) {
        // A rename would replace a read-only file without asking; the user
        // made it read-only on purpose. The mode bits count even for root,
        // whom access() never refuses.
        if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return {FileWrite::ReadOnly, 0};
        // Otherwise the system's own reason: a read-only mount, an immutable
        // file, another user's file.
        if (::access(target.c_str(), W_OK) != 0) return failed(errno);
    }

    std::string tempPath;
    const int fd = createTemporary(target, tempPath);
    if (fd < 0) {
        if (exists) return rewriteInPlace(target, content, filler);
        return failed(errno);
    }

    bool open = true;
    const auto abandon = [&](int err) {
        if (open) ::close(fd);
        ::unlink(tempPath.c_str());
        if (exists && noRoom(err)) return rewriteInPlace(target, content, filler);
        return failed(err);
    };
    if (exists) {
        // Keep the old file's owner and permissions. Only root can hand the
        // file to another owner, and only root needs to, so a refusal is fine.
        [[maybe_unused]] const int ownerKept = ::fchown(fd, old.st_uid, old.st_gid);
        if (::fchmod(fd, old.st_mode & 07777) != 0) return abandon(errno);
    }
    if (!writeAll(fd, content)) return abandon(errno);
    if (::fsync(fd) != 0) return abandon(errno);
    open = false;
    if (::close(fd) != 0) return abandon(errno);
    if (::rename(tempPath.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(tempPath.c_str());
        // A file that cannot be replaced (one mounted in its own right, or in
        // a folder that lets no file be renamed) can still be rewritten.
        if (exists && (err == EBUSY || err == EACCES || err == EPERM || err == EXDEV)) {
            return rewriteInPlace(target, content, filler);
        }
        return failed(err);
    }

    // Make the rename itself durable; the new file is in place either way.
    const int dirFd = ::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return {};
}

}  // namespace zorbly
