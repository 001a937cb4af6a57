// korvex_scripted, the game program built for tests only, lets an outside test drive it through
// a network game. Inert unless KORVEX_TEST_SCRIPT is set in the environment.
//
//   KORVEX_TEST_SCRIPT   steps separated by ';':
//                          create PORT         Network > Create Game on PORT
//                          connect PORT [reverse]  Network > Connect to a Game on 127.0.0.1
//                          exchange            make one move (the first legal one, with the
//                                              mouse handlers) and receive one, in either order
//                          move                make one move when it is the user's turn
//                          wait-got N          until N moves of the other side have arrived
//                          random N            the first-move draw gives N
//                          hold                from now on boxes stay open until answered
//                          answer TEXT         answer the open box whose text starts with TEXT
//                          tie                 Network > Offer a Tie
//                          wait-box TEXT       until a box whose text starts with TEXT was shown
//                          end                 Network > End Networking
//                          wait-local          until networking has ended
//                          wait-turned-away N  until the server has turned N connections away
//                          memory              log the process's resident memory (kB)
//                          sound N             play sound N as the window plays its sounds
//                          wait-line FILE TEXT until FILE (another process's log) holds the
//                                              line TEXT: orders steps across two programs
//                          quit                close the window and leave with status 0
//   KORVEX_TEST_LOG      file the process writes what happened to, one event a line
//   KORVEX_TEST_TIMEOUT  seconds before the process gives up with status 3 (default 60)
//
// Every message box is answered with its first button (OK, Yes) and logged; after "hold", boxes
// that do not wait stay open until an "answer" step.
#pragma once

#include <QString>
#include <memory>

#include "app/AppSeams.h"

class KorvexView;

// Built before the program; inert (the desktop's seams, nothing attached) unless
// KORVEX_TEST_SCRIPT is set.
class NetTestDriver {
  public:
    NetTestDriver();
    ~NetTestDriver();
    NetTestDriver(const NetTestDriver&) = delete;
    NetTestDriver& operator=(const NetTestDriver&) = delete;

    // The window's seams: the script's boxes and its first-move draw.
    AppSeams Seams();
    // Starts the script on the window, once it is built.
    void Attach(KorvexView& view);

    // The log, the boxes and the draw, shared by the seams and the script.
    class Shared;

  private:
    QString m_script;
    std::unique_ptr<Shared> m_shared;
};
