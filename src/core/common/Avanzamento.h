#pragma once
// Progress and stop request of a long job. The job runs on a worker thread and polls
// `Fermato()` after each step; the window that shows the progress reads `massimo` and
// `posizione` from the user-interface thread and sets `stop` when the user asks to end
// the job early. All fields are atomics, so no lock is needed on either side.

#include <atomic>
#include <cstdint>

namespace qn {

struct Avanzamento {
    std::atomic<bool> stop{false};        // true: the user asked to end the job
    std::atomic<int64_t> massimo{0};      // number of steps of the job (0: not known yet)
    std::atomic<int64_t> posizione{0};    // steps done so far

    void ImpostaMassimo(int64_t passi) { massimo.store(passi, std::memory_order_relaxed); }
    void ImpostaPosizione(int64_t passo) { posizione.store(passo, std::memory_order_relaxed); }
    bool Fermato() const { return stop.load(std::memory_order_relaxed); }
    void Ferma() { stop.store(true, std::memory_order_relaxed); }
};

}  // namespace qn
