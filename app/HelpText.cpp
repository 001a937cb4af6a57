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
        "Did you actually expect to find the long rule list here? Find them somewhere online. "
        "One place is https://en.wikipedia.org/wiki/Russian_draughts"),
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
        "\"Move List\" in the \"View\" menu shows the game's moves beside the board. Click a "
        "move to see the position after it, as Take back and Replay would; in a network game the "
        "list can only be read."),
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
        "Switch Sides -> Computer get your setup, and you - computer's. Whose turn it is gets "
        "switched as well."),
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
        "\"Copy Position\" (Ctrl+C) in the \"File\" menu puts the position on the clipboard as "
        "text such as W:Wa1,c3,Kd4:Bb8,h8 (the side to move, then your pieces as White and the "
        "computer's as Black); \"Paste Position\" (Ctrl+V) starts a game on such a position, "
        "with the side to move it names."),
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
    for (const char* piece : kPieces) {
        // The file and the window both carry the player's language, in UTF-8.
        if (*piece) text += QCoreApplication::translate("HelpText", piece).toUtf8();
        text += '\n';
    }
    return text;
}

QString WriteHelpFile(const QString& dir, QString& error) {
    // Qt names no folder at all when TMPDIR points nowhere; the file must not land in whatever
    // folder the program was started from.
    if (dir.isEmpty()) {
        error =
            QCoreApplication::translate(
                "HelpText", "Cannot write the help file %1: the temporary folder does not exist.")
                .arg(HelpFileName);
        return {};
    }
    const QString path = QDir(dir).filePath(HelpFileName);
    // The temporary directory is shared with other users: remove what stands there and create
    // the file afresh, refusing to follow a link someone may have planted under this name.
    QFile::remove(path);
    QFile file(path);
    const QByteArray text = HelpText();
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(text) != text.size() ||
        !file.flush()) {
        error = QCoreApplication::translate("HelpText", "Cannot write the help file %1: %2")
                    .arg(path, file.errorString());
        return {};
    }
    return path;
}
