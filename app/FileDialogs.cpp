#include "app/FileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

FileDialogs* g_installed = nullptr;

// The pattern in the second parentheses does the matching; the dialog shows only the name.
constexpr const char* kKvxFilter = "Korvex Files (.kvx) (*.kvx)";
constexpr const char* kAllFilter = "All Files (*)";

QString Run(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

}  // namespace

QString QtFileDialogs::GetOpenFileName(QWidget* parent) {
    QFileDialog dialog(parent, "Open");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({kKvxFilter, kAllFilter});
    return Run(dialog);
}

QString QtFileDialogs::GetSaveFileName(QWidget* parent, const QString& suggestedPath) {
    QFileDialog dialog(parent, "Save As");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({kKvxFilter});
    dialog.setDefaultSuffix(QString(KvxExtension).mid(1));
    dialog.selectFile(suggestedPath);
    return Run(dialog);
}

FileDialogs& TheFileDialogs() {
    static QtFileDialogs real;
    return g_installed ? *g_installed : real;
}

void SetFileDialogs(FileDialogs* dialogs) {
    g_installed = dialogs;
}

QString WithKvxExtension(const QString& name) {
    if (name.isEmpty() || !QFileInfo(name).suffix().isEmpty()) return name;
    return name + KvxExtension;
}

QString ScriptedFileDialogs::Next() {
    if (m_answers.empty()) return {};
    QString answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

QString ScriptedFileDialogs::GetOpenFileName(QWidget*) {
    m_shown << "open";
    return Next();
}

QString ScriptedFileDialogs::GetSaveFileName(QWidget*, const QString& suggestedPath) {
    m_shown << "save:" + suggestedPath;
    return Next();
}
