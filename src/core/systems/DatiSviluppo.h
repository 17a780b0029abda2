#pragma once
// The data files of the immediate and reduced systems, "Impostazioni\Immediati" and
// "Impostazioni\Riduttore" of the program folder. They ship with the program and are
// only read: each is read once per program run, on its first use, and kept indexed in
// memory for every builder. A missing or unreadable file is an error of the
// development that needs it; nothing here ever creates a file.

#include <memory>
#include <mutex>
#include <string>

#include "systems/FileRiduttore.h"

namespace qn {

class DatiSviluppo {
public:
    // The data of the program folder `cartella` (one object per folder, kept for the run).
    static std::shared_ptr<DatiSviluppo> Di(const std::string& cartella);

    // The text of "Impostazioni\Immediati" / the index of "Impostazioni\Riduttore".
    // Throws ErroreDatiSistema naming the file when it is missing or cannot be read; a
    // later call tries again.
    std::shared_ptr<const std::string> Immediati();
    std::shared_ptr<const IndiceRiduttore> Riduttore();

    explicit DatiSviluppo(std::string cartella);

private:
    std::string cartella_;
    std::mutex blocco_;
    std::shared_ptr<const std::string> immediati_;
    std::shared_ptr<const IndiceRiduttore> riduttore_;
};

}  // namespace qn
