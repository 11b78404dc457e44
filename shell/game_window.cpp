#include "shell/game_window.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>

#include "platform/accessible_frame.h"
#include "platform/announcer.h"
#include "platform/base_path.h"
#include "platform/captioned_frame.h"
#include "platform/clock_random.h"
#include "platform/file_names.h"
#include "platform/fonts.h"
#include "platform/help.h"
#include "platform/pacing.h"
#include "platform/read_aloud.h"
#include "platform/sound.h"
#include "platform/surface.h"
#include "platform/twips.h"
#include "shell/board_cursor.h"
#include "shell/frame_texts.h"
#include "shell/game_descriptor.h"
#include "shell/options_dialog.h"
#include "shell/score_box.h"
#include "shell/seats.h"

namespace zorbly {
namespace {

QPushButton* makeFrameButton(QWidget* parent, const QString& caption, QRect geometry) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(geometry);
    button->setFont(designFont(FontFace::MsSansSerif, 8.25, true));
    // Tab reaches it; a click leaves the keyboard focus where it was, so a
    // later Enter goes where the keyboard left it, not to the last button
    // the mouse pressed.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

// A label with the single border of the designs: a one-pixel black line,
// whatever the colour of the text.
class BorderedLabel : public QLabel {
public:
    using QLabel::QLabel;
    bool bordered = false;

protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        if (!bordered) return;
        QPainter painter(this);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
};

QString shownText(QString text) { return text.replace(QChar('\r'), QChar('\n')); }

// A message's lines as one sentence.
QString spokenText(const QString& text) {
    return text.split(QChar('\r'), Qt::SkipEmptyParts).join(QChar(' ')).trimmed();
}

}  // namespace

GameWindow::GameWindow(const GameDescriptor& game, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      game_(game),
      design_(game.design),
      random_(std::make_unique<ClockRandom>()) {
    setObjectName(design_.objectName);
    setWindowTitle(game.caption());
    setFixedSize(px(design_.width), px(design_.height));
    // The background is painted, not set in the palette: the style keeps the
    // images of the buttons it draws under their palette, and every palette
    // set on a window is a new one to it, so each visit would leave a new set
    // of button images behind. Below an unchanged palette they are shared.
    setAttribute(Qt::WA_OpaquePaintEvent);
    markAccessibleFrame(this);
    announcer_ = new Announcer(this);

    fraChoice = new QFrame(this);
    fraChoice->setObjectName("fraChoice");
    fraChoice->setFrameShape(QFrame::NoFrame);
    markAccessiblePanel(fraChoice);
    fraChoice->setAccessibleName(tr("Game Buttons"));
    fraChoice->setGeometry(twipsRect(design_.choiceLeft, design_.choiceTop, 2652, 1452));
    cmdNew = makeFrameButton(fraChoice, tr("&New Game"), twipsRect(120, 240, 1092, 492));
    cmdOptions = makeFrameButton(fraChoice, tr("&Options"), twipsRect(1440, 240, 1092, 492));
    cmdHelp = makeFrameButton(fraChoice, tr("&Help"), twipsRect(120, 840, 1092, 492));
    cmdExit = makeFrameButton(fraChoice, tr("E&xit"), twipsRect(1440, 840, 1092, 492));
    cmdNew->setObjectName("cmdNew");
    cmdOptions->setObjectName("cmdOptions");
    cmdHelp->setObjectName("cmdHelp");
    cmdExit->setObjectName("cmdExit");
    connectHandler(cmdNew, [this] { cmdNew_Click(); });
    connectHandler(cmdOptions, [this] { cmdOptions_Click(); });
    connectHandler(cmdHelp, [this] { cmdHelp_Click(); });
    // A press counts for what the button read when the child pressed it: one
    // made on "Stop" during a pause still stops, and never leaves the window
    // once the game has ended meanwhile.
    connect(cmdExit, &QAbstractButton::clicked, this, [this] {
        const bool pressedAsStop = GameRunning != 0;
        handle([this, pressedAsStop] {
            if (pressedAsStop && GameRunning == 0) return;
            cmdExit_Click();
        });
    });

    auto* message = new BorderedLabel(this);
    message->bordered = !design_.plainMessage;
    lblMessage = message;
    lblMessage->setObjectName("lblMessage");
    // Named while it is empty too, so that a reader's review never meets an
    // object without a name.
    lblMessage->setAccessibleName(tr("Message"));
    lblMessage->setGeometry(twipsRect(design_.messageLeft, design_.messageTop, design_.messageWidth,
                                      design_.messageHeight));
    lblMessage->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblMessage->setWordWrap(true);
    lblMessage->setAutoFillBackground(true);
    QPalette labelPalette = lblMessage->palette();
    labelPalette.setColor(QPalette::Window, design_.messageBack);
    labelPalette.setColor(QPalette::WindowText, design_.messageText);
    lblMessage->setPalette(labelPalette);
    if (design_.plainMessage) {
        lblMessage->setFont(designFont(FontFace::Arial, 12));
    } else {
        lblMessage->setFont(designFont(FontFace::ArialNarrow, 14.25, true));
        // Keeps the text clear of the border line.
        lblMessage->setMargin(1);
    }

    // Esc is the Cancel button's key: it presses Exit (or Stop).
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, cmdExit, &QPushButton::click);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] { handle([this] { cmdHelp_Click(); }); });
}

GameWindow::~GameWindow() = default;

void GameWindow::setRandom(std::unique_ptr<Random> random) { random_ = std::move(random); }

const WaveData& GameWindow::sound(std::size_t index) const { return sounds_.at(index); }

void GameWindow::load() {
    random_ = std::make_unique<ClockRandom>();
    if (!game_.optionsWhenAsked) optionsDialog_ = createOptionsDialog();
    sounds_ = LoadSounds(design_.sounds);
    GameRunning = 0;
    // The frames grey their captions and etch their lines against the
    // background, which this window paints rather than sets in its palette
    // (the options dialog's frames stand on the dialog's own).
    for (CaptionedFrame* frame : findChildren<CaptionedFrame*>())
        if (frame->window() == this) frame->setBackground(design_.background);
    centreOnScreen(this);
    prepare();
}

QDialog* GameWindow::createOptionsDialog() {
    if (game_.standardOptions) return new OptionsDialog(game_, this);
    if (game_.createOwnOptions) return game_.createOwnOptions(this);
    return nullptr;
}

void GameWindow::cmdNew_Click() {
    GameRunning = 1;
    cmdNew->setEnabled(false);
    cmdOptions->setEnabled(false);
    cmdExit->setText(tr("&Stop"));
    startGame();
}

QDialog* GameWindow::optionsDialog() const { return optionsDialog_; }

QDialog* GameWindow::loadOptionsDialog() {
    if (optionsDialog_.isNull()) optionsDialog_ = createOptionsDialog();
    return optionsDialog_;
}

void GameWindow::cmdOptions_Click() {
    if (handlers_.closed()) return;
    // Closing a dialog from its window menu unloads it; the next Options
    // loads it again, which shows the stored values afresh.
    if (QDialog* dialog = loadOptionsDialog()) dialog->exec();
}

void GameWindow::cmdHelp_Click() {
    ShowHelp(this, shownFileName(BasePath) + "zorbly.hlp", kHelpContext, game_.helpTopic());
}

void GameWindow::cmdExit_Click() {
    if (GameRunning == 0) {
        handlers_.close();
        delete optionsDialog_.data();
        emit left();
        return;
    }
    // Whatever the child pressed while Stop showed is taken as a press on
    // Stop, before the button turns back into Exit.
    handlers_.takeHeldInput();
    GameRunning = 0;
    cmdNew->setEnabled(true);
    cmdOptions->setEnabled(true);
    cmdExit->setText(tr("E&xit"));
    finishGame();
}

void GameWindow::finishGame() { setMessage("\r" + gameOverText() + "\r"); }

void GameWindow::setMessage(const QString& text) { setMessage(text, text); }

void GameWindow::setMessage(const QString& text, const QString& spoken) {
    message_ = text;
    lblMessage->setText(shownText(text));
    lblMessage->repaint();
    // Read as it is said: its lines as one sentence, no leading break.
    const QString said = spokenText(spoken);
    lblMessage->setAccessibleName(said.isEmpty() ? tr("Message") : said);
    announcer_->announceMessage(spokenText(spoken));
    readAloud(text, this);
}

void GameWindow::announce(const QString& text) { announcer_->announce(spokenText(text)); }

QString GameWindow::lastAnnouncement() const { return announcer_->text(); }

void GameWindow::connectHandler(QAbstractButton* button, std::function<void()> handler) {
    connect(button, &QAbstractButton::clicked, this,
            [this, handler = std::move(handler)] { handle(handler); });
}

void GameWindow::handle(std::function<void()> handler) { handlers_.run(this, std::move(handler)); }

void GameWindow::createPlayerLabels(QRect first, QRect second, QColor text, QColor background) {
    const QRect rects[2] = {first, second};
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QString("lblPlayer%1").arg(i));
        label->setGeometry(
            twipsRect(rects[i].x(), rects[i].y(), rects[i].width(), rects[i].height()));
        label->setFont(designFont(FontFace::Arial, 14.25));
        label->setAlignment(Qt::AlignCenter);
        label->setAutoFillBackground(true);
        QPalette pal = label->palette();
        pal.setColor(QPalette::Window, background);
        pal.setColor(QPalette::WindowText, text);
        label->setPalette(pal);
        lblPlayer[static_cast<std::size_t>(i)] = label;
    }
}

QLabel* GameWindow::createScoreLabel(const QString& name, QRect twips, const QString& caption,
                                     const QString& owner) {
    return makeScoreBox(this, name, twipsRect(twips.x(), twips.y(), twips.width(), twips.height()),
                        caption, designFont(FontFace::Arial, 14.25), owner);
}

void GameWindow::setPlayerLabels(const Seats& seats) {
    if (lblPlayer[0] == nullptr) return;
    lblPlayer[0]->setText(seats.label(1));
    lblPlayer[1]->setText(seats.label(2));
}

void GameWindow::repaintPlayerLabels() {
    for (QLabel* label : lblPlayer)
        if (label != nullptr) label->repaint();
}

void GameWindow::keepFramePressesOwn() {
    for (QWidget* own : {static_cast<QWidget*>(lblMessage), static_cast<QWidget*>(fraChoice),
                         static_cast<QWidget*>(lblPlayer[0]), static_cast<QWidget*>(lblPlayer[1])})
        if (own != nullptr) own->setAttribute(Qt::WA_NoMousePropagation);
}

QString GameWindow::playerScores(int first, int second) const {
    return tr("%1: %2, %3: %4").arg(lblPlayer[0]->text()).arg(first).arg(lblPlayer[1]->text()).arg(second);
}

Surface* GameWindow::formSurface() {
    if (formSurface_ == nullptr) {
        formSurface_ = new Surface(this, design_.background, Surface::Unit::Pixels);
        formSurface_->setGeometry(rect());
        formSurface_->lower();
        formSurface_->show();
    }
    return formSurface_;
}

void GameWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), design_.background);
}

void GameWindow::closeEvent(QCloseEvent* event) {
    // Game windows are left only through Exit: a close request from the
    // desktop is refused while a game runs and acts as Exit otherwise.
    event->ignore();
    if (GameRunning == 0) handle([this] { cmdExit_Click(); });
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    if (enterPressesFocusedButton(this, event)) return;
    const QString text = event->text();
    if (text.isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    handle([this, text] { gameKeyPress(text); });
}

void GameWindow::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

}  // namespace zorbly
