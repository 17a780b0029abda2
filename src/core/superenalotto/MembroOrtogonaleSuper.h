#pragma once
// The SuperEnalotto member of the system builder (systems/MembroOrtogonale.h): columns
// of six numbers, forecasts of 10 to 55 numbers, integral, immediate and reduced systems.

#include "systems/MembroOrtogonale.h"

namespace qn {

const MembroOrtogonale& MembroOrtogonaleSuper();

}  // namespace qn
