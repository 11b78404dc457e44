#include "platform/help.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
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

namespace zorbly {
namespace {

// A text pane whose document always ends in blank space one pane high, so
// that any topic, the last one too, can be scrolled to the top of the pane
// and the reader sees its heading first, not the end of the topic before it.
class HelpBrowser final : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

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
};

// The one help window of the program. It belongs to no game window, so it
// stays open when the child leaves the game it was asked from, and it never
// keeps the program running on its own.
class HelpWindow final : public QWidget {
public:
    HelpWindow() : QWidget(nullptr, Qt::Window) {
        setWindowTitle(QStringLiteral("Zorbly Help"));
        setAttribute(Qt::WA_QuitOnClose, false);

        browser_ = new HelpBrowser(this);
        // Links inside the file only jump between its topics; nothing is
        // fetched from anywhere else.
        browser_->setOpenLinks(false);
        connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
            if (url.path().isEmpty() && !url.fragment().isEmpty()) showAnchor(url.fragment());
        });

        auto* contents = new QPushButton(QStringLiteral("&Contents"), this);
        connect(contents, &QPushButton::clicked, this,
                [this] { showAnchor(QStringLiteral("contents")); });
        auto* close = new QPushButton(QStringLiteral("C&lose"), this);
        connect(close, &QPushButton::clicked, this, &QWidget::close);

        auto* buttons = new QHBoxLayout;
        buttons->addWidget(contents);
        buttons->addStretch();
        buttons->addWidget(close);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(browser_);
        layout->addLayout(buttons);
        resize(600, 520);
    }

    QTextBrowser* browser() const { return browser_; }

    // Reads the file afresh each time, so a help file put in place while
    // the program runs is found at the next request.
    void load(const QString& file) {
        const QString path = resolveCase(file);
        QFile in(path);
        QString problem;
        QByteArray bytes;
        if (!in.exists()) {
            problem = QStringLiteral("could not be found");
        } else if (!in.open(QIODevice::ReadOnly)) {
            problem = QStringLiteral("could not be read");
        } else {
            bytes = in.readAll();
            if (in.error() != QFileDevice::NoError) problem = QStringLiteral("could not be read");
        }
        if (problem.isEmpty()) {
            browser_->setHtml(QString::fromUtf8(bytes));
        } else {
            browser_->setHtml(
                QStringLiteral("<h2>Zorbly Help</h2><p>The help file \"%1\" %2.</p>"
                               "<p>The games work without it; only this help is missing.</p>")
                    .arg(QDir::toNativeSeparators(file).toHtmlEscaped(), problem));
        }
        browser_->keepTopicsScrollable();
    }

    // A topic the file does not have leaves the pane at the top, where the
    // contents are.
    void showAnchor(const QString& anchor) {
        browser_->verticalScrollBar()->setValue(0);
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
    // On a file system that tells letter cases apart, the name is looked up
    // case-blind in its folder when the exact spelling is not there.
    static QString resolveCase(const QString& file) {
        const QFileInfo info(file);
        if (info.exists()) return file;
        const QDir folder = info.dir();
        const QStringList names = folder.entryList(QDir::Files | QDir::Hidden, QDir::Name);
        for (const QString& name : names) {
            if (name.compare(info.fileName(), Qt::CaseInsensitive) == 0) {
                return folder.filePath(name);
            }
        }
        return file;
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
