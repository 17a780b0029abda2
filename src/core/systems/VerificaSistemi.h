#pragma once
// Checks of the shipped system data: every block where the builders look for it, in the
// exact format, and every column set proved to keep the guarantee its entry promises
// (exhaustively, see Copertura.h).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "systems/Copertura.h"

namespace qn {

struct EsitoBloccoSistema {
    std::string nome;
    ProblemaCopertura problema;
    size_t colonne = 0;
    std::vector<std::string> errori;
    double secondi = 0;  // time of the guarantee proof
};

struct EsitoVerificaSistemi {
    std::vector<std::string> errori;  // of the file as a whole
    std::vector<EsitoBloccoSistema> blocchi;
    bool ok() const;
    std::string Riassunto() const;  // every error, one a line
};

// Runs `lavori` over `fili` threads (0: all the cores) and returns when all are done.
// When a job throws, no further job is started; the jobs already running finish, and
// the first exception thrown is thrown again here, on the caller's thread.
void EseguiInParallelo(const std::vector<std::function<void()>>& lavori, unsigned fili);

// Proves the guarantee of a block and puts any failure in `esito.errori`.
void ProvaGaranzia(EsitoBloccoSistema& esito, const std::vector<MascheraColonna>& colonne);

// "Impostazioni\Immediati": every line ends in CR LF; the file is made of blocks only; each
// of `attesi` is there once and no name twice; every block's name is an immediate entry
// text; read through the builders' reader, it holds exactly the columns its text states,
// each of its numbers of positions 1..n in ascending order, no two alike, and keeps the
// guarantee.
EsitoVerificaSistemi VerificaImmediati(std::string_view testo, const std::vector<std::string>& attesi, unsigned fili = 0);

}  // namespace qn
