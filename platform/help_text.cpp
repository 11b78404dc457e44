#include "platform/help_text.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace zorbly {
namespace {

// The charset named in a <meta> tag near the start, as written.
QByteArray declaredCharset(const QByteArray& bytes) {
    static const QRegularExpression charset(
        QStringLiteral("<meta[^>]*charset\\s*=\\s*[\"']?\\s*([A-Za-z0-9._:-]+)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = charset.match(QString::fromLatin1(bytes.left(4096)));
    return match.hasMatch() ? match.captured(1).toLatin1().toLower() : QByteArray();
}

// Windows-1252, which most files that say Latin-1 really are: Latin-1 but
// for 0x80 to 0x9F, where it has letters and punctuation (0 where unused).
QString fromWindows1252(const QByteArray& bytes) {
    static constexpr char16_t kHigh[32] = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    QString text = QString::fromLatin1(bytes);
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x80 && u <= 0x9F && kHigh[u - 0x80] != 0) c = QChar(kHigh[u - 0x80]);
    }
    return text;
}

QString decodeHelp(const QByteArray& bytes) {
    // A byte-order mark first, then a charset that Qt converts itself.
    if (const std::optional<QStringConverter::Encoding> encoding =
            QStringConverter::encodingForHtml(bytes)) {
        // As in every browser, a file that says Latin-1 is read as the
        // Windows code page it almost always is.
        if (*encoding == QStringConverter::Latin1) return fromWindows1252(bytes);
        return QStringDecoder(*encoding).decode(bytes);
    }
    const QByteArray declared = declaredCharset(bytes);
    if (declared == "windows-1252" || declared == "cp1252" || declared == "x-cp1252") {
        return fromWindows1252(bytes);
    }
    QStringDecoder byName(declared.constData());
    if (byName.isValid()) return byName.decode(bytes);
    return QString::fromUtf8(bytes);
}

bool isVoid(const QString& tag) {
    static const QStringList kVoid = {"area",  "base", "br",   "col",   "embed",  "hr",    "img",
                                      "input", "link", "meta", "param", "source", "track", "wbr"};
    return kVoid.contains(tag);
}

// Where an element that HTML closes by itself is opened again, the open one
// ends: a new <li> ends the last <li> of the same list, and so on. Returns the
// elements that bound the search (the list, the table).
const QStringList* implicitScope(const QString& tag, QStringList& closes) {
    static const QStringList kList = {"ul", "ol"};
    static const QStringList kTable = {"table"};
    static const QStringList kDefinitions = {"dl"};
    static const QStringList kBlock = {"div", "td", "th", "li", "blockquote", "body", "table"};
    if (tag == "li") {
        closes = {"li"};
        return &kList;
    }
    if (tag == "td" || tag == "th") {
        closes = {"td", "th"};
        return &kTable;
    }
    if (tag == "tr") {
        closes = {"tr"};
        return &kTable;
    }
    if (tag == "dt" || tag == "dd") {
        closes = {"dt", "dd"};
        return &kDefinitions;
    }
    if (tag == "p" || tag == "h1" || tag == "h2" || tag == "h3" || tag == "h4" || tag == "h5" ||
        tag == "h6" || tag == "ul" || tag == "ol" || tag == "dl" || tag == "table" ||
        tag == "pre" || tag == "div" || tag == "blockquote") {
        closes = {"p"};
        return &kBlock;
    }
    return nullptr;
}

bool isNameChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_') ||
           c == QLatin1Char(':') || c == QLatin1Char('.');
}

// What the style of a page will cost Qt: the text of its style sheets and
// the length of its style attributes.
struct StyleCost {
    QString sheets;
    qint64 attributeCharacters = 0;
};

// A picture's width or height as written back: a number of pixels up to
// kMaxHelpPictureSide, or a percentage up to 100; empty for what Qt would
// not read as either (it then takes the picture's own size, as without it).
QString clampedPictureSize(QString value) {
    value = value.trimmed();
    const bool percent = value.endsWith(QLatin1Char('%'));
    if (percent) value.chop(1);
    else if (value.endsWith(QLatin1String("px"), Qt::CaseInsensitive)) value.chop(2);
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number)) return {};
    const double clamped = std::clamp(number, 0.0, percent ? 100.0 : double(kMaxHelpPictureSide));
    return QString::number(clamped) + (percent ? QStringLiteral("%") : QString());
}

// The attributes of a tag from just past its name, written back as
// name="value" pairs that any reader splits the same way. at ends on the '>'
// that closes the tag (or the end of the text); selfClosing tells "/>". A
// picture's drawn size is clamped on the way.
QString canonicalAttributes(const QString& html, qsizetype& at, bool& selfClosing,
                            const QString& tag, StyleCost& style) {
    QString out;
    const qsizetype size = html.size();
    selfClosing = false;
    while (at < size && html[at] != QLatin1Char('>')) {
        if (html[at].isSpace()) {
            ++at;
            continue;
        }
        if (html[at] == QLatin1Char('/')) {
            selfClosing = at + 1 < size && html[at + 1] == QLatin1Char('>');
            ++at;
            continue;
        }
        const qsizetype nameStart = at;
        while (at < size && isNameChar(html[at])) ++at;
        const QString name = html.mid(nameStart, at - nameStart).toLower();
        if (name.isEmpty()) {
            ++at;  // a stray character, such as a lone '=' or quote, is dropped
            continue;
        }
        while (at < size && html[at].isSpace()) ++at;
        QString value;
        bool hasValue = false;
        if (at < size && html[at] == QLatin1Char('=')) {
            hasValue = true;
            ++at;
            while (at < size && html[at].isSpace()) ++at;
            if (at < size && (html[at] == QLatin1Char('"') || html[at] == QLatin1Char('\''))) {
                const QChar quote = html[at++];
                const qsizetype end = html.indexOf(quote, at);
                const qsizetype stop = end < 0 ? size : end;
                value = html.mid(at, stop - at);
                at = end < 0 ? size : end + 1;
            } else {
                const qsizetype valueStart = at;
                while (at < size && !html[at].isSpace() && html[at] != QLatin1Char('>')) ++at;
                value = html.mid(valueStart, at - valueStart);
            }
        }
        if (hasValue && name == QLatin1String("style")) style.attributeCharacters += value.size();
        if (hasValue && tag == QLatin1String("img") &&
            (name == QLatin1String("width") || name == QLatin1String("height"))) {
            value = clampedPictureSize(value);
            if (value.isEmpty()) continue;
        }
        out += QLatin1Char(' ') + name;
        if (hasValue) {
            value.replace(QLatin1Char('"'), QLatin1String("&quot;"));
            value.replace(QLatin1Char('<'), QLatin1String("&lt;"));
            value.replace(QLatin1Char('>'), QLatin1String("&gt;"));
            out += QStringLiteral("=\"") + value + QLatin1Char('"');
        }
    }
    return out;
}

// The compound selectors of one selector ("ul > li.a b" has three), and
// whether it looks at every sibling before an element ('~').
struct SelectorCost {
    int parts = 0;
    bool siblings = false;
};

SelectorCost selectorCost(QStringView selector) {
    SelectorCost cost;
    bool inPart = false;
    for (const QChar c : selector) {
        const bool combinator = c.isSpace() || c == QLatin1Char('>') || c == QLatin1Char('+') ||
                                c == QLatin1Char('~');
        if (c == QLatin1Char('~')) cost.siblings = true;
        if (!combinator && !inPart) ++cost.parts;
        inPart = !combinator;
    }
    return cost;
}

// What matching the style sheets against a page of elements costs, as
// counted above kMaxHelpStyleWork; the count stops once it is past it.
qint64 styleWork(const QString& sheets, int elements) {
    static const QRegularExpression comment(QStringLiteral("/\\*.*?(\\*/|$)"),
                                            QRegularExpression::DotMatchesEverythingOption);
    const QString css = QString(sheets).remove(comment);
    const qint64 each = std::max(elements, 1);
    qint64 work = 0;
    qsizetype preludeStart = 0;
    for (qsizetype i = 0; i < css.size() && work <= kMaxHelpStyleWork; ++i) {
        const QChar c = css[i];
        if (c == QLatin1Char('}') || c == QLatin1Char(';')) preludeStart = i + 1;
        if (c != QLatin1Char('{')) continue;
        // What stands before a brace is a rule's selectors, or an at-rule
        // ("@media screen") whose rules follow inside it.
        const QStringView prelude = QStringView(css).mid(preludeStart, i - preludeStart).trimmed();
        preludeStart = i + 1;
        if (prelude.startsWith(QLatin1Char('@'))) continue;
        for (const QStringView selector : prelude.split(QLatin1Char(','))) {
            const SelectorCost cost = selectorCost(selector);
            work += std::max(cost.parts, 1) * each * (cost.siblings ? each : 1);
        }
    }
    return work;
}

// Rewrites the text as HTML that every reader splits into the same tags:
// each tag is written back as <name attribute="value">, each '<' that starts
// no tag as &lt;, and every element that ends without its end tag is given
// one, so the nesting Qt builds is the nesting counted here. Comments,
// declarations and scripts are left out. Qt spends time on every element in
// proportion to how deep it lies, so a text with more elements, or elements
// nested deeper, than the viewer can take is refused before Qt ever sees it.
// The text written back so far, with the elements still open.
struct Rewritten {
    QString out;
    std::vector<QString> open;

    void closeTo(std::size_t depth) {
        while (open.size() > depth) {
            out += QStringLiteral("</") + open.back() + QLatin1Char('>');
            open.pop_back();
        }
    }
    // Ends the open elements that a new tag ends by itself.
    void closeImplicitly(const QString& tag) {
        QStringList closes;
        const QStringList* scope = implicitScope(tag, closes);
        if (scope == nullptr) return;
        for (auto it = open.rbegin(); it != open.rend(); ++it) {
            if (scope->contains(*it)) return;
            if (closes.contains(*it)) {
                closeTo(static_cast<std::size_t>(open.rend() - it) - 1);
                return;
            }
        }
    }
};

// Where a comment or a declaration at pos ends, or -1 for none there.
qsizetype pastDeclaration(const QString& html, qsizetype pos) {
    if (QStringView(html).mid(pos, 4) == QLatin1String("<!--")) {
        const qsizetype end = html.indexOf(QLatin1String("-->"), pos + 4);
        return end < 0 ? html.size() : end + 3;
    }
    const qsizetype at = pos + 1;
    if (at < html.size() && (html[at] == QLatin1Char('!') || html[at] == QLatin1Char('?'))) {
        const qsizetype end = html.indexOf(QLatin1Char('>'), at);
        return end < 0 ? html.size() : end + 1;
    }
    return -1;
}

// A script (left out) or a style sheet (kept, and its cost counted) from
// just past its tag; returns where its end tag ends.
qsizetype rawElement(const QString& html, qsizetype pos, const QString& tag, Rewritten& text,
                     StyleCost& style) {
    const qsizetype end = html.indexOf(QStringLiteral("</") + tag, pos, Qt::CaseInsensitive);
    const qsizetype stop = end < 0 ? html.size() : end;
    if (tag == QLatin1String("style")) {
        const QStringView sheet = QStringView(html).mid(pos, stop - pos);
        text.out += QStringLiteral("<style>");
        text.out += sheet;
        text.out += QStringLiteral("</style>");
        style.sheets += sheet;
        style.sheets += QLatin1Char('\n');
    }
    const qsizetype close = end < 0 ? -1 : html.indexOf(QLatin1Char('>'), end);
    return close < 0 ? html.size() : close + 1;
}

HelpText canonicalHtml(const QString& html) {
    static const QString kTooDeep =
        QStringLiteral(QT_TRANSLATE_NOOP("zorbly::HelpWindow", "is too deeply nested to be shown"));
    static const QString kTooMany = QStringLiteral(
        QT_TRANSLATE_NOOP("zorbly::HelpWindow", "holds too many elements to be shown"));
    static const QString kTooStyled = QStringLiteral(
        QT_TRANSLATE_NOOP("zorbly::HelpWindow", "holds too costly a style to be shown"));
    static const QString kTooManyPictures = QStringLiteral(
        QT_TRANSLATE_NOOP("zorbly::HelpWindow", "holds too many pictures to be shown"));
    StyleCost style;
    Rewritten text;
    QString& out = text.out;
    std::vector<QString>& open = text.open;
    int elements = 0;
    int pictures = 0;
    qint64 depths = 0;
    out.reserve(html.size() + html.size() / 8);
    const qsizetype size = html.size();
    qsizetype pos = 0;
    while (pos < size) {
        const qsizetype lt = html.indexOf(QLatin1Char('<'), pos);
        const qsizetype textEnd = lt < 0 ? size : lt;
        out += QStringView(html).mid(pos, textEnd - pos);
        if (lt < 0) break;
        pos = lt;
        if (const qsizetype past = pastDeclaration(html, pos); past >= 0) {
            pos = past;
            continue;
        }
        qsizetype at = pos + 1;
        const bool closing = at < size && html[at] == QLatin1Char('/');
        if (closing) ++at;
        const qsizetype nameStart = at;
        while (at < size && html[at].isLetterOrNumber() && html[at].unicode() < 0x80) ++at;
        const QString tag = html.mid(nameStart, at - nameStart).toLower();
        // A '<' that starts no tag is text, as a browser shows it.
        if (tag.isEmpty() || !tag[0].isLetter()) {
            out += QLatin1String("&lt;");
            pos = lt + 1;
            continue;
        }
        bool selfClosing = false;
        const QString attributes = canonicalAttributes(html, at, selfClosing, tag, style);
        pos = at < size ? at + 1 : size;

        if (closing) {
            const auto match = std::find(open.rbegin(), open.rend(), tag);
            if (match != open.rend())
                text.closeTo(static_cast<std::size_t>(open.rend() - match) - 1);
            continue;
        }
        if (tag == QLatin1String("script") || tag == QLatin1String("style")) {
            pos = rawElement(html, pos, tag, text, style);
            continue;
        }
        text.closeImplicitly(tag);
        out += QLatin1Char('<') + tag + attributes;
        if (++elements > kMaxHelpElements) return {{}, kTooMany};
        if (tag == QLatin1String("img") && ++pictures > kMaxHelpPictures)
            return {{}, kTooManyPictures};
        depths += static_cast<qint64>(open.size()) + 1;
        if (depths > kMaxHelpElementDepths) return {{}, kTooDeep};
        if (isVoid(tag)) {
            out += QStringLiteral(" />");
        } else if (selfClosing) {
            out += QStringLiteral("></") + tag + QLatin1Char('>');
        } else {
            out += QLatin1Char('>');
            open.push_back(tag);
            if (static_cast<int>(open.size()) > kMaxHelpNesting) return {{}, kTooDeep};
        }
    }
    text.closeTo(0);
    if (style.attributeCharacters > kMaxHelpStyleAttributeCharacters ||
        styleWork(style.sheets, elements) > kMaxHelpStyleWork) {
        return {{}, kTooStyled};
    }
    return {out, {}};
}

// QtSvg reads an <image> from any file it names, with no guard against a
// FIFO or the picture itself; nothing else of an SVG may name anything but
// a part of the same picture ("#id").
bool svgNeedsNothingOutside(const QByteArray& bytes) {
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("image")) return false;
        for (const QXmlStreamAttribute& attribute : xml.attributes()) {
            if (attribute.name() == QLatin1String("href") &&
                !attribute.value().trimmed().startsWith(QLatin1Char('#'))) {
                return false;
            }
        }
    }
    return !xml.hasError();
}

// A document that reads nothing from anywhere: only for measuring.
class OfflineDocument final : public QTextDocument {
protected:
    QVariant loadResource(int type, const QUrl&) override {
        if (type == QTextDocument::ImageResource) return QImage(1, 1, QImage::Format_RGB32);
        return QByteArray(" ");
    }
};

struct TableCount {
    int tables = 0;
    int deepest = 0;
};

void countTables(const QTextFrame* frame, int depth, TableCount& count) {
    for (const QTextFrame* child : frame->childFrames()) {
        const int childDepth = depth + (qobject_cast<const QTextTable*>(child) != nullptr ? 1 : 0);
        count.tables += childDepth - depth;
        count.deepest = std::max(count.deepest, childDepth);
        countTables(child, childDepth, count);
    }
}

// The longest stretch of a block's text without a place to break the line:
// Qt's line breaking grows much faster than the length of such a word.
int longestUnbrokenRun(const QString& text) {
    int longest = 0;
    int run = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool breaks = c.isSpace() && u != 0x00A0 && u != 0x2007 && u != 0x202F;
        run = breaks ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}

// What laying out the document will cost, measured on the document Qt
// itself builds from the text, however sloppy its tags.
QString documentProblem(const QString& html) {
    OfflineDocument document;
    document.setHtml(html);
    const DrawnPictures drawn = fitDrawnPictures(document);
    if (drawn.pictures == 0 && document.toPlainText().trimmed().isEmpty())
        return QStringLiteral(QT_TRANSLATE_NOOP("zorbly::HelpWindow", "is empty"));
    if (drawn.area > kMaxHelpDrawnArea)
        return QStringLiteral(
            QT_TRANSLATE_NOOP("zorbly::HelpWindow", "holds pictures drawn too large to be shown"));
    TableCount count;
    countTables(document.rootFrame(), 0, count);
    if (count.deepest > kMaxHelpTableNesting)
        return QStringLiteral(
            QT_TRANSLATE_NOOP("zorbly::HelpWindow", "is too deeply nested to be shown"));
    if (count.tables > kMaxHelpTables)
        return QStringLiteral(
            QT_TRANSLATE_NOOP("zorbly::HelpWindow", "holds too many tables to be shown"));
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (longestUnbrokenRun(block.text()) > kMaxHelpWord)
            return QStringLiteral(
                QT_TRANSLATE_NOOP("zorbly::HelpWindow", "holds a word too long to be shown"));
    }
    if (document.characterCount() > kMaxHelpCharacters || document.blockCount() > kMaxHelpBlocks)
        return QStringLiteral(
            QT_TRANSLATE_NOOP("zorbly::HelpWindow", "holds too much text to be shown"));
    return {};
}

}  // namespace

QImage helpPictureFromBytes(const QByteArray& bytes, qint64 maxBytes) {
    if (bytes.startsWith("\x1f\x8b")) return {};  // gzip, as an .svgz is
    QByteArray copy(bytes);
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Looked at before the reader is asked for a size: for an SVG that
    // already parses the whole picture, and what it names.
    const QByteArray format = reader.format();
    if (format == "svgz" || (format == "svg" && !svgNeedsNothingOutside(bytes))) return {};
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxHelpPictureSide ||
        size.height() > kMaxHelpPictureSide) {
        return {};
    }
    if (qint64(size.width()) * size.height() * 4 > maxBytes) return {};
    return reader.read();
}

DrawnPictures fitDrawnPictures(QTextDocument& document) {
    struct Picture {
        int position;
        int length;
        QTextImageFormat format;
    };
    std::vector<Picture> found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().isImageFormat())
                found.push_back({fragment.position(), fragment.length(),
                                 fragment.charFormat().toImageFormat()});
        }
    }
    DrawnPictures drawn;
    for (Picture& picture : found) {
        QTextImageFormat& format = picture.format;
        const bool hasWidth = format.hasProperty(QTextFormat::ImageWidth);
        const bool hasHeight = format.hasProperty(QTextFormat::ImageHeight);
        QSizeF size(format.width(), format.height());
        if (!hasWidth || !hasHeight) {
            const QImage image =
                document.resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>();
            const QSizeF natural = image.isNull() ? QSizeF(16, 16) : image.deviceIndependentSize();
            const qreal aspect = natural.height() > 0 ? natural.width() / natural.height() : 1;
            if (!hasWidth && !hasHeight) size = natural;
            else if (!hasWidth) size.setWidth(size.height() * aspect);
            else size.setHeight(aspect > 0 ? size.width() / aspect : size.width());
        }
        const qreal side = kMaxHelpPictureSide;
        const qreal scale = std::min({qreal(1), size.width() > side ? side / size.width() : 1,
                                      size.height() > side ? side / size.height() : 1});
        if (scale < 1) {
            format.setWidth(size.width() * scale);
            format.setHeight(size.height() * scale);
            QTextCursor cursor(&document);
            cursor.setPosition(picture.position);
            cursor.setPosition(picture.position + picture.length, QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
        drawn.pictures += picture.length;
        const long long area = std::llround(std::max(size.width() * scale, qreal(0))) *
                               std::llround(std::max(size.height() * scale, qreal(0)));
        drawn.area = std::min(drawn.area + area * picture.length, kMaxHelpDrawnArea + 1);
    }
    return drawn;
}

HelpText helpTextFromBytes(const QByteArray& bytes) {
    HelpText text = canonicalHtml(decodeHelp(bytes));
    if (text.problem.isEmpty()) text.problem = documentProblem(text.html);
    if (!text.problem.isEmpty()) text.html.clear();
    return text;
}

}  // namespace zorbly
