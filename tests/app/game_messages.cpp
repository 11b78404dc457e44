// The messages a game window can show, in the language installed, and how
// each fits its message label.

#include "tests/app/game_messages.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QTextLayout>
#include <algorithm>

#include "shell/frame_texts.h"
#include "shell/seats.h"

namespace zorbly::testing {

QString said(const char* context, const char* text, int n) {
    return QCoreApplication::translate(context, text, nullptr, n);
}

namespace {

// The turns of a game with one player and two, between lead and tail.
void addTurns(QStringList& all, const QString& lead, const QString& tail) {
    for (int players : {1, 2})
        for (int player : {1, 2})
            if (players == 2 || player == 1) all << Seats(players).turnMessage(player, lead, tail);
}

// The end after lead: stopped, each winner with one player and two, and
// the game's other results.
void addEnds(QStringList& all, const QString& lead, const QStringList& others) {
    all << lead;
    for (int players : {1, 2})
        for (int winner : {1, 2}) all << lead + Seats(players).winnerText(winner);
    for (const QString& other : others) all << lead + other;
}

// The frame's ends: CR "Game Over" CR, the same above a result's two lines,
// and Stop's.
QString over() { return "\r" + gameOverText() + "\r"; }
QString overAbove() { return gameOverText() + "\r"; }
QString stopped() { return "\r" + gameStoppedText() + "\r"; }

// The messages of the games with a board and a computer to play against.
QStringList boardGameMessages(const QString& game) {
    QStringList all;
    if (game == "Awari") {
        const char* c = "zorbly::AwariWindow";
        addTurns(all, "\r", said(c, "\rClick Pit"));
        all << "\r" + computersTurnText();
        addEnds(all, over(), {drawText()});
        all << stopped();
    } else if (game == "Checkers") {
        const char* c = "zorbly::CheckersWindow";
        for (const char* text : {"\rYour Turn\rClick Checker", "\rYour Move\rClick Checker",
                                 "\rYour Move\rClick on Checker", "\rMove Where?", "\rJump Again?"})
            all << said(c, text);
        for (const QString& prefix : {computersTurnText(), said(c, "Computer's\rMove")})
            for (const char* step : {"", "\rFrom Here", "\rTo Here"})
                all << prefix + (*step != 0 ? said(c, step) : QString());
        all << over() << over() + said(c, "Computer Gives Up!") << over() + Seats(1).winnerText(1)
            << over() + Seats(1).winnerText(2);
    } else if (game == "Reverse") {
        const char* c = "zorbly::ReverseWindow";
        addTurns(all, "\r", "\r" + clickGridText());
        all << "\r" + computersTurnText() << said(c, "\rComputer\rPasses");
        for (const QString& lead : {over(), stopped()}) addEnds(all, lead, {drawText()});
    } else if (game == "Row of Five") {
        const char* c = "zorbly::RowOfFiveWindow";
        addTurns(all, "\r", "\r" + clickGridText());
        all << "\r" + computersTurnText();
        addEnds(all, over(), {said(c, "Computer Concedes!"), said(c, "Board Full-No Winner!")});
    } else if (game == "Drop Four") {
        const char* c = "zorbly::DropFourWindow";
        addTurns(all, "\r", said(c, "\rClick Column"));
        all << computersTurnText() << over();
        addEnds(all, overAbove(), {said(c, "No Winner!")});
    }
    return all;
}

// The messages of the take-away and memory games.
QStringList otherGameMessages(const QString& game) {
    QStringList all;
    if (game == "Jelly Beans") {
        const char* c = "zorbly::JellyBeansWindow";
        addTurns(all, "\r", QString());
        for (int n : {1, 6}) all << said(c, "\rComputer's Turn\rRemoving %n", n);
        addEnds(all, over(), {});
    } else if (game == "Build a Wall") {
        const char* c = "zorbly::BuildAWallWindow";
        addTurns(all, "\r", QString());
        for (int n : {1, 7}) all << said(c, "Computer's Turn\rAdding %n", n);
        addEnds(all, overAbove(), {});
        all << over();
    } else if (game == "Concentration") {
        const char* c = "zorbly::ConcentrationWindow";
        for (const char* pick : {"Pick a Card", "Pick Another Card", "Pick Again", "Pick A Card"})
            for (int player : {1, 2})
                all << "\r" + said(c, pick)
                    << said(c, "Player %1\r%2").arg(player).arg(said(c, pick));
        // Only two children have a winner; one child's game just ends.
        all << overAbove() + said(c, "It's a Tie!") << overAbove() + Seats(2).winnerText(1)
            << overAbove() + Seats(2).winnerText(2) << over();
    } else if (game == "Simon Says") {
        const char* c = "zorbly::SimonSaysWindow";
        for (const char* text :
             {"\rClick This Button", "\rYou are too good!", "Repeat Pattern\rBy Clicking\rOn Boxes",
              "\rSorry ...\rWatch Again", "\rGood"})
            all << said(c, text);
        all << "\r" + gameOverText();
    } else if (game == "Codebreaker") {
        const char* c = "zorbly::CodebreakerWindow";
        all << said(c, "Colors Cannot Repeat") << said(c, "Colors Can Repeat");
    }
    return all;
}

}  // namespace

QStringList messagesOf(const QString& game) {
    const QStringList board = boardGameMessages(game);
    return board.isEmpty() ? otherGameMessages(game) : board;
}

QStringList wrappedRows(const QLabel* label, const QString& line, int width) {
    QTextLayout layout(line, label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList rows;
    layout.beginLayout();
    for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
        row.setLineWidth(width);
        rows << line.mid(row.textStart(), row.textLength()).trimmed();
    }
    layout.endLayout();
    return rows;
}

QString messageFault(const QLabel* label, const QString& message, bool english) {
    constexpr int kMargin = 2;
    const QFontMetrics metrics = label->fontMetrics();
    QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                -label->margin());
    const int margin = english ? 0 : kMargin;
    // A control that stands over() the label (Simon Says' See Pattern) ends
    // it there; one shown only at times (Checkers' Yes and No, only while
    // their question is, a short one) does not.
    for (const QWidget* other :
         label->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (other == label || other->isHidden() || !other->geometry().intersects(label->geometry()))
            continue;
        const int top = other->geometry().top() - label->geometry().top();
        if (top > 0) room.setBottom(std::min(room.bottom(), top - 1 - margin));
    }
    const QStringList lines = message.split(u'\r');
    int height = 0;
    for (const QString& line : lines) {
        const QStringList rows = wrappedRows(label, line, room.width());
        for (qsizetype r = 0; r < rows.size(); ++r) {
            const int width = metrics.horizontalAdvance(rows[r]);
            if (width > room.width() - 2 * margin)
                return QString("\"%1\" needs %2 px, has %3 less %4 on either side")
                    .arg(rows[r])
                    .arg(width)
                    .arg(room.width())
                    .arg(margin);
            const QString last = rows[r].section(u' ', -1);
            const auto letters =
                std::count_if(last.begin(), last.end(), [](QChar c) { return c.isLetter(); });
            if (r + 1 < rows.size() && letters > 0 && letters <= 3)
                return QString("\"%1\" breaks after \"%2\"").arg(line, last);
        }
        height += metrics.lineSpacing() * static_cast<int>(std::max<qsizetype>(1, rows.size()));
    }
    // The last line's descent counts only where its letters reach below the
    // baseline, as for every label.
    const int descent = std::max(0, metrics.tightBoundingRect(lines.constLast()).bottom());
    height -= metrics.lineSpacing() - metrics.ascent() - std::min(descent, metrics.descent());
    if (height > room.height())
        return QString("\"%1\": %2 px high, has %3")
            .arg(QString(message).replace(u'\r', u'|'))
            .arg(height)
            .arg(room.height());
    return QString();
}

}  // namespace zorbly::testing
