// The texts that network play shows, exactly as the players know them; NetTr gives them in the
// player's language.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace NetText {
inline constexpr const char* SocketInitFailed =
    QT_TRANSLATE_NOOP("NetText", "Socket initialization failed!");
inline constexpr const char* SocketCreationError =
    QT_TRANSLATE_NOOP("NetText", "Socket creation error");
// With the port's number for %1.
inline constexpr const char* PortInUse = QT_TRANSLATE_NOOP("NetText", "Port %1 is already in use.");
inline constexpr const char* CouldNotAccept =
    QT_TRANSLATE_NOOP("NetText", "Could not accept client connection");
inline constexpr const char* CouldNotConnect =
    QT_TRANSLATE_NOOP("NetText", "Could not connect to the game server");
inline constexpr const char* CouldNotAuthenticate =
    QT_TRANSLATE_NOOP("NetText", "Could not authenticate the other party");
inline constexpr const char* ServerRefused =
    QT_TRANSLATE_NOOP("NetText", "The server refused your connection");
inline constexpr const char* PeerDisconnected =
    QT_TRANSLATE_NOOP("NetText", "The other party has disconnected");
inline constexpr const char* TieOffer =
    QT_TRANSLATE_NOOP("NetText", "Your opponent offers you a tie!\nDo you accept?");
inline constexpr const char* TieAccepted =
    QT_TRANSLATE_NOOP("NetText", "Your opponent accepted the tie!");
inline constexpr const char* TieDeclined =
    QT_TRANSLATE_NOOP("NetText", "Your opponent declined the tie!");
// With the other player's address, or its name and address, for %1.
inline constexpr const char* QuestionOrdinary =
    QT_TRANSLATE_NOOP("NetText", "Do you want to start a game of korvex with a player from %1?");
inline constexpr const char* QuestionReverse = QT_TRANSLATE_NOOP(
    "NetText", "Do you want to start a game of reverse korvex with a player from %1?");

// Our own, for a peer that breaks the protocol; networking ends after each.
inline constexpr const char* FaultUnreadable = QT_TRANSLATE_NOOP(
    "NetText", "The other party sent data that Korvex cannot read.\nNetworking has ended.");
inline constexpr const char* FaultUnexpected = QT_TRANSLATE_NOOP(
    "NetText",
    "The other party sent a message that has no place in the game.\nNetworking has ended.");
inline constexpr const char* FaultIllegalMove = QT_TRANSLATE_NOOP(
    "NetText",
    "The other party sent a move that is not legal in this position.\nNetworking has ended.");
inline constexpr const char* FaultTooMuch = QT_TRANSLATE_NOOP(
    "NetText", "The other party sent more data than a game needs.\nNetworking has ended.");
// Before the greeting exchange is complete; the server goes on listening.
inline constexpr const char* TooMuchBeforeGreeting =
    QT_TRANSLATE_NOOP("NetText", "The other party sent more data than a greeting needs.");
inline constexpr const char* FaultOutOfTurn = QT_TRANSLATE_NOOP(
    "NetText", "The other party moved when it was not its turn.\nNetworking has ended.");

inline constexpr const char* NoHostName =
    QT_TRANSLATE_NOOP("NetText", "Please enter the name or address of a computer.");
inline constexpr const char* Connecting =
    QT_TRANSLATE_NOOP("NetText", "Connecting to the game server...");
inline constexpr const char* WaitingForAnswer =
    QT_TRANSLATE_NOOP("NetText", "Waiting for the server to accept the game...");
}  // namespace NetText

inline QString NetTr(const char* text) {
    return QCoreApplication::translate("NetText", text);
}

// Sound resources of network events.
enum NetSound : int {
    SoundNetGameStarts = 152,
    SoundNetQuestion = 154,
    SoundTieAgreed = 166,
    SoundNetEnded = 167,
};
