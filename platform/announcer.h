#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <vector>

namespace zorbly {

class AnnouncerVoice;

// Tells a screen reader short texts about a window without moving anywhere
// and without leaving anything behind to be read again.
//
// Each text is said by a voice: a hidden object with the notification role
// that is shown with the text as its name (AT-SPI "showing" on a
// notification, which Orca speaks as it comes). The voices stand in an
// object with the status-bar role, for which Orca leaves out the word
// "notification". A voice keeps its text only until the reader has asked for
// it, and a moment longer in case it asks again; then it is emptied and
// hidden, so neither a review of the window nor a later look at the object
// finds the text: a card's face, once it has turned back, is nowhere to be
// read. A window that opens shows no voice, so it says nothing empty.
//
// Texts are not said the instant they come, but a moment later, together:
// the reader cuts off what it is saying for each new text, so "Card 1: ace
// of spades" and at once "Pick Another Card" are said as one. A message
// that a newer one replaced meanwhile (the turn that Stop ended) is never
// said, since it was never what the screen showed; nor is anything the
// reader had not yet come to when the next text came, since it may no
// longer be true.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* window);

    // Says the text after what is waiting to be said.
    void announce(const QString& text);
    // Says the window's new message: it replaces the message waiting to be
    // said, which is no longer true.
    void announceMessage(const QString& text);
    // Says the text at once and waits, two seconds at most (half a second
    // where no reader asks), until the reader has read it: for the last words of a program about to end,
    // which no reader could read from a program that is gone.
    void announceBeforeLeaving(const QString& text);
    // The last text announced.
    const QString& text() const { return text_; }

    // How long texts gather before they are said.
    static constexpr int kGatherMs = 100;
    // How long a voice keeps its text after the reader first asked for it.
    static constexpr int kKeepAfterReadMs = 1000;
    // How long a voice keeps a text that no reader asks for.
    static constexpr int kKeepUnreadMs = 10000;
    // How long the last words wait for the reader.
    static constexpr int kLastWordsMs = 2000;
    // How long the last words wait for a reader to ask at all.
    static constexpr int kNoReaderMs = 500;

private:
    friend class AnnouncerVoice;
    void queue(const QString& text, bool message);
    void speak();

    QString text_;
    // What waits to be said; messageAt_ is the window's message among it.
    QStringList waiting_;
    int messageAt_ = -1;
    QTimer gather_;
    std::vector<AnnouncerVoice*> voices_;
};

// One voice of the announcer (see there).
class AnnouncerVoice : public QWidget {
    Q_OBJECT
public:
    explicit AnnouncerVoice(Announcer* announcer);

    // The text while the voice holds it, else empty.
    const QString& text() const { return text_; }
    bool busy() const { return !text_.isEmpty(); }
    bool read() const { return read_; }

    void say(const QString& text);
    // The reader asked for the text.
    void noteRead();
    void silence();

private:
    QString text_;
    bool read_ = false;
    bool telling_ = false;
    QTimer keep_;
};

}  // namespace zorbly
