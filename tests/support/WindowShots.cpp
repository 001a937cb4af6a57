// korvex_shots: the korvex program that plays a move, lifts a piece and saves a picture of its
// window, for the pictures in docs/ (scripts/window-shots.sh runs it offscreen). Nothing here
// ships.
//   KORVEX_SHOT=FILE.png KORVEX_SHOT_MODE=opened|700x600|maximized|fullscreen korvex_shots
// Modes analysis and review show View > Analysis with its line drawn, and a game reviewed.
#include <QApplication>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/KorvexMain.h"
#include "app/MainFrame.h"
#include "record/PdnRead.h"
#include "view/AnalysisPanel.h"
#include "view/CommandIds.h"
#include "view/KorvexView.h"
#include "view/MoveListPanel.h"
#include "view/ReviewPanel.h"

namespace {

// Runs then once ready() holds, looking again every 50 ms.
void When(QObject* context, std::function<bool()> ready, std::function<void()> then) {
    auto* timer = new QTimer(context);
    QObject::connect(timer, &QTimer::timeout, context, [timer, ready, then] {
        if (!ready()) return;
        timer->deleteLater();
        timer->stop();
        then();
    });
    timer->start(50);
}

// A game of the Master's moves at depth 8 but for White's sixth, which gives a man away.
constexpr const char* ReviewedGame =
    "1. e3-f4 d6-c5 2. g3-h4 b6-a5 3. f2-e3 f6-g5 4. h4:f6 g7:e5:g3 5. h2:f4 e7-f6\n"
    "6. f4-g5 f6:h4 7. c3-b4 a5:c3 8. b2:d4:b6 a7:c5 9. a3-b4 c5:a3 *\n";

void Save(QWidget* window, const QString& out) {
    window->repaint();
    QApplication::exit(window->grab().save(out) ? 0 : 1);
}

// The analysis thinks a second and a half on the position after c3-d4 f6-g5, its line drawn.
void DriveAnalysis(KorvexView* view, MainFrame* frame, const QString& out) {
    std::string error;
    const auto games = ReadPdnText("1. c3-d4 f6-g5 *", error);
    std::vector<std::string> moves;
    for (const MovePath& m : games->front().moves) moves.push_back(PathToString(m));
    view->Game().LoadGame(InitialBoard(), Side::User, moves, Outcome::None);
    frame->ExecuteCommand(ID_ANALYSIS);
    QTimer::singleShot(1500, view, [frame, out] {
        AnalysisPanel& panel = frame->AnalysisDocks().Analysis();
        panel.Poll();
        panel.ToggleLine();
        Save(frame, out);
    });
}

void DriveReview(KorvexView* view, MainFrame* frame, const QString& out) {
    std::string error;
    const auto games = ReadPdnText(ReviewedGame, error);
    std::vector<std::string> moves;
    for (const MovePath& m : games->front().moves) moves.push_back(PathToString(m));
    view->Game().LoadGame(InitialBoard(), Side::User, moves, Outcome::None);
    ReviewPanel& review = frame->AnalysisDocks().Review();
    review.SetDepthPerPosition(10);
    frame->ExecuteCommand(ID_REVIEW_GAME);
    When(
        view, [&review] { return review.Finished(); },
        [view, frame, out, &review] {
            review.Poll();
            frame->MoveList()->ClickEntry(11);
            QTimer::singleShot(300, view, [frame, out] { Save(frame, out); });
        });
}

void Drive(KorvexView* view, const QString& out, const QString& mode) {
    auto* frame = qobject_cast<MainFrame*>(view->window());
    if (mode == "analysis" && frame) return DriveAnalysis(view, frame, out);
    if (mode == "review" && frame) return DriveReview(view, frame, out);
    // c3-d4, and the computer answers.
    view->OnLButtonDown(view->SquareCentre(21));
    view->OnLButtonUp(view->SquareCentre(17));
    QWidget* window = view->window();
    When(
        view, [view] { return !view->AwaitingReply() && !view->IsAnimating(); },
        [view, window, out, mode] {
            if (mode == "700x600") window->resize(700, 600);
            if (mode == "maximized") window->showMaximized();
            if (mode == "fullscreen") window->showFullScreen();
            // The man on e3 lifted and held over f4: where it may go shows.
            QTimer::singleShot(300, view, [view, window, out] {
                const QPoint from = view->SquareCentre(22), to = view->SquareCentre(18);
                view->OnLButtonDown(from);
                view->OnMouseMove(from + (to - from) / 2);
                view->repaint();
                const bool saved = window->grab().save(out);
                QApplication::exit(saved ? 0 : 1);
            });
        });
}

}  // namespace

int main(int argc, char** argv) {
    const QString out = qEnvironmentVariable("KORVEX_SHOT", "shot.png");
    const QString mode = qEnvironmentVariable("KORVEX_SHOT_MODE", "opened");
    KorvexView::SetAnimationSpeed(0);
    return KorvexMain(argc, argv, AppSeams(), [out, mode](KorvexView& view) {
        KorvexView* v = &view;
        QTimer::singleShot(0, v, [v, out, mode] { Drive(v, out, mode); });
    });
}
