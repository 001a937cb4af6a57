// The application: builds the document, the game window and the frame, reads the command line,
// and serves the File and Help commands.
#pragma once

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "app/AppSeams.h"
#include "app/KorvexDoc.h"

class EndgameDialog;
class HelpWindow;
class KorvexView;
class MainFrame;

class KorvexApp : public QObject {
    Q_OBJECT
  public:
    static constexpr int MaxRecentFiles = 4;

    // Told of the game window as soon as it is built (the test build of the program attaches
    // its network driver there).
    using WindowReady = std::function<void(KorvexView&)>;

    // seams: what the application and its window show, play and ask through.
    explicit KorvexApp(AppSeams seams = AppSeams(), WindowReady windowReady = {});
    ~KorvexApp() override;

    // Start-up. arguments are the command line after the program's name: none, or the saved
    // game to open. False when start-up failed; the error has been shown.
    bool InitInstance(const QStringList& arguments);

    KorvexDoc* GetDocument() const { return m_doc.get(); }
    MainFrame* GetMainFrame() const { return m_frame.get(); }
    KorvexView* GetView() const;
    // The help window once Get Help has opened it, else null.
    HelpWindow* GetHelpWindow() const { return m_helpWindow; }

    // The commands the application owns; false for any other command.
    bool OnCommand(int id);
    void OnFileNew();
    void OnFileOpen();
    bool OnFileSave();
    bool OnFileSaveAs();
    void OnGetHelp();
    void OnAppAbout();
    void OnEndgameTables();
    // The Endgame Tables dialog once opened, else null.
    EndgameDialog* GetEndgameDialog() const { return m_endgameDialog.get(); }
    void OnPastePosition();

    // Reads a saved game into the board and starts play on it. On refusal shows the error and
    // leaves the board and the game as they were.
    // cancelled: set when the user cancelled the choice of a game (nothing was shown).
    bool OpenDocumentFile(const QString& path, bool* cancelled = nullptr);
    // A file handed over by the desktop or a second start: opened as Open would, when Open is
    // available now.
    void OpenFromShell(const QString& path);

    // Most recent first.
    static QStringList RecentFiles();

  private:
    // Saves there; a PDN file that holds more than the game is appended to or replaced only as
    // the user answers. False when nothing was saved.
    bool SaveTo(const QString& path);
    std::optional<KorvexDoc::SaveMode> AskHowToSave(const QString& path);
    void AddToRecentFiles(const QString& path);
    // Kept in the settings and shown in the File menu.
    void SetRecentFiles(const QStringList& files);
    void OnOpenRecentFile(int index);
    // The game in progress kept at close, and offered again at the next start.
    void KeepUnfinishedGame();
    // The title names the game's file and marks it changed since read or saved.
    void UpdateTitle();
    void OfferUnfinishedGame();

    const AppSeams m_seams;
    const WindowReady m_windowReady;
    std::unique_ptr<KorvexDoc> m_doc;
    // Declared after the document: the frame and its game window go first, as they use its board.
    std::unique_ptr<MainFrame> m_frame;
    HelpWindow* m_helpWindow = nullptr;  // owned by the frame
    // After the frame, its parent: it goes first, stopping a build in progress.
    std::unique_ptr<EndgameDialog> m_endgameDialog;
};
