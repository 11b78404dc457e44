// The `zorbly` command of an installed Zorbly.
//
// The program opens every file from the folder it is started in and writes
// its settings there, so each user needs a folder of their own that no system
// folder's permissions stand in the way of: $XDG_DATA_HOME/zorbly. This
// command prepares that folder and then becomes the installed program, with
// the folder as its working directory, so arguments, signals and the exit
// status are the program's own.
//
// In the folder, zorbly.ini is the user's: it is copied from the installed
// first-start file only when there is none, and never touched again. The
// sounds and the help files are symbolic links into the installation, so an
// upgrade reaches every user at their next start without a copy to refresh.
//
// Where the program and its data lie is worked out from where this command
// itself lies, never from the environment: no PATH look-up, no variable can
// make it start anything else, and the same build works under any prefix and
// inside a staging tree.

#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/translate_noop.h"

namespace fs = std::filesystem;

namespace {

// Relative to the installation prefix, the folder above games/.
constexpr const char* kProgram = ZORBLY_INSTALLED_PROGRAM;
constexpr const char* kMessage = ZORBLY_INSTALLED_MESSAGE;
constexpr const char* kData = ZORBLY_INSTALLED_DATA;
constexpr const char* kSettings = "zorbly.ini";

std::string errorText(int error) { return std::strerror(error); }

// What went wrong, in words a user can act on; it names the path concerned.
// text is the English template, with %1, %2 ... for args, so that the message
// box can show it in the user's language.
struct Failure {
    const char* text;
    std::vector<std::string> args;
    std::string what() const { return zorbly::filledIn(text, args); }
};

std::optional<std::string> absoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    // The base directory conventions ignore a relative path as invalid.
    if (value == nullptr || value[0] != '/') return std::nullopt;
    return std::string(value);
}

std::optional<fs::path> userFolder() {
    if (auto data = absoluteVariable("XDG_DATA_HOME")) return fs::path(*data) / "zorbly";
    std::optional<std::string> home = absoluteVariable("HOME");
    if (!home) {
        if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr)
            home = entry->pw_dir;
    }
    if (!home) return std::nullopt;
    return fs::path(*home) / ".local" / "share" / "zorbly";
}

// Creates the folder and any missing parents, private to the user as the base
// directory conventions ask for folders they create.
std::optional<Failure> makeFolder(const fs::path& folder) {
    fs::path built;
    for (const fs::path& part : folder) {
        built /= part;
        if (mkdir(built.c_str(), 0700) == 0) continue;
        const int error = errno;
        struct stat info {};
        if (error != EEXIST)
            return Failure{
                QT_TRANSLATE_NOOP("zorbly::StartCommand", "cannot create the folder %1: %2"),
                {folder.string(), errorText(error)}};
        if (stat(built.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
            return Failure{QT_TRANSLATE_NOOP("zorbly::StartCommand",
                                             "cannot create the folder %1: %2 is not a folder"),
                           {folder.string(), built.string()}};
    }
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        return Failure{
            QT_TRANSLATE_NOOP("zorbly::StartCommand", "cannot write in the folder %1: %2"),
            {folder.string(), errorText(errno)}};
    return std::nullopt;
}

// Points folder/name at the installed file, replacing whatever stands there;
// a link that already points there is left alone, so a usual start writes
// nothing.
std::optional<Failure> linkInstalled(const fs::path& folder, const fs::path& installed) {
    const fs::path link = folder / installed.filename();
    std::error_code ignored;
    if (fs::is_symlink(link, ignored) && fs::read_symlink(link, ignored) == installed)
        return std::nullopt;
    // Built up in place: GCC 12 takes "." + std::string&& for an overlapping
    // copy (-Wrestrict) in an optimised build.
    std::string name = ".";
    name += installed.filename().string();
    name += ".new-";
    name += std::to_string(getpid());
    const fs::path temporary = folder / name;
    unlink(temporary.c_str());
    if (symlink(installed.c_str(), temporary.c_str()) != 0 ||
        rename(temporary.c_str(), link.c_str()) != 0) {
        const int error = errno;
        unlink(temporary.c_str());
        return Failure{QT_TRANSLATE_NOOP("zorbly::StartCommand", "cannot link %1: %2"),
                       {link.string(), errorText(error)}};
    }
    return std::nullopt;
}

// Copies the first-start settings in only when the folder has no settings of
// its own. The copy is made beside the file and then linked into place, which
// fails rather than replaces when a file has appeared meanwhile, so a user's
// settings are never overwritten and never left half written.
std::optional<Failure> provideSettings(const fs::path& folder, const fs::path& installed) {
    const fs::path settings = folder / kSettings;
    std::error_code error;
    if (fs::symlink_status(settings, error).type() != fs::file_type::not_found) return std::nullopt;
    const fs::path temporary =
        folder / (std::string(".") + kSettings + ".new-" + std::to_string(getpid()));
    fs::copy_file(installed, temporary, fs::copy_options::overwrite_existing, error);
    if (error) {
        fs::remove(temporary, error);
        return Failure{QT_TRANSLATE_NOOP("zorbly::StartCommand", "cannot copy %1 to %2: %3"),
                       {installed.string(), folder.string(), error.message()}};
    }
    int failure = 0;
    if (link(temporary.c_str(), settings.c_str()) != 0 && errno != EEXIST) failure = errno;
    unlink(temporary.c_str());
    if (failure != 0)
        return Failure{QT_TRANSLATE_NOOP("zorbly::StartCommand", "cannot create %1: %2"),
                       {settings.string(), errorText(failure)}};
    return std::nullopt;
}

// The sounds, the help file and its translations (zorbly.de.hlp ...).
bool isSharedFile(const fs::path& name) {
    const std::string text = name.string();
    return name.extension() == ".wav" || name == "zorbly.hlp" ||
           (text.starts_with("zorbly.") && name.extension() == ".hlp");
}

std::optional<Failure> prepare(const fs::path& folder, const fs::path& data) {
    if (auto failure = makeFolder(folder)) return failure;
    std::error_code error;
    // Installed with the prefix ~/.local, the installed files would be the
    // user's folder itself: linking them to themselves would destroy them,
    // and the next install would overwrite the settings.
    if (fs::equivalent(folder, data, error))
        return Failure{QT_TRANSLATE_NOOP("zorbly::StartCommand",
                                         "Zorbly is installed in your own Zorbly folder %1; "
                                         "install it under another prefix"),
                       {folder.string()}};
    for (fs::directory_iterator it(data, error), end; !error && it != end; it.increment(error)) {
        if (!isSharedFile(it->path().filename())) continue;
        if (auto failure = linkInstalled(folder, it->path())) return failure;
    }
    if (error)
        return Failure{
            QT_TRANSLATE_NOOP("zorbly::StartCommand", "cannot read the installed files in %1: %2"),
            {data.string(), error.message()}};
    return provideSettings(folder, data / kSettings);
}

// Help and version are answered by the program before it needs its folder or
// a display, so they work for a user whose folder cannot be prepared.
bool onlyAsksForHelpOrVersion(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        for (const char* option : {"-h", "--help", "-v", "--version"})
            if (argument == option) return true;
    }
    return false;
}

// One line on stderr for a terminal or a log, and a message box for a user
// who started Zorbly from the desktop's menu and would see no terminal. The
// box is a small program of its own, so this command links no Qt and a usual
// start pays nothing for it.
int fail(const fs::path& prefix, const Failure& failure) {
    std::fprintf(stderr, "zorbly: %s\n", failure.what().c_str());
    const bool haveDisplay = std::getenv("DISPLAY") != nullptr ||
                             std::getenv("WAYLAND_DISPLAY") != nullptr ||
                             std::getenv("QT_QPA_PLATFORM") != nullptr;
    if (haveDisplay && !prefix.empty()) {
        const std::string box = (prefix / kMessage).string();
        // The box puts "Zorbly cannot start" around the reason and
        // translates both.
        std::vector<char*> arguments{const_cast<char*>(box.c_str()),
                                     const_cast<char*>(failure.text)};
        for (const std::string& arg : failure.args)
            arguments.push_back(const_cast<char*>(arg.c_str()));
        arguments.push_back(nullptr);
        pid_t child = 0;
        if (posix_spawn(&child, box.c_str(), nullptr, nullptr, arguments.data(), environ) == 0) {
            int ignored = 0;
            while (waitpid(child, &ignored, 0) < 0 && errno == EINTR) continue;
        }
    }
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    // The system's error texts (strerror) in the desktop's language, as the
    // message box words the reason around them.
    std::setlocale(LC_ALL, "");
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error)
        return fail({}, {QT_TRANSLATE_NOOP("zorbly::StartCommand",
                                           "cannot find where Zorbly is installed: %1"),
                         {error.message()}});
    const fs::path prefix = self.parent_path().parent_path();
    const fs::path program = prefix / kProgram;

    if (!onlyAsksForHelpOrVersion(argc, argv)) {
        const std::optional<fs::path> folder = userFolder();
        if (!folder)
            return fail(prefix, {QT_TRANSLATE_NOOP("zorbly::StartCommand",
                                                   "cannot find your home folder: HOME is not set"),
                                 {}});
        if (auto failure = prepare(*folder, prefix / kData)) return fail(prefix, *failure);
        if (chdir(folder->c_str()) != 0)
            return fail(prefix, {QT_TRANSLATE_NOOP("zorbly::StartCommand",
                                                   "cannot enter the folder %1: %2"),
                                 {folder->string(), errorText(errno)}});
    }
    execv(program.c_str(), argv);
    return fail(prefix, {QT_TRANSLATE_NOOP("zorbly::StartCommand", "cannot start %1: %2"),
                         {program.string(), errorText(errno)}});
}
