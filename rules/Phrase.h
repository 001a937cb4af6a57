// A text the player may read, kept as its English source (with %1..%9) and its arguments, so
// the plain layers stay without Qt: English() writes it out for korvex-cli and the tests, and
// the window translates the source and each argument where it shows the text.
#pragma once

#include <string>
#include <vector>

// Marks a source text for lupdate (given to it as an alias of QT_TRANSLATE_NOOP) and makes it a
// Phrase. The context names the translator's group; keep the text stable, it is the key.
#define KORVEX_TR_NOOP(context, text) ::Phrase::Source(context, text)

class Phrase {
  public:
    Phrase() = default;
    static Phrase Source(const char* context, const char* text);
    // A file name, a move as written, a number: shown as it is, never translated.
    static Phrase Verbatim(std::string text);

    // The phrase with its next argument (%1, then %2, ...) filled in.
    Phrase Arg(Phrase arg) const;
    Phrase Arg(const std::string& verbatim) const;
    Phrase Arg(long long number) const;

    bool Empty() const { return m_text.empty(); }
    // Null for a verbatim text.
    const char* Context() const { return m_context; }
    const std::string& Text() const { return m_text; }
    const std::vector<Phrase>& Args() const { return m_args; }

    std::string English() const;

  private:
    const char* m_context = nullptr;
    std::string m_text;
    std::vector<Phrase> m_args;
};

// Fills %1..%9 of text with args in one pass, so an argument's own '%' is left alone.
std::string FillPlaceholders(const std::string& text, const std::vector<std::string>& args);
