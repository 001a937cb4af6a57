#include "app/KorvexApp.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "app/AboutDlg.h"
#include "app/EndgameDialog.h"
#include "app/HelpText.h"
#include "app/HelpWindow.h"
#include "app/KorvexDoc.h"
#include "app/MainFrame.h"
#include "app/PositionClipboard.h"
#include "app/Settings.h"
#include "endgame/EndgameTables.h"
#include "record/PdnWrite.h"
#include "view/CommandIds.h"
#include "view/KorvexView.h"
#include "view/MoveListPanel.h"

KorvexApp::KorvexApp(AppSeams seams, WindowReady windowReady)
    : m_seams(std::move(seams)), m_windowReady(std::move(windowReady)) {}

KorvexApp::~KorvexApp() {
    if (m_doc && m_frame) KeepUnfinishedGame();
}

QString UnfinishedGameFile() {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return dir.isEmpty() ? QString() : QDir(dir).filePath("unfinished.pdn");
}

// A game still going on when the window closes is kept; any other leaves nothing to offer.
void KorvexApp::KeepUnfinishedGame() {
    const QString& path = m_seams.unfinishedGame;
    if (path.isEmpty()) return;
    const CGame& game = m_doc->GetGame();
    if (game.InSetup() || game.Result().Over() || game.History().size() < 2) {
        QFile::remove(path);
        return;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    const QByteArray bytes = QByteArray::fromStdString(WritePdn(m_doc->Record()));
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) file.commit();
}

// Offered once: whatever the answer, the kept game is gone afterwards.
void KorvexApp::OfferUnfinishedGame() {
    const QString& path = m_seams.unfinishedGame;
    if (path.isEmpty() || !QFileInfo::exists(path)) return;
    const int answer = m_seams.window.boxes->Show(
        m_frame.get(), tr("Go on with the game you left unfinished last time?"), "Korvex",
        MessageButtons::YesNo, MessageIcon::Question);
    if (answer == AnswerYes) {
        QString error;
        if (m_doc->LoadFile(path, error, m_frame.get()))
            m_doc->OnNewDocument();  // a game of its own: Save asks where
        else if (!error.isEmpty())
            m_seams.window.boxes->ShowError(error);
    }
    QFile::remove(path);
}

void KorvexApp::UpdateTitle() {
    if (!m_frame) return;
    const bool named = m_doc->GameIsFromFile();
    GetView()->SetDocumentName(named ? QFileInfo(m_doc->GetPathName()).fileName() : QString());
    // Qt warns of a mark set on a title with no place for it.
    m_frame->setWindowModified(named && m_doc->IsModified());
}

KorvexView* KorvexApp::GetView() const {
    return m_frame ? m_frame->GetView() : nullptr;
}

bool KorvexApp::InitInstance(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(tr("Korvex, a draughts game."));
    parser.addPositionalArgument("file", tr("The saved game (.pdn or .kvx) to open."), "[file]");
    if (!parser.parse(QStringList{"korvex"} + arguments) ||
        parser.positionalArguments().size() > 1) {
        const QString why = parser.errorText().isEmpty()
                                ? tr("Korvex opens one saved game at a time.")
                                : parser.errorText();
        m_seams.window.boxes->ShowError(why);
        return false;
    }

    m_doc = std::make_unique<KorvexDoc>(*m_seams.fileDialogs);
    auto* view = new KorvexView(m_doc->GetGame(), m_seams.window);
    m_doc->SetPlayerNames([view] {
        return PlayerNames{KorvexView::SystemUserName().toStdString(),
                           view->OpponentName().toStdString()};
    });
    if (m_windowReady) m_windowReady(*view);
    m_frame = std::make_unique<MainFrame>(view, [this](int id) { return OnCommand(id); });
    // The options as the player left them; kept again after every command that may change them.
    view->ApplyOptions(LoadOptions());
    view->ApplyViewOptions(LoadViewOptions());
    m_frame->ShowMoveList(LoadMoveListShown());
    connect(m_frame.get(), &MainFrame::CommandDone, this, [this] {
        SaveOptions(GetView()->CurrentOptions());
        SaveMoveListShown(m_frame->MoveListShown());
        SaveViewOptions(GetView()->CurrentViewOptions());
    });
    m_frame->SetRecentFiles(RecentFiles());
    connect(view, &KorvexView::StatusChanged, this, &KorvexApp::UpdateTitle);
    m_frame->MoveList()->SetAnnotationSource([this] {
        const GameRecord record = m_doc->Record();
        MoveListPanel::Annotations annotations;
        annotations.notes = record.notes;
        for (const auto& [name, value] : record.tags)
            annotations.tags << QString::fromStdString(name + ": " + value);
        return annotations;
    });

    OnFileNew();
    if (!parser.positionalArguments().isEmpty() &&
        !OpenDocumentFile(parser.positionalArguments().first())) {
        m_frame.reset();
        return false;
    }
    m_frame->PlaceOnScreen();
    m_frame->show();
    m_frame->repaint();
    m_frame->PlaceOnScreen();  // again, now that the window's decoration is known
    if (parser.positionalArguments().isEmpty()) OfferUnfinishedGame();
    return true;
}

bool KorvexApp::OnCommand(int id) {
    switch (id) {
        case ID_FILE_NEW:
            OnFileNew();
            return true;
        case ID_FILE_OPEN:
            OnFileOpen();
            return true;
        case ID_FILE_SAVE:
            OnFileSave();
            return true;
        case ID_FILE_SAVE_AS:
            OnFileSaveAs();
            return true;
        case ID_GET_HELP:
            OnGetHelp();
            return true;
        case ID_APP_ABOUT:
            OnAppAbout();
            return true;
        case ID_ENDGAME_TABLES:
            OnEndgameTables();
            return true;
        case ID_COPY_POSITION:
            CopyPosition(m_doc->GetGame(), *m_seams.clipboard);
            return true;
        case ID_PASTE_POSITION:
            OnPastePosition();
            return true;
        default:
            if (id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_FILE4) {
                OnOpenRecentFile(id - ID_FILE_MRU_FILE1);
                return true;
            }
            return false;
    }
}

void KorvexApp::OnFileNew() {
    // The board keeps its position: a new game starts on what stands, with the user to move.
    m_doc->OnNewDocument();
    GetView()->StartGameOnBoard();
    GetView()->update();
}

// Nothing changes until a file has been chosen and read: Cancel and a refused file leave the
// game, its history and the document's name as they were.
void KorvexApp::OnFileOpen() {
    const QString path = m_seams.fileDialogs->GetOpenFileName(m_frame.get());
    if (!path.isEmpty()) OpenDocumentFile(path);
}

bool KorvexApp::OpenDocumentFile(const QString& path, bool* cancelled) {
    QString error;
    if (cancelled) *cancelled = false;
    if (!m_doc->LoadFile(path, error, m_frame.get())) {
        // A choice of game cancelled says nothing: the user knows.
        if (!error.isEmpty()) m_seams.window.boxes->ShowError(error);
        if (cancelled) *cancelled = error.isEmpty();
        return false;
    }
    const QString absolute = QFileInfo(path).absoluteFilePath();
    m_doc->SetPathName(absolute);
    AddToRecentFiles(absolute);
    UpdateTitle();
    return true;
}

void KorvexApp::OpenFromShell(const QString& path) {
    m_frame->setWindowState(m_frame->windowState() & ~Qt::WindowMinimized);
    m_frame->raise();
    m_frame->activateWindow();
    if (!GetView()->QueryCommand(ID_FILE_OPEN).enabled) {
        m_seams.window.boxes->Show(m_frame.get(),
                                   tr("Korvex cannot open %1 now. Open it once the computer has "
                                      "moved, the pieces are arranged and no network game is on.")
                                       .arg(path),
                                   "Korvex", MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    OpenDocumentFile(path);
}

// Save writes without asking only over the file this very game came from (or was saved to); any
// other game asks where, so a new game never lands on an old game's file.
bool KorvexApp::OnFileSave() {
    if (!m_doc->GameIsFromFile()) return OnFileSaveAs();
    return SaveTo(m_doc->GetPathName());
}

bool KorvexApp::OnFileSaveAs() {
    const QString suggested =
        m_doc->GameIsFromFile() ? m_doc->GetPathName() : tr("Untitled") + PdnExtension;
    const QString chosen = m_seams.fileDialogs->GetSaveFileName(m_frame.get(), suggested);
    if (chosen.isEmpty()) return false;
    const QString path = QFileInfo(WithDefaultExtension(chosen)).absoluteFilePath();
    if (!SaveTo(path)) return false;
    m_doc->SetPathName(path);
    UpdateTitle();
    return true;
}

std::optional<KorvexDoc::SaveMode> KorvexApp::AskHowToSave(const QString& path) {
    const QString lost = m_doc->SaveWouldLose(path);
    if (lost.isEmpty()) return KorvexDoc::SaveMode::Replace;
    const QString name = QFileInfo(path).fileName();
    const int add = m_seams.window.boxes->Show(
        m_frame.get(),
        tr("%1 holds more than this game: %2.\n\nAdd this game at the end of the file, keeping "
           "everything it holds?\n\nYes adds it; No offers to replace the file; Cancel saves "
           "nothing.")
            .arg(name, lost),
        "Korvex", MessageButtons::YesNoCancel, MessageIcon::Question);
    if (add == AnswerYes) return KorvexDoc::SaveMode::Append;
    if (add != AnswerNo) return std::nullopt;
    const int replace = m_seams.window.boxes->Show(
        m_frame.get(),
        tr("Replace what %1 holds with this game? This is lost: %2.").arg(name, lost), "Korvex",
        MessageButtons::YesNo, MessageIcon::Warning);
    if (replace == AnswerYes) return KorvexDoc::SaveMode::Replace;
    return std::nullopt;
}

bool KorvexApp::SaveTo(const QString& path) {
    const auto mode = AskHowToSave(path);
    if (!mode) return false;
    QString error;
    if (!m_doc->SaveFile(path, error, *mode)) {
        m_seams.window.boxes->ShowError(error);
        return false;
    }
    AddToRecentFiles(path);
    UpdateTitle();
    return true;
}

// A pasted position starts a game of its own: the document forgets the file it came from, so
// Save does not write the pasted game over it.
void KorvexApp::OnPastePosition() {
    const auto position = PastedPosition(m_frame.get(), *m_seams.clipboard, *m_seams.window.boxes);
    if (!position) return;
    m_doc->OnNewDocument();
    StartOnPosition(m_doc->GetGame(), *position);
}

void KorvexApp::OnGetHelp() {
    // The file is written for those who keep it or read it elsewhere; the window shows the text
    // whether or not the file could be written, as the text needs no file.
    QString error;
    const QString path = WriteHelpFile(QDir::tempPath(), error);
    if (path.isEmpty()) m_seams.window.boxes->ShowError(error);
    if (!m_helpWindow)
        m_helpWindow = new HelpWindow(m_frame.get(), *m_seams.window.boxes, m_seams.desktopOpener);
    m_helpWindow->ShowHelp(path);
}

// Not modal: a build takes minutes, and the game goes on meanwhile.
void KorvexApp::OnEndgameTables() {
    if (!m_endgameDialog)
        m_endgameDialog =
            std::make_unique<EndgameDialog>(m_frame.get(), 5, endgame::DefaultDirectory());
    m_endgameDialog->show();
    m_endgameDialog->raise();
}

void KorvexApp::OnAppAbout() {
    AboutDlg dialog(m_frame.get());
    dialog.exec();
}

QStringList KorvexApp::RecentFiles() {
    return LoadRecentFiles(MaxRecentFiles);
}

void KorvexApp::AddToRecentFiles(const QString& path) {
    QStringList files = RecentFiles();
    files.removeAll(path);
    files.prepend(path);
    SetRecentFiles(files.mid(0, MaxRecentFiles));
}

void KorvexApp::SetRecentFiles(const QStringList& files) {
    SaveRecentFiles(files);
    if (m_frame) m_frame->SetRecentFiles(files);
}

void KorvexApp::OnOpenRecentFile(int index) {
    const QStringList files = RecentFiles();
    if (index < 0 || index >= files.size()) return;
    const QString path = files[index];
    // A file that can no longer be read is reported as Open reports it, and leaves the list.
    bool cancelled = false;
    if (!OpenDocumentFile(path, &cancelled) && !cancelled) {
        QStringList rest = RecentFiles();
        rest.removeAll(path);
        SetRecentFiles(rest);
    }
}
