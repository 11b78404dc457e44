#include "platform/help_reading.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>

#include "platform/accessible_factory.h"
#include "platform/accessible_frame.h"
#include "platform/announcer.h"

namespace zorbly {
namespace {

constexpr char kReadableProperty[] = "zorblyReadableHelp";

// The help text as a read-only text of lines. Qt tells a text browser as a
// label, which Orca reads only whole (eighteen thousand characters in one
// breath, cut off by the next key); as a text with a caret it is read by
// line, word and character, and the reader follows the caret.
class HelpTextInterface final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit HelpTextInterface(QTextBrowser* browser)
        : QAccessibleWidget(browser, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return document().toPlainText();
        return QAccessibleWidget::text(t);
    }

    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        const QTextCursor cursor = browser()->textCursor();
        if (index == 0 && cursor.hasSelection()) {
            *start = cursor.selectionStart();
            *end = cursor.selectionEnd();
        }
    }
    int selectionCount() const override { return browser()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { setCursorPosition(cursorPosition()); }
    void setSelection(int, int start, int end) override {
        QTextCursor cursor(browser()->document());
        cursor.setPosition(clamped(start));
        cursor.setPosition(clamped(end), QTextCursor::KeepAnchor);
        browser()->setTextCursor(cursor);
    }
    int cursorPosition() const override { return browser()->textCursor().position(); }
    void setCursorPosition(int position) override {
        QTextCursor cursor(browser()->document());
        cursor.setPosition(clamped(position));
        browser()->setTextCursor(cursor);
    }
    QString text(int start, int end) const override {
        QTextCursor cursor(browser()->document());
        cursor.setPosition(clamped(start));
        cursor.setPosition(clamped(end), QTextCursor::KeepAnchor);
        return cursor.selectedText().replace(QChar::ParagraphSeparator, QChar('\n'));
    }
    // Lines are the lines as laid out on the screen, so that the reader
    // says what the caret's Up and Down pass over; the rest (words,
    // sentences, paragraphs) Qt's plain-text rules find well.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                         int* end) const override {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, type, start, end);
        lineAround(clamped(offset), start, end);
        return text(*start, *end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                             int* end) const override {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, type, start, end);
        int lineStart = 0, lineEnd = 0;
        lineAround(clamped(offset), &lineStart, &lineEnd);
        if (lineStart == 0) {
            *start = *end = 0;
            return {};
        }
        return textAtOffset(lineStart - 1, type, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                            int* end) const override {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, type, start, end);
        int lineStart = 0, lineEnd = 0;
        lineAround(clamped(offset), &lineStart, &lineEnd);
        if (lineEnd >= characterCount()) {
            *start = *end = characterCount();
            return {};
        }
        return textAtOffset(lineEnd, type, start, end);
    }
    int characterCount() const override { return document().characterCount() - 1; }
    QRect characterRect(int offset) const override {
        QTextCursor cursor(browser()->document());
        cursor.setPosition(clamped(offset));
        const QRect r = browser()->cursorRect(cursor);
        return QRect(browser()->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = browser()->viewport()->mapFromGlobal(point);
        return browser()->cursorForPosition(local).position();
    }
    void scrollToSubstring(int start, int) override {
        QTextCursor cursor(browser()->document());
        cursor.setPosition(clamped(start));
        browser()->setTextCursor(cursor);
        browser()->ensureCursorVisible();
    }
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

private:
    QTextBrowser* browser() const { return static_cast<QTextBrowser*>(widget()); }
    const QTextDocument& document() const { return *browser()->document(); }
    int clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }

    // The laid-out line that holds offset, its end just past its last
    // character (the next line's start, or the paragraph's break).
    void lineAround(int offset, int* start, int* end) const {
        const QTextBlock block = document().findBlock(offset);
        const QTextLayout* layout = block.layout();
        const int inBlock = offset - block.position();
        if (layout != nullptr && layout->lineCount() > 0) {
            const QTextLine line =
                layout->lineForTextPosition(std::min(inBlock, block.length() - 1));
            if (line.isValid()) {
                *start = block.position() + line.textStart();
                *end = block.position() + line.textStart() + line.textLength();
                if (line.lineNumber() == layout->lineCount() - 1)
                    *end = std::min(block.position() + block.length(), characterCount());
                return;
            }
        }
        *start = block.position();
        *end = std::min(block.position() + block.length(), characterCount());
    }
};

QAccessibleInterface* helpAccessible(const QString&, QObject* object) {
    // Asked also while the browser is being destroyed, when it is one no more.
    auto* browser = qobject_cast<QTextBrowser*>(object);
    if (browser == nullptr || !browser->property(kReadableProperty).toBool()) return nullptr;
    return new HelpTextInterface(browser);
}

// Moves the caret to the start of the next (or previous) heading; the
// reader follows the caret only for the keys it knows, so the heading is
// told.
void moveToHeading(QTextBrowser* browser, bool forward, Announcer* announcer) {
    const QTextCursor cursor = browser->textCursor();
    QTextBlock block = browser->document()->findBlock(cursor.position());
    block = forward ? block.next() : block.previous();
    while (block.isValid() && block.blockFormat().headingLevel() == 0)
        block = forward ? block.next() : block.previous();
    if (!block.isValid()) return;
    QTextCursor at(block);
    browser->setTextCursor(at);
    browser->ensureCursorVisible();
    announcer->announce(block.text().trimmed());
}

// The start and the words of the link after (or before) the caret; a
// start of -1 when there is none. A link's words may be split in several
// fragments of one format.
std::pair<int, QString> linkFrom(QTextBrowser* browser, bool forward) {
    const int from = browser->textCursor().position();
    std::pair<int, QString> found{-1, {}};
    QString href;
    int start = -1, end = -1;
    auto close = [&] {
        if (start < 0) return false;
        const bool fits = forward ? start > from : start < from;
        if (fits) {
            QTextCursor words(browser->document());
            words.setPosition(start);
            words.setPosition(end, QTextCursor::KeepAnchor);
            found = {start, words.selectedText().trimmed()};
        }
        start = -1;
        return fits && forward;
    };
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString here = fragment.charFormat().anchorHref();
            if (start >= 0 && (here != href || fragment.position() != end) && close()) return found;
            if (here.isEmpty()) continue;
            if (start < 0) {
                start = fragment.position();
                href = here;
            }
            end = fragment.position() + fragment.length();
        }
    }
    close();
    return found;
}

// The link the caret is on, or empty.
QString linkAtCaret(QTextBrowser* browser) {
    QTextCursor inside(browser->document());
    inside.setPosition(
        std::min(browser->textCursor().position() + 1, browser->document()->characterCount() - 1));
    return inside.charFormat().anchorHref();
}

// Keys of the reading that the browser itself does not know, and Tab, which
// it would take to the first link on the screen rather than the next one
// after the reading place.
class ReadingKeys final : public QObject {
public:
    ReadingKeys(QTextBrowser* browser, Announcer* announcer)
        : QObject(browser), announcer_(announcer) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* browser = static_cast<QTextBrowser*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (key->key() == Qt::Key_H && (mods == Qt::NoModifier || mods == Qt::ShiftModifier)) {
            moveToHeading(browser, mods == Qt::NoModifier, announcer_);
            return true;
        }
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            const bool forward = key->key() == Qt::Key_Tab && mods == Qt::NoModifier;
            const auto [start, words] = linkFrom(browser, forward);
            // Past the last link (or before the first), Tab leaves the text
            // for the buttons; the browser itself would go round its links.
            if (start < 0) {
                leave(browser, forward);
                return true;
            }
            // The caret goes to the link without selecting it, which the
            // reader would say again as "selected".
            QTextCursor at(browser->document());
            at.setPosition(start);
            browser->setTextCursor(at);
            browser->ensureCursorVisible();
            announcer_->announce(
                QCoreApplication::translate("zorbly::HelpWindow", "%1, link").arg(words));
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            const QString href = linkAtCaret(browser);
            if (href.isEmpty()) return false;
            emit browser->anchorClicked(QUrl(href));
            // The caret is at the heading the link led to.
            const QTextBlock block =
                browser->document()->findBlock(browser->textCursor().position());
            announcer_->announce(block.text().trimmed());
            return true;
        }
        return false;
    }

private:
    static void leave(QTextBrowser* browser, bool forward) {
        QWidget* next = browser;
        do {
            next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
        } while (next != browser &&
                 !(next->isVisible() && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus)));
        if (next != browser) next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }

    Announcer* announcer_;
};

// Enter on the window's Contents or Close presses it, as in every window.
class EnterPresses final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (qobject_cast<QPushButton*>(widget) == nullptr) return false;
        return enterPressesFocusedButton(widget->window(), static_cast<QKeyEvent*>(event));
    }
};

}  // namespace

void makeHelpReadable(QTextBrowser* browser, QWidget* window) {
    addAccessibleFactory(helpAccessible);
    browser->setProperty(kReadableProperty, true);
    // A caret to read by, and Tab from link to link.
    browser->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    auto* announcer = new Announcer(window);
    browser->installEventFilter(new ReadingKeys(browser, announcer));
    for (QPushButton* button : window->findChildren<QPushButton*>())
        button->installEventFilter(new EnterPresses(button));
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

void placeCaretAtAnchor(QTextBrowser* browser, const QString& anchor) {
    QTextDocument* document = browser->document();
    QTextCursor at(document);
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        bool found = false;
        for (auto it = block.begin(); !it.atEnd() && !found; ++it)
            found = it.fragment().charFormat().anchorNames().contains(anchor);
        if (found) {
            at = QTextCursor(block);
            break;
        }
    }
    browser->setTextCursor(at);
    browser->setFocus(Qt::OtherFocusReason);
}

}  // namespace zorbly
