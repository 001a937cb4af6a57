// Positions and moves written the short way in tests (plain C++, for every layer's tests).
#pragma once

#include <initializer_list>
#include <sstream>
#include <string>

#include "rules/Board.h"

// "m21 M5 o17 O9": user man on square 21, user king on 5, opponent man on 17, opponent king on 9.
inline Board MakeBoard(const std::string& pieces) {
    Board b = EmptyBoard();
    std::istringstream in(pieces);
    std::string token;
    while (in >> token) {
        const int s = std::stoi(token.substr(1));
        const char kind = token[0];
        b[s] = kind == 'm'   ? UserMan
               : kind == 'M' ? UserKing
               : kind == 'o' ? OpponentMan
                             : OpponentKing;
    }
    return b;
}

// A move's path string: one character per square visited.
inline std::string PathOf(std::initializer_list<int> squares) {
    std::string path;
    for (int s : squares) path.push_back(static_cast<char>(s));
    return path;
}
