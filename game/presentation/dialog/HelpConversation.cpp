/*
 * Turns one table of texts into the pages of a talk and hands them to the scene's dialog box. The
 * sentence list comes from the same table, so an edited or added text reaches both.
 */
#include "game/presentation/dialog/HelpConversation.h"

#include "game/presentation/dialog/Dialog.h"

namespace game {

namespace {

// One entry is one page. Adjacent literals join, so the comma, not the line end, closes a page.
const char* const kPageTexts[] = {
    "Welcome, director! I am Tobiel, from the ministry. Your employees work at their tables and discover "
    "asteroids, planets and galaxies.",
    "Sell what they discover for money, then buy and upgrade tables, open departments and build rockets. "
    "Missions reward you with experience and popularity.",
};

}  // namespace

std::vector<DialogGuide> HelpConversation::Pages() {
    std::vector<DialogGuide> pages;
    for (const char* text : kPageTexts) {
        DialogGuide page;
        page.actor = kSpeaker;
        page.text = text;
        page.sprite = kFace;
        pages.push_back(std::move(page));
    }
    return pages;
}

std::vector<std::string> HelpConversation::Sentences() {
    return {std::begin(kPageTexts), std::end(kPageTexts)};
}

bool HelpConversation::Play() {
    Dialog* box = Dialog::GetDialog();
    if (!box) return false;
    box->Show(DialogGuide::kDefaultMouth, Pages());
    return true;
}

}  // namespace game
