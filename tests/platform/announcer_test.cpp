// What the announcer leaves a screen reader: texts said together a moment
// after they come, a replaced message never said, and nothing readable once
// the reader has had it.

#include "platform/announcer.h"

#include <QAccessible>
#include <QtTest>

using namespace zorbly;

namespace {

// The voices' texts as a reader finds them in the tree: only those shown.
QStringList readable(const Announcer& announcer) {
    QStringList out;
    for (auto* voice : announcer.findChildren<AnnouncerVoice*>())
        if (voice->isVisible() || !voice->text().isEmpty()) out << voice->text();
    return out;
}

// What a reader does when it takes the showing of a voice: asks its name.
void readAll(const Announcer& announcer) {
    for (auto* voice : announcer.findChildren<AnnouncerVoice*>())
        if (voice->isVisible())
            QAccessible::queryAccessibleInterface(voice)->text(QAccessible::Name);
}

}  // namespace

class AnnouncerTest : public QObject {
    Q_OBJECT
private slots:
    void textsGatherAndAReplacedMessageIsNeverSaid() {
        QWidget window;
        Announcer announcer(&window);
        window.show();
        announcer.announceMessage("Player 2's Turn Click Column");
        announcer.announce("Column 3: orange; 5 free");
        announcer.announceMessage("Game Over Player 1 Wins!");
        QVERIFY(readable(announcer).isEmpty());  // nothing yet: still gathering
        QTRY_COMPARE(readable(announcer),
                     QStringList{"Column 3: orange; 5 free Game Over Player 1 Wins!"});
        // An empty message takes the waiting one with it, and says nothing.
        readAll(announcer);
        announcer.announceMessage("Your Turn");
        announcer.announceMessage("");
        QTest::qWait(Announcer::kGatherMs * 3);
        QCOMPARE(readable(announcer), QStringList{});
    }

    void nothingStaysReadable() {
        QWidget window;
        Announcer announcer(&window);
        window.show();
        // At opening there is no voice to read at all.
        QCOMPARE(readable(announcer), QStringList{});
        announcer.announce("Card 2: three of spades");
        QTRY_COMPARE(readable(announcer), QStringList{"Card 2: three of spades"});
        readAll(announcer);
        QTRY_COMPARE_WITH_TIMEOUT(readable(announcer), QStringList{},
                                  Announcer::kKeepAfterReadMs * 3);
        // A text not yet read when the next comes is dropped: it may be
        // untrue by now, as a card that turned back.
        announcer.announce("Card 3: ace of spades");
        QTRY_COMPARE(readable(announcer), QStringList{"Card 3: ace of spades"});
        announcer.announceMessage("Pick a Card");
        QTRY_COMPARE(readable(announcer), QStringList{"Pick a Card"});
        QCOMPARE(announcer.text(), QString("Pick a Card"));
    }
};

QTEST_MAIN(AnnouncerTest)
#include "announcer_test.moc"
