#pragma once

// frmBest: after a new Simon Says best score the child types a name. The
// dialog stands at its designed place, closes only through OK or Enter (no
// close button, Esc does nothing), and exists only while it is shown, so it
// opens empty every time.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zorbly {

// Shows a best-score name in its label whole, broken at blanks onto as many
// lines as the label holds, or, when even those are too few, cut at the end
// with an ellipsis: a long name keeps its beginning, which says whose it is.
void showBestName(QLabel* label, const QString& name);

class BestScoreDialog : public QDialog {
    Q_OBJECT
public:
    // n is the number of items of the game that made the score.
    explicit BestScoreDialog(int n, QWidget* parent = nullptr);

    void cmdOK_Click();

    // The text of congratulationsLabel, lines joined by '\r'.
    const QString& text() const { return text_; }

    QLabel* congratulationsLabel = nullptr;
    QLineEdit* txtName = nullptr;
    QPushButton* cmdOK = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override {}

private:
    int n_;
    QString text_;
};

}  // namespace zorbly
