/*
 * Shows the help text in a read-only, non-modal window. It can also open the written help file
 * through the injected opener, and shows a warning through the given MessageBoxes when that fails.
 * The text is set once, at construction. ShowHelp only records the file path and brings the window
 * forward, so it can be called again while the window is already open.
 */
#include "app/HelpWindow.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/HelpText.h"

HelpWindow::HelpWindow(QWidget* parent, MessageBoxes& boxes, DesktopOpener opener)
    : QDialog(parent),
      m_boxes(boxes),
      m_opener(std::move(opener)),
      m_text(new QPlainTextEdit(this)),
      m_openFile(new QPushButton(tr("&Open as Text File"), this)) {
    setObjectName("helpWindow");
    setWindowTitle(tr("Korvex Help"));
    // Kept open beside the game: the player reads while playing.
    setModal(false);
    m_text->setReadOnly(true);
    m_text->setPlainText(QString::fromUtf8(HelpText()));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->addButton(m_openFile, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    connect(m_openFile, &QPushButton::clicked, this, &HelpWindow::OpenFile);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(buttons);
    resize(640, 520);
}

void HelpWindow::ShowHelp(const QString& filePath) {
    m_filePath = filePath;
    // With no file written there is nothing to open, so the button is disabled.
    m_openFile->setEnabled(!filePath.isEmpty());
    m_text->moveCursor(QTextCursor::Start);
    show();
    raise();
    activateWindow();
}

void HelpWindow::OpenFile() {
    // When the opener answers false, no program was started: a warning says so and points back to
    // the text in this window.
    if (m_opener(m_filePath)) return;
    m_boxes.Show(this,
                 tr("No program could be started to show %1.\nThe help text is in this "
                    "window.")
                     .arg(m_filePath),
                 "Korvex", MessageButtons::Ok, MessageIcon::Warning);
}
