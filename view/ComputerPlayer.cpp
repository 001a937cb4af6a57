#include "view/ComputerPlayer.h"

namespace {

class ThinkingThreadPlayer : public ComputerPlayer {
  public:
    ThinkingThreadPlayer(const Board* board, const ThinkOptions* options,
                         ThinkingThread::Deliver deliver, std::optional<unsigned> seed)
        : m_thread(board, options, std::move(deliver), seed) {}
    std::uint64_t StartComputerMove() override { return m_thread.StartComputerMove(); }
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
