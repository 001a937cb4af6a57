// The About box: the program's icon, name and version, and OK.
#pragma once

#include <QDialog>

class AboutDlg : public QDialog {
    Q_OBJECT
  public:
    explicit AboutDlg(QWidget* parent = nullptr);
};
