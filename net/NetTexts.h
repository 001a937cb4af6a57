// The texts that network play shows, exactly as the players know them; NetTr gives them in the
// player's language.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "platform/SoundPlayer.h"

namespace NetText {
inline constexpr const char* SocketInitFailed =
    QT_TRANSLATE_NOOP("NetText", "Socket initialization failed!");
inline constexpr const char* SocketCreationError =
    QT_TRANSLATE_NOOP("NetText", "Socket creation error");
// With the port's number for %1.
inline constexpr const char* PortInUse = QT_TRANSLATE_NOOP("NetText", "Port %1 is already in use.");
inline constexpr const char* CouldNotConnect =
    QT_TRANSLATE_NOOP("NetText", "Could not connect to the game server");
inline constexpr const char* ServerRefused =
    QT_TRANSLATE_NOOP("NetText", "The server refused your connection");
inline constexpr const char* PeerDisconnected =
    QT_TRANSLATE_NOOP("NetText", "The other party has disconnected");
// The other player left in the middle of a game: the game stays until the user chooses.
inline constexpr const char* PeerLeftQuestion = QT_TRANSLATE_NOOP(
    "NetText",
    "The other party has disconnected.\nShall the computer play on in its place in this game?");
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
inline constexpr const char* FaultOutOfTurn = QT_TRANSLATE_NOOP(
    "NetText", "The other party moved when it was not its turn.\nNetworking has ended.");
inline constexpr const char* FaultCrossedTie = QT_TRANSLATE_NOOP(
    "NetText",
    "A move of the other party crossed the tie acceptance and the two games went out of step "
    "(the other party runs an older version of Korvex).\nNetworking has ended.");

inline constexpr const char* NoHostName =
    QT_TRANSLATE_NOOP("NetText", "Please enter the name or address of a computer.");
inline constexpr const char* Connecting =
    QT_TRANSLATE_NOOP("NetText", "Connecting to the game server...");
inline constexpr const char* WaitingForAnswer =
    QT_TRANSLATE_NOOP("NetText", "Waiting for the server to accept the game...");

// Why the connection to the server failed before the game began, one text for each cause.
inline constexpr const char* ServerClosed =
    QT_TRANSLATE_NOOP("NetText", "The server closed the connection before it accepted the game.");
inline constexpr const char* ServerSilent =
    QT_TRANSLATE_NOOP("NetText", "The server did not answer in time.");
inline constexpr const char* ServerForeign = QT_TRANSLATE_NOOP(
    "NetText", "The server answered in another protocol: it is not a Korvex game.");

// A connection a listening server turned away, noted in the status bar and never in a box.
inline constexpr const char* StrangerClosed =
    QT_TRANSLATE_NOOP("NetText", "it closed the connection");
inline constexpr const char* StrangerSilent =
    QT_TRANSLATE_NOOP("NetText", "it did not greet in time");
inline constexpr const char* StrangerForeign =
    QT_TRANSLATE_NOOP("NetText", "it spoke another protocol");
inline constexpr const char* StrangerFlood =
    QT_TRANSLATE_NOOP("NetText", "it sent more than a greeting needs");
inline constexpr const char* StrangerBusy =
    QT_TRANSLATE_NOOP("NetText", "another player was being answered");
inline constexpr const char* StrangerNotTaken =
    QT_TRANSLATE_NOOP("NetText", "the connection could not be taken");

// The network state in the status bar. %1: the port.
inline constexpr const char* StatusListening = QT_TRANSLATE_NOOP("NetText", "Listening on port %1");
// %1: how many connections, %2: why the last one (one of the texts above).
inline constexpr const char* StatusTurnedAway =
    QT_TRANSLATE_NOOP("NetText", "turned away: %1 (the last: %2)");
inline constexpr const char* StatusAsking =
    QT_TRANSLATE_NOOP("NetText", "A player asks for a game");
inline constexpr const char* StatusConnecting =
    QT_TRANSLATE_NOOP("NetText", "Connecting to the game server");
inline constexpr const char* StatusWaiting =
    QT_TRANSLATE_NOOP("NetText", "Waiting for the server's answer");
inline constexpr const char* StatusPlaying = QT_TRANSLATE_NOOP("NetText", "Network game");
inline constexpr const char* StatusTieOffered =
    QT_TRANSLATE_NOOP("NetText", "Tie offered: waiting for the answer");
inline constexpr const char* StatusTieOfferedHeld =
    QT_TRANSLATE_NOOP("NetText", "Tie offered: your move is sent once the other party answers");
inline constexpr const char* StatusTieQuestion =
    QT_TRANSLATE_NOOP("NetText", "Your opponent offers a tie");
inline constexpr const char* StatusTieAgreed =
    QT_TRANSLATE_NOOP("NetText", "Tie accepted: drawn by agreement. A new game has begun");
inline constexpr const char* StatusPeerLeft =
    QT_TRANSLATE_NOOP("NetText", "The other party has left");
}  // namespace NetText

inline QString NetTr(const char* text) {
    return QCoreApplication::translate("NetText", text);
}
