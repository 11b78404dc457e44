#include "games/memory/best_score_dialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "games/memory/best_score_rules.h"
#include "platform/fonts.h"
#include "platform/twips.h"
#include "shell/settings.h"

namespace zorbly {

BestScoreDialog::BestScoreDialog(int n, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      n_(n) {
    setObjectName("frmBest");
    setWindowTitle("Simon Says Best Score");
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(twipsSize(3765, 2970));
    move(twipsPoint(3015, 2265));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 192, 192));
    setPalette(pal);

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(twipsRect(120, 120, 3495, 1455));
    Label1->setFont(designFont(FontFace::MsSansSerif, 14.25));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);

    txtName = new QLineEdit(this);
    txtName->setObjectName("txtName");
    txtName->setGeometry(twipsRect(960, 1800, 1815, 450));
    txtName->setFont(designFont(FontFace::MsSansSerif, 14.25));
    txtName->setMaxLength(static_cast<int>(kMaxNameLength));

    cmdOK = new QPushButton("&OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setGeometry(twipsRect(1440, 2400, 855, 495));
    cmdOK->setFont(designFont(FontFace::MsSansSerif, 8.25, true));
    // Enter in the name box is taken by the box itself, once.
    cmdOK->setAutoDefault(false);

    // The dialog is opened from inside the game's end-of-game handler, so its
    // buttons answer directly rather than waiting for that handler to end.
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(txtName, &QLineEdit::returnPressed, this, [this] { cmdOK_Click(); });

    text_ = QString(
                "Congratulations!\rYou have a new high score\rfor the %1 object game.\r"
                "Type Your Name")
                .arg(n_);
    Label1->setText(QString(text_).replace('\r', '\n'));
    Label1->repaint();
    txtName->setFocus();
}

void BestScoreDialog::cmdOK_Click() {
    storeBestName(options(), n_, txtName->text().toStdString());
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
