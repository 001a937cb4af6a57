/*
 * Rebuilds the expected line from the root. It checks each move is legal in the node it is played
 * from, steps to the child, then reads the child's best move from the table as an index into that
 * node's generator-ordered list. It stops on an illegal move, a repeated position, a missing entry
 * or the ply limit.
 */
#include "engine/master/MasterLine.h"

#include <algorithm>
#include <memory>

namespace {

bool Holds(const MoveList& list, const MovePath& move) {
    return std::find(list.records, list.records + list.count, move) != list.records + list.count;
}

}  // namespace

std::vector<MovePath> MasterLine(const MasterTable& table, const MasterNode& root,
                                 const MovePath& first, int maxPlies) {
    std::vector<MovePath> line;
    // A move list holds hundreds of paths: too much for the stack of a deep search's thread.
    auto lists = std::make_unique<MasterNodeLists>();
    std::vector<std::uint64_t> seen{root.key};
    MasterNode n = root;
    MovePath move = first;
    while (static_cast<int>(line.size()) < maxPlies) {
        GenerateNodeMoves(n, *lists);
        // A table entry may name a move that is not legal here; stopping keeps every returned move
        // playable in order.
        if (!Holds(lists->list, move)) break;
        line.push_back(move);
        MasterNode child;
        MakeChild(n, move, lists->capture, child);
        n = child;
        if (std::find(seen.begin(), seen.end(), n.key) != seen.end()) break;
        seen.push_back(n.key);
        const auto entry = table.Probe(n.key);
        if (!entry || entry->move == 0) break;
        GenerateNodeMoves(n, *lists);
        // The stored index is 1-based, with 0 meaning no move: 3 names records[2], and an index
        // past count cannot be trusted.
        if (entry->move > lists->list.count) break;
        move = lists->list.records[entry->move - 1u];
    }
    return line;
}
