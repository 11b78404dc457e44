/*
 * Converts file names between the system's bytes and QString with Qt's own coding, putting
 * BasePath's exact bytes back in front of a name returned from Qt.
 */
#include "platform/file_names.h"

#include <QByteArray>
#include <QFile>
#include <filesystem>
#include <system_error>

#include "platform/base_path.h"

namespace zorbly {

QString shownFileName(const std::string& name) {
    return QFile::decodeName(QByteArray::fromStdString(name));
}

std::string systemFileName(const QString& name) {
    const QString base = shownFileName(BasePath);
    if (!BasePath.empty() && name.startsWith(base)) {
        // Cut by the decoded length, which can differ from BasePath's byte count.
        return BasePath + QFile::encodeName(name.mid(base.size())).toStdString();
    }
    return QFile::encodeName(name).toStdString();
}

std::string programFolder() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(".") : self.parent_path().string();
}

}  // namespace zorbly
