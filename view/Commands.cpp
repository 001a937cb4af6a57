// The menu commands the game window serves and the state each one shows.
#include "platform/SoundPlayer.h"
#include "view/ComputerOpponent.h"
#include "view/KorvexView.h"
#include "view/NetWiring.h"

namespace {
CommandState Enabled(bool enabled, bool checked = false, const char* text = nullptr) {
    return CommandState{enabled, checked, text, nullptr};
}
CommandState StateOf(Availability availability, bool checked = false, const char* text = nullptr) {
    return CommandState{availability.available, checked, text, availability.whyNot};
}
}  // namespace

CommandState KorvexView::QueryCommand(int id) const {
    if (const int level = LevelOfCommand(id))
        return StateOf(CanChangeGameOptions(), LevelNumber(m_level.load()) == level);
    if (const int threads = ThreadsOfCommand(id))
        return StateOf(CanChooseThreads(threads), m_masterThreads == threads);
    if (IsViewCommand(id)) return QueryViewCommand(id);
    const bool setup = m_game.InSetup();
    switch (id) {
        case ID_FILE_NEW:
        case ID_NEW_GAME:
            return StateOf(CanStartNewGame());
        case ID_PLAY_WHITE:
            return StateOf(CanStartNewGame(), m_playWhite);
        case ID_PLAY_BLACK:
            return StateOf(CanStartNewGame(), !m_playWhite);
        case ID_FILE_OPEN:
        case ID_PASTE_POSITION:  // it starts a game as Open does
            return StateOf(CanOpenFile());
        case ID_FILE_SAVE:
        case ID_FILE_SAVE_AS:
            return StateOf(CanSaveFile());
        case ID_APP_EXIT:
        case ID_APP_ABOUT:
        case ID_GET_HELP:
        case ID_ENDGAME_TABLES:
            return Enabled(true);
        case ID_MOVE_NOW:
            return StateOf(CanMoveNow());
        case ID_HINT:
            return StateOf(CanHint());
        case ID_TAKE_BACK:
            return StateOf(CanTakeBack());
        case ID_REPLAY:
            return StateOf(CanReplay());
        case ID_SWITCH_SIDES:
            return StateOf(CanSwitchSides());
        case ID_NORMAL_GAME:
            return StateOf(CanChangeGameOptions(), IsNormal(m_game.Type()));
        case ID_REVERSE_GAME:
            return StateOf(CanChangeGameOptions(), !IsNormal(m_game.Type()));
        case ID_CONSERVE_MEMORY:
            return StateOf(CanChangeGameOptions(), m_conserveMemory);
        case ID_TIME_LIMIT:
            return StateOf(CanChangeGameOptions());
        case ID_PLAY_SOUNDS:
            return Enabled(true, m_playSounds);
        case ID_SHOW_LAST_MOVE:
            return Enabled(true, m_showLastMove);
        case ID_COPY_POSITION:
            return StateOf(CanCopyPosition());
        case ID_CREATE_GAME:
        case ID_CONNECT_GAME:
        case ID_END_NETWORKING:
        case ID_OFFER_TIE:
            return StateOf(m_netWiring->CommandAvailability(id));
        case ID_ARRANGE_PIECES:
            // Shown by the frame in the menus' language.
            return StateOf(CanArrangePieces(), false,
                           setup ? QT_TRANSLATE_NOOP("MenuTable", "&Start Playing")
                                 : QT_TRANSLATE_NOOP("MenuTable", "&Arrange Pieces"));
        // Colours and who begins are chosen for a game started from an arranged position; the
        // check shows the colour the user plays now.
        case ID_HUMAN_RED:
            return StateOf(CanChooseSetupSides(), m_game.UserRed());
        case ID_HUMAN_GREEN:
            return StateOf(CanChooseSetupSides(), !m_game.UserRed());
        case ID_HUMAN_FIRST:
            return StateOf(CanChooseSetupSides(), m_game.HumanFirst());
        case ID_COMPUTER_FIRST:
            return StateOf(CanChooseSetupSides(), !m_game.HumanFirst());
        default:
            return Enabled(false);
    }
}

void KorvexView::OnCommand(int id) {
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
        case ID_PLAY_WHITE:
        case ID_PLAY_BLACK:
            m_playWhite = id == ID_PLAY_WHITE;
            [[fallthrough]];
        case ID_NEW_GAME:
            PlayEffect(SoundNewGame);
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
