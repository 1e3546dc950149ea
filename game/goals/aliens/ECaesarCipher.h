#pragma once
#include <string>
#include <string_view>

namespace game {

// The letter shift of the alien script: a letter a-z or A-Z moves forward by key mod 26 places within
// its own case, wrapping from z to a. Everything else (digits, spaces, punctuation, accented letters
// and any other byte of UTF-8 text) stays as it is, so a shifted text is still valid UTF-8.
class ECaesarCipher {
  public:
    static char Cipher(char ch, int key);
    static std::string Encipher(std::string_view input, int key);
};

}  // namespace game
