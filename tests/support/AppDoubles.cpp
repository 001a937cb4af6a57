/*
 * Each scripted dialog call first records its kind in the shown list, then pops the next queued
 * answer. When the queue is empty, open and save return an empty path and game picking returns
 * index 0.
 */
#include "tests/support/AppDoubles.h"

QString ScriptedFileDialogs::Next() {
    if (m_answers.empty()) return {};
    QString answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

QString ScriptedFileDialogs::GetOpenFileName(QWidget*) {
    m_shown << "open";
    return Next();
}

int ScriptedFileDialogs::PickGame(QWidget*, const QStringList& games) {
    m_shown << "pick:" + QString::number(games.size());
    if (m_games.empty()) return 0;
    const int index = m_games.front();
    m_games.pop_front();
    return index;
}

QString ScriptedFileDialogs::GetSaveFileName(QWidget*, const QString& suggestedPath) {
    m_shown << "save:" + suggestedPath;
    return Next();
}
