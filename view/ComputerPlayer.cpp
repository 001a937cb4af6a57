#include "view/ComputerPlayer.h"

namespace {

class ThinkingThreadPlayer : public ComputerPlayer {
  public:
    ThinkingThreadPlayer(const Board* board, const ThinkOptions* options,
                         ThinkingThread::Deliver deliver, std::optional<unsigned> seed)
        : m_thread(board, options, std::move(deliver), seed) {}
    void SetGameHistory(const MasterHistory& history) override { m_thread.SetGameHistory(history); }
    std::uint64_t StartComputerMove() override { return m_thread.StartComputerMove(); }
    std::uint64_t StartHint() override { return m_thread.StartHint(); }
    void StopComputerMove() override { m_thread.StopComputerMove(); }
    void MoveNow() override { m_thread.MoveNow(); }

  private:
    ThinkingThread m_thread;
};

}  // namespace

std::unique_ptr<ComputerPlayer> MakeThinkingThreadPlayer(const Board* board,
                                                         const ThinkOptions* options,
                                                         ThinkingThread::Deliver deliver,
                                                         std::optional<unsigned> seed) {
    return std::make_unique<ThinkingThreadPlayer>(board, options, std::move(deliver), seed);
}
