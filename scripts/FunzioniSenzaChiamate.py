#!/usr/bin/env python3
"""Lists the functions declared in the headers under src/ that nothing calls but tests.

A function whose only callers are its own tests is dead code: this finds the candidates,
to be read one by one (a name shared by two functions hides both). Run it by hand from the
repository's root:

    python3 scripts/FunzioniSenzaChiamate.py

Callers are looked for in src/, tools/ and bench/. It prints "file:line: name" for each candidate and nothing when there is none. What it
leaves out: overrides and virtual functions (the caller goes through the base), Qt's own
event handlers, constructors, operators, and the functions it is told to keep below
(each group says why).
"""

import pathlib
import re

# Called by a framework or by name, never in our code.
TENUTE = {"main", "qt_metacall", "metaObject", "qt_metacast"}

# Read one by one and kept, though only tests call them.
# Seams: a test puts its own dialog, page opener, printer or failure point in place of
# the real one, builds the program, or drives a control as a drag would.
TENUTE |= {"ImpostaPuntoGuasto", "ImpostaApriPagina", "ImpostaDialogoFileTesto", "SostituisciScelta",
           "CreaFinestraProgramma", "impostaPasso"}
# Views of the state a window or an engine keeps, through which tests check what the
# program does: the counts behind the presence values, a grid cell's look, a window's
# flags, the menu's and the registry's lists, the guide's and the printout's tables.
TENUTE |= {"Lunghezza", "KN", "KP", "KD", "KW", "KB", "ArgomentiChiamanti", "MinuscoloItaliano",
           "TabellaInstradamento", "testoPannello", "NomiFinestre", "azioni", "apreFinestra", "numeriSerie",
           "SistemaSuper", "SistemaDieci", "Slot", "riquadroModifica", "Contorno", "animazioneFinita", "evidenzia2",
           "CaricamentoCompleto", "coloreEvidenza", "testoSpoglio", "PannelloPrevisioneFast", "pallinaInVolo",
           "numeroPalline", "vistaArgomento", "GuidaAperta", "ultimoGrafico", "SchedinaCaricata", "HaImmagine",
           "Punti", "cellForeColor", "cellFontSize", "cellFontName", "cellAlignment", "colAlignment",
           "mergeCells", "mergeRow", "mergeCol"}
# The checks of the shipped system data and the quick generator the data tests run (the
# data tool schedules the same searches among its own jobs).
TENUTE |= {"VerificaImmediati", "Riassunto", "CercaMetaLivello3"}

# Words that may stand before a call on the same line without making it a declaration.
NON_TIPI = {"return", "else", "case", "goto", "throw", "new", "delete", "emit", "co_return", "not", "and", "or", "do"}

DICHIARAZIONE = re.compile(
    r"^\s*(?:template\s*<[^>]*>\s*)?(?:(?:static|inline|constexpr|explicit|friend|extern|\[\[nodiscard\]\])\s+)*"
    r"[\w:<>,\*&\s]+?[\s\*&](\w+)\s*\(")
# What stands before a name that is declared or defined there: a type, maybe a class.
PRIMA_DEFINIZIONE = re.compile(r"^[\w:<>,\*&]+\s[\w:<>,\*&\s]*$")


def dichiara(prima):
    """True when the text before a name on its line makes the name a declaration or a
    definition. A line that goes on from the one before with ":" or "?" (a conditional)
    or with an argument ("x, qn::Nome(") is a call: a comma outside template brackets
    never stands in a type."""
    if prima.startswith((":", "?", ",")) and not prima.startswith("::"):
        return False
    tipo = prima
    while True:
        ridotto = re.sub(r"<[^<>]*>", "", tipo)
        if ridotto == tipo:
            break
        tipo = ridotto
    if "," in tipo:
        return False
    parole = prima.split()
    return bool(PRIMA_DEFINIZIONE.match(prima)) and not NON_TIPI.intersection(parole) and not re.search(r"\w:\s", prima)


def sorgenti(radice):
    return sorted(p for p in radice.rglob("*") if p.suffix in (".h", ".cpp"))


def senza_commenti(testo):
    testo = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), testo, flags=re.S)
    testo = re.sub(r"//[^\n]*", "", testo)
    return re.sub(r'"(?:\\.|[^"\\\n])*"', '""', testo)


def main():
    radice = pathlib.Path("src")
    testi = {p: senza_commenti(p.read_text(encoding="utf-8", errors="replace")) for p in sorgenti(radice)}
    chiamanti = dict(testi)
    for altra in ("tools", "bench"):
        for p in sorgenti(pathlib.Path(altra)):
            chiamanti[p] = senza_commenti(p.read_text(encoding="utf-8", errors="replace"))
    classi = set()
    for t in testi.values():
        classi.update(re.findall(r"\b(?:class|struct)\s+(\w+)", t))

    dichiarate = {}
    for p, t in testi.items():
        if p.suffix != ".h":
            continue
        for n, riga in enumerate(t.splitlines(), 1):
            if "override" in riga or "virtual" in riga or "operator" in riga or riga.lstrip().startswith("#"):
                continue
            m = DICHIARAZIONE.match(riga)
            if not m:
                continue
            nome = m.group(1)
            prima = riga[: m.start(1)].strip().split()
            if prima and prima[-1] in NON_TIPI:
                continue
            if nome in classi or nome in TENUTE or nome.startswith("Q_") or re.match(r".*Event$", nome):
                continue
            dichiarate.setdefault(nome, (p, n))

    usi = {nome: 0 for nome in dichiarate}
    parola = re.compile(r"\b(" + "|".join(map(re.escape, dichiarate)) + r")\b")
    for t in chiamanti.values():
        for riga in t.splitlines():
            for m in parola.finditer(riga):
                if dichiara(riga[: m.start()].lstrip()):
                    continue  # a declaration or a definition
                usi[m.group(1)] += 1

    for nome, (p, n) in sorted(dichiarate.items(), key=lambda v: (str(v[1][0]), v[1][1])):
        if usi[nome] == 0:
            print(f"{p}:{n}: {nome}")


if __name__ == "__main__":
    main()
