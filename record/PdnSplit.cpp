// Cutting PDN text into games: tags, move text, comments, variations, NAGs, move numbers.
#include <cctype>

#include "PdnRead.h"

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

bool EndsWord(char c) {
    return IsSpace(c) || c == '{' || c == '}' || c == '(' || c == ')' || c == '[' || c == ']' ||
           c == ';' || c == '$' || c == '!' || c == '?';
}

class Splitter {
  public:
    explicit Splitter(std::string_view text) : text_(text) {
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") {
            text_.remove_prefix(3);
            base_ = 3;
        }
    }

    std::vector<PdnGameText> Run() {
        while (true) {
            while (i_ < text_.size() && IsSpace(text_[i_])) ++i_;
            if (i_ >= text_.size()) break;
            Step();
        }
        if (Started()) {
            Fault(KORVEX_TR_NOOP("PdnRead",
                                 "the file ends before the game's result (is it cut short?)"));
            Finish();
        }
        return std::move(games_);
    }

  private:
    bool Started() const {
        return !game_.tags.empty() || !game_.moves.empty() || !game_.fault.Empty();
    }

    void Fault(const Phrase& what) {
        if (game_.fault.Empty()) game_.fault = what;
    }

    void Finish() {
        game_.number = static_cast<int>(games_.size()) + 1;
        std::size_t end = i_;
        while (end > 0 && IsSpace(text_[end - 1])) --end;
        game_.end = end + base_;
        if (!game_.notes.empty()) game_.notes.resize(game_.moves.size() + 1);
        games_.push_back(std::move(game_));
        game_ = PdnGameText{};
    }

    // Keeps what was written between moves where it was written.
    void Note(std::string_view text) {
        if (game_.notes.size() < game_.moves.size() + 1) game_.notes.resize(game_.moves.size() + 1);
        std::string& note = game_.notes[game_.moves.size()];
        if (!note.empty()) note += ' ';
        note += text;
    }

    void Step() {
        const char c = text_[i_];
        const bool lineStart = i_ == 0 || text_[i_ - 1] == '\n';
        if (c == '[' && !game_.moves.empty()) Finish();  // a game without its result: the next
        if (!Started() && game_.notes.empty()) game_.begin = i_ + base_;
        const std::size_t from = i_;
        if (c == '[') {
            Tag();
        } else if (c == '{') {
            SkipPast('}', KORVEX_TR_NOOP("PdnRead", "the file ends inside a comment { }"));
            Note(text_.substr(from, i_ - from));
        } else if (c == ';') {
            SkipPast('\n', {});
            // Kept as a comment in braces, which needs no line of its own.
            std::string comment(text_.substr(from + 1, i_ - from - 1));
            std::erase(comment, '}');
            while (!comment.empty() && IsSpace(comment.back())) comment.pop_back();
            Note("{" + comment + "}");
        } else if (c == '%' && lineStart) {
            SkipPast('\n', {});
        } else if (c == '(') {
            Variation();
            Note(text_.substr(from, i_ - from));
        } else if (c == ')') {
            Fault(KORVEX_TR_NOOP("PdnRead", "a ')' closes no variation"));
            ++i_;
        } else if (c == ']' || c == '}') {
            Fault(KORVEX_TR_NOOP("PdnRead", "a stray '%1'").Arg(std::string(1, c)));
            ++i_;
        } else if (c == '$' || c == '!' || c == '?') {
            ++i_;  // NAG or move mark: only its digits or marks follow
            while (i_ < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[i_])) ||
                                         text_[i_] == '!' || text_[i_] == '?'))
                ++i_;
            Note(text_.substr(from, i_ - from));
        } else {
            Word();
        }
    }

    // Moves past the next `end`; a missing end is a fault when `what` says so.
    void SkipPast(char end, const Phrase& what) {
        const auto at = text_.find(end, i_ + 1);
        if (at == std::string_view::npos) {
            if (!what.Empty()) Fault(what);
            i_ = text_.size();
            return;
        }
        i_ = at + 1;
    }

    void Variation() {
        int depth = 0;
        for (; i_ < text_.size(); ++i_) {
            const char c = text_[i_];
            if (c == '{') {
                const auto at = text_.find('}', i_ + 1);
                if (at == std::string_view::npos) break;
                i_ = at;
            } else if (c == '(') {
                ++depth;
            } else if (c == ')' && --depth == 0) {
                ++i_;
                return;
            }
        }
        Fault(KORVEX_TR_NOOP("PdnRead", "the file ends inside a variation ( )"));
        i_ = text_.size();
    }

    void Tag() {
        std::size_t j = i_ + 1;
        while (j < text_.size() && IsSpace(text_[j])) ++j;
        const std::size_t nameStart = j;
        while (j < text_.size() &&
               (std::isalnum(static_cast<unsigned char>(text_[j])) || text_[j] == '_'))
            ++j;
        std::string name(text_.substr(nameStart, j - nameStart));
        while (j < text_.size() && IsSpace(text_[j])) ++j;
        std::string value;
        bool ok = !name.empty() && j < text_.size() && text_[j] == '"';
        for (++j; ok && j < text_.size() && text_[j] != '"'; ++j) {
            if (text_[j] == '\\' && j + 1 < text_.size()) ++j;
            if (text_[j] == '\n') ok = false;
            value += text_[j];
        }
        if (ok && j < text_.size()) ++j;  // the closing quote
        while (ok && j < text_.size() && IsSpace(text_[j]) && text_[j] != '\n') ++j;
        if (!ok || j >= text_.size() || text_[j] != ']') {
            Fault(j >= text_.size()
                      ? KORVEX_TR_NOOP("PdnRead", "the file ends inside a tag [ ]")
                      : KORVEX_TR_NOOP("PdnRead", "a tag is not written as [Name \"value\"]"));
            SkipPast('\n', {});
            return;
        }
        i_ = j + 1;
        game_.tags.emplace_back(std::move(name), std::move(value));
    }

    void Word() {
        std::size_t j = i_;
        while (j < text_.size() && !EndsWord(text_[j])) ++j;
        std::string word(text_.substr(i_, j - i_));
        i_ = j;
        // A move number ("12.", "12...", "12.c3-d4") may stand before a move without a blank.
        std::size_t digits = 0;
        while (digits < word.size() && std::isdigit(static_cast<unsigned char>(word[digits])))
            ++digits;
        if (digits < word.size() && word[digits] == '.') {
            std::size_t dots = digits;
            while (dots < word.size() && word[dots] == '.') ++dots;
            word.erase(0, dots);
        }
        if (word.empty()) return;
        if (!NormalResult(word).empty()) {
            game_.terminator = word;
            Finish();
            return;
        }
        while (word.size() > 1 && (word.back() == '*' || word.back() == '+')) word.pop_back();
        game_.moves.push_back(std::move(word));
    }

    std::string_view text_;
    std::size_t base_ = 0;  // bytes of a byte-order mark cut off the front
    std::size_t i_ = 0;
    PdnGameText game_;
    std::vector<PdnGameText> games_;
};

}  // namespace

std::vector<PdnGameText> SplitPdn(std::string_view text) {
    return Splitter(text).Run();
}

std::string NormalResult(const std::string& text) {
    if (text == "1-0" || text == "2-0") return "1-0";
    if (text == "0-1" || text == "0-2") return "0-1";
    if (text == "1/2-1/2" || text == "1-1") return "1/2-1/2";
    if (text == "*" || text == "0-0") return "*";
    return {};
}
