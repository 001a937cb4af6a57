/*
 * Builds the Open and Save As file dialogs from fixed name filters, runs them modally and turns
 * the user's answer into a path, with an empty string for Cancel. PickGame asks for one game of a
 * file by its title, and WithDefaultExtension completes a typed name. The filter strings are
 * rebuilt on each call, so a filter is recognised by comparing its text, as the Save As dialog
 * does when the user switches filters.
 */
#include "app/FileDialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>

namespace {

// The pattern in the last parentheses does the matching; the dialog shows only the name.
QString KorvexFilesFilter() {
    return QCoreApplication::translate("FileDialogs", "Korvex Files (.pdn, .kvx)") +
           " (*.pdn *.PDN *.kvx)";
}
QString KvxFilter() {
    return QCoreApplication::translate("FileDialogs", "Korvex Positions (.kvx)") + " (*.kvx)";
}
QString PdnFilter() {
    return QCoreApplication::translate("FileDialogs", "PDN Games (.pdn)") + " (*.pdn *.PDN)";
}
QString AllFilter() {
    return QCoreApplication::translate("FileDialogs", "All Files") + " (*)";
}

// Shows only the filter names, without their patterns. An accepted dialog with no file selected
// counts as a cancel and gives an empty string.
QString Run(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

}  // namespace

QStringList OpenFilters() {
    return {KorvexFilesFilter(), PdnFilter(), KvxFilter(), AllFilter()};
}

QStringList SaveFilters() {
    return {PdnFilter(), KvxFilter()};
}

QString QtFileDialogs::GetOpenFileName(QWidget* parent) {
    QFileDialog dialog(parent, QCoreApplication::translate("FileDialogs", "Open"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(OpenFilters());
    return Run(dialog);
}

QString QtFileDialogs::GetSaveFileName(QWidget* parent, const QString& suggestedPath) {
    QFileDialog dialog(parent, QCoreApplication::translate("FileDialogs", "Save As"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(SaveFilters());
    // The file's kind follows the filter chosen: the whole game (.pdn) or a position (.kvx).
    const bool pdn = QFileInfo(suggestedPath).suffix().compare("kvx", Qt::CaseInsensitive) != 0;
    // Any suggested suffix other than kvx, in any case, starts on the PDN filter: "game", "g.pdn"
    // and "g.txt" all give PDN.
    dialog.selectNameFilter(pdn ? PdnFilter() : KvxFilter());
    dialog.setDefaultSuffix(pdn ? "pdn" : "kvx");
    // The dialog is also the connection's context, so the connection ends when the dialog is
    // destroyed at the end of this function. Any filter text other than PdnFilter()'s gives kvx.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& f) {
        dialog.setDefaultSuffix(f == PdnFilter() ? "pdn" : "kvx");
    });
    dialog.selectFile(suggestedPath);
    return Run(dialog);
}

int QtFileDialogs::PickGame(QWidget* parent, const QStringList& games) {
    bool ok = false;
    const QString chosen = QInputDialog::getItem(
        parent, QCoreApplication::translate("FileDialogs", "Open"),
        QCoreApplication::translate("FileDialogs", "The file holds several games:"), games, 0,
        false, &ok);
    return ok ? static_cast<int>(games.indexOf(chosen)) : -1;
}

FileDialogs& DesktopFileDialogs() {
    // Made on first use and kept until the program ends.
    static QtFileDialogs real;
    return real;
}

// "game" becomes "game.pdn" and "game.kvx" stays as it is; an empty name stays empty.
QString WithDefaultExtension(const QString& name) {
    if (name.isEmpty() || !QFileInfo(name).suffix().isEmpty()) return name;
    return name + ".pdn";
}
