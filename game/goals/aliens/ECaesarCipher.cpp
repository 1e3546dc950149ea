#include "game/goals/aliens/ECaesarCipher.h"

namespace game {

char ECaesarCipher::Cipher(char ch, int key) {
    const bool upper = ch >= 'A' && ch <= 'Z';
    const bool lower = ch >= 'a' && ch <= 'z';
    if (!upper && !lower) return ch;
    const int base = upper ? 'A' : 'a';
    // A negative key shifts backwards: the remainder is taken into 0..25 first.
    const int shift = ((key % 26) + 26) % 26;
    return static_cast<char>(base + (ch - base + shift) % 26);
}

std::string ECaesarCipher::Encipher(std::string_view input, int key) {
    std::string out(input);
    for (char& c : out) c = Cipher(c, key);
    return out;
}

}  // namespace game
