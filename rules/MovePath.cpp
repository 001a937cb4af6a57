#include "MovePath.h"

#include <algorithm>

bool MovePath::operator==(const MovePath& o) const {
    return count == o.count && std::equal(squares, squares + count, o.squares);
}

std::string PathToString(const MovePath& path) {
    return std::string(reinterpret_cast<const char*>(path.squares), path.count);
}

bool PathFromString(const std::string& text, MovePath& path) {
    if (text.size() > MaxPathSquares) return false;
    path = MovePath{};
    path.count = static_cast<std::uint8_t>(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto sq = static_cast<std::uint8_t>(text[i]);
        if (sq >= NumSquares) return false;
        path.squares[i] = sq;
    }
    return true;
}
