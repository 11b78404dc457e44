// Feeds arbitrary bytes to the help file loader and lays out whatever it
// accepts, as the viewer would, and decodes them as a help picture too. A refused file must come with no text; an
// accepted one must lay out quickly, which the fuzzer's -timeout checks: a
// slow input is a layout the loader should have refused.

#include <QGuiApplication>
#include <QImage>
#include <QTextDocument>
#include <QUrl>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/help_text.h"

namespace {

// Pictures and style sheets are the viewer's business; here every one is a
// blank picture, so that nothing is read from disk.
class Document final : public QTextDocument {
protected:
    QVariant loadResource(int type, const QUrl&) override {
        if (type == QTextDocument::ImageResource) return QImage(4, 4, QImage::Format_RGB32);
        return QByteArray(" ");
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QGuiApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "help_fuzz";
        static char* argv[] = {name, nullptr};
        return new QGuiApplication(argc, argv);
    }();
    (void)app;

    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The same bytes as a picture the help shows, as the viewer decodes it.
    (void)zorbly::helpPictureFromBytes(bytes, 64 * 1024 * 1024);
    const zorbly::HelpText text = zorbly::helpTextFromBytes(bytes);
    if (!text.problem.isEmpty()) {
        if (!text.html.isEmpty()) std::abort();
        return 0;
    }
    Document document;
    document.setHtml(text.html);
    document.setTextWidth(560);
    (void)document.size();
    return 0;
}
