#pragma once
#include <iosfwd>
#include <string>

#include "engine/driver/PlaytestTarget.h"

namespace sa {

// Runs a playtest script: one command a line; a line starting with '#' is a comment. Exit status: 0 when every
// expect held, 1 when one failed (the run stops there), 2 on a bad line (with its number).
//
//   wait SECONDS | frames N | tap PATH | tap-tag TAG | tap-at X Y | drag X1 Y1 X2 Y2 SECONDS
//   type TEXT | set-int KEY N | set-float KEY X | set-long KEY N | set-string KEY TEXT
//   print KEY | expect KEY VALUE | expect-text PATH TEXT | expect-active PATH true|false
//   expect-pos PATH X Y TOLERANCE | dump-tree | dump-store | screenshot FILE.png
//
// Paths are object names from a scene root joined by '/'. Text arguments run to the end of the line;
// expect-text compares the shown text without its leading and trailing white space. A tap fails when
// the target is covered; expect-pos holds when the object is within TOLERANCE of (X, Y), in the units
// PlaytestTarget::PositionOf gives.
class PlaytestRunner {
public:
    PlaytestRunner(PlaytestTarget& target, std::ostream& out) : target_(target), out_(out) {}

    int Run(std::istream& script);
    // Runs one line; returns the status so far (0 to go on).
    int RunLine(const std::string& line, int lineNumber);

private:
    int Fail(const std::string& message);
    int Bad(int lineNumber, const std::string& message);
    double FramesFor(float seconds, bool roundUp) const;

    PlaytestTarget& target_;
    std::ostream& out_;
};

}  // namespace sa
