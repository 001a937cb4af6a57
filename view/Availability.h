// Whether a command can run now, and why not when it cannot: the menus enable their entries from
// it and show the reason in the status bar.
#pragma once

#include <QCoreApplication>
#include <QString>

struct Availability {
    bool available = false;
    // English, translated in the context "Availability" where shown; nullptr while available.
    const char* whyNot = nullptr;

    static Availability Yes() { return Availability{true, nullptr}; }
    static Availability No(const char* why) { return Availability{false, why}; }
    // The first refusal of the two, else available.
    Availability And(Availability other) const { return available ? other : *this; }
    // The reason in the player's language; empty while available.
    QString Reason() const {
        return whyNot ? QCoreApplication::translate("Availability", whyNot) : QString();
    }
};
