#include <memory>
#include <set>
#include <tuple>

#include "EngineTestSupport.h"
#include "engine/classic/Search.h"
#include "rules/MakeMove.h"
#include "rules/MoveListing.h"
#include "rules/MovePool.h"

namespace {

class SearchTest : public ::testing::Test {
  protected:
    void SetUp() override { Fresh(); }
    void Fresh() {
        st = std::make_unique<SearchState>();
        ResetMovePool();
        st->table.CreateBuckets();
    }
    // An entry made beforehand, as an earlier search would have left it.
    PositionEntry* Preset(const Board& board, Side toMove, int depth, int lower, int upper) {
        Board work = board;
        st->list.Prepare();
        GenerateMoves(toMove, st->list, work);
        PositionEntry* e = st->table.Insert(MakePositionKey(board, toMove == Side::User));
        e->moves = StorePoolList(st->list);
        e->depth = static_cast<std::int8_t>(depth);
        e->lower = static_cast<std::int16_t>(lower);
        e->upper = static_cast<std::int16_t>(upper);
        return e;
    }
    Score Search(const Board& b, int alpha, int beta, int ply, int iterationDepth) {
        st->IterationDepth = static_cast<std::uint8_t>(iterationDepth);
        return AlphaBetaWithMemory(*st, b, static_cast<Score>(alpha), static_cast<Score>(beta),
                                   static_cast<std::uint8_t>(ply));
    }
    std::unique_ptr<SearchState> st;
};

// The user to move with two steps, each scored +1 at the horizon of a depth-2 iteration.
const Board OnePlus = BoardWith({{21, UserMan}, {2, OpponentMan}, {3, OpponentMan}});

TEST_F(SearchTest, EntryBoundsCutWhenDeepEnough) {
    struct Case {
        int depth, lower, upper, alpha, beta, result;
        std::uint64_t nodes;
    } cases[] = {
        {1, 7, 32767, 0, 1, 7, 1},     // lower bound >= beta
        {1, -32768, -7, 0, 1, -7, 1},  // upper bound <= alpha
        {5, -32768, -7, 0, 1, -7, 1},  // a deeper bound serves too
        {0, 7, 32767, 0, 1, 1, 3},     // a shallower one does not
        {1, -3, 9, 0, 1, 1, 3},        // neither bound decides
        {-1, 7, 7, 0, 1, 1, 3},        // an entry without bounds yet
    };
    for (const auto& c : cases) {
        Fresh();
        Preset(OnePlus, Side::User, c.depth, c.lower, c.upper);
        EXPECT_EQ(Search(OnePlus, c.alpha, c.beta, 1, 2), c.result) << c.depth << " " << c.lower;
        EXPECT_EQ(st->nodes, c.nodes) << c.depth << " " << c.lower;
    }
}

TEST_F(SearchTest, StoresBoundsByDepth) {
    struct Case {
        int presetDepth, lower, upper, alpha, beta;  // presetDepth -2: no entry
        int wantLower, wantUpper, wantDepth;
    } cases[] = {
        {-2, 0, 0, 1, 2, -32768, 1, 1},  // new entry, fails low
        {-2, 0, 0, 0, 1, 1, 32767, 1},   // new entry, fails high
        {0, -5, 10, 0, 1, 1, 32767, 1},  // shallower entry: both bounds rewritten
        {1, -5, 10, 1, 2, -5, 1, 1},     // same depth: only the upper bound moves
        {1, -5, 10, 0, 1, 1, 10, 1},     // same depth: only the lower bound moves
        {3, -5, 10, 1, 2, -5, 10, 3},    // deeper entry: left alone
    };
    for (const auto& c : cases) {
        Fresh();
        if (c.presetDepth != -2) Preset(OnePlus, Side::User, c.presetDepth, c.lower, c.upper);
        EXPECT_EQ(Search(OnePlus, c.alpha, c.beta, 1, 2), 1);
        const PositionEntry* e = st->table.Lookup(MakePositionKey(OnePlus, true));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(std::tuple(e->lower, e->upper, e->depth),
                  std::tuple(c.wantLower, c.wantUpper, c.wantDepth))
            << "preset depth " << c.presetDepth << " window " << c.alpha << "," << c.beta;
        EXPECT_NE(e->moves, nullptr);
    }
}

TEST_F(SearchTest, HorizonIsStaticEvenWithACapturePending) {
    // The computer could take two men here, but the position is at the horizon.
    const Board b = BoardWith({{9, OpponentMan}, {13, UserMan}, {14, UserMan}});
    EXPECT_EQ(Search(b, -100, 100, 2, 2), -1);
    st->SearchNormalGame = 0;
    EXPECT_EQ(Search(b, -100, 100, 2, 2), 1);
    EXPECT_EQ(st->generated, 0u);
    EXPECT_EQ(st->table.EntryCount(), 0u);
    // A stored bound of a deeper search takes precedence over the static score.
    st->SearchNormalGame = 1;
    Preset(b, Side::Opponent, 0, 20, 32767);
    EXPECT_EQ(Search(b, 0, 1, 2, 2), 20);
}

TEST_F(SearchTest, NoMoveScoresTheSameAtEveryPly) {
    const Board userStuck = BoardWith({{9, OpponentMan}});
    const Board computerStuck = BoardWith({{21, UserMan}, {22, UserMan}});
    struct Case {
        const Board* board;
        int ply, iterationDepth, normal, want;
    } cases[] = {
        {&userStuck, 1, 2, 1, 32766},      {&userStuck, 3, 6, 1, 32766},
        {&userStuck, 1, 2, 0, -32767},     {&userStuck, 5, 6, 0, -32767},
        {&computerStuck, 2, 4, 1, -32767}, {&computerStuck, 4, 6, 0, 32766},
        {&computerStuck, 2, 2, 1, -2},  // at the horizon: static, not terminal
    };
    for (const auto& c : cases) {
        Fresh();
        st->SearchNormalGame = static_cast<std::uint8_t>(c.normal);
        EXPECT_EQ(Search(*c.board, -32768, 32767, c.ply, c.iterationDepth), c.want)
            << "ply " << c.ply << " normal " << c.normal;
        if (c.ply < c.iterationDepth) {
            // Stored with no list and no bounds.
            const PositionEntry* e = st->table.Lookup(MakePositionKey(*c.board, c.ply % 2 == 1));
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->moves, nullptr);
            EXPECT_EQ(e->depth, -1);
        }
    }
}

Board AfterFirstMove(const Board& b) {
    Board after = b;
    ApplyMove(after, LegalMoves(b, Side::Opponent).front(), Side::Opponent);
    return after;
}

TEST_F(SearchTest, MtdfGivenTheExactScoreMakesTwoPasses) {
    const Board boards[] = {
        AfterFirstMove(InitialBoard()),
        AfterFirstMove(BoardOf("B:W18,19,21,22,23,25,26,30:B1,2,5,6,9,10,11,15")),
        AfterFirstMove(BoardOf("B:W17,K25,26,27:B2,K7,10,13")),
    };
    for (int depth : {2, 4, 6}) {
        for (const Board& b : boards) {
            Fresh();
            st->IterationDepth = static_cast<std::uint8_t>(depth);
            const Score exact = MtdfSearch(*st, b, 0);
            Fresh();
            st->IterationDepth = static_cast<std::uint8_t>(depth);
            EXPECT_EQ(MtdfSearch(*st, b, exact), exact);
            EXPECT_EQ(st->passes, 2u) << "depth " << depth;
            // Any other guess gets there too.
            Fresh();
            st->IterationDepth = static_cast<std::uint8_t>(depth);
            EXPECT_EQ(MtdfSearch(*st, b, static_cast<Score>(exact + 5)), exact);
        }
    }
}

TEST_F(SearchTest, EachPositionIsGeneratedOncePerThink) {
    const Board b = AfterFirstMove(BoardOf("B:W17,18,K25,26,27:B2,3,K7,10,13"));
    for (int depth : {2, 4, 6}) {
        st->IterationDepth = static_cast<std::uint8_t>(depth);
        MtdfSearch(*st, b, 0);
    }
    EXPECT_EQ(st->generated, st->table.EntryCount());
    std::set<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>> keys;
    st->table.ForEachEntry([&](const PositionEntry& e) {
        EXPECT_TRUE(keys.insert({e.key.occupied, e.key.user, e.key.kings}).second);
    });
    EXPECT_EQ(keys.size(), st->table.EntryCount());
}

// The order in which the search makes a king's slides: UpRight, UpLeft, DownRight, DownLeft, each
// nearest square first. A stored bound on one child makes the node stop there, so the node count
// tells at which place that child was tried.
TEST_F(SearchTest, KingSlidesAreTriedInDirectionOrderNearestFirst) {
    struct Case {
        const char* position;
        Side mover;
        std::vector<const char*> order;
    } cases[] = {
        {"W:WKe5:Bh8",
         Side::User,
         {"f6", "g7", "d6", "c7", "b8", "f4", "g3", "h2", "d4", "c3", "b2", "a1"}},
        {"B:Wa1:BKe5",
         Side::Opponent,
         {"f6", "g7", "h8", "d6", "c7", "b8", "f4", "g3", "h2", "d4", "c3", "b2"}},
    };
    for (const Case& c : cases) {
        const Board b = BoardOf(c.position);
        const int from = *ParseSquare("e5");
        const bool user = c.mover == Side::User;
        for (std::size_t k = 0; k < c.order.size(); ++k) {
            Fresh();
            Board child = b;
            child[*ParseSquare(c.order[k])] = b[from];
            child[from] = Empty;
            // The child is at the horizon; its stored bound ends the node's loop.
            Preset(child, user ? Side::Opponent : Side::User, 0, user ? -50 : 50, user ? -50 : 50);
            const Score got = user ? Search(b, -10, -9, 1, 2) : Search(b, 9, 10, 2, 3);
            EXPECT_EQ(got, user ? -50 : 50) << c.position << " " << c.order[k];
            EXPECT_EQ(st->nodes, k + 2) << c.position << " " << c.order[k];
        }
    }
}

// A man whose capture passes its far row and ends elsewhere finishes the move as a king.
TEST_F(SearchTest, CaptureThroughTheFarRowEndsAsAKing) {
    struct Case {
        const char* position;
        int ply, iterationDepth;
        int want;  // the material after the capture
    } cases[] = {
        {"W:Wd6:Be7,g7,a1", 1, 2, 1 - 4},  // d6:f8:h6
        {"B:Wb2,d2,h8:Be3", 2, 3, 4 - 1},  // e3:c1:a3
    };
    for (const Case& c : cases) {
        Fresh();
        st->SearchNormalGame = 1;
        EXPECT_EQ(Search(BoardOf(c.position), -100, 100, c.ply, c.iterationDepth), c.want)
            << c.position;
    }
}

}  // namespace
