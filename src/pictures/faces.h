#pragma once

#include <string>
#include <vector>

namespace kutyapik {

// The pictures a child who cannot read picks "who plays" by, one per profile: the built-in
// drawings' names (PictureCatalog), each drawn square, to be shown at 48 to 160 pixels.
//
// In the order profiles take them. The first ones differ most, in colour and in outline alike (a
// grey cat, an orange fox, a green frog, a blue fish, a pink star, a yellow sun, a purple owl, a
// red rocket), so that the few profiles most homes have are told apart at a glance; those that
// come later are each still their own, but look more like one drawn before them (the dog like
// the bear, the lion like the sun).
const std::vector<std::string>& faceNames();

}  // namespace kutyapik
