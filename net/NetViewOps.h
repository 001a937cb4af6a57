// The game window's side of network play: its menu handlers, the start and end of network
// games and the hand-over of the user's move. The view calls these from its own handlers.
#pragma once

#include <string>

#include "view/CommandIds.h"

class CNetGameSocket;

// Network > Create Game.
void NetOnCreateGame(CNetGameSocket& net);
// Network > Connect to a Game. The game itself starts with WM_NET_GAME_START.
void NetOnConnectGame(CNetGameSocket& net);
// Network > End Networking.
void NetOnEndNetworking(CNetGameSocket& net);
// Network > Offer a Tie.
void NetOnOfferTie(CNetGameSocket& net);

// WM_NET_GAME_START, on both sides: the first network game, first move by the server's bit.
int NetOnGameStart(CNetGameSocket& net, int gameTypeByte);
// WM_NET_ENDED.
int NetOnNetEnded(CNetGameSocket& net);
// WM_NET_NEXT_GAME, and after a result box in a network game: the next game, the first move
// passing to the player who did not have it.
int NetOnNextGame(CNetGameSocket& net);

// The user has completed a move in a network game: send it and wait for the answer.
void NetHandOver(CNetGameSocket& net, const std::string& path);

// Enabled state of the four Network commands (32802 to 32805); false for any other id.
bool NetCommandEnabled(const CNetGameSocket& net, int id);
