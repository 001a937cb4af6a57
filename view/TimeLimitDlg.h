// The Time Limit dialog: whether the computer's thinking time is limited, and to how many seconds.
#pragma once

#include <QDialog>
#include <functional>

#include "view/WindowSeams.h"

class QCheckBox;
class QSpinBox;
class QPushButton;

class TimeLimitDlg : public QDialog {
    Q_OBJECT

  public:
    static constexpr int MinSeconds = 1;
    static constexpr int MaxSeconds = 600;

    // boxes: where the refusal of a number out of range is shown; driver: see TimeLimitDlgDriver.
    explicit TimeLimitDlg(QWidget* parent = nullptr, MessageBoxes& boxes = DesktopMessageBoxes(),
                          TimeLimitDlgDriver driver = {});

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
    MessageBoxes& m_boxes;
    TimeLimitDlgDriver m_driver;
    QCheckBox* m_enableBox;
    QSpinBox* m_secondsBox;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
};
