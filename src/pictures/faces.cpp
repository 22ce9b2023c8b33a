/*
 * Lends out one constant list of drawing names by reference, so no call copies it and the
 * reference holds until the program ends.
 */
#include "faces.h"

namespace kutyapik {

namespace {

const std::vector<std::string> kFaceNames{
    "face-cat",  "face-fox",    "face-frog",    "face-fish", "face-star",     "face-sun",
    "face-owl",  "face-rocket", "face-penguin", "face-bear", "face-elephant", "face-rabbit",
    "face-boat", "face-turtle", "face-lion",    "face-dog"};

}  // namespace

const std::vector<std::string>& faceNames() {
    return kFaceNames;
}

}  // namespace kutyapik
