// korvex_shots: the korvex program that plays a move, lifts a piece and saves a picture of its
// window, for the pictures in docs/ (scripts/window-shots.sh runs it offscreen). Nothing here
// ships.
//   KORVEX_SHOT=FILE.png KORVEX_SHOT_MODE=opened|700x600|maximized|fullscreen korvex_shots
#include <QApplication>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/KorvexMain.h"
#include "view/KorvexView.h"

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

void Drive(CKorvexView* view, const QString& out, const QString& mode) {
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
    CKorvexView::SetAnimationSpeed(0);
    return KorvexMain(argc, argv, AppSeams(), [out, mode](CKorvexView& view) {
        CKorvexView* v = &view;
        QTimer::singleShot(0, v, [v, out, mode] { Drive(v, out, mode); });
    });
}
