// The session's tie rules without sockets: a move of ours made while our offer waits goes out
// only if the game goes on, so it never crosses the other side's acceptance; and a move of an
// older copy that did cross is named for what it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/NetSession.h"
#include "rules/Board.h"

namespace {

std::string Squares(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s.push_back(static_cast<char>(v));
    return s;
}

class Sink : public INetSessionSink {
  public:
    void SendBytes(const std::string& bytes) override { sent += bytes; }
    const Board& SessionBoard() override { return board; }
    void MoveArrived(const std::string& move) override { arrived.push_back(move); }
    void PeerLeft(bool) override { events += "left;"; }
    void PeerFault(NetFault f) override { faults.push_back(f); }
    void TieOffered() override { events += "offered;"; }
    void TieWithdrawn() override { events += "withdrawn;"; }
    void TieAgreed() override { events += "agreed;"; }
    void TieAccepted() override { events += "accepted;"; }
    void TieDeclined() override { events += "declined;"; }

    Board board = InitialBoard();
    std::string sent;
    std::string events;
    std::vector<std::string> arrived;
    std::vector<NetFault> faults;
};

const std::string Offer = Encode(MakeEmptyRecord(MSG_TIE_OFFER));
const std::string Accept = Encode(MakeEmptyRecord(MSG_TIE_ACCEPT));
const std::string Decline = Encode(MakeEmptyRecord(MSG_TIE_DECLINE));
// One of the first moves of a game, ours; and the other side's, as it sends it.
const std::string OurMove = Squares({21, 17});
const std::string TheirMove = Encode(MakeMoveRecord(Squares({20, 16})));

class Session : public ::testing::Test {
  protected:
    void SetUp() override {
        session.Begin();
        session.GameStarted(true);
    }
    void Receive(const std::string& bytes) { session.Receive(bytes.data(), bytes.size()); }
    // We offer, then move: the move waits.
    void OfferThenMove() {
        session.OfferTie();
        ASSERT_EQ(sink.sent, Offer);
        sink.sent.clear();
        session.SendMove(OurMove);
        EXPECT_TRUE(session.MoveHeld());
        EXPECT_EQ(sink.sent, "");
    }

    Sink sink;
    NetSession session{sink};
};

TEST_F(Session, OurMoveWaitsForTheAnswerToOurOffer) {
    struct Case {
        const char* name;
        std::string answer;  // from the other side; empty: our game ends here first
        std::string sent;    // what we send after it
        std::string events;
    };
    const Case cases[] = {
        {"declined: the move goes out", Decline, Encode(MakeMoveRecord(OurMove)), "declined;"},
        {"accepted: the move is void", Accept, "", "accepted;"},
        {"our move ended the game", "", Encode(MakeMoveRecord(OurMove)), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sink = Sink{};
        session.Begin();
        session.GameStarted(true);
        OfferThenMove();
        if (c.answer.empty()) {
            session.GameOver();
        } else {
            Receive(c.answer);
        }
        EXPECT_EQ(sink.sent, c.sent);
        EXPECT_EQ(sink.events, c.events);
        EXPECT_FALSE(session.MoveHeld());
        EXPECT_TRUE(sink.faults.empty());
    }
}

// Offers crossed: we accept theirs while our move waits. The other side never had the turn, so
// the next game's first move from it is taken as it is, even when it also fits the old game.
TEST_F(Session, CrossedOffersLeaveNothingToCross) {
    OfferThenMove();
    Receive(Offer);
    ASSERT_EQ(sink.events, "offered;");
    session.AnswerTie(true);
    EXPECT_EQ(sink.sent, Accept) << "no move after the acceptance";
    EXPECT_FALSE(session.MoveHeld());
    session.GameStarted(false);
    Receive(TheirMove);
    EXPECT_EQ(sink.arrived, std::vector<std::string>{Squares({11, 15})});
    Receive(Accept);  // the answer to our offer, outlived by its game: dropped
    EXPECT_TRUE(sink.faults.empty());
}

// An older copy sends a move across our acceptance that also fits the next game: taken as the
// next game's, and its real first move then comes out of turn, named as a crossed tie.
TEST_F(Session, OlderCopysCrossedMoveIsNamedWhenItShows) {
    session.GameStarted(false);
    Receive(Offer);
    session.AnswerTie(true);
    ASSERT_EQ(sink.events, "offered;agreed;");
    session.GameStarted(false);  // it begins the next game
    Receive(TheirMove);          // crossed, or its first move: both fit
    ASSERT_EQ(sink.arrived.size(), 1u);
    Receive(TheirMove);
    ASSERT_EQ(sink.faults.size(), 1u);
    EXPECT_EQ(sink.faults[0], NetFault::CrossedTie);
}

// The same without a tie: a plain move out of turn.
TEST_F(Session, MoveOutOfTurnWithoutATie) {
    Receive(TheirMove);
    ASSERT_EQ(sink.faults.size(), 1u);
    EXPECT_EQ(sink.faults[0], NetFault::OutOfTurn);
}

}  // namespace
