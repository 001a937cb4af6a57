// The file dialogs of Open and Save As, behind a seam so tests can answer them.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

inline constexpr const char* KvxExtension = ".kvx";

class FileDialogs {
  public:
    virtual ~FileDialogs() = default;
    // The chosen file, or an empty string when the user cancelled.
    virtual QString GetOpenFileName(QWidget* parent) = 0;
    virtual QString GetSaveFileName(QWidget* parent, const QString& suggestedPath) = 0;
    // The game chosen from a file's list of games (index), or -1 when the user cancelled.
    virtual int PickGame(QWidget* parent, const QStringList& games) = 0;
};

// The real dialogs: Open offers every file Korvex reads (PDN first), PDN games, positions
// (.kvx) and all files; Save As writes PDN unless the position filter is chosen.
class QtFileDialogs : public FileDialogs {
  public:
    QString GetOpenFileName(QWidget* parent) override;
    QString GetSaveFileName(QWidget* parent, const QString& suggestedPath) override;
    int PickGame(QWidget* parent, const QStringList& games) override;
};

// The filters the real dialogs offer, the one shown first: Open, every file Korvex reads (PDN
// first); Save As, PDN.
QStringList OpenFilters();
QStringList SaveFilters();

// The dialogs the program uses unless it is built with others.
FileDialogs& DesktopFileDialogs();

// A name the user typed without an extension gets ".pdn".
QString WithDefaultExtension(const QString& name);
