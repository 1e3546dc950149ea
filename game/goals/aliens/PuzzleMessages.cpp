/*
 * Holds the fixed alien messages and finds their English text by id. The ids are not stored in the
 * table but derived from the text by APuzzleFragment::IdOf, so rewording a message can give it a
 * different id from the one already saved.
 */
#include "game/goals/aliens/PuzzleMessages.h"

#include <map>

#include "game/goals/aliens/APuzzleFragment.h"

namespace game {

const std::vector<PuzzleMessages::Message>& PuzzleMessages::All() {
    // Experience comes before money: the first entry pays 100 experience and 20000 money and takes
    // place 1. Array order decides when words enter the code, while the last number decides the
    // place in the list, so the two differ. The 17 entries use places 1 to 16 once each plus a
    // single 0, which has to stay in step with kListed.
    static const std::vector<Message> messages{
        {"I can't deploy that.", 100, 20000, 1},
        {"Emergency Broadcast System test. OQMDNHEI 01000101 01010100.", 100, 20000, 2},
        {"over and out.", 100, 20000, 3},
        {"Is there any way to forgive my bank debts?", 100, 20000, 0},
        {"Several parliamentarians are undercover extraterrestrials.", 100, 20000, 4},
        {"Two hundred million humans today are actually infiltrated extraterrestrials. We have been "
         "infiltrating society for over 5000 thousand years.",
         500, 20000, 6},
        {"We have had a base at the center of the Earth for over a million years.", 500, 20000, 8},
        {"In the Earth's mantle there is a species of worm that survive high temperatures, they grow up to 1km "
         "and can live up to two centuries. They go to the surface of the Sahara desert every three thousand "
         "years.",
         500, 20000, 10},
        {"There is a galactic federation on the side of the Via Lactea, it is a super inhabited galaxy with more "
         "than seven hundred and eighty quadrillion inhabitants.",
         500, 20000, 11},
        {"Our species is called Grays.", 500, 20000, 12},
        {"The reason we are infiltrated is a big phenomenon that will happen in a few years, and we want to "
         "protect the human race.",
         500, 20000, 14},
        {"Five hundred thousand light-years from the Milky Way there is a black hole that teleports you to "
         "another Universe.",
         500, 20000, 15},
        {"eeeeeoooo iiiiaaaaeeee ooooiiii eeee nakakakakak loloelepelep", 100, 5000, 9},
        {"jajajaja oiillllll euuuuu ioooooop paaaaaap", 100, 5000, 13},
        {"military transmission test eol eirodm eontn eolaaoe oauioe euuuuuu", 4500, 5000, 5},
        {"abcdefgh qwerty test military test euiopqewerr", 100, 5000, 7},
        {"found oil at coordinates 739035.33 -656.56 38495.65", 100, 5000, 16},
    };
    return messages;
}

const char* PuzzleMessages::TextOf(std::string_view id) {
    // Built on the first call and kept. The transparent comparator lets find take the string_view
    // without building a string, and the stored pointers are literals, so a returned text stays
    // valid.
    static const std::map<std::string, const char*, std::less<>> byId = [] {
        std::map<std::string, const char*, std::less<>> m;
        for (const Message& message : All()) m.emplace(APuzzleFragment::IdOf(message.text), message.text);
        return m;
    }();
    auto it = byId.find(id);
    return it == byId.end() ? nullptr : it->second;
}

}  // namespace game
