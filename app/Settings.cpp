/*
 * Reads and writes the player's game options, view options, move list visibility and recent files
 * in the settings store named Korvex. Each loader starts from its struct's defaults and replaces a
 * field only when the store holds a readable value for it, so a missing or garbled key keeps the
 * default. Each saver writes all of its fields every time.
 */
#include "app/Settings.h"

#include <QSettings>

namespace {

QSettings Store() {
    return QSettings("Korvex", "Korvex");
}

constexpr const char* kRecentKey = "Recent File List";

// A value the settings file holds in the form asked for, or the default (a file edited by hand
// may hold anything).
int ReadInt(const QSettings& s, const char* key, int fallback) {
    // A value that is not a number, such as "abc", leaves ok false and gives the fallback; "7"
    // gives 7.
    bool ok = false;
    const int value = s.value(key).toInt(&ok);
    return ok ? value : fallback;
}

bool ReadBool(const QSettings& s, const char* key, bool fallback) {
    // A missing key keeps the fallback.
    const QVariant value = s.value(key);
    if (!value.isValid()) return fallback;
    const QString text = value.toString();
    // Only these four spellings are taken. Any other text, for example "yes", keeps the fallback.
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return fallback;
}

}  // namespace

GameOptions LoadOptions() {
    const QSettings s = Store();
    GameOptions o;
    o.level = ReadInt(s, "Options/Level", o.level);
    o.timeLimitOn = ReadBool(s, "Options/TimeLimit", o.timeLimitOn);
    o.timeLimitSeconds = ReadInt(s, "Options/TimeLimitSeconds", o.timeLimitSeconds);
    // Only the word "reverse" turns reverse play on. "ordinary", a missing key or anything else
    // leaves the default.
    const QString type = s.value("Options/GameType").toString();
    if (type == "reverse") o.normalGame = false;
    o.conserveMemory = ReadBool(s, "Options/ConserveMemory", o.conserveMemory);
    o.masterThreads = ReadInt(s, "Options/MasterThreads", o.masterThreads);
    o.playSounds = ReadBool(s, "Options/PlaySounds", o.playSounds);
    o.showLastMove = ReadBool(s, "Options/ShowLastMove", o.showLastMove);
    // Only "black" changes the side; any other value keeps the default.
    if (s.value("Options/Side").toString() == "black") o.playWhite = false;
    return o;
}

void SaveOptions(const GameOptions& o) {
    QSettings s = Store();
    s.setValue("Options/Level", o.level);
    s.setValue("Options/TimeLimit", o.timeLimitOn);
    s.setValue("Options/TimeLimitSeconds", o.timeLimitSeconds);
    // These are the words LoadOptions checks for.
    s.setValue("Options/GameType", o.normalGame ? "ordinary" : "reverse");
    s.setValue("Options/ConserveMemory", o.conserveMemory);
    s.setValue("Options/MasterThreads", o.masterThreads);
    s.setValue("Options/PlaySounds", o.playSounds);
    s.setValue("Options/ShowLastMove", o.showLastMove);
    s.setValue("Options/Side", o.playWhite ? "white" : "black");
}

ViewOptions LoadViewOptions() {
    const QSettings s = Store();
    ViewOptions o;
    o.showCoordinates = ReadBool(s, "View/Coordinates", o.showCoordinates);
    o.showTargets = ReadBool(s, "View/PossibleMoves", o.showTargets);
    return o;
}

void SaveViewOptions(const ViewOptions& o) {
    QSettings s = Store();
    s.setValue("View/Coordinates", o.showCoordinates);
    s.setValue("View/PossibleMoves", o.showTargets);
}

bool LoadMoveListShown() {
    // The move list starts hidden unless the store says otherwise.
    return ReadBool(Store(), "Window/MoveList", false);
}

void SaveMoveListShown(bool shown) {
    QSettings s = Store();
    s.setValue("Window/MoveList", shown);
}

QStringList LoadRecentFiles(int max) {
    QStringList files = Store().value(kRecentKey).toStringList();
    // Empty entries are removed before the list is cut to max, so they never take a slot: ["a",
    // "", "b"] with max 2 gives ["a", "b"].
    files.removeAll(QString());
    return files.mid(0, max);
}

void SaveRecentFiles(const QStringList& files) {
    QSettings s = Store();
    s.setValue(kRecentKey, files);
}
