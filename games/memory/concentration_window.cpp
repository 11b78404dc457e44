/*
 * Runs the Concentration table: it deals face-down card widgets, turns presses into picks for
 * rules_ and shows what each pick did. Mouse and keyboard both end in Form_MouseDown, which shows
 * the face and then waits for a second card, removes the pair or turns both cards back. The
 * entries of backs_ carry the table's state: null is a card taken or not dealt, a hidden widget is
 * a card whose face stands in one of the two reusable face slots. prepare() has to set table_
 * before startGame() lays out cards, because drawing, presses and the keyboard cursor all use that
 * geometry.
 */
#include "games/memory/concentration_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

#include "games/memory/concentration_game.h"
#include "games/memory/concentration_options.h"
#include "platform/fonts.h"
#include "platform/pacing.h"
#include "platform/palette.h"
#include "platform/pictures.h"
#include "platform/sound.h"
#include "platform/svg_picture.h"
#include "platform/twips.h"
#include "shell/board_cursor.h"
#include "shell/frame_texts.h"
#include "shell/score_box.h"
#include "shell/seats.h"
#include "shell/settings.h"

namespace zorbly {
namespace {

// The order of the window's wave list.
constexpr std::size_t kSoundMatch = 0;
constexpr std::size_t kSoundMiss = 1;
constexpr std::size_t kSoundCleared = 2;

// shpBack(0), twips: the table's top left corner and the card height.
constexpr int kTableLeft = 120;
constexpr int kTableTop = 120;
constexpr int kCardHeight = 975;

constexpr int kSuitSize = 32;        // pixels
constexpr int kSuitGap = 30;         // twips from the card's top to the picture
constexpr int kRankGap = 20;         // twips from the picture to the rank
constexpr double kCornerRadius = 6;  // pixels

// Indexed by the rules' suit number, as kSuitNames is. Both lists must keep the same order, or the
// picture and the spoken name of a card would disagree.
const std::array<const char*, 4> kSuitFiles = {
    ":/pictures/suit_spade.svg", ":/pictures/suit_diamond.svg", ":/pictures/suit_club.svg",
    ":/pictures/suit_heart.svg"};

// Numbers other than 4, 5 and 6 all give the diagonal cross, so there is no value that leaves a
// card back without a hatch.
Qt::BrushStyle hatchStyle(int hatch) {
    switch (hatch) {
        case 4:
            return Qt::BDiagPattern;  // upward diagonal: lower left to upper right
        case 5:
            return Qt::FDiagPattern;  // downward diagonal
        case 6:
            return Qt::CrossPattern;
        default:
            return Qt::DiagCrossPattern;
    }
}

// Paints in three passes, fill, hatch and border, with the border last so that neither of the
// others covers it.
void paintCard(QPainter& painter, const QRect& rect, QColor fill, Qt::BrushStyle hatch) {
    painter.setRenderHint(QPainter::Antialiasing);
    // The half pixel inset lets the 1 pixel pen, which is centred on its path, cover whole pixels:
    // on a card 100 wide the box runs from 0.5 to 99.5 and the border fills the first and last
    // pixel columns.
    const QRectF box = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(box, kCornerRadius, kCornerRadius);
    if (hatch != Qt::NoBrush) {
        // A pattern brush paints only its lines, so the fill from the first pass stays visible
        // between them.
        painter.setBrush(QBrush(Qt::black, hatch));
        painter.drawRoundedRect(box, kCornerRadius, kCornerRadius);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRoundedRect(box, kCornerRadius, kCornerRadius);
}

// A card face: white with a black border.
class FaceShape final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paintCard(painter, rect(), Qt::white, Qt::NoBrush);
    }
};

// Presses go through the widget to the window beneath, so mousePressEvent gets them in window
// coordinates, which are what table_ works with.
void passPresses(QWidget* widget) { widget->setAttribute(Qt::WA_TransparentForMouseEvents); }

// Indexed by rank from 1 for the ace to 13 for the king; the empty entry 0 saves a subtraction.
// The macro only marks the words for translation, and cardName() translates them when it is
// called.
const std::array<const char*, 14> kRankNames = {
    "",
    QT_TRANSLATE_NOOP("zorbly::ConcentrationWindow", "ace"),
    QT_TRANSLATE_NOOP("zorbly::ConcentrationWindow", "two"),
    QT_TRANSLATE_NOOP("zorbly::ConcentrationWindow", "three"),
    QT_TRANSLATE_NOOP("zorbly::ConcentrationWindow", "four"),
    QT_TRANSLATE_NOOP("zorbly::ConcentrationWindow", "five"),
    QT_TRANSLATE_NOOP("zorbly::ConcentrationWindow", "six"),
    QT_TRANSLATE_NOOP("zorbly::ConcentrationWindow", "seven"),
    QT_TRANSLATE_NOOP("zorbly::ConcentrationWindow", "eight"),
    QT_TRANSLATE_NOOP("zorbly::ConcentrationWindow", "nine"),
    QT_TRANSLATE_NOOP("zorbly::ConcentrationWindow", "ten"),
    QT_TRANSLATE_NOOP("zorbly::ConcentrationWindow", "jack"),
    QT_TRANSLATE_NOOP("zorbly::ConcentrationWindow", "queen"),
    QT_TRANSLATE_NOOP("zorbly::ConcentrationWindow", "king")};
const std::array<const char*, 4> kSuitNames = {
    QT_TRANSLATE_NOOP("zorbly::ConcentrationWindow", "spades"),
    QT_TRANSLATE_NOOP("zorbly::ConcentrationWindow", "diamonds"),
    QT_TRANSLATE_NOOP("zorbly::ConcentrationWindow", "clubs"),
    QT_TRANSLATE_NOOP("zorbly::ConcentrationWindow", "hearts")};

}  // namespace

// A face-down card, in the game's back colour and hatch.
class ConcentrationWindow::CardBack final : public QWidget {
public:
    // Colour and hatch are fixed for the widget's life, so startGame() makes new backs for each
    // deal.
    CardBack(QWidget* parent, QColor fill, Qt::BrushStyle hatch)
        : QWidget(parent), fill_(fill), hatch_(hatch) {
        passPresses(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paintCard(painter, rect(), fill_, hatch_);
    }

private:
    QColor fill_;
    Qt::BrushStyle hatch_;
};

class ConcentrationWindow::SuitPicture final : public SvgPictureWidget {
public:
    explicit SuitPicture(QWidget* parent) : SvgPictureWidget(parent) { passPresses(this); }
};

// Builds the widgets that outlast a deal: the two face slots, the captions and the counts. Card
// backs are left to startGame(), and table_ gets its size in prepare().
ConcentrationWindow::ConcentrationWindow(QWidget* parent)
    : GameWindow(concentrationGame(), parent) {
    for (std::size_t i = 0; i < suits_.size(); ++i)
        suits_[i] = sharedSvgPicture(QString(kSuitFiles[i]));
    // Full size from the start, so shpBack() can index any position up to kConcMaxCards even
    // before the first deal.
    backs_.assign(kConcMaxCards, nullptr);

    for (std::size_t s = 0; s < faces_.size(); ++s) {
        Face& face = faces_[s];
        face.card = new FaceShape(this);
        face.card->setObjectName(QString("shpCard%1").arg(s + 1));
        passPresses(face.card);
        face.suit = new SuitPicture(this);
        face.suit->setObjectName(QString("imgCard%1").arg(s + 1));
        face.suit->resize(kSuitSize, kSuitSize);
        face.rank = new QLabel(this);
        face.rank->setObjectName(QString("lblCard%1").arg(s + 1));
        face.rank->setFont(designFont(FontFace::TimesNewRoman, 18, true));
        face.rank->setAlignment(Qt::AlignCenter);
        passPresses(face.rank);
    }
    hideFaces();

    const QRect pRects[2] = {twipsRect(360, 4320, 1335, 615), twipsRect(1920, 4320, 1335, 735)};
    const QRect countRects[2] = {{480, 5040, 1095, 375}, {2040, 5040, 1095, 375}};
    for (int i = 0; i < 2; ++i) {
        auto* caption = new QLabel(tr("Player %1 Matches").arg(i + 1), this);
        caption->setObjectName(QString("lblP%1").arg(i + 1));
        caption->setGeometry(pRects[i]);
        caption->setFont(designFont(FontFace::MsSansSerif, 9.75, true));
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        caption->setWordWrap(true);
        lblP_[static_cast<std::size_t>(i)] = caption;

        QLabel* count = createScoreLabel(QString("lblMatch%1").arg(i + 1), countRects[i], "0",
                                         tr("Player %1 Matches").arg(i + 1));
        count->setFont(designFont(FontFace::Arial, 13.5, true));
        lblMatch_[static_cast<std::size_t>(i)] = count;
    }

    // The cursor counts cells from 0 while the rules and the table count positions from 1, hence i
    // + 1 throughout. The callbacks read rules_, table_ and backs_ when called, so they follow
    // each new deal without being set again.
    BoardCells cards;
    cards.count = [this] { return rules_.cardCount(); };
    cards.rect = [this](int i) {
        return QRect(table_.cardLeft(i + 1), table_.cardTop(i + 1), table_.cardWidth,
                     table_.cardHeight);
    };
    cards.name = [this](int i) { return cardName(i + 1); };
    // A key on a card is a press in its middle, through the press's own path.
    cards.activate = [this](int i) {
        const QPoint at = cardCentre(i + 1);
        handle([this, at] { Form_MouseDown(at.x(), at.y()); });
    };
    cards.active = [this] { return gameRunning(); };
    // A card that is face up still has its hidden back and counts as enabled; Form_MouseDown
    // answers a press on it. Only a taken card is refused here.
    cards.enabled = [this](int i) { return shpBack(i + 1) != nullptr; };
    cards.refusal = [this](int i) {
        return tr("%1. Choose a card that is face down.").arg(cardName(i + 1));
    };
    cards.columns = kConcColumns;
    cards.wrap = true;
    cursor_ = new BoardCursor(this, tr("Cards"), std::move(cards));
}

QPoint ConcentrationWindow::cardCentre(int position) const {
    return {table_.cardLeft(position) + table_.cardWidth / 2,
            table_.cardTop(position) + table_.cardHeight / 2};
}

// Reads the state from the back: none means taken, a shown one face down, a hidden one face up. It
// tests isHidden() rather than isVisible(), as the latter is also false for every card while the
// window itself is not on screen.
QString ConcentrationWindow::cardName(int position) const {
    const QWidget* back = shpBack(position);
    QString state;
    if (back == nullptr)
        state = tr("taken");
    else if (!back->isHidden())
        state = tr("face down");
    else
        // The translator may turn the order round ("%2 %1").
        state = tr("%1 of %2")
                    .arg(tr(kRankNames.at(static_cast<std::size_t>(rules_.CardRank(position)))),
                         tr(kSuitNames.at(static_cast<std::size_t>(rules_.CardSuit(position)))));
    return tr("Card %1: %2").arg(position).arg(state);
}

ConcentrationWindow::~ConcentrationWindow() = default;

// Positions count from 1. Anything outside 1 to kConcMaxCards gives null, the same answer as for a
// taken card.
QWidget* ConcentrationWindow::shpBack(int position) const {
    if (position < 1 || position > kConcMaxCards) return nullptr;
    return backs_[static_cast<std::size_t>(position - 1)];
}

void ConcentrationWindow::prepare() {
    // As wide as the screen, centred from top to bottom; thirteen cards share
    // the width left between the two margins.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Only the width of this rectangle is used below, so the height of 0 in the fallback without a
    // screen does no harm.
    const QRect area = screen != nullptr ? screen->geometry() : QRect(0, 0, px(design().width), 0);
    setFixedSize(area.width(), height());
    // The inside spans the screen, so centring puts it at the left edge, and
    // the title bar counts in the height as for every other window.
    centreOnScreen(this);
    // The division drops the remainder, which stays free at the right: a 1366 pixel screen with 8
    // pixel margins gives 1350 / 13 = 103 per card and 11 pixels over.
    table_ = ConcTable{px(kTableLeft), px(kTableTop),
                       (area.width() - 2 * px(kTableLeft)) / kConcColumns, px(kCardHeight)};
    // Cards are all one size, so the face shapes are sized once here and ShowCard() only moves
    // them.
    for (Face& face : faces_) face.card->resize(table_.cardWidth, table_.cardHeight);
    setSecondCaption();
}

// Reads the stored option instead of rules_, so it also works from prepare(), before anything is
// dealt. The line break puts the single word on the caption's second line.
void ConcentrationWindow::setSecondCaption() {
    lblP(2)->setText(options().of<ConcentrationOptions>().ConcPlayers == 1 ? tr("\nGuesses") : tr("Player 2 Matches"));
}

// The slots are hidden, not deleted, because the next turn fills them again.
void ConcentrationWindow::hideFaces() {
    for (Face& face : faces_) {
        face.card->hide();
        face.suit->hide();
        face.rank->hide();
    }
}

// Goes through the entries by reference so that each is set to null after its widget is deleted;
// shpBack() would otherwise hand out dangling pointers. Entries that are null already are harmless
// to delete.
void ConcentrationWindow::removeBacks() {
    for (CardBack*& back : backs_) {
        delete back;
        back = nullptr;
    }
}

void ConcentrationWindow::startGame() {
    const ConcentrationOptions& settings = options().of<ConcentrationOptions>();
    removeBacks();
    hideFaces();
    // The deal comes before everything below that reads rules_: the back's colour and hatch, the
    // number of cards and the number of players.
    rules_.deal(settings.ConcCards, settings.ConcPlayers, random());
    const QColor fill = paletteColor(rules_.backColor());
    const Qt::BrushStyle hatch = hatchStyle(rules_.backHatch());
    // Only dealt positions get a back. With 20 cards, positions from 21 up stay null after
    // removeBacks().
    for (int p = 1; p <= rules_.cardCount(); ++p) {
        auto* back = new CardBack(this, fill, hatch);
        back->setObjectName(QString("shpBack%1").arg(p));
        back->setGeometry(table_.cardLeft(p), table_.cardTop(p), table_.cardWidth,
                          table_.cardHeight);
        // A child made while its parent is already visible stays hidden until shown, and
        // cardName() would call such a card face up.
        back->show();
        backs_[static_cast<std::size_t>(p - 1)] = back;
    }
    // Set again because the number of players may have been changed since prepare().
    setSecondCaption();
    for (int slot : {1, 2}) showCount(slot, 0);
    // Moves the cursor to the first card and refreshes it only now, when the new backs exist for
    // its callbacks to find.
    cursor_->setCurrent(0);
    cursor_->refresh();
    setPickMessage(tr("Pick a Card"));
}

void ConcentrationWindow::setPickMessage(const QString& text, const QString& said) {
    // With one player the leading CR leaves the first line empty, so the text stands on the second
    // line in both kinds of game.
    const QString shown = rules_.players() == 2
                              ? tr("Player %1\r%2").arg(rules_.CurrentPlayer()).arg(text)
                              : "\r" + text;
    setMessage(shown, said.isEmpty() ? shown : said + "\r" + shown);
}

// Needs a deal for the current number of players, as that decides whether slot 2 is named as
// guesses or as the second player's matches.
void ConcentrationWindow::showCount(int slot, int value) {
    QLabel* count = lblMatch(slot);
    count->setText(QString::number(value));
    // A reader hears whose count the bare number is, as the caption above
    // tells the eye.
    const bool guesses = slot == 2 && rules_.players() == 1;
    setScoreOwner(count, guesses ? tr("Guesses") : tr("Player %1 Matches").arg(slot));
    // Draws the number at once instead of when control returns to the event loop.
    count->repaint();
}

// For one player with 1 match and 4 guesses this gives "1 match, 4 guesses"; for two players it
// gives both match counts and no guesses.
QString ConcentrationWindow::scoreText() const {
    // English says "1 match" here; the plural messages serve every other count.
    const auto matches = [this](int player) {
        const int n = rules_.Matches(player);
        return n == 1 ? tr("1 match") : tr("%n matches", nullptr, n);
    };
    if (rules_.players() == 1) {
        const int guesses = rules_.GuessCount();
        return matches(1) + ", " +
               (guesses == 1 ? tr("1 guess") : tr("%n guesses", nullptr, guesses));
    }
    return tr("Player 1: %1, Player 2: %2").arg(matches(1), matches(2));
}

void ConcentrationWindow::mousePressEvent(QMouseEvent* event) {
    event->accept();
    const QPoint at = event->position().toPoint();
    handle([this, at] { Form_MouseDown(at.x(), at.y()); });
}

// Carries one pick from the press to its outcome. rules_.pick() decides the result, and the rest
// only shows it, so the rules are already ahead of the screen while the faces are still up.
void ConcentrationWindow::Form_MouseDown(int x, int y) {
    const int position = table_.positionAt(x, y);
    // Position 0 means that the press hit no card.
    if (position == 0 || !gameRunning()) return;
    // Read before pick() records the card, so that it is the slot this very card belongs in.
    const int slot = rules_.PickSlot();
    const ConcentrationRules::Pick pick = rules_.pick(position);
    if (pick == ConcentrationRules::Pick::Ignored) {
        // Only a card face up already; a taken one is no card any more.
        if (shpBack(position) != nullptr)
            announce(tr("Card %1 is face up already. Choose a card that is face down.")
                         .arg(position));
        return;
    }

    // Runs for the first and the second card alike and simply shows what the rules have counted so
    // far.
    if (rules_.players() == 1) {
        showCount(2, rules_.GuessCount());
    }
    ShowCard(position, slot);
    // The turn stays open here: the face remains in its slot until another press brings the second
    // card.
    if (pick == ConcentrationRules::Pick::First) {
        setPickMessage(tr("Pick Another Card"));
        return;
    }

    if (pick == ConcentrationRules::Pick::Match) {
        // The sound is started without waiting, so it plays while the delay keeps both faces in
        // view. RemovePair() has to follow the delay, or the second card would vanish as soon as
        // it was turned.
        PlaySound(sound(kSoundMatch), kSoundAsync);
        Delay(1);
        RemovePair();
        // The matches were counted for the player who keeps the turn.
        const int player = rules_.CurrentPlayer();
        showCount(player, rules_.Matches(player));
        // The last pair ends the game before the final sound is played, and the return skips the
        // message that would ask for another card.
        if (rules_.CardsLeft() == 0) {
            cmdExit_Click();
            PlaySound(sound(kSoundCleared), kSoundWait);
            return;
        }
        setPickMessage(rules_.players() == 2 ? tr("Pick Again") : tr("Pick A Card"),
                       tr("A match!") + " " + scoreText() + ".");
        return;
    }

    // Same order as for a match: sound, time to see both faces, then the change on the table. The
    // window does not switch players itself; setPickMessage() names whoever the rules now give the
    // turn.
    PlaySound(sound(kSoundMiss), kSoundAsync);
    Delay(1);
    TurnBack();
    setPickMessage(tr("Pick a Card"), tr("No match.") + " " + scoreText() + ".");
}

// Fills face slot 1 or 2 with the card at a position that still has its back, and lays it exactly
// over that back.
void ConcentrationWindow::ShowCard(int position, int slot) {
    Face& face = faces_.at(static_cast<std::size_t>(slot - 1));
    const int rank = rules_.CardRank(position);
    const int suit = rules_.CardSuit(position);
    face.rank->setText(QString::fromStdString(rankText(rank)));
    // The colour is set on every showing, because the slot may last have held a card of the other
    // colour.
    QPalette pal = face.rank->palette();
    pal.setColor(QPalette::WindowText,
                 suit == kSpade || suit == kClub ? Qt::black : paletteColor(12));
    face.rank->setPalette(pal);
    // The cast holds because the constructor puts a SuitPicture in each slot's suit field.
    static_cast<SuitPicture*>(face.suit)->setPicture(suits_.at(static_cast<std::size_t>(suit)));

    const int left = table_.cardLeft(position);
    const int top = table_.cardTop(position);
    face.card->move(left, top);
    // Centres the picture across the card: on a card 103 wide it starts (103 - 32) / 2 = 35 pixels
    // from the left edge.
    face.suit->move(left + (table_.cardWidth - kSuitSize) / 2, top + px(kSuitGap));
    // The label must fit its new text before its width is used for centring, as "10" is wider than
    // a single character.
    face.rank->adjustSize();
    face.rank->move(left + (table_.cardWidth - face.rank->width()) / 2,
                    face.suit->y() + kSuitSize + px(kRankGap));

    // Hidden rather than deleted, so TurnBack() can show it again. This must precede the refresh
    // and the announcement below, since cardName() reads a hidden back as face up.
    shpBack(position)->hide();
    // The order matters: each raise() puts a part above the one before, so the white card ends up
    // under its picture and rank. repaint() draws them at once, ahead of the delay that may
    // follow.
    for (QWidget* part : {face.card, face.suit, static_cast<QWidget*>(face.rank)}) {
        part->raise();
        part->show();
        part->repaint();
    }
    cursor_->refresh();
    // Whoever picked it, with the mouse or the keys, a listener hears the face.
    announce(cardName(position));
}

// Called only after a match, when both slots hold a card. It relies on the rules still knowing the
// two turned positions after pick() has returned.
void ConcentrationWindow::RemovePair() {
    hideFaces();
    for (int slot : {1, 2}) {
        const auto i = static_cast<std::size_t>(rules_.TurnedCard(slot) - 1);
        delete backs_[i];
        // Null marks the card as taken for cardName(), the cursor and Form_MouseDown.
        backs_[i] = nullptr;
    }
    cursor_->refresh();
}

// The counterpart of RemovePair() after a miss: both backs still exist, hidden by ShowCard(), and
// only need showing again.
void ConcentrationWindow::TurnBack() {
    hideFaces();
    for (int slot : {1, 2}) shpBack(rules_.TurnedCard(slot))->show();
    cursor_->refresh();
}

// CardsLeft() tells a cleared table from a game stopped early. A stopped game gets neither a score
// nor a winner, only the game over text.
void ConcentrationWindow::finishGame() {
    cursor_->refresh();
    // The table cleared: the score that the labels show is heard with it.
    const QString score = rules_.CardsLeft() == 0 ? "\r" + scoreText() : QString();
    if (rules_.players() == 2 && rules_.CardsLeft() == 0) {
        // The winner is a player number, with 0 for equal scores.
        const int winner = rules_.winner();
        const QString text =
            gameOverText() + "\r" + (winner == 0 ? tr("It's a Tie!") : Seats(2).winnerText(winner));
        // The second argument is what is heard, so the score is spoken but not added to the
        // visible message.
        setMessage(text, text + score);
        return;
    }
    const QString over = "\r" + gameOverText() + "\r";
    setMessage(over, over + score);
}

// Made without a parent, so no Qt parent will delete it; the caller takes it over.
GameWindow* newConcentrationWindow() { return new ConcentrationWindow; }

}  // namespace zorbly
