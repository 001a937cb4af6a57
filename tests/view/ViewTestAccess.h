// Puts a game window into states the tests cannot reach through its commands alone.
#pragma once

#include "view/KorvexView.h"
#include "view/NetWiring.h"

struct KorvexViewTestAccess {
    // The remote player takes the computer's place, without a connection.
    static void SetNetGame(KorvexView& view, bool on) { view.m_netWiring->Play().SetNetGame(on); }
    // Hints thought out for a moment only, so tests stay quick.
    static void SetHintMilliseconds(KorvexView& view, int ms) {
        view.m_thinkOptions.hintMilliseconds = ms;
    }
};
