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

class BestScoreDialog : public QDialog {
    Q_OBJECT
public:
    // n is the number of items of the game that made the score.
    explicit BestScoreDialog(int n, QWidget* parent = nullptr);

    void cmdOK_Click();

    // The text of Label1, lines joined by '\r'.
    const QString& text() const { return text_; }

    QLabel* Label1 = nullptr;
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
