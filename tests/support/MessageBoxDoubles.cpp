/*
 * Two message-box doubles. ScriptedMessageBoxes answers every box at once: a modal box through
 * Show's return value, a non-modal one by passing the answer to AnswerLater, using queued answers
 * first and then the first button. DeferredMessageBoxes answers modal boxes with their first
 * button but keeps non-modal ones in a map keyed by box id until a test answers them. Both keep
 * every call in order so tests can inspect texts and counts.
 */
#include "tests/support/MessageBoxDoubles.h"

int ScriptedMessageBoxes::Show(QWidget* parent, const QString& text, const QString& caption,
                               MessageButtons buttons, MessageIcon icon) {
    return Respond({text, caption, buttons, icon, parent != nullptr});
}

void ScriptedMessageBoxes::Present(int box, QWidget*, const MessageBoxCall& call) {
    AnswerLater(box, Respond(call));
}

std::vector<QString> ScriptedMessageBoxes::Texts() const {
    std::vector<QString> texts;
    for (const auto& call : m_calls) texts.push_back(call.text);
    return texts;
}

// Show and Present both come through here, so both kinds of box are logged and draw on the same
// answer queue. The hook runs before the answer is taken, while the program is still inside the
// box's call.
int ScriptedMessageBoxes::Respond(const MessageBoxCall& call) {
    m_calls.push_back(call);
    if (m_hook) m_hook(call);
    if (m_answers.empty()) return FirstAnswer(call.buttons);
    const int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

int DeferredMessageBoxes::Show(QWidget* parent, const QString& text, const QString& caption,
                               MessageButtons buttons, MessageIcon icon) {
    m_calls.push_back({text, caption, buttons, icon, parent != nullptr});
    return FirstAnswer(buttons);
}

void DeferredMessageBoxes::Present(int box, QWidget*, const MessageBoxCall& call) {
    m_calls.push_back(call);
    m_open.emplace(box, call);
}

bool DeferredMessageBoxes::Answer(const QString& text, int answer) {
    for (auto it = m_open.begin(); it != m_open.end(); ++it) {
        // Boxes are tried in ascending box id. A box its owner already closed is skipped but stays
        // in the map.
        if (!it->second.text.startsWith(text) || !BoxIsOpen(it->first)) continue;
        const int id = it->first;
        m_open.erase(it);
        AnswerBox(id, answer);
        return true;
    }
    return false;
}

void DeferredMessageBoxes::AnswerAll() {
    // The map is moved out before any box is answered, so boxes opened by AnswerBox land in the
    // fresh m_open and stay open. The clear makes that fresh map empty, since a moved-from map's
    // contents are not guaranteed.
    const std::map<int, MessageBoxCall> open = std::move(m_open);
    m_open.clear();
    for (const auto& [id, call] : open) AnswerBox(id, FirstAnswer(call.buttons));
}

bool DeferredMessageBoxes::IsOpen(const QString& text) const {
    for (const auto& [id, call] : m_open) {
        // A box its owner took away is no longer open.
        if (call.text.startsWith(text) && BoxIsOpen(id)) return true;
    }
    return false;
}

std::vector<QString> DeferredMessageBoxes::OpenTexts() const {
    std::vector<QString> texts;
    for (const auto& [id, call] : m_open)
        if (BoxIsOpen(id)) texts.push_back(call.text);
    return texts;
}

int DeferredMessageBoxes::Count(const QString& text) const {
    int n = 0;
    // Counts exact text matches among every box ever shown, open or answered, unlike IsOpen's
    // prefix match.
    for (const auto& call : m_calls) n += call.text == text;
    return n;
}

std::vector<QString> DeferredMessageBoxes::Texts() const {
    std::vector<QString> texts;
    for (const auto& call : m_calls) texts.push_back(call.text);
    return texts;
}
