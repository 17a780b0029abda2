#pragma once
#include <string>

#include "archive/Record.h"

namespace qn {

// Name of the backup folder of a draw date: day_month_year_BK, no leading zeros.
std::string NomeCartellaBackup(const Data& ultimaEstrazione);

// Copies every file of `cartellaArchivio` into `cartellaBackup`/<NomeCartellaBackup>,
// creating it when missing and overwriting files of the same name. Returns the folder.
std::string EseguiBackupAutomatico(const std::string& cartellaArchivio, const std::string& cartellaBackup,
                                   const Data& ultimaEstrazione);

}  // namespace qn
