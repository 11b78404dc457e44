#include "app/launcher.h"

#include <malloc.h>

#include <QCloseEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>

#include "app/game_registry.h"
#include "platform/base_path.h"
#include "platform/fonts.h"
#include "platform/help.h"
#include "platform/pacing.h"
#include "platform/pictures.h"
#include "platform/twips.h"
#include "shell/board_cursor.h"
#include "shell/game_window.h"
#include "shell/settings.h"

namespace zorbly {
namespace {

// Image1: the decorative picture at the left of the launcher, shown from an
// image made for the screen's pixel ratio.
class Picture : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        const qreal ratio = devicePixelRatioF();
        if (shown_.isNull() || shown_.devicePixelRatio() != ratio) {
            shown_ = fixedSizePicture("launcher", size(), ratio);
        }
        QPainter painter(this);
        painter.drawImage(0, 0, shown_);
    }

private:
    QImage shown_;
};

const char* const kCaptions[11] = {
    "",      "Concentration", "Simon Says",  "Codebreaker", "Build a Wall", "Jelly Beans",
    "Awari", "Drop Four",     "Row of Five", "Reverse",     "Checkers",
};

}  // namespace

Launcher::Launcher(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("frmMenu");
    setWindowTitle("Zorbly");
    markAccessibleFrame(this);
    setFixedSize(twipsSize(6945, 3765));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(pal);

    auto* image = new Picture(this);
    image->setObjectName("Image1");
    image->setGeometry(twipsRect(120, 120, 2415, 2910));

    const QFont choiceFont = designFont(FontFace::Arial, 12, true);
    for (int index = 1; index <= 10; ++index) {
        auto* button = new QPushButton(kCaptions[index], this);
        button->setObjectName(QString("cmdChoice%1").arg(index));
        button->setFont(choiceFont);
        button->setGeometry(index <= 5 ? twipsRect(2640, 120 + 720 * (index - 1), 2055, 615)
                                       : twipsRect(4800, 120 + 720 * (index - 6), 2055, 615));
        connect(button, &QPushButton::clicked, this,
                [this, index] { runHandler(this, [this, index] { cmdChoice_Click(index); }); });
        cmdChoice[static_cast<std::size_t>(index)] = button;
    }
    const QFont smallBold = designFont(FontFace::MsSansSerif, 8.25, true);
    cmdExit = new QPushButton("E&xit", this);
    cmdExit->setObjectName("cmdExit");
    cmdExit->setFont(smallBold);
    cmdExit->setGeometry(twipsRect(240, 3120, 975, 495));
    connect(cmdExit, &QPushButton::clicked, this,
            [this] { runHandler(this, [this] { cmdExit_Click(); }); });
    cmdHelp = new QPushButton("&Help", this);
    cmdHelp->setObjectName("cmdHelp");
    cmdHelp->setFont(smallBold);
    cmdHelp->setGeometry(twipsRect(1440, 3120, 975, 495));
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { runHandler(this, [this] { cmdHelp_Click(); }); });

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, cmdExit, &QPushButton::click);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this,
            [this] { runHandler(this, [this] { cmdHelp_Click(); }); });

    const int order[] = {1, 10, 4, 3, 5, 7, 8, 9, 6};
    QWidget* previous = cmdChoice[1];
    for (std::size_t i = 1; i < std::size(order); ++i) {
        QWidget* next = cmdChoice[static_cast<std::size_t>(order[i])];
        setTabOrder(previous, next);
        previous = next;
    }
    setTabOrder(previous, cmdExit);
    setTabOrder(cmdExit, cmdHelp);
    setTabOrder(cmdHelp, cmdChoice[2]);

    centreOnScreen(this);
}

void Launcher::cmdChoice_Click(int index) {
    if (index < 1 || index > kGameCount || game_) return;
    hide();
    GameWindow* window = createGameWindow(static_cast<GameId>(index));
    game_ = window;
    connect(window, &GameWindow::left, this, [this, window] {
        game_ = nullptr;
        window->hide();
        window->deleteLater();
        show();
    });
    // A game window's board images and buffers are large blocks that the
    // allocator would otherwise keep for itself once freed; hand them back, so
    // the memory of the program does not creep up as windows come and go.
    connect(window, &QObject::destroyed, [] { malloc_trim(0); });
    window->load();
    window->show();
}

void Launcher::cmdHelp_Click() {
    ShowHelp(this, QString::fromStdString(BasePath) + "zorbly.HLP", kHelpContents, 0);
}

void Launcher::cmdExit_Click() {
    if (ending_) return;
    ending_ = true;
    const std::string path = BasePath + "zorbly.ini";
    const SettingsResult result = WriteSettings(path, options());
    if (!result.ok()) {
        QMessageBox::critical(this, "Zorbly", QString::fromStdString(result.error));
    }
    emit finished(result.ok() ? 0 : 1);
}

void Launcher::closeEvent(QCloseEvent* event) {
    event->accept();
    cmdExit_Click();
}

}  // namespace zorbly
