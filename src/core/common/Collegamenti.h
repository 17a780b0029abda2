#pragma once
// Web addresses of the program: the user's links shown under "Il Lotto sul Web", the
// maker's pages, and the check that decides which texts may be handed to the system
// to open. Only web addresses (and, for the mail entry, mail addresses) are ever
// opened: a link text is typed by the user or read from the settings file, and a
// local path or a program name must never be started from it.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qn {

// The maker's pages: "Home Page Quendrix" and "Software Gratuito".
inline constexpr std::string_view IndirizzoSitoQuendrix = "https://www.quendrixnova.it/";
inline constexpr std::string_view IndirizzoSoftwareGratuito = "https://www.quendrixnova.it/gratis.htm";

// The result pages the options window stores for an empty Lotto or SuperEnalotto address
// box: the teletext page of the Lotto results and the SuperEnalotto home page.
inline constexpr std::string_view IndirizzoRisultatiLotto =
    "http://www.televideo.rai.it/nazionale/solotesto.asp?Sezione=Indice+Prima+pagina&sottop=00&tlv=591";
inline constexpr std::string_view IndirizzoRisultatiSuper = "https://www.superenalotto.it/";

// Captions of the link entries are cut to this many characters, followed by "...".
inline constexpr std::size_t LunghezzaDidascaliaLink = 30;

struct LinkDaMostrare {
    int indice = 0;     // position in the settings' link list (0 = Lotto page, 1 = SuperEnalotto page, ...)
    std::string testo;  // the address as stored
    friend bool operator==(const LinkDaMostrare&, const LinkDaMostrare&) = default;
};

// The non-empty links, in order, each with its own position in `link`: an empty entry
// in the middle is skipped and never hides a later one. A text made only of blanks
// counts as empty.
std::vector<LinkDaMostrare> LinkVisibili(std::span<const std::string> link);

// Menu caption of a link: the whole text up to LunghezzaDidascaliaLink characters,
// otherwise its first LunghezzaDidascaliaLink characters followed by "...". Characters
// are counted in UTF-8, so a multi-byte character is never cut in half.
std::string DidascaliaLink(std::string_view testo);

enum class TipoIndirizzo {
    Web,    // http:// or https:// with a host
    Posta,  // the above, or mailto: with an address holding "@"
};

// True when `testo` may be opened: the scheme (any case) is one that `tipo` admits,
// the address has a host (a mail address for mailto:), and it contains no blank,
// control character, backslash, double quote, backquote or angle bracket. Surrounding blanks are not
// accepted either: the text must be exactly the address.
bool IndirizzoAmmesso(std::string_view testo, TipoIndirizzo tipo = TipoIndirizzo::Web);

}  // namespace qn
