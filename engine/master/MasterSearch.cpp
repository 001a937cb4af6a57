#include "engine/master/MasterSearch.h"

#include <algorithm>

#include "endgame/EndgameTables.h"
#include "engine/master/KingsEndgame.h"
#include "engine/master/MasterSearchImpl.h"

bool MasterSearch::Impl::Repeated(const MasterNode& n, int ply) const {
    const std::size_t here = keyBase + static_cast<std::size_t>(ply);
    for (std::size_t back = 2; back <= static_cast<std::size_t>(n.kingPlies) && back <= here;
         back += 2)
        if (keys[here - back] == n.key) return true;
    return false;
}

// The game's own draw rules, as the game judges them: a side without a move has lost (or won)
// before any count is looked at.
bool MasterSearch::Impl::DrawnByCounts(const MasterNode& n) const {
    if (CountedDraw(n.counts, n.material) == DrawRule::None) return false;
    return CanCapture(n.sets, n.side) || HasQuietMove(n.sets, n.side);
}

bool MasterSearch::Impl::TableEnding(const MasterNode& n, int& score) const {
    if (n.material.Pieces() > tablePieces) return false;
    const PieceSets& p = n.sets;
    const auto value = endgame::Probe(p.userMen, p.userKings, p.oppMen, p.oppKings, n.side, game);
    // A game already over is the search's to score, as it scores every other.
    if (!value || (value->outcome != endgame::Outcome::Draw && value->plies == 0)) return false;
    score = DrawScore(n);
    if (value->outcome == endgame::Outcome::Draw) return true;
    const bool won = value->outcome == endgame::Outcome::Win;
    const Side winner = won ? n.side : Other(n.side);
    // The tables count from a fresh start; the game may have used some of its counts already.
    const bool onDiagonal = LoneKingOnLongDiagonal(n.material, p.userKings, p.oppKings);
    if (value->plies > PliesBeforeCountedDraw(n.counts, n.material, n.side, winner, onDiagonal))
        return true;
    const int win = MasterKnownWin - value->plies;
    score = won ? win : -win;
    return true;
}

bool MasterSearch::Impl::KnownEnding(const MasterNode& n, int& score) const {
    const PieceSets& p = n.sets;
    if (!IsNormal(game) || (p.userMen | p.oppMen) || !KingsEndgameReady()) return false;
    const int user = PopCount(p.userKings), opp = PopCount(p.oppKings);
    if (user == 0 || opp == 0 || user + opp > 4 || (user > 1 && opp > 1)) return false;
    const bool userStrong = opp == 1;
    const bool strongToMove = (n.side == Side::User) == userStrong;
    const std::uint32_t strong = userStrong ? p.userKings : p.oppKings;
    const int weak = __builtin_ctz(userStrong ? p.oppKings : p.userKings);
    // The table does not say what the lone king wins by its own captures: the search does.
    if (!strongToMove && CanCapture(p, n.side)) return false;
    const int plies = KingsPliesToWin(strong, weak, strongToMove);
    // The win counts only if the capture comes before the game's counts draw it.
    const Side strongSide = userStrong ? Side::User : Side::Opponent;
    const bool weakOnDiagonal = ((LongDiagonalMask >> weak) & 1u) != 0;
    if (plies < 0 ||
        plies > PliesBeforeCountedDraw(n.counts, n.material, n.side, strongSide, weakOnDiagonal)) {
        // Drawn, but a king kept is still worth keeping.
        const int kings = (user - opp) * 4;
        score = (n.side == Side::User ? kings : -kings) + DrawScore(n);
        return true;
    }
    const int win = MasterKnownWin - plies;
    score = strongToMove ? win : -win;
    return true;
}

// Near the horizon, a quiet position whose static score beats beta by a margin for each ply left
// is cut off: neither side has a capture to change it at once, and the table's depth-limited
// search would seldom find a way back below beta.
bool MasterSearch::Impl::ShallowCutoff(const MasterNode& n, int ply, int depth, bool pvNode,
                                       int beta, int& standing) const {
    constexpr int MarginPerPly = 60;
    if (pvNode || ply == 0 || depth > 3 || std::abs(beta) >= MasterKnownWin) return false;
    if (CanCapture(n.sets, n.side) || CanCapture(n.sets, Other(n.side))) return false;
    standing = Evaluate(n);
    return standing - MarginPerPly * depth >= beta;
}

void MasterSearch::Impl::OrderMoves(const MasterNode& n, MasterNodeLists& l, int ply, int ttMove) {
    const MoveList& list = l.list;
    const int side = SideIndex(n.side);
    for (int i = 0; i < list.count; ++i) {
        const MovePath& m = list.records[i];
        int score;
        if (i == ttMove) {
            score = 1 << 30;
        } else if (l.capture) {
            score = (1 << 20) + m.count;
        } else {
            const std::uint16_t code = QuietCode(m);
            if (code == killers[ply][0])
                score = 1 << 19;
            else if (code == killers[ply][1])
                score = 1 << 18;
            else if (Promotes(n, m))
                score = 1 << 17;
            else
                score = history[side][m.first()][m.last()];
        }
        l.score[i] = score;
        l.order[i] = static_cast<std::uint16_t>(i);
    }
}

int MasterSearch::Impl::PickNext(MasterNodeLists& l, int i) const {
    int best = i;
    for (int k = i + 1; k < l.list.count; ++k)
        if (l.score[l.order[k]] > l.score[l.order[best]]) best = k;
    std::swap(l.order[i], l.order[best]);
    return l.order[i];
}

void MasterSearch::Impl::PrepareNext(const MasterNode& n, MasterNodeLists& l, int i, int next,
                                     MoveEffect& effect) {
    effect = EffectOf(n, l.list.records[PickNext(l, i)], l.capture);
    if (next > 0) table->Prefetch(n.key ^ effect.key);
}

void MasterSearch::Impl::RewardQuiet(const MasterNode& n, const MovePath& m, int ply, int depth) {
    const std::uint16_t code = QuietCode(m);
    if (killers[ply][0] != code) {
        killers[ply][1] = killers[ply][0];
        killers[ply][0] = code;
    }
    int& h = history[SideIndex(n.side)][m.first()][m.last()];
    h = std::min(h + depth * depth, 1 << 16);
}

int MasterSearch::Impl::Child(const MasterNode& n, int ply, int index, const MoveEffect& effect,
                              int depth, int alpha, int beta, int reduce) {
    MasterNodeLists& l = nodes[static_cast<std::size_t>(ply)];
    MasterNode child;
    MakeChild(n, l.list.records[index], effect, l.capture, child);
    keys[keyBase + static_cast<std::size_t>(ply) + 1] = child.key;
    if (reduce < 0) return -Search(child, ply + 1, depth, -beta, -alpha);  // the first move
    if (reduce > 0) {
        const int s = -Search(child, ply + 1, depth - reduce, -alpha - 1, -alpha);
        if (s <= alpha) return s;
    }
    if (beta - alpha > 1) {
        // A later move of a principal node is first tried with a null window.
        const int s = -Search(child, ply + 1, depth, -alpha - 1, -alpha);
        if (s <= alpha || s >= beta) return s;
    }
    return -Search(child, ply + 1, depth, -beta, -alpha);
}

int MasterSearch::Impl::Search(const MasterNode& n, int ply, int depth, int alpha, int beta) {
    const bool pvNode = beta - alpha > 1;
    if (ply > 0) {
        if (Repeated(n, ply) || DrawnByCounts(n)) return DrawScore(n);
        alpha = std::max(alpha, -MasterWin + ply);
        beta = std::min(beta, MasterWin - ply - 1);
        if (alpha >= beta) return alpha;
    }
    if (depth <= 0) return Quiesce(n, ply, alpha, beta, true);
    ++count;
    if (int known; ply > 0 && Ending(n, known)) return known;
    CheckLimits();
    if (aborted) return 0;
    if (ply >= MaxMasterPly - 1) return Evaluate(n);
    if (int standing; ShallowCutoff(n, ply, depth, pvNode, beta, standing)) return standing;

    int ttMove = -1;
    if (const auto e = table->Probe(n.key)) {
        ttMove = e->move - 1;
        const int s = ScoreFromTable(e->score, ply);
        if (!pvNode && e->depth >= depth &&
            (e->bound() == Bound::Exact || (e->bound() == Bound::Lower && s >= beta) ||
             (e->bound() == Bound::Upper && s <= alpha)))
            return s;
    }
    MasterNodeLists& l = nodes[static_cast<std::size_t>(ply)];
    GenerateNodeMoves(n, l);
    const int moves = l.list.count;
    if (moves == 0) return Terminal(ply);
    if (ttMove >= moves) ttMove = -1;
    // A forced move costs the opponent nothing to answer: look one ply further.
    const int next = depth - 1 + (moves == 1 ? 1 : 0);
    // The table's move goes first: its child's bucket is fetched while the rest are ordered.
    MoveEffect effect;
    if (ttMove >= 0) {
        effect = EffectOf(n, l.list.records[ttMove], l.capture);
        if (next > 0) table->Prefetch(n.key ^ effect.key);
    }
    OrderMoves(n, l, ply, ttMove);

    const int startAlpha = alpha;
    int best = -MasterInfinite, bestIndex = -1;
    // The table's move at a null-window node mostly refutes: the next move is then not needed.
    const bool expectCut = ttMove >= 0 && !pvNode;
    PickNext(l, 0);
    if (ttMove < 0) {
        effect = EffectOf(n, l.list.records[l.order[0]], l.capture);
        if (next > 0) table->Prefetch(n.key ^ effect.key);
    }
    for (int i = 0; i < moves; ++i) {
        // The next move is picked now and its table entry fetched while this one is searched:
        // a probe is mostly a wait on memory. Picking ahead keeps the order, since the scores
        // do not change during the loop. The move's effect, worked out for the key, makes it.
        const int idx = l.order[i];
        const MoveEffect current = effect;
        const bool ahead = i + 1 < moves && !(i == 0 && expectCut);
        if (ahead) PrepareNext(n, l, i + 1, next, effect);
        const MovePath& m = l.list.records[idx];
        int reduce = 0;
        if (!l.capture && depth >= 3 && i >= 3 && l.score[idx] < (1 << 17)) {
            reduce = (i >= 6 && depth >= 5) ? 2 : 1;
            if (pvNode) --reduce;
        }
        const int s = Child(n, ply, idx, current, next, alpha, beta, i == 0 ? -1 : reduce);
        if (aborted) return 0;
        if (s > best) {
            best = s;
            bestIndex = idx;
            if (s > alpha) {
                alpha = s;
                if (alpha >= beta) {
                    if (!l.capture) RewardQuiet(n, m, ply, depth);
                    break;
                }
            }
        }
        if (!ahead && i + 1 < moves) PrepareNext(n, l, i + 1, next, effect);
    }
    const Bound bound = best >= beta        ? Bound::Lower
                        : best > startAlpha ? Bound::Exact
                                            : Bound::Upper;
    table->Store(n.key, ScoreToTable(best, ply), depth, bound,
                 bound == Bound::Upper ? -1 : bestIndex);
    return best;
}

// Captures are compulsory, so a side that can capture has no quiet choice to stand on: its
// captures are all followed. A quiet position is scored as it stands, unless the other side
// threatens a capture; then each move is tried once, to see whether the threat can be met.
int MasterSearch::Impl::Quiesce(const MasterNode& n, int ply, int alpha, int beta, bool threats) {
    ++count;
    CheckLimits();
    if (aborted) return 0;
    if (ply >= MaxMasterPly - 1) return Evaluate(n);
    if (int known; Ending(n, known)) return known;
    // Most positions here are quiet and not threatened: they are scored from the square sets
    // alone, without listing their moves.
    const bool canCapture = CanCapture(n.sets, n.side);
    if (!canCapture) {
        if (!HasQuietMove(n.sets, n.side)) return Terminal(ply);
        const int standing = Evaluate(n);
        if (!threats || standing <= alpha || !CanCapture(n.sets, Other(n.side))) return standing;
    }
    MasterNodeLists& l = nodes[static_cast<std::size_t>(ply)];
    GenerateNodeMoves(n, l, canCapture);
    const int moves = l.list.count;
    int best = -MasterInfinite;
    for (int i = 0; i < moves; ++i) {
        MasterNode child;
        MakeChild(n, l.list.records[i], l.capture, child);
        const int s = -Quiesce(child, ply + 1, -beta, -alpha, threats && l.capture);
        if (aborted) return 0;
        if (s > best) {
            best = s;
            if (s > alpha) {
                alpha = s;
                if (alpha >= beta) break;
            }
        }
    }
    return best;
}
