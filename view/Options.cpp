// The Game menu's options as one record: read for keeping between runs, set again at start.
#include <algorithm>

#include "engine/Engine.h"
#include "view/KorvexView.h"
#include "view/NetWiring.h"
#include "view/TimeLimitDlg.h"

GameOptions CKorvexView::CurrentOptions() const {
    GameOptions options;
    options.level = LevelNumber(m_level.load());
    options.timeLimitOn = m_timeLimitOn;
    options.timeLimitSeconds = m_timeLimitSeconds;
    options.normalGame = IsNormal(m_game.Type());
    options.conserveMemory = m_conserveMemory;
    options.masterThreads = m_masterThreads;
    options.playSounds = m_playSounds;
    options.showLastMove = m_showLastMove;
    return options;
}

void CKorvexView::ApplyOptions(const GameOptions& options) {
    // A value out of range (a settings file edited by hand) leaves that option as it is.
    if (options.level >= 1 && options.level <= MaxLevel)
        m_level = static_cast<Level>(options.level);
    m_timeLimitOn = options.timeLimitOn;
    if (options.timeLimitSeconds >= CTimeLimitDlg::MinSeconds &&
        options.timeLimitSeconds <= CTimeLimitDlg::MaxSeconds)
        m_timeLimitSeconds = options.timeLimitSeconds;
    m_game.SetType(GameTypeOf(options.normalGame));
    m_thinkOptions.gameType = GameTypeOf(options.normalGame);
    m_conserveMemory = options.conserveMemory;
    m_masterThreads = options.masterThreads >= 1 && options.masterThreads <= MaxThreadsChoice
                          ? options.masterThreads
                          : std::min(EngineDefaultThreads(), MaxThreadsChoice);
    m_playSounds = options.playSounds;
    m_netWiring->SetPlaySounds(m_playSounds);
    m_showLastMove = options.showLastMove;
    update();
    emit StatusChanged();
}
