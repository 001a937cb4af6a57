// The Time Limit dialog: whether the computer's thinking time is limited, and to how many seconds.
#pragma once

#include <QDialog>
#include <functional>

class QCheckBox;
class QSpinBox;
class QPushButton;

class CTimeLimitDlg : public QDialog {
    Q_OBJECT

  public:
    static constexpr int MinSeconds = 1;
    static constexpr int MaxSeconds = 600;

    explicit CTimeLimitDlg(QWidget* parent = nullptr);

    // Fills the controls from the fields and runs the dialog; after OK the fields hold what the
    // user chose, after Cancel they are as they were. Returns QDialog::Accepted or Rejected.
    int DoModal();

    // OK: takes the controls' values only when the seconds lie in range; otherwise says so and
    // stays open. Seconds left half-typed while the limit is off are not asked about: the
    // last number the field held stands.
    void accept() override;

    QCheckBox* EnableBox() const { return m_enableBox; }
    QSpinBox* SecondsBox() const { return m_secondsBox; }
    QPushButton* OkButton() const { return m_okButton; }
    QPushButton* CancelButton() const { return m_cancelButton; }

    int m_seconds = 0;
    bool m_enabled = false;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QCheckBox* m_enableBox;
    QSpinBox* m_secondsBox;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
};

// Tests play the user: while a driver is installed, DoModal shows the dialog without a modal loop
// and hands it to the driver, which types and clicks; a dialog the driver leaves open counts as
// cancelled. Pass nullptr to go back to the modal loop.
using TimeLimitDlgDriver = std::function<void(CTimeLimitDlg&)>;
void SetTimeLimitDlgDriver(TimeLimitDlgDriver driver);
