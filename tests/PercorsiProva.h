#pragma once
// Where the tests find the real archive data and the archive converter. The paths belong
// to the build folder, so they live in one generated source: the tests' own objects stay
// the same in every build folder and a compiler cache can share them.

const char* PercorsoDati();
const char* PercorsoConverti();
// The controls' table (tests/ui/controlli).
const char* PercorsoControlli();
// The printouts' table (tests/ui/stampe).
const char* PercorsoStampe();
