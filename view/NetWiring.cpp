// The game window's side of network play: what the connection object asks of the window, and
// the window's network commands and notices.
#include "view/NetWiring.h"

#include <QTimer>

#include "net/NetDialogs.h"
#include "platform/PostedEvents.h"
#include "view/CommandIds.h"
#include "view/KorvexView.h"

namespace {
const QString Caption = QStringLiteral("Korvex");
}  // namespace

CNetWiring::CNetWiring(CKorvexView& view) : m_view(view), m_play(view.Game(), *this) {}

const WindowSeams& CNetWiring::Seams() const {
    return m_view.Seams();
}

// The connection object tells the other program itself as it goes (a disconnect record).
CNetWiring::~CNetWiring() {
    NetWithdrawQuestion();
}

bool CNetWiring::HandleEvent(QEvent* event) {
    if (const PostedEvent* moved = AsPosted(event, WM_OPPONENT_MOVED)) {
        if (moved->WParam() != 0) return false;  // the thinking thread's reply
        // A move checked for a game that has since been replaced is dropped.
        const std::uint64_t turn = m_play.TurnForMove(static_cast<std::uint64_t>(moved->LParam()));
        if (turn != 0) m_view.ShowOpponentMove(turn, moved->Data());
        return true;
    }
    if (const PostedEvent* start = AsPosted(event, WM_NET_GAME_START)) {
        m_play.GameStart(static_cast<int>(start->WParam() & 0xFF));
        return true;
    }
    if (const PostedEvent* ended = AsPosted(event, WM_NET_ENDED)) {
        m_play.NetEnded(ended->WParam() != 0);
        return true;
    }
    if (AsPosted(event, WM_NET_NEXT_GAME)) {
        m_play.NextGame();
        return true;
    }
    return false;
}

bool CNetWiring::CommandEnabled(int id) const {
    switch (id) {
        case ID_CREATE_GAME:
        case ID_CONNECT_GAME:
            return m_play.CanCreateOrConnect();
        case ID_END_NETWORKING:
            return m_play.CanEndNetworking();
        case ID_OFFER_TIE:
            return m_play.CanOfferTie();
        default:
            return false;
    }
}

void CNetWiring::OnCommand(int id) {
    switch (id) {
        case ID_CREATE_GAME:
            return m_play.CreateGame();
        case ID_CONNECT_GAME:
            return m_play.ConnectGame();
        case ID_END_NETWORKING:
            return m_play.EndNetworking();
        case ID_OFFER_TIE:
            return m_play.OfferTie();
        default:
            return;
    }
}

// ---- what network play asks of the window ---------------------------------------------------

void CNetWiring::PostOpponentMoved(const std::string& move) {
    PostMessageTo(&m_view, WM_OPPONENT_MOVED, 0, static_cast<std::int64_t>(m_play.GameSerial()),
                  move);
}

void CNetWiring::PostNetGameStart(int gameTypeByte) {
    PostMessageTo(&m_view, WM_NET_GAME_START, static_cast<std::uint64_t>(gameTypeByte & 0xFF));
}

void CNetWiring::PostNetEnded(bool peerLeft) {
    PostMessageTo(&m_view, WM_NET_ENDED, peerLeft ? 1 : 0);
}

void CNetWiring::PostNetNextGame() {
    PostMessageTo(&m_view, WM_NET_NEXT_GAME);
}

// Network boxes never wait: they open over the window and the records go on being handled.
void CNetWiring::NetErrorBox(const QString& text) {
    Seams().boxes->Open(&m_view, text, Caption, MessageButtons::Ok, MessageIcon::Warning, nullptr,
                        {});
}

void CNetWiring::NetInfoBox(const QString& text) {
    Seams().boxes->Open(&m_view, text, Caption, MessageButtons::Ok, MessageIcon::None, nullptr, {});
}

void CNetWiring::NetQuestion(const QString& text, const QObject* context,
                             std::function<void(bool)> answered) {
    NetWithdrawQuestion();
    m_question =
        Seams().boxes->Open(&m_view, text, Caption, MessageButtons::YesNo, MessageIcon::None,
                            context, [this, answered = std::move(answered)](int answer) {
                                m_question = 0;
                                answered(answer == IDYES);
                            });
}

void CNetWiring::NetWithdrawQuestion() {
    if (m_question != 0) Seams().boxes->Close(m_question);
    m_question = 0;
}

void CNetWiring::NetSound(int resource) {
    Seams().sounds->Play(resource);  // the connection object has already looked at Play Sounds
}

int CNetWiring::NetRandom() {
    return Seams().netRandom() & 0x7FFFFFFF;
}

bool CNetWiring::RunCreateGameDlg(int& port) {
    return RunCreateGameDialog(&m_view, port, RangeMessage());
}

bool CNetWiring::RunConnectDlg(ConnectRequest& request) {
    return RunConnectDialog(&m_view, request, RangeMessage());
}

// A port out of range is told in the program's own box, which tests can answer.
NetRangeMessage CNetWiring::RangeMessage() {
    return [this](QWidget* dialog, const QString& text) {
        Seams().boxes->Show(dialog, text, Caption, MessageButtons::Ok, MessageIcon::Warning);
    };
}

QWidget* CNetWiring::NetWindow() {
    return &m_view;
}

// Many changes may come in one turn of the event loop (a crowd of strangers): one refresh.
void CNetWiring::NetStatusChanged() {
    if (m_statusQueued) return;
    m_statusQueued = true;
    QTimer::singleShot(0, &m_view, [this] {
        m_statusQueued = false;
        emit m_view.StatusChanged();
    });
}

QString CKorvexView::NetStatusText() const {
    return m_netWiring->Play().StatusText();
}

CNetGameSocket& CKorvexView::Net() {
    return m_netWiring->Socket();
}

void CKorvexView::OnNetResultShown() {
    m_netWiring->Play().NextGame();
}
