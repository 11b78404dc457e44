#pragma once

#include <QString>
#include <QWidget>
#include <vector>

namespace zorbly {

// Tells a screen reader a short text without moving it anywhere: an
// invisible object with the notification role whose name becomes the text,
// then shown again (AT-SPI "object:state-changed:showing" on a
// "notification", which Orca speaks as it comes). A reader asks for the name
// only when the event reaches it, by when the window may have said more
// ("Card 1: ace of spades", then at once "Pick Another Card"), so each text
// goes to the next of a few such objects in turn and keeps its own name.
class AnnouncerVoice : public QWidget {
    Q_OBJECT
public:
    explicit AnnouncerVoice(QWidget* parent);
    QString text;
};

class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);
    void announce(const QString& text);
    // The last text announced.
    const QString& text() const { return text_; }

private:
    QString text_;
    std::vector<AnnouncerVoice*> voices_;
    std::size_t next_ = 0;
};

}  // namespace zorbly
