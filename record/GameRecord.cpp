/*
 * Looks up and edits a game record's tags and notes, replays its moves from the start position,
 * and maps verdicts to PDN results.
 */
#include "GameRecord.h"

#include "rules/MakeMove.h"

std::string GameRecord::Tag(const std::string& name) const {
    for (const auto& [key, value] : tags)
        if (key == name) return value;
    return {};
}

void GameRecord::SetTag(const std::string& name, const std::string& value) {
    // An existing tag keeps its place in the order; a new one goes last.
    for (auto& [key, old] : tags)
        if (key == name) {
            old = value;
            return;
        }
    tags.emplace_back(name, value);
}

Position GameRecord::PositionAfter(std::size_t count) const {
    Position pos = start;
    // A count past the moves stops at the last one.
    for (std::size_t i = 0; i < count && i < moves.size(); ++i) {
        ApplyMove(pos.board, moves[i], pos.toMove);
        pos.toMove = pos.toMove == Side::User ? Side::Opponent : Side::User;
    }
    return pos;
}

const std::string& GameRecord::NoteAfter(std::size_t count) const {
    static const std::string none;
    // A static empty string, so the returned reference stays valid.
    return count < notes.size() ? notes[count] : none;
}

void GameRecord::AddNote(std::size_t count, const std::string& text) {
    // Notes grow to one per move plus one before the first; text for a count past that is dropped.
    if (notes.size() < moves.size() + 1) notes.resize(moves.size() + 1);
    if (count >= notes.size()) return;
    std::string& note = notes[count];
    if (!note.empty()) note += ' ';
    note += text;
}

const char* ResultOf(Verdict verdict) {
    switch (verdict) {
        case Verdict::UserWins:
            return "1-0";
        case Verdict::OpponentWins:
            return "0-1";
        case Verdict::Drawn:
            return "1/2-1/2";
        case Verdict::Playing:
            break;
    }
    return "*";
}
