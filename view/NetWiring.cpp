// The game window's side of network play: what the connection object asks of the window, and
// the window's network commands and notices.
#include "view/NetWiring.h"

#include <QTimer>

#include "net/NetDialogs.h"
#include "view/CommandIds.h"
#include "view/KorvexView.h"

namespace {
const QString Caption = QStringLiteral("Korvex");
}  // namespace

NetWiring::NetWiring(KorvexView& view) : m_view(view), m_play(view.Game(), *this) {}

const WindowSeams& NetWiring::Seams() const {
    return m_view.Seams();
}

// The connection object tells the other program itself as it goes (a disconnect record).
NetWiring::~NetWiring() {
    NetWithdrawQuestion();
}

bool NetWiring::CommandEnabled(int id) const {
    return CommandAvailability(id).available;
}

Availability NetWiring::CommandAvailability(int id) const {
    const auto unless = [](bool refused, const char* why) {
        return refused ? Availability::No(why) : Availability::Yes();
    };
    switch (id) {
        case ID_CREATE_GAME:
        case ID_CONNECT_GAME:
            return unless(!m_play.CanCreateOrConnect(),
                          QT_TRANSLATE_NOOP("Availability", "Networking is already on."));
        case ID_END_NETWORKING:
            return unless(!m_play.CanEndNetworking(),
                          QT_TRANSLATE_NOOP("Availability", "Networking is not on."));
        case ID_OFFER_TIE:
            return unless(!m_play.CanOfferTie(),
                          QT_TRANSLATE_NOOP("Availability",
                                            "Only in a network game that is on, one offer at a "
                                            "time."));
        default:
            return Availability::No(nullptr);
    }
}

void NetWiring::OnCommand(int id) {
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

void NetWiring::ShowOpponentMove(std::uint64_t turn, const std::string& move) {
    m_view.ShowOpponentMove(turn, move);
}

void NetWiring::NetMoveArrived(const std::string& move) {
    emit m_view.OpponentMoveArrived(move);
}

// Network boxes never wait: they open over the window and the records go on being handled.
void NetWiring::NetErrorBox(const QString& text) {
    Seams().boxes->Open(&m_view, text, Caption, MessageButtons::Ok, MessageIcon::Warning, nullptr,
                        {});
}

void NetWiring::NetInfoBox(const QString& text) {
    Seams().boxes->Open(&m_view, text, Caption, MessageButtons::Ok, MessageIcon::None, nullptr, {});
}

void NetWiring::NetQuestion(const QString& text, const QObject* context,
                            std::function<void(bool)> answered) {
    NetWithdrawQuestion();
    m_question =
        Seams().boxes->Open(&m_view, text, Caption, MessageButtons::YesNo, MessageIcon::None,
                            context, [this, answered = std::move(answered)](int answer) {
                                m_question = 0;
                                answered(answer == AnswerYes);
                            });
}

void NetWiring::NetWithdrawQuestion() {
    if (m_question != 0) Seams().boxes->Close(m_question);
    m_question = 0;
}

void NetWiring::NetSound(int resource) {
    Seams().sounds->Play(resource);  // the connection object has already looked at Play Sounds
}

int NetWiring::NetRandom() {
    return Seams().netRandom() & 0x7FFFFFFF;
}

bool NetWiring::RunCreateGameDlg(int& port) {
    return RunCreateGameDialog(&m_view, port, RangeMessage());
}

bool NetWiring::RunConnectDlg(ConnectRequest& request) {
    return RunConnectDialog(&m_view, request, RangeMessage());
}

// A port out of range is told in the program's own box, which tests can answer.
NetRangeMessage NetWiring::RangeMessage() {
    return [this](QWidget* dialog, const QString& text) {
        Seams().boxes->Show(dialog, text, Caption, MessageButtons::Ok, MessageIcon::Warning);
    };
}

QWidget* NetWiring::NetWindow() {
    return &m_view;
}

// Many changes may come in one turn of the event loop (a crowd of strangers): one refresh.
void NetWiring::NetStatusChanged() {
    if (m_statusQueued) return;
    m_statusQueued = true;
    QTimer::singleShot(0, &m_view, [this] {
        m_statusQueued = false;
        emit m_view.StatusChanged();
    });
}

QString KorvexView::NetStatusText() const {
    return m_netWiring->Play().StatusText();
}

NetGameSocket& KorvexView::Net() {
    return m_netWiring->Socket();
}

void KorvexView::OnNetResultShown() {
    m_netWiring->Play().NextGame();
}
