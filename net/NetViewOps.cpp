/*
 * Carries the game window's side of network play: menu handlers pass straight to the socket, and
 * the start and next-game handlers reset the host's board and turn flags before GameStarted lets
 * the socket handle its waiting records against the new position. NetCommandEnabled offers create
 * and connect only while neither connected nor connecting.
 */
#include "net/NetViewOps.h"

#include "net/NetGameSocket.h"
#include "net/NetTexts.h"

namespace {

void StartFirstTurn(INetGameHost& host, bool userBegins) {
    host.SetAwaitingReply(!userBegins);
    host.SetHumanToMove(userBegins);
    // Remembered for NetOnNextGame: if the peer began this game, OpponentStarted is true and the
    // user begins the next one, so the first move alternates between games.
    host.SetOpponentStarted(!userBegins);
    host.SetTitle(userBegins ? NetText::TitleYourTurn : NetText::TitleWaiting);
}

}  // namespace

void NetOnCreateGame(CNetGameSocket& net) {
    if (net.CreateGame()) net.Host().SetNetConnected(true);  // the local game goes on
}

void NetOnConnectGame(CNetGameSocket& net) {
    net.ConnectToGame();
}

void NetOnEndNetworking(CNetGameSocket& net) {
    net.EndNetworking();
    NetOnNetEnded(net);
}

void NetOnOfferTie(CNetGameSocket& net) {
    net.OfferTie();
}

int NetOnGameStart(CNetGameSocket& net, int gameTypeByte) {
    INetGameHost& host = net.Host();
    // Networking may have ended while this notification was on its way.
    if (net.State() != NetState::Playing || host.NetGame()) return 0;
    host.ResetGame(true);
    host.RepaintBoard();
    host.SetNetConnected(true);
    host.SetNetGame(true);
    // Only the low byte is compared, so bits above it in the int do not change the game type.
    host.SetNormalGame((gameTypeByte & 0xFF) == NetOrdinaryGame);
    const bool userBegins = net.UserBeginsFirstGame();
    StartFirstTurn(host, userBegins);
    // Called last, so records held by the session are checked against the freshly reset board.
    net.GameStarted(userBegins);
    return 0;
}

int NetOnNetEnded(CNetGameSocket& net) {
    INetGameHost& host = net.Host();
    if (host.NetGame()) {
        host.ResetGame(true);
        host.RepaintBoard();
        host.SetAwaitingReply(false);
    }
    // A server that was only listening leaves the local game alone: a reply the computer is
    // working on still arrives and is played.
    host.SetNetGame(false);
    host.SetNetConnected(false);
    return 0;
}

int NetOnNextGame(CNetGameSocket& net) {
    INetGameHost& host = net.Host();
    if (!host.NetGame()) return 0;  // networking ended while a result box was open
    host.ResetGame(true);
    const bool userBegins = host.OpponentStarted();
    StartFirstTurn(host, userBegins);
    host.RepaintBoard();
    net.GameStarted(userBegins);
    return 0;
}

void NetHandOver(CNetGameSocket& net, const std::string& path) {
    INetGameHost& host = net.Host();
    host.SetTitle(NetText::TitleWaiting);
    host.SetAwaitingReply(true);
    net.SendMove(path);
}

bool NetCommandEnabled(const CNetGameSocket& net, int id) {
    const INetGameHost& host = net.Host();
    switch (id) {
        case ID_CREATE_GAME:
        case ID_CONNECT_GAME:
            return !host.NetConnected() && !net.IsConnecting();
        case ID_END_NETWORKING:
            return host.NetConnected() || net.IsConnecting();
        case ID_OFFER_TIE:
            return host.NetGame();
        default:
            return false;
    }
}
