// The help window: the help text in a read-only view, with a way to open the written file in
// the desktop's own text viewer.
#pragma once

#include <QDialog>
#include <QString>

#include "app/DesktopOpener.h"
#include "platform/MessageBox.h"

class QPlainTextEdit;
class QPushButton;

class HelpWindow : public QDialog {
    Q_OBJECT
  public:
    // opener shows the written file; boxes say when it could not.
    HelpWindow(QWidget* parent, MessageBoxes& boxes, DesktopOpener opener);

    // Shows the text and brings the window to the front. filePath is the help file just written,
    // or empty when it could not be written (then there is nothing to hand to a text viewer).
    void ShowHelp(const QString& filePath);

    QPlainTextEdit* TextView() const { return m_text; }
    QPushButton* OpenFileButton() const { return m_openFile; }
    const QString& FilePath() const { return m_filePath; }

  private:
    void OpenFile();

    MessageBoxes& m_boxes;
    DesktopOpener m_opener;
    QPlainTextEdit* m_text;
    QPushButton* m_openFile;
    QString m_filePath;
};
