/*
 * Finds the help topic for a window, button or menu entry and cuts its text out of the guide.
 * ArgomentoFinestra and ArgomentoMenu turn a caller's name into a topic title through the table
 * Chiamanti; RicercaArgomento then looks for that title after a "$" in the guide. The search
 * compares decoded characters in lower case, so a title in Chiamanti may differ in case from the
 * one in Nodi, as "Gestione archivio" and "Gestione Archivio" do. Both tables are constant, and no
 * state is kept between calls.
 */
#include "services/Guida.h"


namespace qn {

namespace {

// Decodes the character at `i` (advancing `i`); a broken sequence gives its first byte.
char32_t Carattere(std::string_view s, std::size_t& i) {
    // Requires `i` to be inside `s`; the callers test this before each call.
    const auto b = static_cast<unsigned char>(s[i]);
    // Gives the six payload bits of the byte `k` places on, or -1 when it lies past the end or is
    // no continuation byte. Zero is a valid payload, which is why the callers test for >= 0.
    auto seguito = [&](std::size_t k) -> int {
        if (i + k >= s.size()) return -1;
        const auto c = static_cast<unsigned char>(s[i + k]);
        return (c & 0xC0) == 0x80 ? (c & 0x3F) : -1;
    };
    if (b < 0x80) {
        ++i;
        return b;
    }
    if ((b & 0xE0) == 0xC0) {
        if (const int c1 = seguito(1); c1 >= 0) {
            i += 2;
            // For "è", bytes C3 A8: C3 leaves 3, shifted to 0xC0, and A8 leaves 0x28, which
            // together make 0xE8.
            return static_cast<char32_t>(((b & 0x1F) << 6) | c1);
        }
    } else if ((b & 0xF0) == 0xE0) {
        const int c1 = seguito(1), c2 = seguito(2);
        if (c1 >= 0 && c2 >= 0) {
            i += 3;
            return static_cast<char32_t>(((b & 0x0F) << 12) | (c1 << 6) | c2);
        }
    } else if ((b & 0xF8) == 0xF0) {
        const int c1 = seguito(1), c2 = seguito(2), c3 = seguito(3);
        if (c1 >= 0 && c2 >= 0 && c3 >= 0) {
            i += 4;
            return static_cast<char32_t>(((b & 0x07) << 18) | (c1 << 12) | (c2 << 6) | c3);
        }
    }
    // Reached by a stray continuation byte or an incomplete sequence. Moving on by one byte
    // guarantees that the callers' loops end, and lets decoding resume at the next byte.
    ++i;
    return b;
}

// Covers ASCII, Latin-1 and four further capitals; other characters come back unchanged. The
// Latin-1 range stops at 0xDE because 0xDF, ß, is already a small letter.
char32_t Minuscola(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    // Latin-1 capitals À..Þ (but not the multiplication sign ×).
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    // These capitals lie outside Latin-1 and do not follow the +32 rule: Š goes up by one, while Ÿ
    // goes back to 0xFF.
    switch (c) {
        case 0x152: return 0x153;  // Œ
        case 0x160: return 0x161;  // Š
        case 0x17D: return 0x17E;  // Ž
        case 0x178: return 0xFF;   // Ÿ
        default: return c;
    }
}

// The reverse of Carattere, choosing the length from the size of the code: 0xE8 is below 0x800 and
// gives C3 A8.
void AggiungiUtf8(std::string& s, char32_t c) {
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// When `testo` from `p` begins with `chiave` (letters compared without case), the
// position just after the matched characters.
std::optional<std::size_t> Corrisponde(std::string_view testo, std::size_t p, std::string_view chiave) {
    // Text and key advance separately, because matching characters can differ in length: a lone
    // byte E8 in the text equals the two-byte "è" of the key. The end must therefore be read from
    // `i`, not computed from the key's size.
    std::size_t i = p, k = 0;
    while (k < chiave.size()) {
        if (i >= testo.size()) return std::nullopt;
        if (Minuscola(Carattere(testo, i)) != Minuscola(Carattere(chiave, k))) return std::nullopt;
    }
    return i;
}

// Each row holds a node's key, its parent's key (empty at the top level), its title and a flag,
// which is false in exactly the rows that other rows name as parent. A parent stands above its
// children, so a tree can be built in one pass. The parent comes from the second field and not
// from the key's spelling: "a1" to "a11" belong to "b7", not to "a".
constexpr NodoGuida Nodi[] = {
    {"a", "", "Presentazione", true},
    {"cc", "", "Regolamento", false},
    {"cc1", "cc", "Regolamento del Lotto", true},
    {"cc2", "cc", "Storia del Lotto", true},
    {"cc3", "cc", "Regolamento del Superenalotto", true},
    {"cc4", "cc", "Regolamento del 10eLotto", true},
    {"bb", "", "Finestre", false},
    {"b1", "bb", "Gestione Archivio", true},
    {"b2", "bb", "Formazioni", true},
    {"b3", "bb", "Ruote", false},
    {"b3a1", "b3", "Archivio esteso", true},
    {"b3a2", "b3", "Tabellone analitico", true},
    {"b3a3", "b3", "Tabellone estratti", true},
    {"b3a4", "b3", "Statistica ambi / estratti", true},
    {"b3a6", "b3", "Capogioco con formazione", true},
    {"b3a7", "b3", "Sincronismo di livello", true},
    {"b3a8", "b3", "Isocroni a valenza multipla", true},
    {"b3a9", "b3", "Ripetizione estratti e ambi", true},
    {"b3a10", "b3", "Fasce ritardi", true},
    {"b3a11", "b3", "Tabellone dinamico", true},
    {"b4", "bb", "Top", false},
    {"b4a1", "b4", "Estratti e Ambi top", true},
    {"b4a2", "b4", "Estratti top in ambo", true},
    {"b4a3", "b4", "Ambi centenari", true},
    {"b4a4", "b4", "Da estratto a cinquina", true},
    {"b4a5", "b4", "Con capogioco", true},
    {"b5", "bb", "Personali", false},
    {"b5a1", "b5", "Gestione serie", true},
    {"b5a2", "b5", "Analisi serie", true},
    {"b5a3", "b5", "Gestione tabelle", true},
    {"b5a4", "b5", "Gestione archivi personali", true},
    {"b5a5", "b5", "Serie", true},
    {"b6", "bb", "Statistica", false},
    {"b6a2", "b6", "Statistiche di presenza teoriche", true},
    {"b6a3", "b6", "Statistiche di presenza integrali", true},
    {"b6a4", "b6", "Statistiche di presenza markoviane", true},
    {"b6a5", "b6", "Analisi e archivio previsioni", true},
    {"b6a6", "b6", "Previsione completa", true},
    {"b7", "bb", "Utilità", false},
    {"a1", "b7", "Schedina", true},
    {"a2", "b7", "Sistemi condizionati", true},
    {"a3", "b7", "Elementi comuni", true},
    {"a4", "b7", "Calcolo vincita", true},
    {"a5", "b7", "Contabilità", true},
    {"a6", "b7", "Progressioni di gioco", true},
    {"a7", "b7", "Cerchio ciclometrico", true},
    {"a8", "b7", "Gestione backup", true},
    {"a9", "b7", "Opzioni", true},
    {"a10", "b7", "Prontuario formazioni", true},
    {"a11", "b7", "Prontuario vincite", true},
    {"b8", "bb", "10eLotto", true},
    {"b9", "bb", "Superenalotto", true},
};

// Shared by the rows of Chiamanti that lead to this topic, so that they cannot drift apart; it
// equals the title of node "b2".
constexpr std::string_view Formazioni = "Formazioni";

// Each row holds a window, a button (empty for any button) and a topic title. ArgomentoFinestra
// takes the first row that fits, so order matters: a row with an empty button placed above others
// of the same window would hide them. The titles must match those after "$" in the guide, apart
// from case.
constexpr ArgomentoChiamante Chiamanti[] = {
    {"mnuLottoStory", "", "Storia del Lotto"},
    {"mnuRegolamento", "", "Regolamento del Lotto"},
    {"mnuRegolamentoSuper", "", "Regolamento del Superenalotto"},
    {"mnuRegolamento_10elotto", "", "Regolamento del 10eLotto"},
    {"SuperTabellone", "", "Superenalotto"},
    {"OrtogonaliSuper", "", "Superenalotto"},
    {"Archivio", "", "Gestione archivio"},
    {"ArchivioSuper", "", "Gestione archivio"},
    {"GestioneArchiviPersonali", "", "Gestione archivi personali"},
    {"Backup", "", "Gestione backup"},
    {"Top10inambo", "", "Estratti top in ambo"},
    {"ProspettoElementi", "", "Ambi centenari"},
    {"Capogioco", "", "Con capogioco"},
    {"TopEstratti", "", "Estratti e ambi top"},
    {"TopEstrattiSortiti", "", "Estratti e ambi top"},
    {"TopAmbi", "", "Estratti e ambi top"},
    {"TopAmbiSortiti", "", "Estratti e ambi top"},
    {"Decine", "", Formazioni},
    {"Figure", "", Formazioni},
    {"Cadenze", "", Formazioni},
    {"Controfigure", "", Formazioni},
    {"Radicali", "", Formazioni},
    {"Gemelli", "", Formazioni},
    {"Vertibili", "", Formazioni},
    {"TerzineSim", "", Formazioni},
    {"CinquinePentagonali", "", Formazioni},
    {"SestineEsagonali", "", Formazioni},
    {"Complementari", "", Formazioni},
    {"Consecutivi", "", Formazioni},
    {"Simmetrici", "", Formazioni},
    {"TabellaUtente", "", Formazioni},
    {"Tabellone", "Command7", "Tabellone analitico"},
    {"Tabellone", "Command9", "Fasce ritardi"},
    {"Form2", "", "Tabellone estratti"},
    {"StatisticaAmbi", "", "Statistica ambi / estratti"},
    {"StatisticaElementi", "", "Statistica ambi / estratti"},
    {"CapogiocoCon", "", "Capogioco con formazione"},
    {"Sincroni", "", "Sincronismo di livello"},
    {"RitardoSincroni", "", "Sincronismo di livello"},
    {"Valenza", "", "Isocroni a valenza multipla"},
    {"Ripetizioni", "", "Ripetizione estratti e ambi"},
    {"TopConfronto", "", "Da estratto a cinquina"},
    {"Serie", "", "Gestione serie"},
    {"PersonaliF", "Command3", "Gestione tabelle"},
    {"PersonaliF", "Command6", "Gestione tabelle"},
    {"OrganizzaTabelle", "", "Gestione tabelle"},
    {"StatisticaPresenze", "", "Statistiche di presenza teoriche"},
    {"Integrali", "", "Statistiche di presenza integrali"},
    {"Markoviane", "", "Statistiche di presenza markoviane"},
    {"TemplateShape", "", "Previsione completa"},
    {"AnalisiElementi", "", "Analisi e archivio previsioni"},
    {"frmOptions", "", "Opzioni"},
    {"Condizionati", "", "Sistemi condizionati"},
    {"ElementiComuni", "", "Elementi comuni"},
    {"Form40", "", "Calcolo vincita"},
    {"Contabilita", "", "Contabilità"},
    {"Cerchio", "", "Cerchio ciclometrico"},
    {"Progressioninew", "", "Progressioni di gioco"},
    {"Dieci", "", "10eLotto"},
    {"Ortogonali10elotto", "", "10eLotto"},
    {"ArchivioEsteso", "", "Archivio esteso"},
    {"SchedinaE", "", "Schedina"},
    {"Schedina10eLotto", "", "Schedina"},
    {"AnalisiSerie", "", "Analisi serie"},
    {"Ricerca2", "", "Serie"},
    {"Caselle", "", "Tabellone dinamico"},
    {"FormazioniNumeriche", "", "Prontuario formazioni"},
    {"QuantoSiVince", "", "Prontuario vincite"},
};

}  // namespace

// The result can be longer than the input: a broken byte is read as a character of its own and
// written back as two bytes.
std::string MinuscoloItaliano(std::string_view testo) {
    std::string s;
    s.reserve(testo.size());
    for (std::size_t i = 0; i < testo.size();) AggiungiUtf8(s, Minuscola(Carattere(testo, i)));
    return s;
}

// The first "$" followed by the title wins. The marker needs only to begin with `argomento`, and
// whatever follows the title, such as the rest of its line, belongs to the text returned. An empty
// string means the topic is there without text, nullopt that no marker matched.
std::optional<std::string> RicercaArgomento(std::string_view guida, std::string_view argomento) {
    const std::string chiave = "$" + std::string(argomento);
    for (std::size_t p = guida.find('$'); p != std::string_view::npos; p = guida.find('$', p + 1)) {
        const auto fine = Corrisponde(guida, p, chiave);
        if (!fine) continue;
        // The last topic has no marker after it and runs to the end of the guide.
        std::size_t q = guida.find('$', p + 1);
        if (q == std::string_view::npos) q = guida.size();
        // The character just before the next "$" (the end of the topic's last paragraph)
        // is left out: step back over one whole UTF-8 character.
        std::size_t ultimo = q;
        // In "$A\nxyz\n$B" the title ends at 2 and the next marker is at 7, so `ultimo` becomes 6
        // and the text is "\nxyz", without the last line feed. When the next marker follows the
        // title directly there is nothing to step over, and the test keeps `ultimo` from falling
        // before the start.
        if (ultimo > *fine) {
            --ultimo;
            while (ultimo > *fine && (static_cast<unsigned char>(guida[ultimo]) & 0xC0) == 0x80) --ultimo;
        }
        return std::string(guida.substr(*fine, ultimo - *fine));
    }
    return std::nullopt;
}

// The span refers to the constant table itself, so it stays valid for the whole run.
std::span<const NodoGuida> NodiGuida() { return Nodi; }

std::span<const ArgomentoChiamante> ArgomentiChiamanti() { return Chiamanti; }

std::string_view ArgomentoFinestra(std::string_view finestra, std::string_view pulsante) {
    // An element of a control array ("Command6_1") is the array's button ("Command6").
    if (const auto segno = pulsante.rfind('_'); segno != std::string_view::npos && segno + 1 < pulsante.size() &&
        pulsante.find_first_not_of("0123456789", segno + 1) == std::string_view::npos)
        pulsante = pulsante.substr(0, segno);
    // An empty button, on either side, fits anything: "Tabellone" with "Command9" gives "Fasce
    // ritardi", but without a button it gives the first row, "Tabellone analitico". A button that
    // no row names finds nothing unless the window has a row for any button.
    for (const auto& c : Chiamanti)
        if (c.finestra == finestra && (c.pulsante.empty() || pulsante.empty() || c.pulsante == pulsante))
            return c.argomento;
    return {};
}

std::string_view ArgomentoMenu(std::string_view voce) {
    // Menu entries share the table with windows; the prefix test keeps a window name such as
    // "Backup" from being answered as a menu entry. Names shorter than three characters fail it
    // too.
    if (voce.substr(0, 3) != "mnu") return {};
    return ArgomentoFinestra(voce);
}

}  // namespace qn
