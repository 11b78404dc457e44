#include "platform/checked_library.h"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <limits>

#include "platform/regular_file.h"

// The program's own ELF header, which the linker places at the start of its
// image: a library for this program is of its class, byte order and machine.
extern "C" const ElfW(Ehdr) __ehdr_start;

namespace zorbly {
namespace {

bool readAt(int fd, void* into, std::size_t size, std::uint64_t offset) {
    return ::pread(fd, into, size, static_cast<off_t>(offset)) == static_cast<ssize_t>(size);
}

// What is wrong with the file as a library for this program, or nothing.
std::string elfProblem(int fd, std::uint64_t size) {
    ElfW(Ehdr) header{};
    if (!readAt(fd, &header, sizeof header, 0) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        return "not a shared library";
    const ElfW(Ehdr)& own = __ehdr_start;
    if (header.e_ident[EI_CLASS] != own.e_ident[EI_CLASS] ||
        header.e_ident[EI_DATA] != own.e_ident[EI_DATA] || header.e_machine != own.e_machine)
        return "a library for another kind of computer";
    if (header.e_type != ET_DYN || header.e_phentsize != sizeof(ElfW(Phdr)) || header.e_phnum == 0)
        return "not a shared library";
    // Every byte the loader would map must be in the file.
    std::uint64_t needed = header.e_phoff + std::uint64_t{header.e_phnum} * sizeof(ElfW(Phdr));
    for (std::size_t i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment{};
        if (!readAt(fd, &segment, sizeof segment, header.e_phoff + i * sizeof segment)) break;
        if (segment.p_type == PT_LOAD && segment.p_offset + segment.p_filesz > needed)
            needed = segment.p_offset + segment.p_filesz;
    }
    if (needed > size) {
        char said[128];
        std::snprintf(said, sizeof said, "truncated: %" PRIu64 " bytes of the %" PRIu64 " it needs",
                      size, needed);
        return said;
    }
    return {};
}

// Whether the mapping that holds address is of the file that fd has open.
bool mappedFrom(const void* address, int fd) {
    struct stat file {};
    if (::fstat(fd, &file) != 0) return false;
    std::FILE* maps = std::fopen("/proc/self/maps", "re");
    if (maps == nullptr) return false;
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    bool same = false;
    char line[4096];
    while (std::fgets(line, sizeof line, maps) != nullptr) {
        std::uintptr_t start = 0;
        std::uintptr_t end = 0;
        unsigned major = 0;
        unsigned minor = 0;
        unsigned long long inode = 0;
        if (std::sscanf(line, "%" SCNxPTR "-%" SCNxPTR " %*s %*s %x:%x %llu", &start, &end, &major,
                        &minor, &inode) == 5 &&
            at >= start && at < end) {
            same = major == ::major(file.st_dev) && minor == ::minor(file.st_dev) &&
                   inode == file.st_ino;
            break;
        }
    }
    std::fclose(maps);
    return same;
}

}  // namespace

CheckedLibrary loadCheckedLibrary(const std::string& path) {
    const OpenedFile file = openRegularFile(path, std::numeric_limits<std::size_t>::max());
    if (file.fd < 0) {
        return {nullptr,
                path + ": " +
                    (file.status.status == FileRead::NotAFile ? std::string("not a file")
                                                              : std::strerror(file.status.error))};
    }
    CheckedLibrary loaded;
    if (const std::string problem = elfProblem(file.fd, file.size); !problem.empty()) {
        loaded.error = path + ": " + problem;
    } else if (void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL); library == nullptr) {
        const char* why = dlerror();
        loaded.error = why != nullptr ? why : path + ": not loaded";
    } else {
        // The file checked is still open, so its identity cannot pass to
        // another file meanwhile; the library's dynamic section, which the
        // loader mapped from the file it opened, must be mapped from it.
        link_map* map = nullptr;
        if (dlinfo(library, RTLD_DI_LINKMAP, &map) == 0 && map != nullptr &&
            mappedFrom(map->l_ld, file.fd)) {
            loaded.handle = library;
        } else {
            dlclose(library);
            loaded.error = path + ": the file changed while it was loaded";
        }
    }
    ::close(file.fd);
    return loaded;
}

}  // namespace zorbly
