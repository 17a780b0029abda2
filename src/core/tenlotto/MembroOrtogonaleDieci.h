#pragma once
// The 10eLotto member of the system builder (systems/MembroOrtogonale.h): columns of
// ten numbers, one ticket a column, integral and immediate systems only.

#include "systems/MembroOrtogonale.h"

namespace qn {

const MembroOrtogonale& MembroOrtogonaleDieci();

}  // namespace qn
