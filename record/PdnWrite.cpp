#include "PdnWrite.h"

#include <array>

#include "rules/MakeMove.h"

namespace {

constexpr std::array<const char*, 7> kArchiveTags = {"Event", "Site",  "Date",  "Round",
                                                     "White", "Black", "Result"};
constexpr std::array<const char*, 4> kOwnTags = {"GameType", "FEN", "SetUp", "KorvexReverse"};
constexpr std::size_t kLineWidth = 79;

bool IsOneOf(const std::string& name, const auto& list) {
    for (const char* n : list)
        if (name == n) return true;
    return false;
}

std::string TagLine(const std::string& name, const std::string& value) {
    std::string line = "[" + name + " \"";
    for (const char c : value) {
        if (c == '"' || c == '\\') line += '\\';
        line += (static_cast<unsigned char>(c) < 0x20) ? ' ' : c;
    }
    return line + "\"]\n";
}

std::string Tags(const GameRecord& game) {
    std::string text;
    for (const char* name : kArchiveTags) {
        const std::string tag = name;
        std::string value = tag == "Result" ? game.result : game.Tag(tag);
        if (value.empty()) value = tag == "Date" ? "????.??.??" : tag == "Result" ? "*" : "?";
        text += TagLine(name, value);
    }
    text += TagLine("GameType", "25");
    const bool standardStart =
        game.start.toMove == Side::User && game.start.board == InitialBoard();
    if (!standardStart) {
        text += TagLine("SetUp", "1");
        text += TagLine("FEN", PositionText(game.start));
    }
    if (!IsNormal(game.type)) text += TagLine("KorvexReverse", "1");
    for (const auto& [name, value] : game.tags)
        if (!IsOneOf(name, kArchiveTags) && !IsOneOf(name, kOwnTags)) text += TagLine(name, value);
    return text;
}

// Adds a word to the move text, starting a new line where the line would grow too long.
void Append(std::string& text, std::size_t& lineLength, const std::string& word) {
    if (lineLength > 0 && lineLength + 1 + word.size() > kLineWidth) {
        text += '\n';
        lineLength = 0;
    } else if (lineLength > 0) {
        text += ' ';
        ++lineLength;
    }
    text += word;
    lineLength += word.size();
}

}  // namespace

std::string WritePdn(const GameRecord& game) {
    std::string text = Tags(game) + "\n";
    std::size_t lineLength = 0;
    Position pos = game.start;
    int number = 1;
    if (!game.NoteAfter(0).empty()) Append(text, lineLength, game.NoteAfter(0));
    bool noted = true;  // Black's move after a note carries its number again
    for (std::size_t i = 0; i < game.moves.size(); ++i) {
        const MovePath& move = game.moves[i];
        std::string word = MoveText(move, pos.board);
        if (pos.toMove == Side::User)
            word = std::to_string(number) + ". " + word;
        else if (noted)
            word = std::to_string(number) + "... " + word;
        // Marks (!, ?!) stay on their move; the rest of the note follows it.
        std::string note = game.NoteAfter(i + 1);
        std::size_t marks = 0;
        while (marks < note.size() && (note[marks] == '!' || note[marks] == '?')) ++marks;
        word += note.substr(0, marks);
        note.erase(0, note.find_first_not_of(' ', marks) == std::string::npos
                          ? note.size()
                          : note.find_first_not_of(' ', marks));
        Append(text, lineLength, word);
        if (!note.empty()) Append(text, lineLength, note);
        noted = !note.empty();
        ApplyMove(pos.board, move, pos.toMove);
        if (pos.toMove == Side::Opponent) ++number;
        pos.toMove = pos.toMove == Side::User ? Side::Opponent : Side::User;
    }
    Append(text, lineLength, game.result.empty() ? "*" : game.result);
    return text + "\n";
}
