// The texts that network play shows, exactly as the players know them.
#pragma once

namespace NetText {
inline constexpr const char* SocketInitFailed = "Socket initialization failed!";
inline constexpr const char* SocketCreationError = "Socket creation error";
// With the port's number for %1.
inline constexpr const char* PortInUse = "Port %1 is already in use.";
inline constexpr const char* CouldNotAccept = "Could not accept client connection";
inline constexpr const char* CouldNotConnect = "Could not connect to the game server";
inline constexpr const char* CouldNotAuthenticate = "Could not authenticate the other party";
inline constexpr const char* ServerRefused = "The server refused your connection";
inline constexpr const char* PeerDisconnected = "The other party has disconnected";
inline constexpr const char* TieOffer = "Your opponent offers you a tie!\nDo you accept?";
inline constexpr const char* TieAccepted = "Your opponent accepted the tie!";
inline constexpr const char* TieDeclined = "Your opponent declined the tie!";
inline constexpr const char* QuestionStart = "Do you want to start a game of ";
inline constexpr const char* QuestionReverse = "reverse ";
inline constexpr const char* PeerPrefix = "korvex with a player from ";

// Our own, for a peer that breaks the protocol; networking ends after each.
inline constexpr const char* FaultUnreadable =
    "The other party sent data that Korvex cannot read.\nNetworking has ended.";
inline constexpr const char* FaultUnexpected =
    "The other party sent a message that has no place in the game.\nNetworking has ended.";
inline constexpr const char* FaultIllegalMove =
    "The other party sent a move that is not legal in this position.\nNetworking has ended.";
inline constexpr const char* FaultTooMuch =
    "The other party sent more data than a game needs.\nNetworking has ended.";
// Before the greeting exchange is complete; the server goes on listening.
inline constexpr const char* TooMuchBeforeGreeting =
    "The other party sent more data than a greeting needs.";
inline constexpr const char* FaultOutOfTurn =
    "The other party moved when it was not its turn.\nNetworking has ended.";

inline constexpr const char* NoHostName = "Please enter the name or address of a computer.";
inline constexpr const char* Connecting = "Connecting to the game server...";
inline constexpr const char* WaitingForAnswer = "Waiting for the server to accept the game...";
}  // namespace NetText

// Sound resources of network events.
enum NetSound : int {
    SoundNetGameStarts = 152,
    SoundNetQuestion = 154,
    SoundTieAgreed = 166,
    SoundNetEnded = 167,
};
