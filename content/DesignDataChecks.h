#pragma once

#include <string>
#include <vector>

struct GameAssets;

// Design data that loads but cannot be played: an empty stage or client list, a stage with nothing to
// treat (it could never be won), a placed issue of no kind, a number of teeth a jaw cannot have, a
// cleaning order that does not start with None or leaves out a kind the stages use, a stress limit that
// is already reached, negative gold, shares outside 0 to 1, plaque that comes off at no touch, a teeth
// distortion that can move a tooth out of its tool's reach (ToothReach.h). One line each, naming the file
// and the field.
//
// A random range whose minimum is above its maximum is not among them: it draws exactly the minimum,
// which plays.
std::vector<std::string> DesignDataProblems(const GameAssets& assets);
