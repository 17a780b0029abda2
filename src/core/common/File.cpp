#include "common/File.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace qn {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view NomeGiornale = ".qn-giornale";
// Version 3 records, for every file of the set, its content before the change and its
// new content (size and hash), so that a journal found later never overwrites a file
// changed since, and a folder copied whole (new inodes, same contents) still settles.
// Version 4 adds, for every file, the group of files that settle together (version 3
// settles the whole set together). Version 5 adds the spare copies of an earlier change
// that had finished, which could not be removed: a line each, with the content it held,
// so that they stay known for spare; and the journal of a change that had finished whose
// tidying up failed ("conclusa" in place of the direction), which names only such copies
// (a journal with none of these is written as version 4). Versions 2 (inode, size,
// modification time) and 1 (no states, never acted upon) are still read.
// A journal is a few lines: a larger one is none of ours.
constexpr std::size_t LimiteGiornale = 64 * 1024;
constexpr std::string_view IntestazioneGiornale5 = "QN-GIORNALE 5";
constexpr std::string_view IntestazioneGiornale = "QN-GIORNALE 4";
constexpr std::string_view IntestazioneGiornale3 = "QN-GIORNALE 3";
constexpr std::string_view IntestazioneGiornale2 = "QN-GIORNALE 2";
constexpr std::string_view IntestazioneGiornale1 = "QN-GIORNALE 1";
constexpr std::string_view SegnoNuovo = ".qn-nuovo-";
constexpr std::string_view SegnoVecchio = ".qn-vecchio-";
constexpr mode_t PermessiNuovoFile = 0644;

// One replace at a time in the whole program: a replace first settles its folder, and
// must not take another thread's fresh temporary files for leftovers.
std::mutex& mutexSostituzioni() {
    static std::mutex m;
    return m;
}

// Holds a folder against the replaces of every other process, other copies of the program
// saving into the same folder included: a lock on the folder itself (flock), taken before
// its leftovers are settled and kept to the end of the replace, so that a copy never takes
// another's fresh temporary files for leftovers. A file system without such locks, or a
// folder that is not there, is worked on as before.
class BloccoCartella {
public:
    explicit BloccoCartella(const std::string& cartella) {
        fd_ = ::open(cartella.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0) return;
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EINTR) continue;
            if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() > limite) {
                const bool occupata = errno == EWOULDBLOCK;
                ::close(fd_);
                fd_ = -1;
                if (!occupata) return;
                throw ErroreFile("La cartella " + cartella +
                                 " è occupata da un altro programma che vi salva dei file da più di 30 secondi");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    ~BloccoCartella() {
        if (fd_ >= 0) ::close(fd_);
    }
    BloccoCartella(const BloccoCartella&) = delete;
    BloccoCartella& operator=(const BloccoCartella&) = delete;

private:
    int fd_ = -1;
};

std::function<void(std::string_view)>& puntoGuasto() {
    static std::function<void(std::string_view)> h;
    return h;
}
void passo(std::string_view nome) {
    if (auto& h = puntoGuasto()) h(nome);
}

std::string errnoTesto(const std::string& cosa, const std::string& percorso) {
    return cosa + " " + percorso + ": " + std::strerror(errno);
}

std::string unisci(const std::string& cartella, std::string_view nome) {
    return cartella + "/" + std::string(nome);
}

bool esiste(const std::string& percorso) {
    struct stat st;
    return ::lstat(percorso.c_str(), &st) == 0;
}

// A plain name of a file in the folder: no separator, no "." or "..", nothing that
// would break a line of the journal.
bool nomeSemplice(std::string_view nome) {
    if (nome.empty() || nome == "." || nome == "..") return false;
    for (char c : nome)
        if (c == '/' || c == '\0' || c == '\n' || c == '\r' || c == '\t') return false;
    return true;
}

bool finaleCasuale(std::string_view nome, std::string_view segno) {
    const auto p = nome.rfind(segno);
    if (p == std::string_view::npos || nome.size() != p + segno.size() + 6) return false;
    for (char c : nome.substr(p + segno.size()))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

// The temporary name of `nome` with `segno`: ".<nome><segno>" and mkstemp's six characters.
std::string modelloTemporaneo(const std::string& cartella, std::string_view nome, std::string_view segno) {
    return unisci(cartella, "." + std::string(nome) + std::string(segno) + "XXXXXX");
}

int creaTemporaneo(std::string& modello) {
    std::vector<char> nome(modello.begin(), modello.end());
    nome.push_back('\0');
    int fd = ::mkstemp(nome.data());
    if (fd >= 0) modello.assign(nome.data());
    return fd;
}

void scriviTutto(int fd, std::string_view dati, bool& ok) {
    const char* p = dati.data();
    std::size_t resto = dati.size();
    while (ok && resto > 0) {
        ssize_t n = ::write(fd, p, resto);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        p += n;
        resto -= static_cast<std::size_t>(n);
    }
}

// Writes a fresh temporary file of `nome` in `cartella`, with the given permission bits,
// through `scrivi(fd, ok)` (which clears `ok` when a write fails, errno telling why, and
// may throw: the temporary file is then removed), and syncs it; returns the file's name
// (not its path).
template <class Scrivi>
std::string scriviTemporaneoCon(const std::string& cartella, std::string_view nome, std::string_view segno,
                                mode_t permessi, Scrivi&& scrivi) {
    std::string tmp = modelloTemporaneo(cartella, nome, segno);
    int fd = creaTemporaneo(tmp);
    if (fd < 0) throw ErroreFile(errnoTesto("Impossibile creare il file temporaneo per", unisci(cartella, nome)));
    bool ok = ::fchmod(fd, permessi) == 0;
    int errore = ok ? 0 : errno;
    if (ok) {
        try {
            scrivi(fd, ok);
        } catch (...) {
            ::close(fd);
            ::unlink(tmp.c_str());
            throw;
        }
        if (!ok) errore = errno;
    }
    if (ok) {
        try {
            passo("sincronizza file");
        } catch (...) {
            ::close(fd);
            ::unlink(tmp.c_str());
            throw;
        }
        if (::fsync(fd) != 0) {
            ok = false;
            errore = errno;
        }
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        errore = errno;
    }
    if (!ok) {
        errno = errore;
        std::string msg = errnoTesto("Errore di scrittura di", unisci(cartella, nome));
        ::unlink(tmp.c_str());
        throw ErroreFile(msg);
    }
    return fs::path(tmp).filename().string();
}

// Writes `contenuto` to a fresh temporary file of `nome` in `cartella` (see above).
std::string scriviTemporaneo(const std::string& cartella, std::string_view nome, std::string_view segno,
                             std::string_view contenuto, mode_t permessi) {
    return scriviTemporaneoCon(cartella, nome, segno, permessi,
                               [&](int fd, bool& ok) { scriviTutto(fd, contenuto, ok); });
}

// Copies the file `sorgente` to a fresh temporary file of `nome` in `cartella` (see
// above), a block at a time, so that a file of any size is never held in memory. The
// source must be a regular file and is never followed through a link; ErroreFile naming
// it when it is not so or cannot be read to its end.
std::string copiaTemporaneo(const std::string& cartella, std::string_view nome, std::string_view segno,
                            const std::string& sorgente, mode_t permessi) {
    // Not blocking: a fifo put there meanwhile is refused, never waited on.
    const int da = ::open(sorgente.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (da < 0) throw ErroreFile(errnoTesto("Impossibile leggere", sorgente));
    struct Chiudi {
        int fd;
        ~Chiudi() { ::close(fd); }
    } chiudi{da};
    struct stat st;
    if (::fstat(da, &st) != 0) throw ErroreFile(errnoTesto("Impossibile leggere", sorgente));
    if (!S_ISREG(st.st_mode)) throw ErroreFile("Impossibile leggere " + sorgente + ": non è un file");
    return scriviTemporaneoCon(cartella, nome, segno, permessi, [&](int fd, bool& ok) {
        std::vector<char> blocco(std::size_t(1) << 20);
        while (ok) {
            const ssize_t n = ::read(da, blocco.data(), blocco.size());
            if (n < 0) {
                if (errno == EINTR) continue;
                throw ErroreFile(errnoTesto("Impossibile leggere", sorgente));
            }
            if (n == 0) break;
            scriviTutto(fd, std::string_view(blocco.data(), static_cast<std::size_t>(n)), ok);
        }
    });
}

// Makes the entries of `cartella` (files created, renamed or removed) durable. A file
// system that cannot sync a folder at all (EINVAL) offers no more than it already did.
void sincronizza(const std::string& cartella) {
    passo("sincronizza");
    int fd = ::open(cartella.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) throw ErroreFile(errnoTesto("Impossibile sincronizzare la cartella", cartella));
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    const int e = errno;
    ::close(fd);
    errno = e;
    if (!ok) throw ErroreFile(errnoTesto("Impossibile sincronizzare la cartella", cartella));
}

void rinomina(const std::string& da, const std::string& a) {
    if (std::rename(da.c_str(), a.c_str()) != 0) throw ErroreFile(errnoTesto("Impossibile sostituire", a));
}

// What identifies one content of a file: its size and a 64-bit hash of its bytes (FNV-1a),
// "size:hash" in hexadecimal. Whatever copy of the file holds those bytes, under whatever
// inode, is that content.
std::string statoTesto(std::string_view contenuto) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : contenuto) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char esadecimale[17];
    std::snprintf(esadecimale, sizeof esadecimale, "%016llx", static_cast<unsigned long long>(h));
    return std::to_string(contenuto.size()) + ":" + esadecimale;
}

// The content of the file now: "-" when there is none. Something that is not a regular
// file (a symbolic link, which a rename replaces and a restore puts back as it was) is
// known by what it is: the link's own text, or its kind.
std::string statoDi(const std::string& percorso) {
    struct stat st;
    if (::lstat(percorso.c_str(), &st) != 0) {
        if (errno == ENOENT) return "-";
        throw ErroreFile(errnoTesto("Impossibile leggere", percorso));
    }
    if (S_ISREG(st.st_mode)) return statoTesto(LeggiTutto(percorso));
    std::string descrizione = "\x01tipo " + std::to_string(st.st_mode & S_IFMT);
    if (S_ISLNK(st.st_mode)) {
        std::error_code ec;
        descrizione += " " + fs::read_symlink(percorso, ec).string();
    }
    return statoTesto(descrizione);
}

bool statoValido(std::string_view s) {
    if (s == "-") return true;
    const auto duePunti = s.find(':');
    if (duePunti == std::string_view::npos || duePunti == 0 || s.size() != duePunti + 17) return false;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (i != duePunti && !(i < duePunti ? std::isdigit(static_cast<unsigned char>(s[i]))
                                            : std::isxdigit(static_cast<unsigned char>(s[i]))))
            return false;
    return true;
}

// A journal of version 2 knew a file by inode, size and modification time. The inode is
// left out of the comparison (a copied folder gives every file a new one, with the same
// size and time), the rest still tells a rewrite.
std::string statoDi2(const std::string& percorso) {
    struct stat st;
    if (::lstat(percorso.c_str(), &st) != 0) return "-";
    return std::to_string(st.st_size) + ":" + std::to_string(st.st_mtim.tv_sec) + "." +
           std::to_string(st.st_mtim.tv_nsec);
}
std::string senzaInode(const std::string& stato) {
    const auto p = stato.find(':');
    return stato == "-" || p == std::string::npos ? stato : stato.substr(p + 1);
}

bool statoValido2(std::string_view s) {
    if (s == "-") return true;
    int separatori = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == ':' || c == '.') {
            if (i == 0 || !std::isdigit(static_cast<unsigned char>(s[i - 1]))) return false;
            ++separatori;
        } else if (!std::isdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return separatori == 3 && std::isdigit(static_cast<unsigned char>(s.back()));
}

// One file of a set: its name, the temporary file with its new content, and the old
// content kept aside ("-" when the file did not exist); `prima` and `dopo` are the states
// of the file before the change and of its new content (empty in a journal of version 1,
// which knew neither).
struct Voce {
    std::string nome;
    std::string nuovo;
    std::string vecchio = "-";
    std::string prima;
    std::string dopo;
    int gruppo = 0;  // the files of one group settle together
};

// A spare copy of an earlier change that had finished, whose removal failed: its name in
// the folder and the content it held then.
struct Scarto {
    std::string nome;
    std::string stato;
};

enum class Verso { Avanti, Indietro };

// The lines of the spare copies `scarti`: each starts with an empty field, which no
// file's name is.
std::string righeScarti(const std::vector<Scarto>& scarti) {
    std::string testo;
    for (const auto& k : scarti) testo += "\t" + k.nome + "\t" + k.stato + "\n";
    return testo;
}

// Puts the journal `testo` in place in `cartella`, durably. `inPosto`, when given, turns
// true once it has taken the place of the one before.
void scriviTestoGiornale(const std::string& cartella, const std::string& testo, bool* inPosto = nullptr) {
    const std::string tmp =
        unisci(cartella, scriviTemporaneo(cartella, NomeGiornale, SegnoNuovo, testo, PermessiNuovoFile));
    try {
        passo("giornale");
        rinomina(tmp, unisci(cartella, NomeGiornale));
    } catch (...) {
        ::unlink(tmp.c_str());
        throw;
    }
    if (inPosto) *inPosto = true;
    sincronizza(cartella);
}

void scriviGiornale(const std::string& cartella, Verso verso, const std::vector<Voce>& voci,
                    const std::vector<Scarto>& scarti = {}, bool* inPosto = nullptr) {
    std::string testo(scarti.empty() ? IntestazioneGiornale : IntestazioneGiornale5);
    testo += verso == Verso::Avanti ? "\navanti\n" : "\nindietro\n";
    for (const auto& v : voci)
        testo += v.nome + "\t" + v.nuovo + "\t" + v.vecchio + "\t" + v.prima + "\t" + v.dopo + "\t" +
                 std::to_string(v.gruppo) + "\n";
    testo += righeScarti(scarti) + "fine\n";
    scriviTestoGiornale(cartella, testo, inPosto);
}

// The journal of a change that had finished, done or undone, whose tidying up failed: it
// names only the spare copies still in the folder (maybe none), so that the next settle
// removes them, and itself, without speaking of an interrupted change.
void scriviGiornaleConcluso(const std::string& cartella, const std::vector<Scarto>& scarti) {
    scriviTestoGiornale(cartella, std::string(IntestazioneGiornale5) + "\nconclusa\n" + righeScarti(scarti) + "fine\n");
}

struct Giornale {
    int versione = 4;
    Verso verso = Verso::Avanti;
    bool conclusa = false;  // a change that had finished: only spare copies are named
    std::vector<Voce> voci;
    std::vector<Scarto> scarti;
};

// The text of the journal at `percorso`. A journal of ours is a regular file of a few
// lines: anything else (a pipe, a device, a link, a folder, a file far too large) is never
// opened, or never read whole, and nullopt says why in `motivo`.
std::optional<std::string> testoGiornale(const std::string& percorso, std::string& motivo) {
    auto nonUnFile = [&] {
        motivo = "non è un file";
        return std::nullopt;
    };
    auto troppoGrande = [&](std::uintmax_t byte) {
        motivo = "è troppo grande per essere un giornale (" + std::to_string(byte) + " byte)";
        return std::nullopt;
    };
    struct stat st;
    if (::lstat(percorso.c_str(), &st) != 0) throw ErroreFile(errnoTesto("Impossibile leggere", percorso));
    if (!S_ISREG(st.st_mode)) return nonUnFile();
    if (static_cast<std::uintmax_t>(st.st_size) > LimiteGiornale) return troppoGrande(static_cast<std::uintmax_t>(st.st_size));
    // Whatever took its place meanwhile, the open never waits and never follows a link.
    const int fd = ::open(percorso.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ELOOP) return nonUnFile();
        throw ErroreFile(errnoTesto("Impossibile leggere", percorso));
    }
    std::string testo;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return nonUnFile();
    }
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int e = errno;
            ::close(fd);
            errno = e;
            throw ErroreFile(errnoTesto("Impossibile leggere", percorso));
        }
        if (n == 0) break;
        testo.append(buf, static_cast<std::size_t>(n));
        if (testo.size() > LimiteGiornale) {
            ::close(fd);
            return troppoGrande(testo.size());
        }
    }
    ::close(fd);
    return testo;
}

std::optional<std::pair<std::string, bool>> copiaDi(std::string_view nome);

// Reads the journal of `cartella`; a journal that is not one of ours, whole, naming
// only our own temporary files, is refused rather than acted upon. nullopt, with
// `motivo`, for one that is not even a regular file of a few lines.
std::optional<Giornale> leggiGiornale(const std::string& cartella, std::string& motivo) {
    const std::string percorso = unisci(cartella, NomeGiornale);
    const auto testo = testoGiornale(percorso, motivo);
    if (!testo) return std::nullopt;
    const auto righe = DividiRighe(*testo);
    auto danneggiato = [&] { return ErroreFile("Giornale delle modifiche danneggiato: " + percorso); };
    if (righe.size() < 3 || righe.back() != "fine") throw danneggiato();
    Giornale g;
    if (righe[0] == IntestazioneGiornale5) g.versione = 5;
    else if (righe[0] == IntestazioneGiornale) g.versione = 4;
    else if (righe[0] == IntestazioneGiornale3) g.versione = 3;
    else if (righe[0] == IntestazioneGiornale2) g.versione = 2;
    else if (righe[0] == IntestazioneGiornale1) g.versione = 1;
    else throw danneggiato();
    const bool conStati = g.versione >= 2;
    if (righe[1] == "avanti") g.verso = Verso::Avanti;
    else if (righe[1] == "indietro") g.verso = Verso::Indietro;
    else if (righe[1] == "conclusa" && g.versione >= 5) g.conclusa = true;
    else throw danneggiato();
    std::set<std::string> nomi;
    for (std::size_t i = 2; i + 1 < righe.size(); ++i) {
        const std::string& r = righe[i];
        std::vector<std::string> campi;
        for (std::size_t inizio = 0;;) {
            const auto t = r.find('\t', inizio);
            campi.push_back(r.substr(inizio, t == std::string::npos ? std::string::npos : t - inizio));
            if (t == std::string::npos) break;
            inizio = t + 1;
        }
        if (g.versione >= 5 && campi.size() == 3 && campi[0].empty()) {
            Scarto k{campi[1], campi[2]};
            if (!copiaDi(k.nome) || !statoValido(k.stato) || k.stato == "-" || !nomi.insert(k.nome).second)
                throw danneggiato();
            g.scarti.push_back(std::move(k));
            continue;
        }
        if (campi.size() != (g.versione >= 4 ? 6u : conStati ? 5u : 3u)) throw danneggiato();
        Voce v{campi[0], campi[1], campi[2], {}, {}, 0};
        if (g.versione >= 4) {
            const std::string& gruppo = campi[5];
            if (gruppo.empty() || gruppo.size() > 6 ||
                !std::all_of(gruppo.begin(), gruppo.end(), [](char c) { return c >= '0' && c <= '9'; }))
                throw danneggiato();
            v.gruppo = std::stoi(gruppo);
        }
        if (conStati) {
            v.prima = campi[3];
            v.dopo = campi[4];
            const bool validi = g.versione >= 3 ? statoValido(v.prima) && statoValido(v.dopo)
                                                : statoValido2(v.prima) && statoValido2(v.dopo);
            if (!validi || v.dopo == "-") throw danneggiato();
            if (g.versione == 2) {
                v.prima = senzaInode(v.prima);
                v.dopo = senzaInode(v.dopo);
            }
        }
        const std::string prefisso = "." + v.nome;
        if (!nomeSemplice(v.nome) || NomeTemporaneo(v.nome) || !nomi.insert(v.nome).second ||
            !v.nuovo.starts_with(prefisso) || !finaleCasuale(v.nuovo, SegnoNuovo) ||
            v.nuovo.size() != prefisso.size() + SegnoNuovo.size() + 6 ||
            (v.vecchio != "-" && (!v.vecchio.starts_with(prefisso) || !finaleCasuale(v.vecchio, SegnoVecchio) ||
                                  v.vecchio.size() != prefisso.size() + SegnoVecchio.size() + 6)))
            throw danneggiato();
        g.voci.push_back(std::move(v));
    }
    if (g.voci.empty() != g.conclusa) throw danneggiato();
    for (const auto& k : g.scarti)
        for (const auto& v : g.voci)
            if (k.nome == v.nuovo || k.nome == v.vecchio) throw danneggiato();
    return g;
}

// Where a file of a set stands: its content before the change, its new content, neither
// (changed since), or unknown (a journal of version 1 recorded no state).
enum class Posizione { Vecchia, Nuova, Cambiata, Ignota };

std::vector<Posizione> posizioni(const std::string& cartella, const std::vector<Voce>& voci, int versione) {
    std::vector<Posizione> p;
    for (const auto& v : voci) {
        if (v.prima.empty()) {
            p.push_back(Posizione::Ignota);
            continue;
        }
        const std::string bersaglio = unisci(cartella, v.nome);
        const std::string ora = versione >= 3 ? statoDi(bersaglio) : statoDi2(bersaglio);
        p.push_back(ora == v.prima ? Posizione::Vecchia : ora == v.dopo ? Posizione::Nuova : Posizione::Cambiata);
    }
    return p;
}

// Puts the old set back: every old file kept aside returns in place, every file the set
// created is removed, and the new contents are dropped. A target that has changed since
// is left as it is (`lasciati`).
void annulla(const std::string& cartella, const std::vector<Voce>& voci, const std::vector<Posizione>& pos,
             std::vector<std::string>& lasciati) {
    for (std::size_t i = 0; i < voci.size(); ++i)
        if (pos[i] == Posizione::Nuova && voci[i].vecchio != "-" && voci[i].prima != voci[i].dopo &&
            !esiste(unisci(cartella, voci[i].vecchio)))
            throw ErroreFile("Impossibile ripristinare " + unisci(cartella, voci[i].nome) + ": manca " +
                             unisci(cartella, voci[i].vecchio));
    for (std::size_t i = 0; i < voci.size(); ++i) {
        const auto& v = voci[i];
        const std::string bersaglio = unisci(cartella, v.nome);
        if (pos[i] == Posizione::Cambiata) {
            lasciati.push_back(v.nome);
            ::unlink(unisci(cartella, v.nuovo).c_str());
            continue;
        }
        if (pos[i] == Posizione::Vecchia) {
            // The old content is in place: its copy kept aside is not needed.
            if (v.vecchio != "-") ::unlink(unisci(cartella, v.vecchio).c_str());
        } else {
            if (v.vecchio != "-") {
                const std::string vecchio = unisci(cartella, v.vecchio);
                if (esiste(vecchio)) {
                    passo("ripristino");
                    if (std::rename(vecchio.c_str(), bersaglio.c_str()) != 0)
                        throw ErroreFile(errnoTesto("Impossibile ripristinare", bersaglio));
                    // A rename between two names of one file leaves both: the old file was
                    // still in place.
                    ::unlink(vecchio.c_str());
                }
            } else if (esiste(bersaglio)) {
                passo("ripristino");
                if (::unlink(bersaglio.c_str()) != 0) throw ErroreFile(errnoTesto("Impossibile rimuovere", bersaglio));
            }
        }
        ::unlink(unisci(cartella, v.nuovo).c_str());
    }
    sincronizza(cartella);
}

void rimuoviGiornale(const std::string& cartella) {
    // No sync is needed: a journal that comes back after a crash finds its work done and
    // is settled again, and the next replace in the folder syncs the removal.
    if (::unlink(unisci(cartella, NomeGiornale).c_str()) != 0 && errno != ENOENT)
        throw ErroreFile(errnoTesto("Impossibile rimuovere", unisci(cartella, NomeGiornale)));
}

bool fileRegolare(const std::string& percorso) {
    struct stat st;
    return ::lstat(percorso.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Gives the hidden `nascosto` of `cartella` a visible name, "<nome><finale>" or, when that
// is taken, "<nome><finale>-2", "-3"...: never over an existing file. Returns the name.
std::string rendiVisibile(const std::string& cartella, const std::string& nascosto, const std::string& nome,
                          std::string_view finale) {
    passo("conserva");
    const std::string da = unisci(cartella, nascosto);
    for (int n = 1; n < 1000; ++n) {
        const std::string visibile = nome + std::string(finale) + (n == 1 ? std::string() : "-" + std::to_string(n));
        const std::string a = unisci(cartella, visibile);
        if (::renameat2(AT_FDCWD, da.c_str(), AT_FDCWD, a.c_str(), RENAME_NOREPLACE) == 0) return visibile;
        if (errno == EEXIST) continue;
        if (errno != EINVAL && errno != ENOSYS) throw ErroreFile(errnoTesto("Impossibile conservare", da));
        if (esiste(a)) continue;
        if (std::rename(da.c_str(), a.c_str()) != 0) throw ErroreFile(errnoTesto("Impossibile conservare", da));
        return visibile;
    }
    throw ErroreFile("Impossibile conservare " + da + ": troppi file con lo stesso nome");
}

std::string_view finaleCopia(bool nuovo) { return nuovo ? ".nuovo" : ".precedente"; }

// The file and the kind (new content or old) of one of our hidden copies,
// ".Lotto.dat.qn-nuovo-Ab12Cd"; nullopt for any other name.
std::optional<std::pair<std::string, bool>> copiaDi(std::string_view nome) {
    for (const bool nuovo : {true, false}) {
        const std::string_view segno = nuovo ? SegnoNuovo : SegnoVecchio;
        if (nome.size() <= 1 + segno.size() + 6 || nome.front() != '.' || !finaleCasuale(nome, segno)) continue;
        std::string file(nome.substr(1, nome.size() - 1 - segno.size() - 6));
        if (nomeSemplice(file) && !NomeTemporaneo(file)) return std::make_pair(std::move(file), nuovo);
    }
    return std::nullopt;
}

// True when `copia` holds, byte for byte, what the regular file `file` holds.
bool stessiByte(const std::string& copia, const std::string& file) {
    struct stat a, b;
    if (::lstat(copia.c_str(), &a) != 0 || ::lstat(file.c_str(), &b) != 0 || !S_ISREG(a.st_mode) || !S_ISREG(b.st_mode) ||
        a.st_size != b.st_size)
        return false;
    return LeggiTutto(copia) == LeggiTutto(file);
}

// The names in `cartella`, in order.
std::vector<std::string> nomiIn(const std::string& cartella) {
    std::error_code ec;
    std::vector<std::string> nomi;
    for (fs::directory_iterator it(cartella, ec), fine; !ec && it != fine; it.increment(ec))
        nomi.push_back(it->path().filename().string());
    if (ec) throw ErroreFile("Impossibile leggere la cartella " + cartella + ": " + ec.message());
    std::sort(nomi.begin(), nomi.end());
    return nomi;
}

// True for a regular file of no bytes. A copy of ours that is empty (a save ended before
// it wrote anything) holds nothing anybody could miss: it goes like any other leftover,
// and is never kept nor named.
bool copiaVuota(const std::string& percorso) {
    struct stat st;
    return ::lstat(percorso.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0;
}

// Gives every hidden copy of ours in `cartella` whose bytes are not also in place, under
// its file's own name, a visible name, noted in `dove`; the folder is then synced, so
// that those names last before anything that covered the copies goes. An empty copy is
// left to go with the leftovers.
void conservaCopie(const std::string& cartella, std::vector<CopiaRiserva>& dove,
                   const std::set<std::string>& coperte = {}) {
    bool rese = false;
    for (const auto& n : nomiIn(cartella)) {
        if (coperte.count(n)) continue;
        const auto copia = copiaDi(n);
        const std::string percorso = unisci(cartella, n);
        if (!copia || !fileRegolare(percorso) || copiaVuota(percorso) ||
            stessiByte(percorso, unisci(cartella, copia->first)))
            continue;
        dove.push_back({copia->first, copia->second, rendiVisibile(cartella, n, copia->first, finaleCopia(copia->second)),
                        true, false});
        rese = true;
    }
    if (rese) sincronizza(cartella);
}

// A journal that cannot be acted upon: nothing of the set is touched. Every copy of ours
// whose content is not in its file, which would otherwise go as a leftover, is kept under
// a visible name first; the journal is set aside last, so that a crash in between leaves
// it in place, and the next start sets it aside again.
void mettiDaParte(const std::string& cartella, const std::string& motivo, EsitoRecupero& esito) {
    conservaCopie(cartella, esito.conservati);
    esito.motivoGiornale = motivo;
    esito.giornaleConservato = rendiVisibile(cartella, std::string(NomeGiornale), "qn-giornale", ".conservato");
    sincronizza(cartella);
}

// What an earlier settle kept under a visible name: "<file>.nuovo", "<file>.precedente"
// (a copy) or "qn-giornale.conservato" (a journal), maybe with "-2", "-3"... after it.
struct Conservato {
    bool giornale = false;
    CopiaRiserva copia;
};
std::optional<Conservato> conservatoDi(std::string_view nome) {
    std::string_view base = nome;
    if (const auto trattino = base.rfind('-'); trattino != std::string_view::npos && trattino + 1 < base.size() &&
                                                std::all_of(base.begin() + static_cast<std::ptrdiff_t>(trattino) + 1, base.end(),
                                                            [](char c) { return c >= '0' && c <= '9'; }))
        base = base.substr(0, trattino);
    if (base == "qn-giornale.conservato") return Conservato{true, {}};
    for (const bool nuovo : {true, false}) {
        const std::string_view finale = finaleCopia(nuovo);
        if (base.size() <= finale.size() || !base.ends_with(finale)) continue;
        const std::string file(base.substr(0, base.size() - finale.size()));
        if (nomeSemplice(file) && !NomeTemporaneo(file))
            return Conservato{false, {file, nuovo, std::string(nome), true, false}};
    }
    return std::nullopt;
}

// Notes the files kept under a visible name that are in `cartella` and that this settle
// did not name already, so that every settle names them until the user deals with them:
// a copy kept may be a folder too (what stood in place of a hidden copy).
void notaRimasti(const std::string& cartella, EsitoRecupero& esito) {
    std::set<std::string> giaNominati;
    if (!esito.giornaleConservato.empty()) giaNominati.insert(esito.giornaleConservato);
    for (const auto* l : {&esito.conservati, &esito.senzaGiornale})
        for (const auto& k : *l) giaNominati.insert(k.nome);
    for (const auto& n : nomiIn(cartella)) {
        const auto k = conservatoDi(n);
        if (!k || giaNominati.count(n)) continue;
        if (k->giornale) {
            esito.giornaliRimasti.push_back(n);
        } else {
            esito.rimasti.push_back(k->copia);
        }
    }
}

// One file of a set as a start finds it: where the file stands, and its two copies (the
// new content and the old one), whether each is there and is what the journal recorded.
struct Trovato {
    Posizione pos = Posizione::Cambiata;
    bool nuovoC = false, nuovoBuono = false;
    bool vecchioC = false, vecchioBuono = false;
};

// Adds `testo` to what a settle left to tidy up.
void aggiungiAvviso(EsitoRecupero& esito, const std::string& testo) {
    esito.avviso += (esito.avviso.empty() ? "" : "\n") + testo;
}

// Removes the leftover `percorso` after the step "scarta"; a removal that fails (or that the
// step's hook fails) is noted in the result's warning and the settle goes on. False then.
bool scarta(const std::string& percorso, EsitoRecupero& esito) {
    try {
        passo("scarta");
        if (::unlink(percorso.c_str()) != 0 && errno != ENOENT)
            throw ErroreFile(errnoTesto("Impossibile rimuovere", percorso));
    } catch (const std::exception& e) {
        aggiungiAvviso(esito, e.what());
        return false;
    }
    return true;
}

// Settles the set of a journal that records the contents of its files. A copy that goes
// but cannot be removed is left in `restanti`, with the content it holds.
void sistema(const std::string& cartella, const Giornale& g, EsitoRecupero& esito, std::vector<Scarto>& restanti) {
    const auto& voci = g.voci;
    auto registrato = [&](const std::string& p) { return g.versione >= 3 ? statoDi(p) : statoDi2(p); };
    std::vector<Trovato> t(voci.size());
    std::vector<int> ordine;  // the groups, in the order of the set
    for (std::size_t i = 0; i < voci.size(); ++i) {
        const Voce& v = voci[i];
        esito.files.push_back(v.nome);
        if (std::find(ordine.begin(), ordine.end(), v.gruppo) == ordine.end()) ordine.push_back(v.gruppo);
        const std::string ora = registrato(unisci(cartella, v.nome));
        t[i].pos = ora == v.prima ? Posizione::Vecchia : ora == v.dopo ? Posizione::Nuova : Posizione::Cambiata;
        if (t[i].pos == Posizione::Cambiata) esito.cambiati.push_back(v.nome);
        const std::string nuovo = unisci(cartella, v.nuovo);
        t[i].nuovoC = esiste(nuovo);
        t[i].nuovoBuono = t[i].nuovoC && fileRegolare(nuovo) && registrato(nuovo) == v.dopo;
        if (v.vecchio != "-") {
            const std::string vecchio = unisci(cartella, v.vecchio);
            t[i].vecchioC = esiste(vecchio);
            t[i].vecchioBuono = t[i].vecchioC && fileRegolare(vecchio) && registrato(vecchio) == v.prima;
        }
    }
    auto membri = [&](int gruppo) {
        std::vector<std::size_t> m;
        for (std::size_t i = 0; i < voci.size(); ++i)
            if (voci[i].gruppo == gruppo) m.push_back(i);
        return m;
    };
    // What a group needs to go forward: the new content of every file not yet new; to go
    // back: the old content of every file already new (a file the change created goes).
    auto serveNuovo = [&](std::size_t i) { return t[i].pos == Posizione::Vecchia && voci[i].prima != voci[i].dopo; };
    auto serveVecchio = [&](std::size_t i) {
        return t[i].pos == Posizione::Nuova && voci[i].prima != voci[i].dopo && voci[i].prima != "-";
    };
    auto puoAvanti = [&](int k) {
        for (std::size_t i : membri(k))
            if (serveNuovo(i) && !t[i].nuovoBuono) return false;
        return true;
    };
    auto puoIndietro = [&](int k) {
        for (std::size_t i : membri(k))
            if (serveVecchio(i) && !t[i].vecchioBuono) return false;
        return true;
    };
    enum class Scelta { Lasciato, Avanti, Indietro };
    std::vector<int> sistemabili;  // no file of the group changed since
    std::map<int, Scelta> scelta;
    for (int k : ordine) {
        scelta[k] = Scelta::Lasciato;
        const auto m = membri(k);
        if (std::none_of(m.begin(), m.end(), [&](std::size_t i) { return t[i].pos == Posizione::Cambiata; }))
            sistemabili.push_back(k);
    }
    // A copy that is not what the journal recorded is never installed: the set then goes
    // back, where the old contents are whole.
    Verso verso = g.verso;
    if (verso == Verso::Avanti && !std::all_of(sistemabili.begin(), sistemabili.end(), puoAvanti) &&
        std::all_of(sistemabili.begin(), sistemabili.end(), puoIndietro))
        verso = Verso::Indietro;
    for (int k : sistemabili)
        if (verso == Verso::Avanti ? puoAvanti(k) : puoIndietro(k))
            scelta[k] = verso == Verso::Avanti ? Scelta::Avanti : Scelta::Indietro;
    esito.azione = verso == Verso::Avanti ? EsitoRecupero::Azione::Completata : EsitoRecupero::Azione::Annullata;

    for (std::size_t i = 0; i < voci.size(); ++i) {
        const Voce& v = voci[i];
        const std::string bersaglio = unisci(cartella, v.nome);
        const Scelta s = scelta[v.gruppo];
        if (s == Scelta::Lasciato) {
            esito.lasciati.push_back(v.nome);
            // What held the settle back, when no change of the user did.
            if (std::find(sistemabili.begin(), sistemabili.end(), v.gruppo) != sistemabili.end()) {
                if (serveNuovo(i) && !t[i].nuovoC && verso == Verso::Avanti) esito.nonConformi.push_back({v.nome, true, {}, false});
                if (serveVecchio(i) && !t[i].vecchioC && verso == Verso::Indietro)
                    esito.nonConformi.push_back({v.nome, false, {}, false});
            }
        } else if (s == Scelta::Avanti && serveNuovo(i)) {
            passo("sostituzione");
            rinomina(unisci(cartella, v.nuovo), bersaglio);
        } else if (s == Scelta::Indietro && serveVecchio(i)) {
            passo("ripristino");
            const std::string vecchio = unisci(cartella, v.vecchio);
            if (std::rename(vecchio.c_str(), bersaglio.c_str()) != 0)
                throw ErroreFile(errnoTesto("Impossibile ripristinare", bersaglio));
            // A rename between two names of one file leaves both.
            passo("scarta");
            ::unlink(vecchio.c_str());
        } else if (s == Scelta::Indietro && t[i].pos == Posizione::Nuova && v.prima == "-") {
            passo("ripristino");
            if (::unlink(bersaglio.c_str()) != 0 && errno != ENOENT)
                throw ErroreFile(errnoTesto("Impossibile rimuovere", bersaglio));
        }
    }
    sincronizza(cartella);

    // The copies: one whose content is in its file, or that its settle made obsolete, goes;
    // any other is kept where the user sees it.
    bool conservate = false;
    for (std::size_t i = 0; i < voci.size(); ++i) {
        const Voce& v = voci[i];
        const Scelta s = scelta[v.gruppo];
        const std::string ora = statoDi(unisci(cartella, v.nome));
        for (const bool nuovo : {true, false}) {
            const std::string& nome = nuovo ? v.nuovo : v.vecchio;
            if (nome == "-" || !(nuovo ? t[i].nuovoC : t[i].vecchioC)) continue;
            const std::string percorso = unisci(cartella, nome);
            if (!esiste(percorso)) continue;  // installed
            const bool buono = nuovo ? t[i].nuovoBuono : t[i].vecchioBuono;
            // A copy that holds what the file holds (the old copy is a link of the file the
            // user then rewrote in place) is no other content.
            const std::string statoCopia = statoDi(percorso);
            const bool inPosto = statoCopia == ora;
            // An empty copy holds nothing to keep; when the journal recorded something else
            // for it, that content is missing.
            const bool vuota = copiaVuota(percorso);
            if (!buono && !inPosto) esito.nonConformi.push_back({v.nome, nuovo, vuota ? std::string() : nome, false});
            const bool obsoleta = buono && (nuovo ? s == Scelta::Indietro : s == Scelta::Avanti);
            if (obsoleta || inPosto || vuota) {
                if (!scarta(percorso, esito)) restanti.push_back({nome, statoCopia});
                continue;
            }
            esito.conservati.push_back({v.nome, nuovo, rendiVisibile(cartella, nome, v.nome, finaleCopia(nuovo)), buono});
            conservate = true;
        }
    }
    if (conservate) sincronizza(cartella);
}

// The spare copies a journal carries, of a change that had finished: spare still while
// they hold what it recorded (or nothing), and then they go (a removal that fails leaves
// the copy in `restanti`); anything else stands there since and is kept where the user
// sees it.
void scartaCopie(const std::string& cartella, const Giornale& g, EsitoRecupero& esito, std::vector<Scarto>& restanti) {
    bool conservate = false;
    for (const Scarto& k : g.scarti) {
        const std::string percorso = unisci(cartella, k.nome);
        if (!esiste(percorso)) continue;
        if (fileRegolare(percorso) && (copiaVuota(percorso) || statoDi(percorso) == k.stato)) {
            if (!scarta(percorso, esito)) restanti.push_back(k);
            else if (g.conclusa) esito.rimossi.push_back(k.nome);
            continue;
        }
        const auto copia = copiaDi(k.nome);
        esito.conservati.push_back(
            {copia->first, copia->second, rendiVisibile(cartella, k.nome, copia->first, finaleCopia(copia->second)), false});
        conservate = true;
    }
    if (conservate) sincronizza(cartella);
}

// Settles `cartella` (see RecuperaCartella). The spare copies that could not be removed
// (their removal failed) go into `restanti`, with the content each holds, so that the next
// journal written in the folder carries them.
void recuperaIn(const std::string& cartella, EsitoRecupero& esito, std::vector<Scarto>& restanti) {
    std::error_code ec;
    if (!fs::is_directory(cartella, ec)) return;
    std::set<std::string> coperte;  // the names a journal left in place still covers
    if (esiste(unisci(cartella, NomeGiornale))) {
        std::string motivo;
        const std::optional<Giornale> g = leggiGiornale(cartella, motivo);
        if (g && g->versione >= 2) {
            std::vector<Scarto> propri;  // the copies it names that could not be removed
            if (g->conclusa) esito.giornaleConcluso = true;
            else sistema(cartella, *g, esito, propri);
            scartaCopie(cartella, *g, esito, propri);
            // The files are settled: what follows only tidies up. A journal whose copies
            // cannot all go, or that cannot go itself, stays as the journal of a change
            // that had finished, naming those copies: the next settle removes them
            // without a word, and the next replace in the folder carries them.
            bool rimosso = propri.empty();
            if (rimosso) {
                try {
                    passo("pulizia");
                    rimuoviGiornale(cartella);
                } catch (const std::exception& e) {
                    aggiungiAvviso(esito, e.what());
                    rimosso = false;
                }
            }
            if (rimosso) {
                if (g->conclusa) esito.rimossi.emplace_back(NomeGiornale);
            } else {
                coperte.insert(std::string(NomeGiornale));
                try {
                    scriviGiornaleConcluso(cartella, propri);
                } catch (const std::exception&) {
                    // The journal stays as it was, with every copy it names.
                    for (const auto& v : g->voci) coperte.insert({v.nuovo, v.vecchio});
                    for (const auto& k : g->scarti) coperte.insert(k.nome);
                }
                for (const auto& k : propri) coperte.insert(k.nome);
            }
            restanti.insert(restanti.end(), propri.begin(), propri.end());
        } else {
            if (g) {
                motivo = "non registra il contenuto dei file";
                for (const auto& v : g->voci) esito.files.push_back(v.nome);
                esito.lasciati = esito.files;
            }
            mettiDaParte(cartella, motivo, esito);
        }
    }
    // With no journal no replace of any program runs in the folder while it is held (see
    // BloccoCartella): every temporary file of ours that no journal names is left over
    // from one cut short, or from a journal deleted by hand. A copy may then be the last
    // of its content: only one whose bytes are also in place goes, any other is kept
    // under a visible name. The journal's own temporary files and the folders being
    // created hold no content of the user's.
    conservaCopie(cartella, esito.senzaGiornale, coperte);
    // What cannot be removed holds nothing that is not also in place: it waits for the next
    // settle, with a warning.
    for (const auto& n : nomiIn(cartella)) {
        if (!NomeTemporaneo(n) || n == NomeGiornale || coperte.count(n)) continue;
        const std::string p = unisci(cartella, n);
        try {
            passo("scarta");
            fs::remove_all(p, ec);
            if (ec) throw ErroreFile("Impossibile rimuovere " + p + ": " + ec.message());
        } catch (const std::exception& e) {
            aggiungiAvviso(esito, e.what());
            if (copiaDi(n) && fileRegolare(p)) restanti.push_back({n, statoDi(p)});
            continue;
        }
        esito.rimossi.push_back(n);
    }
    notaRimasti(cartella, esito);
}

}  // namespace

std::string DescriviCopia(const std::string& cartella, const CopiaRiserva& k) {
    const std::string contenuto = (k.nuovo ? "nuovo contenuto di " : "contenuto precedente di ") + unisci(cartella, k.file);
    if (!k.registrata) return "una copia diversa da quella registrata per il " + contenuto;
    if (!k.verificata) return "una copia, forse incompleta, del " + contenuto;
    return "il " + contenuto;
}

namespace {

// What a settle that failed adds to its error: every file kept under a visible name in
// `cartella`, those it kept itself before the failure and those an earlier settle left,
// as a settle that ends names them. Empty when there is none.
std::string conservatiNellErrore(const std::string& cartella, EsitoRecupero& esito) {
    try {
        notaRimasti(cartella, esito);
    } catch (const ErroreFile&) {
        // The folder cannot be read: the files this settle kept are still named.
    }
    auto aggiungi = [](std::string& t, const std::string& voce) { t += (t.empty() ? "" : "; ") + voce; };
    auto copia = [&](const CopiaRiserva& k) { return unisci(cartella, k.nome) + ": " + DescriviCopia(cartella, k); };
    auto giornale = [&](const std::string& nome) {
        return unisci(cartella, nome) + ": il giornale di una modifica interrotta";
    };
    std::string ora, prima;
    for (const auto* l : {&esito.conservati, &esito.senzaGiornale})
        for (const auto& k : *l) aggiungi(ora, copia(k));
    if (!esito.giornaleConservato.empty()) aggiungi(ora, giornale(esito.giornaleConservato));
    for (const auto& k : esito.rimasti) aggiungi(prima, copia(k));
    for (const auto& g : esito.giornaliRimasti) aggiungi(prima, giornale(g));
    std::string testo;
    if (!ora.empty()) testo += ". Perché nulla vada perso sono stati conservati i file " + ora;
    if (!prima.empty()) testo += ". Restano da esaminare i file conservati dopo una modifica interrotta: " + prima;
    return testo;
}

EsitoRecupero recupera(const std::string& cartella, std::vector<Scarto>* restanti = nullptr) {
    EsitoRecupero esito;
    std::vector<Scarto> nessuno;
    try {
        recuperaIn(cartella, esito, restanti ? *restanti : nessuno);
    } catch (const ErroreFile& e) {
        // What this settle already made visible stays so, whatever failed after it: the
        // error names it, so that no kept file goes unmentioned.
        const std::string conservati = conservatiNellErrore(cartella, esito);
        if (conservati.empty()) throw;
        throw ErroreFile(e.what() + conservati);
    }
    return esito;
}

// The direction of the journal now in `cartella`; Avanti when it cannot be read (the
// start then refuses to act on it, leaving the files as they are).
Verso versoSulDisco(const std::string& cartella) {
    try {
        std::string motivo;
        const auto g = leggiGiornale(cartella, motivo);
        return g ? g->verso : Verso::Avanti;
    } catch (const std::exception&) {
        return Verso::Avanti;
    }
}

// Keeps the current `nome` aside as a hard link (or, where links are not available, a
// synced copy) and returns the name it is kept under.
std::string conservaVecchio(const std::string& cartella, const std::string& nome, mode_t permessi) {
    const std::string percorso = unisci(cartella, nome);
    std::string riserva = modelloTemporaneo(cartella, nome, SegnoVecchio);
    int fd = creaTemporaneo(riserva);
    if (fd < 0) throw ErroreFile(errnoTesto("Impossibile conservare", percorso));
    ::close(fd);
    ::unlink(riserva.c_str());
    if (::link(percorso.c_str(), riserva.c_str()) == 0) return fs::path(riserva).filename().string();
    return scriviTemporaneo(cartella, nome, SegnoVecchio, LeggiTutto(percorso), permessi);
}

// The message of the exception being handled.
std::string messaggioCorrente() {
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "errore imprevisto";
    }
}

std::string cartellaDi(const std::string& percorso) {
    auto c = fs::path(percorso).parent_path();
    return c.empty() ? std::string(".") : c.string();
}


// The tidying up after a replace that finished (done, or undone after a failure): the
// spare copies `spare` go (each after the step "rimozione"), then the journal (after
// "pulizia"). What cannot be removed is told in the text returned, each line led by
// `prefisso` of its copy; the journal then stays as that of a change that had finished,
// naming the copies left, so that the next settle removes them without speaking of an
// interrupted change, and the next replace in the folder carries them. Empty when all went.
std::string ripulisci(const std::string& cartella, const std::vector<Scarto>& spare,
                      const std::function<std::string(const Scarto&)>& prefisso = {}) {
    std::string avviso;
    std::vector<Scarto> rimaste;
    auto nota = [&](const std::string& t) { avviso += (avviso.empty() ? "" : "\n") + t; };
    for (const Scarto& k : spare) {
        const std::string percorso = unisci(cartella, k.nome);
        try {
            passo("rimozione");
            if (::unlink(percorso.c_str()) != 0 && errno != ENOENT)
                throw ErroreFile(errnoTesto("Impossibile rimuovere", percorso));
        } catch (const std::exception& e) {
            nota((prefisso ? prefisso(k) : std::string()) + e.what());
            rimaste.push_back(k);
        }
    }
    if (rimaste.empty()) {
        try {
            passo("pulizia");
            rimuoviGiornale(cartella);
            return avviso;
        } catch (const std::exception& e) {
            nota(e.what());
        }
    }
    try {
        scriviGiornaleConcluso(cartella, rimaste);
    } catch (const std::exception&) {
        // The journal stays as it was: the next settle finds its work done and settles it
        // again.
    }
    return avviso;
}

// The transaction of SostituisciFiles on a folder already settled, under the lock.
// `scarti` are the spare copies of an earlier change that the settle before could not
// remove: the journal carries them, and they go with the old copies.
ModificaEseguita sostituisci(const std::string& cartella, const std::vector<std::pair<std::string, std::string>>& files,
                             const std::vector<int>& gruppi = {}, const std::vector<Scarto>& scarti = {}) {
    std::vector<Voce> voci;
    for (std::size_t i = 0; i < files.size(); ++i)
        voci.push_back({fs::path(files[i].first).filename().string(), {}, "-", {}, {}, gruppi.empty() ? 0 : gruppi[i]});

    bool giornaleScritto = false;
    try {
        std::vector<mode_t> permessi;
        for (std::size_t i = 0; i < files.size(); ++i) {
            struct stat st;
            mode_t p = PermessiNuovoFile;
            if (::stat(files[i].first.c_str(), &st) == 0) {
                if (!S_ISREG(st.st_mode)) throw ErroreFile(files[i].first + " non è un file");
                p = st.st_mode & 07777;
            }
            permessi.push_back(p);
            voci[i].nuovo = scriviTemporaneo(cartella, voci[i].nome, SegnoNuovo, files[i].second, p);
            voci[i].dopo = statoTesto(files[i].second);
        }
        passo("scritto");
        for (std::size_t i = 0; i < voci.size(); ++i) {
            voci[i].prima = statoDi(files[i].first);
            if (!EsisteFile(files[i].first)) continue;
            passo("riserva");
            voci[i].vecchio = conservaVecchio(cartella, voci[i].nome, permessi[i]);
        }
        // The temporary files are in the folder before the journal names them.
        sincronizza(cartella);
        bool giornaleInPosto = false;
        try {
            scriviGiornale(cartella, Verso::Avanti, voci, scarti, &giornaleInPosto);
        } catch (...) {
            // The journal may be in place without being durable: it goes first, so that
            // it never names files that are no longer there. One that never took the
            // place of the journal before (of a change that had finished, left by a
            // removal that failed) leaves that one as it was.
            if (giornaleInPosto) ::unlink(unisci(cartella, NomeGiornale).c_str());
            throw;
        }
        giornaleScritto = true;
        for (const auto& v : voci) {
            passo("sostituzione");
            rinomina(unisci(cartella, v.nuovo), unisci(cartella, v.nome));
            passo("sostituito");
        }
        sincronizza(cartella);
    } catch (...) {
        if (!giornaleScritto) {
            for (const auto& v : voci) {
                if (!v.nuovo.empty()) ::unlink(unisci(cartella, v.nuovo).c_str());
                if (v.vecchio != "-") ::unlink(unisci(cartella, v.vecchio).c_str());
            }
            throw;
        }
        // The set was committed but not completed: the old one is put back. The journal
        // is turned round first, so that a crash from here on also ends with the old set.
        const std::string motivo = messaggioCorrente();
        try {
            scriviGiornale(cartella, Verso::Indietro, voci, scarti);
        } catch (const std::exception& e) {
            // What the next start does is what the journal on disk says: the turned journal
            // may be in place though its folder sync failed, and then the old set is put
            // back now, as the start would.
            if (versoSulDisco(cartella) != Verso::Indietro)
                throw ErroreRipristino(motivo + "; ripristino non riuscito: " + e.what(), VersoRecupero::Avanti);
        }
        try {
            std::vector<std::string> lasciati;
            annulla(cartella, voci, posizioni(cartella, voci, 3), lasciati);
        } catch (const std::exception& e) {
            throw ErroreRipristino(motivo + "; ripristino non riuscito: " + e.what(), VersoRecupero::Indietro);
        }
        // The old set is back: what cannot be removed now only leaves the tidying up, which
        // the next settle does without a word.
        if (const std::string rimasti = ripulisci(cartella, scarti); !rimasti.empty())
            throw ErroreFile(motivo + "\nI file di lavoro non sono stati rimossi:\n" + rimasti +
                             "\nLa pulizia sarà completata al prossimo avvio.");
        throw;
    }
    // The new set is in place and durable: the change is done. What follows only tidies
    // up: the old copies go first, while the journal still covers them, and the journal
    // last, so that a crash never leaves a copy that no journal says is spare. A failure
    // here is a warning (see ripulisci).
    ModificaEseguita esito;
    std::vector<Scarto> spare = scarti;
    for (const auto& v : voci)
        if (v.vecchio != "-") spare.push_back({v.vecchio, v.prima});
    esito.avviso = ripulisci(cartella, spare, [&](const Scarto& k) -> std::string {
        for (const auto& v : voci)
            if (v.vecchio == k.nome) return "La copia precedente di " + v.nome + " è rimasta nel file nascosto " + unisci(cartella, k.nome) + ": ";
        return {};
    });
    if (esito.avviso.empty()) passo("concluso");
    return esito;
}


// ---- The register of folders that may hold a pending journal
// Only the folders the start does not settle anyway are noted; a folder is noted before
// a replace in it begins and its note goes when the replace ends with no journal left.
struct Registro {
    std::string percorso;           // empty: nothing is noted
    std::string cartella;           // the register's own folder, never noted
    std::set<std::string> escluse;  // settled at every start anyway
    std::set<std::string> voci;     // the folders noted in the file
};
Registro& registro() {
    static Registro r;
    return r;
}

// The one name of a folder, whatever path reached it.
std::string chiaveCartella(const std::string& cartella) {
    std::error_code ec;
    fs::path p = fs::absolute(cartella, ec);
    if (ec) p = cartella;
    fs::path c = fs::weakly_canonical(p, ec);
    return (ec ? p.lexically_normal() : c).string();
}

std::set<std::string> leggiRegistro(const std::string& percorso) {
    std::set<std::string> voci;
    for (auto& r : DividiRighe(LeggiTutto(percorso)))
        if (!r.empty()) voci.insert(std::move(r));
    return voci;
}

void scriviRegistro(Registro& reg, std::set<std::string> voci) {
    std::string testo;
    for (const auto& v : voci) testo += v + "\n";
    BloccoCartella blocco(reg.cartella);
    std::vector<Scarto> scarti;
    recupera(reg.cartella, &scarti);
    sostituisci(reg.cartella, {{reg.percorso, testo}}, {}, scarti);
    reg.voci = std::move(voci);
}

// Notes `cartella` in the register when it needs it; true when it is noted there. A note
// that cannot be written stops the replace before it touches anything.
bool annotaCartella(const std::string& cartella) {
    Registro& reg = registro();
    std::error_code ec;
    if (reg.percorso.empty() || !fs::is_directory(reg.cartella, ec)) return false;
    const std::string chiave = chiaveCartella(cartella);
    if (chiave == reg.cartella || reg.escluse.count(chiave) || chiave.find_first_of("\r\n") != std::string::npos)
        return false;
    if (reg.voci.count(chiave)) return true;
    auto voci = reg.voci;
    voci.insert(chiave);
    try {
        scriviRegistro(reg, std::move(voci));
    } catch (const std::exception& e) {
        throw ErroreFile(std::string("Impossibile annotare la modifica in corso: ") + e.what());
    }
    return true;
}

// Takes `cartella` out of the register. A note left behind only costs the next start a
// look at a folder with nothing to settle.
void cancellaAnnotazione(const std::string& cartella) {
    Registro& reg = registro();
    auto voci = reg.voci;
    if (voci.erase(chiaveCartella(cartella)) == 0) return;
    try {
        scriviRegistro(reg, std::move(voci));
    } catch (...) {
    }
}
}  // namespace

void ImpostaPuntoGuasto(std::function<void(std::string_view)> hook) { puntoGuasto() = std::move(hook); }

void PuntoGuasto(std::string_view nome) { passo(nome); }

bool NomeTemporaneo(std::string_view nome) {
    if (nome == NomeGiornale) return true;
    return nome.size() > 1 && nome.front() == '.' && (finaleCasuale(nome, SegnoNuovo) || finaleCasuale(nome, SegnoVecchio));
}

bool EsisteFile(const std::string& percorso) {
    std::error_code ec;
    return fs::is_regular_file(percorso, ec);
}

std::optional<std::uintmax_t> DimensioneFile(const std::string& percorso) {
    std::error_code ec;
    auto n = fs::file_size(percorso, ec);
    if (ec) return std::nullopt;
    return n;
}

std::string LeggiTutto(const std::string& percorso) {
    std::error_code ec;
    if (fs::is_directory(percorso, ec)) throw ErroreFile(percorso + " è una cartella, non un file");
    std::FILE* f = std::fopen(percorso.c_str(), "rb");
    if (!f) {
        if (errno == ENOENT) return {};
        throw ErroreFile(errnoTesto("Impossibile leggere", percorso));
    }
    std::string dati;
    char buf[1 << 16];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) dati.append(buf, n);
    bool errore = std::ferror(f);
    std::fclose(f);
    if (errore) throw ErroreFile("Errore di lettura di " + percorso);
    return dati;
}

std::string LeggiBlocco(const std::string& percorso, std::uintmax_t scarto, std::size_t quanti) {
    std::error_code ec;
    if (fs::is_directory(percorso, ec)) throw ErroreFile(percorso + " è una cartella, non un file");
    std::FILE* f = std::fopen(percorso.c_str(), "rb");
    if (!f) {
        if (errno == ENOENT) return {};
        throw ErroreFile(errnoTesto("Impossibile leggere", percorso));
    }
    std::string dati(quanti, '\0');
    std::size_t letti = 0;
    if (std::fseek(f, static_cast<long>(scarto), SEEK_SET) == 0)
        letti = std::fread(dati.data(), 1, quanti, f);
    bool errore = std::ferror(f);
    std::fclose(f);
    if (errore) throw ErroreFile("Errore di lettura di " + percorso);
    dati.resize(letti);
    return dati;
}

ModificaEseguita SostituisciFile(const std::string& percorso, std::string_view contenuto) {
    return SostituisciFiles({{percorso, std::string(contenuto)}});
}

ModificaEseguita SostituisciFiles(const std::vector<std::pair<std::string, std::string>>& files,
                                  const std::optional<std::vector<std::vector<std::string>>>& legati) {
    if (files.empty()) return {};
    // The group of each file: one for the whole set, or one per file but for the files
    // bound together.
    std::vector<int> gruppi(files.size(), 0);
    if (legati) {
        for (std::size_t i = 0; i < files.size(); ++i) {
            gruppi[i] = static_cast<int>(legati->size() + i + 1);
            for (std::size_t k = 0; k < legati->size(); ++k)
                if (std::find((*legati)[k].begin(), (*legati)[k].end(), files[i].first) != (*legati)[k].end())
                    gruppi[i] = static_cast<int>(k + 1);
        }
    }
    const std::string cartella = cartellaDi(files.front().first);
    std::set<std::string> nomi;
    for (const auto& [percorso, _] : files) {
        const std::string nome = fs::path(percorso).filename().string();
        if (cartellaDi(percorso) != cartella || !nomeSemplice(nome) || NomeTemporaneo(nome) || !nomi.insert(nome).second)
            throw std::invalid_argument("SostituisciFiles: file non sostituibili insieme: " + percorso);
    }
    std::lock_guard<std::mutex> blocco(mutexSostituzioni());
    BloccoCartella bloccoCartella(cartella);
    // A folder that holds files kept by a settle stays noted, so that every start names
    // them until the user deals with them; so does one that holds leftovers the settle
    // could not remove, so that a start removes them.
    std::vector<Scarto> scarti;
    const EsitoRecupero prima = recupera(cartella, &scarti);
    const bool conserva = prima.conservaFile() || !prima.avviso.empty();
    // Noted before the first temporary file appears, so that the next start settles the
    // folder whatever a crash leaves in it.
    const bool annotata = annotaCartella(cartella);
    ModificaEseguita esito;
    try {
        esito = sostituisci(cartella, files, gruppi, scarti);
    } catch (const ErroreRipristino&) {
        throw;  // the journal stays, and so does the note
    } catch (...) {
        // A journal left behind (the old set is back, but the journal could not be
        // removed) keeps the note: the next start settles it.
        if (annotata && !conserva && !esiste(unisci(cartella, NomeGiornale))) cancellaAnnotazione(cartella);
        throw;
    }
    if (annotata && !conserva && esito.avviso.empty()) cancellaAnnotazione(cartella);
    return esito;
}

void CreaCartella(const std::string& cartella, const std::vector<std::pair<std::string, std::string>>& files,
                  const std::vector<CopiaFile>& copie) {
    const fs::path destinazione = fs::path(cartella).lexically_normal();
    const std::string madre = cartellaDi(destinazione.string());
    const std::string nome = destinazione.filename().string();
    if (!nomeSemplice(nome) || NomeTemporaneo(nome)) throw std::invalid_argument("CreaCartella: nome non valido: " + cartella);
    std::lock_guard<std::mutex> blocco(mutexSostituzioni());
    BloccoCartella bloccoCartella(madre);
    if (esiste(destinazione.string())) throw ErroreFile("La cartella " + destinazione.string() + " esiste già");

    std::string provvisoria = modelloTemporaneo(madre, nome, SegnoNuovo);
    std::vector<char> buf(provvisoria.begin(), provvisoria.end());
    buf.push_back('\0');
    if (!::mkdtemp(buf.data())) throw ErroreFile(errnoTesto("Impossibile creare la cartella", destinazione.string()));
    provvisoria.assign(buf.data());
    try {
        ::chmod(provvisoria.c_str(), 0755);
        std::vector<std::string> sottocartelle;  // created inside, deepest last
        // The folder of the file `n` inside the new folder, and the file's own name:
        // "Archivio/Lotto.dat" is Lotto.dat in the subfolder Archivio, created with it.
        auto posto = [&](const std::string& n) {
            std::string cartellaFile = provvisoria;
            std::string_view resto = n;
            for (auto barra = resto.find('/'); barra != std::string_view::npos; barra = resto.find('/')) {
                const std::string_view parte = resto.substr(0, barra);
                if (!nomeSemplice(parte)) throw std::invalid_argument("CreaCartella: nome di file non valido: " + n);
                cartellaFile = unisci(cartellaFile, parte);
                if (!esiste(cartellaFile)) {
                    if (::mkdir(cartellaFile.c_str(), 0755) != 0)
                        throw ErroreFile(errnoTesto("Impossibile creare la cartella", cartellaFile));
                    sottocartelle.push_back(cartellaFile);
                }
                resto.remove_prefix(barra + 1);
            }
            if (!nomeSemplice(resto)) throw std::invalid_argument("CreaCartella: nome di file non valido: " + n);
            return std::pair{cartellaFile, std::string(resto)};
        };
        for (const auto& [n, contenuto] : files) {
            const auto [cartellaFile, file] = posto(n);
            const std::string tmp = scriviTemporaneo(cartellaFile, file, SegnoNuovo, contenuto, PermessiNuovoFile);
            rinomina(unisci(cartellaFile, tmp), unisci(cartellaFile, file));
        }
        for (const CopiaFile& c : copie) {
            const auto [cartellaFile, file] = posto(c.nome);
            const std::string tmp = copiaTemporaneo(cartellaFile, file, SegnoNuovo, c.sorgente, PermessiNuovoFile);
            rinomina(unisci(cartellaFile, tmp), unisci(cartellaFile, file));
        }
        passo("scritto");
        for (auto it = sottocartelle.rbegin(); it != sottocartelle.rend(); ++it) sincronizza(*it);
        sincronizza(provvisoria);
        passo("sostituzione");
        // Never over an existing folder, not even an empty one.
        if (::renameat2(AT_FDCWD, provvisoria.c_str(), AT_FDCWD, destinazione.c_str(), RENAME_NOREPLACE) != 0) {
            if (errno != EINVAL && errno != ENOSYS) throw ErroreFile(errnoTesto("Impossibile creare la cartella", destinazione.string()));
            if (esiste(destinazione.string())) throw ErroreFile("La cartella " + destinazione.string() + " esiste già");
            rinomina(provvisoria, destinazione.string());
        }
    } catch (const ErroreFile& e) {
        std::error_code ec;
        fs::remove_all(provvisoria, ec);
        // The folder is named as the user knows it, not by the hidden name it had while it
        // was being written.
        std::string testo = e.what();
        for (auto i = testo.find(provvisoria); i != std::string::npos; i = testo.find(provvisoria, i))
            testo.replace(i, provvisoria.size(), destinazione.string());
        throw ErroreFile(testo);
    } catch (...) {
        std::error_code ec;
        fs::remove_all(provvisoria, ec);
        throw;
    }
    try {
        sincronizza(madre);
    } catch (...) {
        // Not durable: the folder goes back under its temporary name and is removed, so
        // that a folder of the final name is always whole.
        std::error_code ec;
        if (std::rename(destinazione.c_str(), provvisoria.c_str()) == 0) fs::remove_all(provvisoria, ec);
        throw;
    }
    passo("concluso");
}

EsitoRecupero RecuperaCartella(const std::string& cartella) {
    std::lock_guard<std::mutex> blocco(mutexSostituzioni());
    BloccoCartella bloccoCartella(cartella);
    return recupera(cartella);
}

void ImpostaRegistroGiornali(const std::string& percorso, const std::vector<std::string>& escluse) {
    std::lock_guard<std::mutex> blocco(mutexSostituzioni());
    Registro r;
    if (!percorso.empty()) {
        r.percorso = percorso;
        r.cartella = chiaveCartella(cartellaDi(percorso));
        for (const auto& c : escluse) r.escluse.insert(chiaveCartella(c));
        r.voci = leggiRegistro(percorso);
    }
    registro() = std::move(r);
}

std::vector<std::string> CartelleAnnotate() {
    std::lock_guard<std::mutex> blocco(mutexSostituzioni());
    return {registro().voci.begin(), registro().voci.end()};
}

void CancellaAnnotazioni(const std::vector<std::string>& cartelle) {
    std::lock_guard<std::mutex> blocco(mutexSostituzioni());
    Registro& reg = registro();
    if (reg.percorso.empty()) return;
    auto voci = reg.voci;
    for (const auto& c : cartelle) voci.erase(c);
    if (voci != reg.voci) scriviRegistro(reg, std::move(voci));
}

std::string ImprontaContenuto(std::string_view contenuto) { return statoTesto(contenuto); }

std::vector<std::string> DividiRighe(std::string_view testo) {
    std::vector<std::string> righe;
    std::size_t inizio = 0;
    while (inizio < testo.size()) {
        auto fine = testo.find('\n', inizio);
        if (fine == std::string_view::npos) fine = testo.size();
        auto riga = testo.substr(inizio, fine - inizio);
        if (!riga.empty() && riga.back() == '\r') riga.remove_suffix(1);
        righe.emplace_back(riga);
        inizio = fine + 1;
    }
    return righe;
}

}  // namespace qn
