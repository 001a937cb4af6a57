// The menu commands the game window serves and the state each one shows.
#include <algorithm>
#include <thread>

#include "platform/SoundPlayer.h"
#include "view/ComputerOpponent.h"
#include "view/KorvexView.h"
#include "view/NetWiring.h"

namespace {
CommandState Enabled(bool enabled, bool checked = false, const char* text = nullptr) {
    return CommandState{enabled, checked, text};
}
}  // namespace

CommandState CKorvexView::QueryCommand(int id) const {
    // Nothing may touch the board while a move is being shown.
    const bool still = !IsAnimating();
    const bool local = !m_game.RemoteOpponent();
    const bool awaiting = m_game.OpponentToMove();
    const bool setup = m_game.InSetup();
    if (const int level = LevelOfCommand(id))
        return Enabled(local, LevelNumber(m_level.load()) == level);
    // No more threads than the machine has cores.
    if (const int threads = ThreadsOfCommand(id))
        return Enabled(
            local && threads <= std::max(1, static_cast<int>(std::thread::hardware_concurrency())),
            m_masterThreads == threads);
    if (IsViewCommand(id)) return QueryViewCommand(id);
    switch (id) {
        case ID_FILE_NEW:
            // A new document would replace the board under the network game. A move being shown
            // is dropped with the game it belonged to.
            return Enabled(local);
        case ID_FILE_OPEN:
            return Enabled(still && !awaiting && !setup && local);
        case ID_FILE_SAVE:
        case ID_FILE_SAVE_AS:
            // A lifted piece is off the board: a file saved now would lack it.
            return Enabled(still && !m_entry.Active() && !awaiting && local);
        case ID_APP_EXIT:
        case ID_APP_ABOUT:
        case ID_GET_HELP:
        case ID_ENDGAME_TABLES:
            return Enabled(true);
        case ID_NEW_GAME:
            return Enabled(local);
        case ID_MOVE_NOW:
            return Enabled(local && m_computer->Thinking());
        case ID_HINT:
            return Enabled(HintAllowed());
        case ID_TAKE_BACK:
            return Enabled(still && m_game.CanTakeBack());
        case ID_REPLAY:
            return Enabled(still && m_game.CanReplay());
        case ID_SWITCH_SIDES:
            return Enabled(still && m_game.CanSwitchSides());
        case ID_NORMAL_GAME:
            return Enabled(local, IsNormal(m_game.Type()));
        case ID_REVERSE_GAME:
            return Enabled(local, !IsNormal(m_game.Type()));
        case ID_CONSERVE_MEMORY:
            return Enabled(local, m_conserveMemory);
        case ID_PLAY_SOUNDS:
            return Enabled(true, m_playSounds);
        case ID_SHOW_LAST_MOVE:
            return Enabled(true, m_showLastMove);
        case ID_COPY_POSITION:
            return Enabled(!setup);
        case ID_PASTE_POSITION:
            return QueryCommand(ID_FILE_OPEN);  // it starts a game as Open does
        case ID_CREATE_GAME:
        case ID_CONNECT_GAME:
        case ID_END_NETWORKING:
        case ID_OFFER_TIE:
            return Enabled(m_netWiring->CommandEnabled(id));
        case ID_TIME_LIMIT:
            return Enabled(local);
        case ID_ARRANGE_PIECES:
            // Shown by the frame in the menus' language.
            return Enabled(still && local, false,
                           setup ? QT_TRANSLATE_NOOP("CMenuTable", "&Start Playing")
                                 : QT_TRANSLATE_NOOP("CMenuTable", "&Arrange Pieces"));
        // Colours and who begins are chosen for a game started from an arranged position; the
        // check shows the colour the user plays now.
        case ID_HUMAN_RED:
            return Enabled(setup && local, m_game.UserRed());
        case ID_HUMAN_GREEN:
            return Enabled(setup && local, !m_game.UserRed());
        case ID_HUMAN_FIRST:
            return Enabled(setup && local, m_game.HumanFirst());
        case ID_COMPUTER_FIRST:
            return Enabled(setup && local, !m_game.HumanFirst());
        default:
            return Enabled(false);
    }
}

void CKorvexView::OnCommand(int id) {
    if (!QueryCommand(id).enabled) return;
    if (IsViewCommand(id)) {
        OnViewCommand(id);
        return;
    }
    if (const int level = LevelOfCommand(id)) {
        m_level = static_cast<Level>(level);
        // The Master's table has a size of its own: the option stays as the user left it.
        if (level < MaxLevel) m_conserveMemory = level >= 6;
        return;
    }
    if (const int threads = ThreadsOfCommand(id)) {
        m_masterThreads = threads;
        return;
    }
    switch (id) {
        case ID_NEW_GAME:
            PlayEffect(164);
            ResetGame(true);
            break;
        case ID_MOVE_NOW:
            m_computer->MoveNow();
            break;
        case ID_HINT:
            StartHint();
            break;
        case ID_TAKE_BACK:
            m_game.TakeBack();
            break;
        case ID_REPLAY:
            m_game.Replay();
            break;
        case ID_SWITCH_SIDES:
            m_game.SwitchSides();
            break;
        case ID_TIME_LIMIT:
            SetTimeLimit();
            break;
        case ID_ARRANGE_PIECES:
            ArrangePieces();
            break;
        case ID_HUMAN_RED:
        case ID_HUMAN_GREEN:
            m_game.SetUserRed(id == ID_HUMAN_RED);
            break;
        case ID_HUMAN_FIRST:
        case ID_COMPUTER_FIRST:
            m_game.SetHumanFirst(id == ID_HUMAN_FIRST);
            break;
        case ID_NORMAL_GAME:
        case ID_REVERSE_GAME:
            m_game.SetType(id == ID_NORMAL_GAME ? GameType::Normal : GameType::Reverse);
            m_thinkOptions.gameType = id == ID_NORMAL_GAME ? GameType::Normal : GameType::Reverse;
            break;
        case ID_CONSERVE_MEMORY:
            m_conserveMemory = !m_conserveMemory;
            break;
        case ID_PLAY_SOUNDS:
            m_playSounds = !m_playSounds;
            m_netWiring->SetPlaySounds(m_playSounds);
            break;
        case ID_SHOW_LAST_MOVE:
            m_showLastMove = !m_showLastMove;
            update();
            break;
        case ID_CREATE_GAME:
        case ID_CONNECT_GAME:
        case ID_END_NETWORKING:
        case ID_OFFER_TIE:
            m_netWiring->OnCommand(id);
            break;
        default:
            break;
    }
}
