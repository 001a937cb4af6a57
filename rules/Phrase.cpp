/*
 * Builds and renders Phrase values. Source keeps a context with the English source, Verbatim keeps
 * text with no context, and Arg returns a copy carrying one more argument. English renders each
 * argument first, recursively, then fills the placeholders.
 */
#include "Phrase.h"

Phrase Phrase::Source(const char* context, const char* text) {
    Phrase p;
    p.m_context = context;
    p.m_text = text;
    return p;
}

Phrase Phrase::Verbatim(std::string text) {
    Phrase p;
    p.m_text = std::move(text);
    return p;
}

Phrase Phrase::Arg(Phrase arg) const {
    Phrase p = *this;
    p.m_args.push_back(std::move(arg));
    return p;
}

Phrase Phrase::Arg(const std::string& verbatim) const {
    return Arg(Verbatim(verbatim));
}

Phrase Phrase::Arg(long long number) const {
    return Arg(Verbatim(std::to_string(number)));
}

std::string Phrase::English() const {
    if (m_args.empty()) return m_text;
    std::vector<std::string> args;
    for (const Phrase& a : m_args) args.push_back(a.English());
    return FillPlaceholders(m_text, args);
}

std::string FillPlaceholders(const std::string& text, const std::vector<std::string>& args) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // k is the digit's zero-based argument index. At the last character k is args.size(), so a
        // final '%' is copied. A '%' with no matching argument, as "%3" with two arguments or
        // "%0", stays as written.
        const std::size_t k = i + 1 < text.size() ? std::size_t(text[i + 1] - '1') : args.size();
        if (text[i] == '%' && k < args.size() && text[i + 1] >= '1') {
            out += args[k];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}
