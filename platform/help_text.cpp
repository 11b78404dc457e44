#include "platform/help_text.h"

#include <QImage>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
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

// A quote opens an attribute value only right after its '='.
bool afterEquals(const QString& html, qsizetype tagStart, qsizetype at) {
    qsizetype back = at - 1;
    while (back > tagStart && html[back].isSpace()) --back;
    return html[back] == QLatin1Char('=');
}

// Walks the tags as a browser would nest them and tells whether any element
// lies deeper than the viewer can take. It errs on the side of counting too
// deep. Parsing itself slows down with depth, so this runs before Qt parses.
bool nestedTooDeeply(const QString& html) {
    std::vector<QString> open;
    const qsizetype size = html.size();
    qsizetype pos = 0;
    while ((pos = html.indexOf(QLatin1Char('<'), pos)) >= 0) {
        if (html.mid(pos, 4) == QLatin1String("<!--")) {
            const qsizetype end = html.indexOf(QLatin1String("-->"), pos + 4);
            if (end < 0) break;
            pos = end + 3;
            continue;
        }
        qsizetype at = pos + 1;
        const bool closing = at < size && html[at] == QLatin1Char('/');
        if (closing) ++at;
        const qsizetype nameStart = at;
        while (at < size && (html[at].isLetterOrNumber())) ++at;
        const QString tag = html.mid(nameStart, at - nameStart).toLower();
        // A '<' that starts no tag is text; the next one may start one.
        if (tag.isEmpty() &&
            !(at < size && (html[at] == QLatin1Char('!') || html[at] == QLatin1Char('?')))) {
            ++pos;
            continue;
        }
        // The end of the tag, past quoted attribute values.
        QChar quote;
        while (at < size && (!quote.isNull() || html[at] != QLatin1Char('>'))) {
            if (quote.isNull() && (html[at] == QLatin1Char('"') || html[at] == QLatin1Char('\'')) &&
                afterEquals(html, pos, at)) {
                quote = html[at];
            } else if (html[at] == quote) {
                quote = QChar();
            }
            ++at;
        }
        const bool selfClosing = at > pos && html[at - 1] == QLatin1Char('/');
        pos = at + 1;
        if (tag.isEmpty()) continue;

        if (closing) {
            const auto match = std::find(open.rbegin(), open.rend(), tag);
            if (match == open.rend()) continue;
            open.resize(static_cast<std::size_t>(open.rend() - match) - 1);
            continue;
        }
        if (tag == QLatin1String("script") || tag == QLatin1String("style")) {
            const qsizetype end =
                html.indexOf(QStringLiteral("</") + tag, pos, Qt::CaseInsensitive);
            if (end < 0) break;
            pos = end;
            continue;
        }
        if (isVoid(tag) || selfClosing) continue;

        QStringList closes;
        if (const QStringList* scope = implicitScope(tag, closes)) {
            for (auto it = open.rbegin(); it != open.rend(); ++it) {
                if (scope->contains(*it)) break;
                if (closes.contains(*it)) {
                    open.resize(static_cast<std::size_t>(open.rend() - it) - 1);
                    break;
                }
            }
        }
        open.push_back(tag);
        if (static_cast<int>(open.size()) > kMaxHelpNesting) return true;
    }
    return false;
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

// The tables as Qt itself builds them from the text, however sloppy its
// tags: laying them out is what takes the time.
QString tableProblem(const QString& html) {
    OfflineDocument document;
    document.setHtml(html);
    TableCount count;
    countTables(document.rootFrame(), 0, count);
    if (count.deepest > kMaxHelpTableNesting)
        return QStringLiteral("is too deeply nested to be shown");
    if (count.tables > kMaxHelpTables) return QStringLiteral("holds too many tables to be shown");
    return {};
}

}  // namespace

HelpText helpTextFromBytes(const QByteArray& bytes) {
    HelpText text{decodeHelp(bytes), {}};
    text.problem = nestedTooDeeply(text.html) ? QStringLiteral("is too deeply nested to be shown")
                                              : tableProblem(text.html);
    if (!text.problem.isEmpty()) text.html.clear();
    return text;
}

}  // namespace zorbly
