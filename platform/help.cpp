#include "platform/help.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextFrame>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cctype>
#include <string>

#include "platform/accessible_frame.h"
#include "platform/file_names.h"
#include "platform/help_reading.h"
#include "platform/help_text.h"
#include "platform/language.h"
#include "platform/regular_file.h"

namespace zorbly {
namespace {

// Pictures in the help file are small; anything larger is not one of ours.
constexpr std::size_t kMaxHelpImageSize = 1024 * 1024;
constexpr qint64 kMaxHelpPageDecodedBytes = 64 * 1024 * 1024;

// A text pane whose document always ends in blank space one pane high, so
// that any topic, the last one too, can be scrolled to the top of the pane
// and the reader sees its heading first, not the end of the topic before it.
//
// It shows pictures only from regular files of moderate size in the help
// file's own folder, each file read once per help file however often the
// pane repaints and under however many addresses; any other picture, and anything else the file
// names (a style sheet), is missing. Without this the document would read whatever local path the
// file names, a FIFO or /dev/zero as well.
class HelpBrowser final : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    // Called before each new help file is shown.
    void setPictureFolder(const QString& folder) {
        folder_ = QFileInfo(folder).canonicalFilePath();
        pictures_.clear();
        decodedBytes_ = 0;
    }

    QVariant loadResource(int type, const QUrl& name) override {
        // Whatever is refused must still be answered with something usable:
        // for a null answer, or a picture that is null, Qt reads the named
        // path itself (relative to the working directory, too).
        if (type != QTextDocument::ImageResource) return QByteArray(" ");
        // Kept by the file it resolves to, so that one picture under many
        // addresses ("big.png?1", "./big.png") is read and decoded once.
        const QString real = resolvePicture(name);
        if (real.isEmpty()) return QVariant(missingPicture());
        auto found = pictures_.constFind(real);
        if (found == pictures_.constEnd()) {
            const QImage picture = loadPicture(real);
            found = pictures_.insert(real, picture.isNull() ? missingPicture() : picture);
        }
        return QVariant(*found);
    }

    // A small empty frame where a picture could not be shown.
    static QImage missingPicture() {
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(QColor(128, 128, 128));
        painter.drawRect(0, 0, 15, 15);
        painter.drawLine(4, 4, 11, 11);
        painter.drawLine(11, 4, 4, 11);
        return image;
    }

    void keepTopicsScrollable() {
        QTextFrame* root = document()->rootFrame();
        QTextFrameFormat format = root->frameFormat();
        const int margin = viewport()->height();
        if (static_cast<int>(format.bottomMargin()) == margin) return;
        format.setBottomMargin(margin);
        root->setFrameFormat(format);
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QTextBrowser::resizeEvent(event);
        keepTopicsScrollable();
    }

private:
    // The picture's file in the help file's folder, or empty for a name
    // that leads anywhere else.
    QString resolvePicture(const QUrl& name) const {
        if (folder_.isEmpty() || !name.host().isEmpty()) return {};
        QString path;
        if (name.isRelative()) {
            path = QDir(folder_).filePath(name.path());
        } else if (name.isLocalFile()) {
            path = name.toLocalFile();
        } else {
            return {};
        }
        // Symbolic links are followed before the folder is compared, so none
        // leads out of it.
        const QString real = QFileInfo(path).canonicalFilePath();
        if (real.isEmpty() || QFileInfo(real).absolutePath() != folder_) return {};
        return real;
    }

    // Decoded pictures take four bytes a pixel whatever their file's size,
    // so one page's pictures together get a budget; past it a picture is
    // missing.
    QImage loadPicture(const QString& real) {
        FileRead file = readRegularFile(systemFileName(real), kMaxHelpImageSize);
        if (!file.ok()) return {};
        QImage picture = helpPictureFromBytes(
            QByteArray(file.bytes.data(), static_cast<qsizetype>(file.bytes.size())),
            kMaxHelpPageDecodedBytes - decodedBytes_);
        if (!picture.isNull()) decodedBytes_ += picture.sizeInBytes();
        return picture;
    }

    QString folder_;
    QHash<QString, QImage> pictures_;
    qint64 decodedBytes_ = 0;
};

// The one help window of the program. It belongs to no game window, so it
// stays open when the child leaves the game it was asked from, and it never
// keeps the program running on its own.
class HelpWindow final : public QWidget {
public:
    HelpWindow() : QWidget(nullptr, Qt::Window) {
        setWindowTitle(QCoreApplication::translate("zorbly::HelpWindow", "Zorbly Help"));
        markAccessibleFrame(this);
        setAttribute(Qt::WA_QuitOnClose, false);

        browser_ = new HelpBrowser(this);
        // Links inside the file only jump between its topics; nothing is
        // fetched from anywhere else.
        browser_->setOpenLinks(false);
        connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
            if (url.path().isEmpty() && !url.fragment().isEmpty()) showAnchor(url.fragment());
        });

        auto* contents =
            new QPushButton(QCoreApplication::translate("zorbly::HelpWindow", "&Contents"), this);
        connect(contents, &QPushButton::clicked, this,
                [this] { showAnchor(QStringLiteral("contents")); });
        auto* close =
            new QPushButton(QCoreApplication::translate("zorbly::HelpWindow", "C&lose"), this);
        connect(close, &QPushButton::clicked, this, &QWidget::close);

        auto* buttons = new QHBoxLayout;
        buttons->addWidget(contents);
        buttons->addStretch();
        buttons->addWidget(close);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(browser_);
        layout->addLayout(buttons);
        resize(600, 520);
        makeHelpReadable(browser_, this);
    }

    QTextBrowser* browser() const { return browser_; }

    // Reads the file afresh each time, so a help file put in place while
    // the program runs is found at the next request.
    void load(const QString& file) {
        const QString path = resolveCase(inChosenLanguage(file));
        // A FIFO or a device in its place is refused before it is opened, so
        // the program never waits on it.
        const FileRead read = readRegularFile(systemFileName(path), kMaxHelpFileSize);
        HelpText text;
        switch (read.status) {
            case FileRead::Ok:
                text = helpTextFromBytes(
                    QByteArray(read.bytes.data(), static_cast<qsizetype>(read.bytes.size())));
                break;
            case FileRead::Missing:
                text.problem =
                    QCoreApplication::translate("zorbly::HelpWindow", "could not be found");
                break;
            case FileRead::NotAFile:
                text.problem = QCoreApplication::translate("zorbly::HelpWindow", "is not a file");
                break;
            case FileRead::TooLarge:
                text.problem = QCoreApplication::translate("zorbly::HelpWindow", "is too large");
                break;
            case FileRead::Unreadable:
                text.problem =
                    QCoreApplication::translate("zorbly::HelpWindow", "could not be read");
                break;
        }
        browser_->setPictureFolder(QFileInfo(path).absolutePath());
        QString problem = shown(text.problem);
        if (problem.isEmpty()) {
            browser_->setHtml(text.html);
            // Only now are the pictures' own sizes known.
            if (fitDrawnPictures(*browser_->document()).area > kMaxHelpDrawnArea)
                problem = shown("holds pictures drawn too large to be shown");
        }
        if (!problem.isEmpty()) {
            browser_->setHtml(
                QCoreApplication::translate("zorbly::HelpWindow",
                                            "<h2>Zorbly Help</h2><p>The help file \"%1\" %2.</p>"
                                            "<p>The games work without it; only this help is "
                                            "missing.</p>")
                    .arg(QDir::toNativeSeparators(path).toHtmlEscaped(), problem));
        }
        browser_->keepTopicsScrollable();
    }

    // The reader's problems are English words marked for translation.
    static QString shown(const QString& problem) {
        return QCoreApplication::translate("zorbly::HelpWindow", problem.toUtf8().constData());
    }

    // A topic the file does not have leaves the pane at the top, where the
    // contents are.
    void showAnchor(const QString& anchor) {
        browser_->verticalScrollBar()->setValue(0);
        placeCaretAtAnchor(browser_, anchor);
        browser_->scrollToAnchor(anchor);
    }

    void bringToFront(QWidget* owner) {
        if (!placed_) {
            placed_ = true;
            QScreen* screen = owner != nullptr ? owner->screen() : this->screen();
            if (screen != nullptr) move(screen->availableGeometry().center() - rect().center());
        }
        if (isMinimized()) {
            showNormal();
        } else {
            show();
        }
        raise();
        activateWindow();
    }

private:
    // The help in the program's language where that file is there (in any
    // letter case, and whatever it holds: it meets the same guards), the
    // English file otherwise.
    static QString inChosenLanguage(const QString& file) {
        const QString language = chosenLanguage();
        if (language.isEmpty()) return file;
        const QString translated = resolveCase(fileInLanguage(file, language));
        return isThere(translated) ? translated : file;
    }

    // By the name's bytes, since a folder's name need not be UTF-8 and Qt's
    // own file calls would look for a name with replacement characters.
    static bool isThere(const QString& file) {
        struct stat info {};
        return ::lstat(systemFileName(file).c_str(), &info) == 0;
    }

    // On a file system that tells letter cases apart, the name is looked up
    // case-blind in its folder when the exact spelling is not there; a
    // folder or a FIFO under the name is found too, to be told it is not a
    // file. A name that is nowhere is given as the program names its files,
    // in lower case, so the message names the file the child can put there.
    static QString resolveCase(const QString& file) {
        if (isThere(file)) return file;
        const std::string path = systemFileName(file);
        const std::size_t slash = path.rfind('/');
        const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
        const std::string wanted = path.substr(slash == std::string::npos ? 0 : slash + 1);
        std::string found;
        if (DIR* dir = ::opendir(folder.c_str())) {
            while (const dirent* entry = ::readdir(dir)) {
                if (::strcasecmp(entry->d_name, wanted.c_str()) == 0) {
                    found = entry->d_name;
                    break;
                }
            }
            ::closedir(dir);
        }
        if (found.empty()) {
            found = wanted;
            std::transform(found.begin(), found.end(), found.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        }
        return shownFileName(folder + "/" + found);
    }

    HelpBrowser* browser_ = nullptr;
    bool placed_ = false;
};

QPointer<HelpWindow> gViewer;

}  // namespace

void ShowHelp(QWidget* owner, const QString& file, int command, int context) {
    if (gViewer.isNull()) gViewer = new HelpWindow;
    gViewer->load(file);
    gViewer->bringToFront(owner);
    if (command == kHelpContext) {
        gViewer->showAnchor(QStringLiteral("topic%1").arg(context));
    } else {
        gViewer->showAnchor(QStringLiteral("contents"));
    }
}

QTextBrowser* helpViewerBrowser() { return gViewer.isNull() ? nullptr : gViewer->browser(); }

}  // namespace zorbly
