#pragma once
// A crash in the middle of a write: the action runs in a child process that ends abruptly
// (no clean-up of any kind) at a chosen step of the file layer.

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string_view>

#include "common/File.h"

namespace qntest {

inline constexpr int CrashSimulato = 77;

// Runs `azione` in a child process that ends just before the first step of the file layer
// for which `ferma` (given the step's name) answers true. Returns the child's exit code:
// CrashSimulato when it ended there, 0 when the action ended first, 3 when it threw,
// -1 when it did not exit.
inline int EseguiFinoA(const std::function<bool(std::string_view)>& ferma, const std::function<void()>& azione) {
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        qn::ImpostaPuntoGuasto([&](std::string_view passo) {
            if (ferma(passo)) ::_exit(CrashSimulato);
        });
        try {
            azione();
        } catch (...) {
            ::_exit(3);
        }
        ::_exit(0);
    }
    int stato = 0;
    ::waitpid(figlio, &stato, 0);
    return WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
}

}  // namespace qntest
