/*
 * Builds the About dialog: the icon beside a column of labels (version, purpose, authors,
 * licence), with an OK button underneath that accepts. Every widget gets an object name, so it can
 * be found or styled by name.
 */
#include "app/AboutDlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "KorvexVersion.h"

AboutDlg::AboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("About Korvex"));
    setObjectName("aboutDialog");

    auto* icon = new QLabel(this);
    icon->setObjectName("aboutIcon");
    // The icon is taken from the Qt resources and drawn at 48 by 48 pixels.
    icon->setPixmap(QIcon(":/icons/korvex.png").pixmap(48, 48));
    auto* text = new QLabel(tr("Korvex Version %1").arg(KORVEX_VERSION), this);
    text->setObjectName("aboutText");
    auto* purpose =
        new QLabel(tr("Draughts against the computer or a friend over the network."), this);
    purpose->setObjectName("aboutPurpose");
    auto* authors = new QLabel(tr("Written by the Korvex developers."), this);
    authors->setObjectName("aboutAuthors");
    // Only the licence wraps; the other labels keep one line each.
    auto* licence = new QLabel(tr("Korvex is free software under the GNU General Public License, "
                                  "version 3 or any later version. It comes with no warranty."),
                               this);
    licence->setObjectName("aboutLicence");
    licence->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addSpacing(12);
    auto* lines = new QVBoxLayout;
    lines->addWidget(text);
    lines->addWidget(purpose);
    lines->addWidget(authors);
    lines->addWidget(licence);
    // A stretch of 1 gives the text column the row's spare width and leaves the icon at its own
    // size.
    row->addLayout(lines, 1);
    auto* column = new QVBoxLayout(this);
    column->addLayout(row);
    column->addWidget(buttons);
    // The dialog is fixed at its layout's size hint, so the user cannot resize it.
    column->setSizeConstraint(QLayout::SetFixedSize);
}
