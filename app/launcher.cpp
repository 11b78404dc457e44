#include "app/launcher.h"

#include <malloc.h>

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#ifndef QT_NO_SESSIONMANAGER
#include <QSessionManager>
#endif
#include <algorithm>
#include <cstdio>
#include <utility>

#include "app/game_registry.h"
#include "app/read_aloud_button.h"
#include "platform/accessible_factory.h"
#include "platform/accessible_frame.h"
#include "platform/announcer.h"
#include "platform/base_path.h"
#include "platform/file_names.h"
#include "platform/focus_mark.h"
#include "platform/fonts.h"
#include "platform/help.h"
#include "platform/pacing.h"
#include "platform/pictures.h"
#include "platform/plain_message.h"
#include "platform/quit_signals.h"
#include "platform/twips.h"
#include "shell/game_window.h"
#include "shell/settings.h"
#include "shell/settings_text.h"

namespace zorbly {
namespace {

// The game buttons' rows, in twips.
constexpr int kChoiceHeight = 615;
int choiceTop(int row) { return 120 + 720 * row; }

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

// To a reader the picture is a picture, named by what it shows, not an
// unnamed filler.
QAccessibleInterface* pictureAccessible(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr || widget->objectName() != QLatin1String("Image1") ||
        qobject_cast<Launcher*>(widget->parentWidget()) == nullptr)
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Graphic);
}

}  // namespace

GameWindow* Launcher::gameWindow() const { return game_; }

Launcher::Launcher(const GameList& games, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      games_(games),
      settings_(settingsSchema(games)) {
    useFocusMark();
    setObjectName("frmMenu");
    setWindowTitle("Zorbly");
    markAccessibleFrame(this);
    // The design's size holds two columns of five buttons; a longer list
    // makes the window taller.
    int height = 3765;
    for (const GameDescriptor* game : games_)
        height = std::max(height, choiceTop(game->launcher.row) + kChoiceHeight + 120);
    setFixedSize(twipsSize(6945, height));
    // The background is painted, not set in the palette, as in the game
    // windows: a palette of its own would make the style draw each button's
    // panel afresh instead of from the images it shares, and the first frame
    // would wait for all of them.
    setAttribute(Qt::WA_OpaquePaintEvent);

    addAccessibleFactory(pictureAccessible);
    auto* image = new Picture(this);
    image->setObjectName("Image1");
    image->setAccessibleName(tr("An owl with a jelly bean, a card, a ball and a checker"));
    image->setGeometry(twipsRect(120, 120, 2415, 2910));

    const QFont choiceFont = designFont(FontFace::Arial, 12, true);
    // In the keyboard order, each entry with its place in it.
    std::vector<std::pair<int, QWidget*>> tabOrder;
    for (const GameDescriptor* game : games_) {
        const int index = game->number;
        auto* button = new QPushButton(game->caption(), this);
        button->setObjectName(QString("cmdChoice%1").arg(index));
        button->setFont(choiceFont);
        button->setGeometry(twipsRect(game->launcher.column == 0 ? 2640 : 4800,
                                      choiceTop(game->launcher.row), 2055, kChoiceHeight));
        connect(button, &QPushButton::clicked, this,
                [this, index] { runHandler(this, [this, index] { cmdChoice_Click(index); }); });
        if (cmdChoice.size() <= static_cast<std::size_t>(index))
            cmdChoice.resize(static_cast<std::size_t>(index) + 1);
        cmdChoice[static_cast<std::size_t>(index)] = button;
        tabOrder.emplace_back(game->launcher.tabIndex, button);
    }
    const QFont smallBold = designFont(FontFace::MsSansSerif, 8.25, true);
    cmdExit = new QPushButton(tr("E&xit"), this);
    cmdExit->setObjectName("cmdExit");
    cmdExit->setFont(smallBold);
    cmdExit->setGeometry(twipsRect(240, 3120, 975, 495));
    connect(cmdExit, &QPushButton::clicked, this,
            [this] { runHandler(this, [this] { cmdExit_Click(); }); });
    cmdHelp = new QPushButton(tr("&Help"), this);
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

    auto* readAloud = new ReadAloudButton(this);
    readAloud->readCaptionsOf(cmdChoice);
    tabOrder.emplace_back(kLauncherReadAloudTab, readAloud);
    tabOrder.emplace_back(kLauncherExitTab, cmdExit);
    tabOrder.emplace_back(kLauncherHelpTab, cmdHelp);
    std::stable_sort(tabOrder.begin(), tabOrder.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);

    announcer_ = new Announcer(this);
    centreOnScreen(this);
}

void Launcher::cmdChoice_Click(int index) {
    const GameDescriptor* game = gameNumbered(games_, index);
    if (game == nullptr || game_) return;
    hide();
    GameWindow* window = game->createWindow();
    game_ = window;
    connect(window, &GameWindow::left, this, [this, window, index] {
        game_ = nullptr;
        window->hide();
        window->deleteLater();
        show();
        // Back where the child was: a keyboard player picks the next game
        // from the one just played.
        cmdChoice[static_cast<std::size_t>(index)]->setFocus(Qt::OtherFocusReason);
    });
    // A game window's board images and buffers are large blocks that the
    // allocator would otherwise keep for itself once freed; hand them back, so
    // the memory of the program does not creep up as windows come and go.
    connect(window, &QObject::destroyed, [] { malloc_trim(0); });
    window->load();
    window->show();
}

void Launcher::cmdHelp_Click() {
    ShowHelp(this, shownFileName(BasePath) + "zorbly.HLP", kHelpContents, 0);
}

void Launcher::cmdExit_Click() {
    if (ending_) return;
    ending_ = true;
    // A child who cannot see the window go hears why everything fell quiet.
    announcer_->announceBeforeLeaving(tr("Zorbly ends"));
    const std::string path = BasePath + "zorbly.ini";
    const SettingsResult result = WriteSettings(settings_, path, options());
    status_ = result.ok() ? 0 : 1;
    if (!result.ok()) {
        PlainMessageBox box(shownSettingsError(result), this);
        failureBox_ = &box;
        box.exec();
    }
    emit finished(status_);
}

void Launcher::comeForward() {
    QWidget* front = QApplication::activeModalWidget();
    if (front == nullptr) front = game_ ? static_cast<QWidget*>(game_) : this;
    if (front->isMinimized()) {
        front->showNormal();
    } else {
        front->show();
    }
    front->raise();
    front->activateWindow();
}

void Launcher::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), QColor(224, 224, 224));
}

void Launcher::keyPressEvent(QKeyEvent* event) {
    if (enterPressesFocusedButton(this, event)) return;
    QWidget::keyPressEvent(event);
}

void Launcher::endWhenTheSystemAsks() {
    onQuitSignal(this, [this] { endWithoutAsking(); });
#ifndef QT_NO_SESSIONMANAGER
    // The session manager asks before a logout or shutdown; it may still be
    // cancelled, so the program goes on and only the file is written.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) {
        const SettingsResult result = WriteSettings(settings_, BasePath + "zorbly.ini", options());
        if (!result.ok())
            std::fprintf(stderr, "zorbly: %s\n", qPrintable(shownSettingsError(result)));
    });
#endif
}

// Nobody may be there to answer a message box when the system ends the
// program, so a failure to write goes to the error output only.
void Launcher::endWithoutAsking() {
    if (ending_) {
        // Exit has written what there was to write and waits on its box; the
        // system does not wait for anyone to read it.
        if (failureBox_) failureBox_->done(QMessageBox::Ok);
        return;
    }
    ending_ = true;
    const SettingsResult result = WriteSettings(settings_, BasePath + "zorbly.ini", options());
    if (!result.ok()) std::fprintf(stderr, "zorbly: %s\n", qPrintable(shownSettingsError(result)));
    emit finished(result.ok() ? 0 : 1);
}

void Launcher::closeEvent(QCloseEvent* event) {
    event->accept();
    cmdExit_Click();
}

}  // namespace zorbly
