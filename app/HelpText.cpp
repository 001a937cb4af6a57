/*
 * Holds the help as a list of source strings, one per output line. Each string is translated in
 * the "HelpText" context, and the results are joined with line breaks into UTF-8 bytes. HelpText
 * feeds both the help window and WriteHelpFile. WriteHelpFile puts the same bytes into a file of
 * fixed name in a given folder and reports a failure through its error argument. Empty strings in
 * the list stand for blank lines and are not translated.
 */
#include "app/HelpText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

// Each piece is written as one line.
constexpr const char* kPieces[] = {
    QT_TRANSLATE_NOOP("HelpText", "Welcome to the world of Korvex!"),
    "",
    QT_TRANSLATE_NOOP("HelpText", "  I. DISCLAIMER"),
    QT_TRANSLATE_NOOP("HelpText", " II. GAME RULES"),
    QT_TRANSLATE_NOOP("HelpText", "III. USER INTERFACE"),
    QT_TRANSLATE_NOOP("HelpText", " IV. NETWORK GAME"),
    "",
    QT_TRANSLATE_NOOP("HelpText", "I. DISCLAIMER"),
    QT_TRANSLATE_NOOP(
        "HelpText",
        "Korvex is a game, offered as it is, with no promise of any kind; enjoy it at your own "
        "risk."),
    "",
    QT_TRANSLATE_NOOP("HelpText", "II. GAME RULES"),
    QT_TRANSLATE_NOOP(
        "HelpText",
        "The board: 8x8 squares, play on the 32 dark ones. Each side starts with 12 men on the "
        "dark squares of its first three rows. Red is White and moves first from the starting "
        "position, whichever colour you play."),
    "",
    QT_TRANSLATE_NOOP(
        "HelpText",
        "Moves: a man steps one square diagonally forward. A king moves along a diagonal over "
        "any number of free squares."),
    "",
    QT_TRANSLATE_NOOP(
        "HelpText",
        "Captures: capturing is compulsory, but you may choose which capture to make. A man "
        "captures forward and backward, jumping over an opposing piece next to it onto the free "
        "square behind; a king captures from any distance along a diagonal and may land on any "
        "free square behind the piece it takes. A capture goes on while it can; no piece may "
        "be jumped twice, and the pieces taken leave the board when the move is over."),
    "",
    QT_TRANSLATE_NOOP(
        "HelpText",
        "Promotion: a man that reaches the far row becomes a king. If it gets there during a "
        "capture and can capture on, it goes on capturing as a king in the same move."),
    "",
    QT_TRANSLATE_NOOP(
        "HelpText",
        "The end: the side to move without a move (no pieces left, or all blocked) has lost. In "
        "the reverse game it has won."),
    "",
    QT_TRANSLATE_NOOP(
        "HelpText",
        "Draws by the rules (a move here is one move of each side): 1. the same position with "
        "the same side to move for the third time; 2. 15 moves with kings only and no capture, "
        "both sides having kings; 3. three or more kings against a lone king that have not won "
        "with their 15th move; 4. 30 moves without a capture or a promotion in an ending of 4 or "
        "5 pieces with kings on both sides; 5. the same for 60 moves with 6 or 7 pieces; 6. three "
        "pieces, at least one of them a king, against a lone king that stands on the long "
        "diagonal a1-h8, and no win with their 5th move; 7. two kings, a king and a man, or a "
        "king against a lone king, and no win with their 5th move (king against king: the 5th "
        "move of the side that moved first). The result box, the status bar and the saved game "
        "name the rule that drew the game."),
    "",
    QT_TRANSLATE_NOOP("HelpText", "III. USER INTERFACE"),
    QT_TRANSLATE_NOOP(
        "HelpText",
        "The top bar will tell you whose turn it is. On your turn, moving the mouse pointer "
        "over the piece which you are allowed to move, will change the pointer to an image of "
        "a hand. Drag and drop your piece to move it. If you are taking several of opponent's "
        "pieces at one time, you must drop the piece at every intermediate step that you take. "
        "The color of those squares will change, to indicate your progress."),
    "",
    QT_TRANSLATE_NOOP(
        "HelpText",
        "If you drop the piece on a wrong square in the middle of a capture, it waits on its last "
        "good square: click the next one, or drag it on from there. Esc or the right mouse button "
        "puts the whole move back. A king that takes on along the same diagonal may stop on any "
        "free square between the pieces it takes."),
    "",
    QT_TRANSLATE_NOOP(
        "HelpText",
        "The squares of the computer's last move stay marked until you take up a piece; the "
        "squares of the pieces it took are marked lighter. \"Show Last Move\" in the \"Game\" "
        "menu turns this off."),
    "",
    QT_TRANSLATE_NOOP(
        "HelpText",
        "\"Move List\" in the \"View\" menu shows the game's moves beside the board in a White "
        "and a Black column, headed by the players' names. Click a move to see the position right "
        "after it; where the computer would be to move, nothing moves until you choose Replay or "
        "click another move. In a network game the list can only be read."),
    "",
    QT_TRANSLATE_NOOP(
        "HelpText",
        "\"Analysis\" in the \"View\" menu (key A) has the Master think without end on the "
        "position shown: on your turn, on a position clicked in the move list, and while you "
        "arrange pieces; never on the computer's turn nor in a network game. The panel left of "
        "the board shows the evaluation in men from White's side (+1.00: White is a man ahead; "
        "+#12: White wins by force within 12 plies) and as a bar beside the board, the depth, "
        "the speed, and the line the Master expects: click it to see it drawn on the board as "
        "numbered arrows, the game untouched. Where the endgame tables hold the position, their "
        "verdict shows too, such as \"White wins in 11\" (the winner's moves until the capture "
        "or promotion that keeps the win)."),
    "",
    QT_TRANSLATE_NOOP(
        "HelpText",
        "A game ends drawn when the rules of the game say so: the same position three times, or "
        "kings that make no progress for too long. Start a new game if you believe you've tied "
        "before that. Treat yourself to pizza if you have beaten the game at the highest "
        "setting."),
    "",
    QT_TRANSLATE_NOOP("HelpText", "Some explanation of the \"Game\" menu:"),
    "",
    QT_TRANSLATE_NOOP("HelpText", "New game -> Starts a new game - duh!"),
    "",
    QT_TRANSLATE_NOOP(
        "HelpText",
        "Difficulty level -> The higher the level, the better the game plays. It also takes up "
        "more computer resources and needs more processing power and memory. IF you find the "
        "game stuck forever - buy yourself a new computer, or move to a lower difficulty "
        "setting. See the note on \"Conserve memory\" below. Level 8, Master, is a stronger "
        "player of its own that thinks for 2 seconds a move, or for the time limit if you set "
        "one; Conserve Memory does not change it."),
    "",
    QT_TRANSLATE_NOOP(
        "HelpText",
        "Hint -> (key H) On your turn, the Master thinks for a second and marks on the board "
        "the move it would play for you. The mark goes when you pick up a piece."),
    "",
    QT_TRANSLATE_NOOP(
        "HelpText",
        "Review Game -> The Master scores every position of the game on the board (played, or "
        "opened from a PDN file) with the time a position set beside the progress bar (half a "
        "second by default); Cancel stops it. A graph of the evaluation then shows under the move "
        "list: click a point to see that position. The move list marks each mistake with ? and "
        "each blunder with ??; hold the mouse over the move to read the better move and what was "
        "lost. A move is a mistake when it loses 0.3 of a man or more against the Master's best "
        "move, a blunder from 0.8 of a man (about a man given away for nothing); the Master's own "
        "move is never marked."),
    "",
    QT_TRANSLATE_NOOP(
        "HelpText",
        "Move Now -> (Space) While the computer thinks, makes it play at once the best move it "
        "has found so far."),
    "",
    QT_TRANSLATE_NOOP(
        "HelpText",
        "Set time limit -> The game is not too careful not to go over the limit you set, but "
        "it does take it into account."),
    "",
    QT_TRANSLATE_NOOP(
        "HelpText",
        "Take back -> Restores the game position before YOUR last move. You can keep taking "
        "back until you've reached the very beginning of the game."),
    "",
    QT_TRANSLATE_NOOP(
        "HelpText",
        "Replay -> use after 'Take back' to navigate forward through your current game"),
    "",
    QT_TRANSLATE_NOOP(
        "HelpText",
        "Setup Board -> Choose 'Arrange pieces' to start with a blank board and set it up as "
        "you see fit. Clicking on a square, in the setup mode, will cycle through different "
        "pieces that could be placed on that square. You can also choose which color should be "
        "yours and who should go first in this setup. Choose \"Start playing\" to play with "
        "your new setup."),
    "",
    QT_TRANSLATE_NOOP(
        "HelpText",
        "Switch Sides -> The computer gets your pieces, and you the computer's. Whose turn it is "
        "gets switched as well. The moves already played stay as they were: the record is the "
        "board's, not the player's."),
    "",
    QT_TRANSLATE_NOOP(
        "HelpText",
        "Game type -> setting it to \"Reverse korvex,\" makes the object of the game just the "
        "opposite - to leave yourself no possible move. (In Russian it is called \"poddavki\".)"),
    "",
    QT_TRANSLATE_NOOP(
        "HelpText",
        "Conserve Memory -> Uses much less memory, at a slight speed penalty. This option is "
        "enabled by default for the 2 highest game levels."),
    "",
    QT_TRANSLATE_NOOP("HelpText",
                      "Master Threads -> How many of the computer's cores the Master (level 8) "
                      "thinks on. More cores look further in the same time; the default leaves "
                      "one core for everything else."),
    "",
    QT_TRANSLATE_NOOP("HelpText",
                      "Play Sounds -> When checked will augment the game with sound effects."),
    "",
    QT_TRANSLATE_NOOP("HelpText", "In the \"File\" menu, you can save and restore games."),
    "",
    QT_TRANSLATE_NOOP(
        "HelpText",
        "PDN -> Games are saved as PDN (Portable Draughts Notation, GameType 25), which other "
        "draughts programs read: every move as the board has it (red is White), the players' "
        "names and the result; a draw by the rules gets a comment naming the rule. Open reads "
        "PDN files of this game, one game of several chosen from a list, and keeps their "
        "comments, variations and marks when the game is saved again. Save writes over a file "
        "only the game that came from it; a file that holds more (other games, comments) is "
        "never written over with less unless you say so: Korvex offers to add the game at its "
        "end. Files of the kind .kvx hold a position only."),
    "",
    QT_TRANSLATE_NOOP(
        "HelpText",
        "FEN -> A position as text: W:Wa1,c3,Kd4:Bb8,h8 is the side to move (W or B), then "
        "White's pieces and Black's, K marking a king. \"Copy Position\" (Ctrl+C) in the "
        "\"File\" menu puts the position on the clipboard this way; \"Paste Position\" (Ctrl+V) "
        "starts a game on such a position, with the side to move it names, if Setup would allow "
        "it (no man on the row where it would be crowned, at most 12 pieces a side, at least one "
        "each). The form of lidraughts, with :H0:F1 at the end, is read too."),
    "",
    QT_TRANSLATE_NOOP("HelpText", "IV. NETWORK GAME"),
    "",
    QT_TRANSLATE_NOOP("HelpText",
                      "Yes, you can actually play with your friend across the Internet!"),
    "",
    QT_TRANSLATE_NOOP(
        "HelpText",
        "In the 'Network' menu, one of the players chooses 'Create Game'. You have an option "
        "of specifying the port number for your network connection. The program will be "
        "waiting for incoming game-connection requests. Meanwhile, you can keep playing "
        "against your computer."),
    "",
    QT_TRANSLATE_NOOP(
        "HelpText",
        "To connect to the game you created, the other party selects 'Connect to a Game' from "
        "the 'Network' menu. He or she enters the address of the server computer, the port "
        "number, as well as whether they want to play a game of korvex or reverse korvex."),
    "",
    QT_TRANSLATE_NOOP(
        "HelpText",
        "You will then be asked whether you want to start the game, and if you respond 'Yes' - "
        "the game is on! The person who starts going first is randomly selected. Every "
        "following game, the right to start first will switch between the players."),
    "",
    QT_TRANSLATE_NOOP(
        "HelpText",
        "At any time you can offer a tie to your opponent, by selecting 'Offer a Tie' from the "
        "'Network' menu."),
    "",
    QT_TRANSLATE_NOOP("HelpText", "To disconnect from your friend, choose 'End Networking'."),
    " ",
};

}  // namespace

QByteArray HelpText() {
    QByteArray text;
    // Every piece ends with '\n', so an empty piece becomes a blank line: it is not passed to
    // translate and adds only the break. The last piece, a single space, is translated and ends
    // the text with " \n".
    for (const char* piece : kPieces) {
        // The file and the window both carry the player's language, in UTF-8.
        if (*piece) text += QCoreApplication::translate("HelpText", piece).toUtf8();
        text += '\n';
    }
    return text;
}

// Returns the written path, or an empty string with error set. Error is left untouched on success,
// so callers test the returned path, not the error.
QString WriteHelpFile(const QString& dir, QString& error) {
    // Qt names no folder at all when TMPDIR points nowhere; the file must not land in whatever
    // folder the program was started from.
    if (dir.isEmpty()) {
        // The message names the file, not a path, because there is no folder to join the name
        // with.
        error =
            QCoreApplication::translate(
                "HelpText", "Cannot write the help file %1: the temporary folder does not exist.")
                .arg(HelpFileName);
        // No file is attempted at all when the folder is missing.
        return {};
    }
    // Joins dir and the fixed name: "/tmp" gives "/tmp/KorvexReadme.txt".
    const QString path = QDir(dir).filePath(HelpFileName);
    // The temporary directory is shared with other users: remove what stands there and create
    // the file afresh, refusing to follow a link someone may have planted under this name.
    QFile::remove(path);
    QFile file(path);
    // The text is built once, and its size is the count the write must match.
    const QByteArray text = HelpText();
    // NewOnly makes the open fail when a file of this name still exists, for example when the
    // remove was refused, instead of writing into it. A write shorter than the text and a failed
    // flush also count as failures. The file is closed when it goes out of scope.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(text) != text.size() ||
        !file.flush()) {
        // The message carries the full path and QFile's own reason for the failure.
        error = QCoreApplication::translate("HelpText", "Cannot write the help file %1: %2")
                    .arg(path, file.errorString());
        return {};
    }
    // The path is returned only after every byte has been written and flushed.
    return path;
}
