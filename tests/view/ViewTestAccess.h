// Puts a game window into states the tests cannot reach through its commands alone.
#pragma once

#include "view/KorvexView.h"

struct KorvexViewTestAccess {
    static void SetNetGame(CKorvexView& view, bool on) { view.m_netGame = on; }
};
