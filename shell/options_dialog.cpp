#include "shell/options_dialog.h"

#include <QCloseEvent>
#include <QFile>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

#include "platform/base_path.h"
#include "platform/captioned_frame.h"
#include "platform/file_names.h"
#include "platform/fonts.h"
#include "platform/help.h"
#include "platform/pictures.h"
#include "platform/twips.h"

namespace zorbly {
namespace {

// The whole box of an option button takes the click, not only its circle and
// the letters of its caption.
//
// Only the chosen button of a frame is a stop in the tab order; Space on it
// steps the choice to the next button of its frame that can be chosen
// (round to the first after the last), so that a child with only Tab and
// Space can make every choice. The arrows move the choice as before.
class OptionButton : public QRadioButton {
public:
    OptionButton(const QString& caption, QWidget* frame) : QRadioButton(caption, frame) {
        // Readers hear the caption without the blank that one design ends it with.
        QString name = caption.trimmed();
        name.remove(QChar('&'));
        if (name != caption) setAccessibleName(name);
    }

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

    void keyPressEvent(QKeyEvent* event) override {
        if (!isSpace(event) || !isChecked()) return QRadioButton::keyPressEvent(event);
        event->accept();
        if (event->isAutoRepeat()) return;
        QList<OptionButton*> group;
        for (QObject* sibling : parentWidget()->children())
            if (auto* option = dynamic_cast<OptionButton*>(sibling)) group << option;
        const qsizetype at = group.indexOf(this);
        for (qsizetype step = 1; step < group.size(); ++step) {
            OptionButton* next = group[(at + step) % group.size()];
            if (!next->isEnabled()) continue;
            next->setChecked(true);
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    void keyReleaseEvent(QKeyEvent* event) override {
        // The press was taken above; the release must not click.
        if (isSpace(event)) {
            event->accept();
            return;
        }
        QRadioButton::keyReleaseEvent(event);
    }

private:
    static bool isSpace(const QKeyEvent* event) {
        return event->key() == Qt::Key_Space && !(event->modifiers() & ~Qt::KeypadModifier);
    }
};

}  // namespace

OptionsDialogBase::OptionsDialogBase(int helpTopic, const char* objectName, const QString& caption,
                                     QSize size, bool systemMenu, QWidget* parent)
    : QDialog(parent), helpTopic_(helpTopic) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::MSWindowsFixedSizeDialogHint;
    if (systemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setObjectName(objectName);
    // Modal to its game window only, so that help opened from the dialog with
    // F1 can still be read and scrolled.
    setWindowModality(Qt::WindowModal);
    setWindowTitle(caption);
    setFixedSize(twipsSize(size.width(), size.height()));
    if (QFile::exists(":/pictures/options_icon.svg"))
        setWindowIcon(sharedIcon(":/pictures/options_icon.svg"));

    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] {
        ShowHelp(this, shownFileName(BasePath) + "zorbly.hlp", kHelpContext, helpTopic_);
    });
}

QGroupBox* OptionsDialogBase::makeFrame(QWidget* parent, const char* objectName,
                                        const QString& caption, QRect geometry) {
    auto* frame = new CaptionedFrame(caption, parent);
    frame->setObjectName(objectName);
    frame->setGeometry(geometry);
    frame->setFont(designFont(FontFace::MsSansSerif, 9.75, true));
    return frame;
}

QRadioButton* OptionsDialogBase::makeOption(QWidget* frame, const QString& caption,
                                            QRect geometry) {
    auto* option = new OptionButton(caption, frame);
    option->setGeometry(geometry);
    // Only the checked button of a frame is a stop in the tab order, so Tab
    // into a frame lands on the choice made; the arrow keys move the choice.
    option->setFocusPolicy(Qt::ClickFocus);
    option->setFont(designFont(FontFace::MsSansSerif, 9.75));
    return option;
}

void OptionsDialogBase::placeOk(QRect geometry) {
    cmdOK = new QPushButton(tr("&OK"), this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setGeometry(geometry);
    cmdOK->setFont(designFont(FontFace::MsSansSerif, 8.25, true));
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

void OptionsDialogBase::select(QRadioButton* button) { button->setChecked(true); }

void OptionsDialogBase::connectSelected(QRadioButton* button, std::function<void()> handler) {
    // A selection made from code raises the same handler as a click, so the
    // handlers follow toggled rather than clicked.
    connect(button, &QRadioButton::toggled, this, [button, handler = std::move(handler)](bool on) {
        button->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
        if (on) handler();
    });
}

void OptionsDialogBase::cmdOK_Click() { done(QDialog::Accepted); }

void OptionsDialogBase::closeEvent(QCloseEvent* event) {
    // A dialog without a window menu closes only through OK.
    if (!(windowFlags() & Qt::WindowCloseButtonHint)) {
        event->ignore();
        return;
    }
    // Closing from the window menu keeps every choice and unloads the dialog.
    cmdOK_Click();
    event->accept();
    deleteLater();
}

void OptionsDialogBase::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

// There is no Cancel: Esc closes the dialog as its close button does, and
// every choice made stays; a dialog without one closes as OK does.
void OptionsDialogBase::reject() {
    if (windowFlags() & Qt::WindowCloseButtonHint) {
        close();
    } else {
        cmdOK_Click();
    }
}

OptionsDialog::OptionsDialog(const GameDescriptor& game, QWidget* parent)
    : OptionsDialog(game.standardOptions.value(), game.helpTopic(), parent) {}

OptionsDialog::OptionsDialog(const StandardOptions& binding, int helpTopic, QWidget* parent)
    : OptionsDialogBase(helpTopic, binding.objectName,
                        QCoreApplication::translate("zorbly::Games", binding.caption),
                        QSize(4485, binding.fields.players ? 2700 : 2100), binding.systemMenu,
                        parent),
      fields_(binding.fields) {
    const bool checkers = !fields_.players;

    if (!checkers) {
        playersFrame =
            makeFrame(this, "Frame2", tr("Number of Players"), twipsRect(120, 120, 2175, 1095));
        optPlayer[0] = makeOption(playersFrame, tr("One Player"), twipsRect(240, 240, 1455, 375));
        optPlayer[1] = makeOption(playersFrame, tr("Two Players"), twipsRect(240, 600, 1455, 375));
    }
    goesFirstFrame =
        makeFrame(this, "Frame3", tr("Who Goes First?"),
                  checkers ? twipsRect(2160, 120, 2175, 1095) : twipsRect(120, 1440, 2175, 1095));
    optFirst[0] = makeOption(goesFirstFrame, tr("You "), twipsRect(240, 240, 1695, 375));
    optFirst[1] = makeOption(goesFirstFrame, tr("Computer"), twipsRect(240, 600, 1335, 375));
    difficultyFrame =
        makeFrame(this, "Frame1", tr("Difficulty"),
                  checkers ? twipsRect(120, 120, 1935, 1815) : twipsRect(2400, 120, 1935, 1815));
    static const char* const kLevels[4] = {QT_TR_NOOP("Easiest"), QT_TR_NOOP("Simple"),
                                           QT_TR_NOOP("Hard"), QT_TR_NOOP("Difficult")};
    static const int kLevelWidths[4] = {1092, 1212, 1092, 1092};
    for (int i = 0; i < 4; ++i)
        optDiff[static_cast<std::size_t>(i)] = makeOption(
            difficultyFrame, tr(kLevels[i]), twipsRect(240, 240 + 360 * i, kLevelWidths[i], 372));
    placeOk(checkers ? twipsRect(2760, 1440, 972, 492) : twipsRect(2880, 2040, 972, 492));

    if (!checkers) onSelect(optPlayer, [this](int i) { optPlayer_Click(i); });
    onSelect(optDiff, [this](int i) { optDiff_Click(i); });
    onSelect(optFirst, [this](int i) { optFirst_Click(i); });

    Form_Load();
}

void OptionsDialog::Form_Load() {
    centreOnScreen(this);
    // The stored values are in range (the settings reader sees to that), but a
    // dialog must never index out of its buttons whatever it is given.
    auto clampIndex = [](int value, int low, int high) {
        return value < low ? low : (value > high ? high : value);
    };
    if (fields_.players)
        select(optPlayer[static_cast<std::size_t>(clampIndex(players() - 1, 0, 1))]);
    select(optDiff[static_cast<std::size_t>(clampIndex(difficulty() - 1, 0, 3))]);
    select(optFirst[static_cast<std::size_t>(clampIndex(first(), 0, 1))]);
    if (fields_.players && players() == 2) SetChoicesEnabled(false);
}

void OptionsDialog::SetChoicesEnabled(bool flag) {
    for (QRadioButton* button : optFirst) button->setEnabled(flag);
    for (QRadioButton* button : optDiff) button->setEnabled(flag);
    if (flag) {
        select(optPlayer[static_cast<std::size_t>(players() - 1)]);
        select(optDiff[static_cast<std::size_t>(difficulty() - 1)]);
        select(optFirst[static_cast<std::size_t>(first())]);
        return;
    }
    // Exclusive buttons cannot be cleared while they are exclusive; the
    // difficulty and first player keep their values meanwhile.
    for (auto* group :
         {&optFirst[0], &optFirst[1], &optDiff[0], &optDiff[1], &optDiff[2], &optDiff[3]}) {
        QRadioButton* button = *group;
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
}

void OptionsDialog::optPlayer_Click(int index) {
    players() = index + 1;
    SetChoicesEnabled(players() == 1);
}

void OptionsDialog::optDiff_Click(int index) { difficulty() = index + 1; }

void OptionsDialog::optFirst_Click(int index) { first() = index; }

}  // namespace zorbly
