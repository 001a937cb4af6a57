// The game window's side of network play: what the connection object asks of the window, and
// the window's network commands and notices.
#include "view/NetWiring.h"

#include "net/NetDialogs.h"
#include "net/NetViewOps.h"
#include "platform/MessageBox.h"
#include "platform/PostedEvents.h"
#include "platform/RandomSource.h"
#include "platform/SoundPlayer.h"
#include "view/KorvexView.h"
#include "view/NetTestScript.h"

namespace {

std::function<int()>& RandomOverride() {
    static std::function<int()> source;
    return source;
}

int ProcessRandom() {
    static RandomSource source;
    return source.Below(32768);
}

const QString Caption = QStringLiteral("Korvex");

}  // namespace

void SetNetRandom(std::function<int()> source) {
    RandomOverride() = std::move(source);
}

CNetWiring::CNetWiring(CKorvexView& view) : m_view(view), m_game(view.Game()) {
    // A port out of range is told in the program's own box, which tests can answer.
    SetNetRangeMessage([](QWidget* dialog, const QString& text) {
        ShowMessageBox(dialog, text, Caption, MessageButtons::Ok, MessageIcon::Warning);
    });
    StartNetTestScriptIfAsked(view);
}

// The connection object tells the other program itself as it goes (a disconnect record).
CNetWiring::~CNetWiring() = default;

bool CNetWiring::HandleEvent(QEvent* event) {
    if (const PostedEvent* moved = AsPosted(event, WM_OPPONENT_MOVED)) {
        if (moved->WParam() != 0) return false;  // the thinking thread's reply
        // A move checked for a game that has since been replaced is dropped.
        if (static_cast<std::uint64_t>(moved->LParam()) == m_gameSerial && m_game.RemoteOpponent())
            m_view.ShowOpponentMove(m_turn, moved->Data());
        return true;
    }
    if (const PostedEvent* start = AsPosted(event, WM_NET_GAME_START)) {
        NetOnGameStart(m_net, static_cast<int>(start->WParam() & 0xFF));
        return true;
    }
    if (AsPosted(event, WM_NET_ENDED)) {
        NetOnNetEnded(m_net);
        return true;
    }
    if (AsPosted(event, WM_NET_NEXT_GAME)) {
        NetOnNextGame(m_net);
        return true;
    }
    return false;
}

bool CNetWiring::CommandEnabled(int id) const {
    return NetCommandEnabled(m_net, id);
}

void CNetWiring::OnCommand(int id) {
    switch (id) {
        case ID_CREATE_GAME:
            return NetOnCreateGame(m_net);
        case ID_CONNECT_GAME:
            return NetOnConnectGame(m_net);
        case ID_END_NETWORKING:
            return NetOnEndNetworking(m_net);
        case ID_OFFER_TIE:
            return NetOnOfferTie(m_net);
        default:
            return;
    }
}

// ---- the remote player --------------------------------------------------------------------

void CNetWiring::StartTurn(const CGame&, std::uint64_t turn) {
    m_turn = turn;  // the move comes when the other program sends it
}

void CNetWiring::OtherSideMoved(const std::string& path) {
    m_net.SendMove(path);
}

// The other program learns that this side has no move before the result is shown here.
void CNetWiring::GameEnded(const GameResult& result) {
    if (result.reason == EndReason::NoMoveLeft && m_game.ToMove() == Mover::User)
        m_net.SendNoMove();
}

void CNetWiring::OnNetNextGame() {
    NetOnNextGame(m_net);
}

// ---- what network play asks of the window ---------------------------------------------------

const Board& CNetWiring::NetBoard() const {
    return m_game.Position();
}

void CNetWiring::ResetGame(bool initialPosition) {
    ++m_gameSerial;
    m_view.ResetGame(initialPosition);
}

void CNetWiring::RepaintBoard() {
    m_view.update();
}

void CNetWiring::SetTitle(const QString& title) {
    m_view.window()->setWindowTitle(title);
}

bool CNetWiring::NetConnected() const {
    return m_netConnected;
}

void CNetWiring::SetNetConnected(bool on) {
    m_netConnected = on;
}

bool CNetWiring::NetGame() const {
    return m_game.RemoteOpponent();
}

void CNetWiring::SetNetGame(bool on) {
    if (on == m_game.RemoteOpponent()) return;
    if (on) m_localOpponent = m_game.Opponent();
    m_game.SetOpponent(on ? this : m_localOpponent);
}

void CNetWiring::SetNormalGame(bool on) {
    m_game.SetNormalGame(on);
}

bool CNetWiring::AwaitingReply() const {
    return m_game.OpponentToMove();
}

// The model knows whose turn it is; nothing to set.
void CNetWiring::SetAwaitingReply(bool) {}

// Called as a network game starts: the first move goes to the side drawn for it.
void CNetWiring::SetHumanToMove(bool on) {
    if (on != m_game.UserToMove()) m_game.NewGame(false, on ? Mover::User : Mover::Opponent);
}

bool CNetWiring::OpponentStarted() const {
    return m_opponentStarted;
}

void CNetWiring::SetOpponentStarted(bool on) {
    m_opponentStarted = on;
}

void CNetWiring::PostOpponentMoved(const std::string& move) {
    PostMessageTo(&m_view, WM_OPPONENT_MOVED, 0, static_cast<std::int64_t>(m_gameSerial), move);
}

void CNetWiring::PostNetGameStart(int gameTypeByte) {
    PostMessageTo(&m_view, WM_NET_GAME_START, static_cast<std::uint64_t>(gameTypeByte & 0xFF));
}

void CNetWiring::PostNetEnded() {
    PostMessageTo(&m_view, WM_NET_ENDED);
}

void CNetWiring::PostNetNextGame() {
    PostMessageTo(&m_view, WM_NET_NEXT_GAME);
}

void CNetWiring::NetErrorBox(const QString& text) {
    ShowErrorBox(text);
}

void CNetWiring::NetInfoBox(const QString& text) {
    ShowMessageBox(&m_view, text, Caption, MessageButtons::Ok, MessageIcon::None);
}

bool CNetWiring::NetQuestion(const QString& text) {
    return ShowMessageBox(&m_view, text, Caption, MessageButtons::YesNo, MessageIcon::None) ==
           IDYES;
}

void CNetWiring::NetSound(int resource) {
    Sounds().Play(resource);  // the connection object has already looked at Play Sounds
}

int CNetWiring::NetRandom() {
    const std::function<int()>& source = RandomOverride();
    const int value = source ? source() : ProcessRandom();
    return value & 0x7FFFFFFF;
}

bool CNetWiring::RunCreateGameDlg(int& port) {
    return RunCreateGameDialog(&m_view, port);
}

bool CNetWiring::RunConnectDlg(ConnectRequest& request) {
    return RunConnectDialog(&m_view, request);
}

QWidget* CNetWiring::NetWindow() {
    return &m_view;
}

CNetGameSocket& CKorvexView::Net() {
    return m_netWiring->Socket();
}
