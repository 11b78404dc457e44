#include "games/memory/best_score_dialog.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextLayout>
#include <QValidator>
#include <algorithm>

#include "games/memory/best_score_rules.h"
#include "platform/fonts.h"
#include "platform/read_aloud.h"
#include "platform/twips.h"
#include "shell/settings.h"

namespace zorbly {
namespace {

// The bytes of a character in UTF-8.
int utf8Bytes(char32_t code) { return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4; }

// The settings file keeps a name to kMaxNameLength bytes of UTF-8, so the box
// takes no more than that, whatever the characters: what the child sees
// typed is what comes back at the next start. Input past the limit is
// refused from its end, a whole character at a time.
class NameLengthValidator final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override {
        qsizetype bytes = input.toUtf8().size();
        const auto limit = static_cast<qsizetype>(kMaxNameLength);
        if (bytes <= limit) return Acceptable;
        // The cursor stands after what was just typed or pasted: take back
        // from there, since the text before the edit fitted.
        qsizetype end = std::clamp<qsizetype>(pos, 0, input.size());
        qsizetype cut = end;
        while (bytes > limit && cut > 0) {
            qsizetype start = cut - 1;
            char32_t code = input.at(start).unicode();
            if (input.at(start).isLowSurrogate() && start > 0 &&
                input.at(start - 1).isHighSurrogate()) {
                --start;
                code = QChar::surrogateToUcs4(input.at(start), input.at(start + 1));
            }
            bytes -= utf8Bytes(code);
            cut = start;
        }
        input.remove(cut, end - cut);
        pos = static_cast<int>(cut);
        // Nothing was typed that could go (a text too long in itself).
        return input.toUtf8().size() <= limit ? Acceptable : Invalid;
    }
};

}  // namespace

void showBestName(QLabel* label, const QString& name) {
    const QFontMetricsF metrics(label->font());
    const qreal width = label->contentsRect().width();
    const int lines =
        std::max(1, static_cast<int>(label->contentsRect().height() / metrics.lineSpacing()));
    QTextLayout layout(name, label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList shown;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (shown.size() == lines - 1) {
            // The last line the label holds takes the rest, cut if it must be.
            shown << metrics.elidedText(name.mid(line.textStart()), Qt::ElideRight, width);
            break;
        }
        shown << name.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    label->setText(shown.join('\n'));
    label->repaint();
}

BestScoreDialog::BestScoreDialog(int n, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      n_(n) {
    setObjectName("frmBest");
    setWindowTitle(tr("Simon Says Best Score"));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(twipsSize(3765, 2970));
    move(twipsPoint(3015, 2265));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 192, 192));
    setPalette(pal);

    congratulationsLabel = new QLabel(this);
    congratulationsLabel->setObjectName("Label1");
    congratulationsLabel->setGeometry(twipsRect(120, 120, 3495, 1455));
    congratulationsLabel->setFont(designFont(FontFace::MsSansSerif, 14.25));
    congratulationsLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    congratulationsLabel->setWordWrap(true);

    txtName = new QLineEdit(this);
    txtName->setObjectName("txtName");
    txtName->setGeometry(twipsRect(960, 1800, 1815, 450));
    txtName->setFont(designFont(FontFace::MsSansSerif, 14.25));
    txtName->setValidator(new NameLengthValidator(txtName));
    txtName->setAccessibleName(tr("Your Name"));

    cmdOK = new QPushButton(tr("&OK"), this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setGeometry(twipsRect(1440, 2400, 855, 495));
    cmdOK->setFont(designFont(FontFace::MsSansSerif, 8.25, true));
    // Enter in the name box is taken by the box itself, once.
    cmdOK->setAutoDefault(false);

    // The dialog is opened from inside the game's end-of-game handler, so its
    // buttons answer directly rather than waiting for that handler to end.
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(txtName, &QLineEdit::returnPressed, this, [this] { cmdOK_Click(); });

    text_ =
        tr("Congratulations!\rYou have a new high score\rfor the %n object game.\r"
           "Type Your Name",
           nullptr, n_);
    congratulationsLabel->setText(QString(text_).replace('\r', '\n'));
    congratulationsLabel->repaint();
    readAloud(text_, this);
    txtName->setFocus();
}

void BestScoreDialog::cmdOK_Click() {
    storeBestName(options().of<SimonSaysOptions>(), n_, txtName->text().toStdString());
    done(QDialog::Accepted);
}

void BestScoreDialog::closeEvent(QCloseEvent* event) {
    // Only OK or Enter closes it, so that a name is always taken.
    if (isVisible()) event->ignore();
}

void BestScoreDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    // OK is no default button (Enter in the name box answers by itself), so
    // Enter on OK reaches the dialog: a child who tabbed to OK presses it.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && focusWidget() == cmdOK) {
        event->accept();
        cmdOK->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace zorbly
