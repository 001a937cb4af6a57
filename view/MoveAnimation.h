// The opponent's move shown on the board: the piece slides hop by hop at a fixed speed, whatever
// the machine, and a man reaching the far row goes on as a king. The window draws the piece where
// this says and plays the move once it has arrived.
#pragma once

#include <QObject>
#include <QPointF>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QVariantAnimation;

class MoveAnimation : public QObject {
    Q_OBJECT

  public:
    explicit MoveAnimation(QObject* parent = nullptr) : QObject(parent) {}
    ~MoveAnimation() override { Abort(); }

    // Milliseconds per row crossed; 0 shows moves at once (tests).
    static void SetSpeed(int msPerRow);

    // Slides the piece (code: its board code) along path (start first), then calls done. A move
    // shown at once calls done before returning.
    void Start(const std::string& path, int code, std::function<void()> done);
    // Drops the move unfinished; done is not called.
    void Abort();
    bool Running() const { return m_running; }
    const std::string& Path() const { return m_path; }
    // The piece as it looks now: a man crowned on the way is a king.
    int Code() const { return m_code; }
    // The piece's centre, from the centres of the squares as they are now (the window may have
    // been resized or the board turned round in the middle of a move).
    QPointF Centre(const std::function<QPointF(int)>& squareCentre) const;

  signals:
    // The piece has moved on: repaint.
    void Stepped();
    // A man reached the far row (once a move).
    void Crowned();

  private:
    // rows: how far along the whole move the piece has come, counted in rows crossed.
    void Step(double rows);
    void FinishHop(int hop);
    void Finish();

    bool m_running = false;
    QVariantAnimation* m_animation = nullptr;
    std::string m_path;
    std::vector<double> m_hopStartRows;  // rows crossed before each hop
    int m_hop = 0;
    int m_code = 0;
    bool m_crowned = false;
    double m_t = 0;  // how far along hop m_hop the piece has come, 0 to 1
    std::function<void()> m_done;
};
