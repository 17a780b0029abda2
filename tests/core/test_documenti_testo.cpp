// Text documents: reading a file's bytes (encoding and line ends), writing them back, and
// the texts of the document commands.

#include <gtest/gtest.h>

#include <string>

#include "services/DocumentiTesto.h"

// Everything below lives in a namespace of this file's own, so that the test sources can be
// compiled together in batches without their helpers' names meeting.
namespace QN_FILE_PROVA {

using namespace qn;

TEST(DocumentiTesto, LetturaCodificaEFineRiga) {
    struct Caso {
        std::string byte;
        std::string testo;
        CodificaTesto codifica;
        std::string fineRiga;
    } casi[] = {
        {"uno\r\ndue\r\n", "uno\ndue\n", CodificaTesto::Utf8, "\r\n"},
        {"uno\ndue", "uno\ndue", CodificaTesto::Utf8, "\n"},
        {"uno\rdue\r", "uno\ndue\n", CodificaTesto::Utf8, "\r"},
        {"perché\n", "perché\n", CodificaTesto::Utf8, "\n"},
        {"perch\xe9 \x80\r\n", "perché €\n", CodificaTesto::Windows1252, "\r\n"},
        // No line end in the file: the document takes CR LF.
        {"", "", CodificaTesto::Utf8, "\r\n"},
        // A broken UTF-8 sequence makes the whole file Windows-1252.
        {"\xc3(", "Ã(", CodificaTesto::Windows1252, "\r\n"},
    };
    for (const auto& c : casi) {
        const DocumentoTesto d = LeggiDocumento(c.byte);
        EXPECT_EQ(d.testo, c.testo) << c.byte;
        EXPECT_EQ(d.codifica, c.codifica) << c.byte;
        EXPECT_EQ(d.fineRiga, c.fineRiga) << c.byte;
    }
}

TEST(DocumentiTesto, Utf8Valido) {
    EXPECT_TRUE(Utf8Valido("abc àèé € 漢 \xf0\x9f\x98\x80"));
    for (const char* s : {"\xc0\xaf", "\xe0\x80\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe2\x82", "\x80", "\xff"})
        EXPECT_FALSE(Utf8Valido(s)) << s;
}

// A file read and written again comes back byte for byte when it ends with a line end;
// otherwise it gains exactly one line end, once.
TEST(DocumentiTesto, SalvataggiRipetutiNonAllunganoIlFile) {
    std::string tutti1252;
    for (int b = 0x20; b <= 0xFF; ++b) tutti1252 += static_cast<char>(b);
    tutti1252 += "\r\nseconda riga\tcon tabulazione\r\n";
    for (const std::string& originale :
         {tutti1252, std::string("Ciao\nmondo\n"), std::string("Unix\n\n\nrighe vuote\n"), std::string("à è\r\n"),
          std::string("mac\rstyle\r")}) {
        DocumentoTesto d = LeggiDocumento(originale);
        const std::string scritto = ScriviDocumento(d.testo, d.codifica, d.fineRiga);
        EXPECT_EQ(scritto, originale);
    }
    std::string byte = "senza fine riga";
    for (int giro = 0; giro < 3; ++giro) {
        DocumentoTesto d = LeggiDocumento(byte);
        byte = ScriviDocumento(d.testo, d.codifica, d.fineRiga);
        EXPECT_EQ(byte, "senza fine riga\r\n") << giro;
    }
    CodificaTesto c = CodificaTesto::Utf8;
    EXPECT_EQ(ScriviDocumento("", c, "\r\n"), "");
}

TEST(DocumentiTesto, CaratteriCheWindows1252NonScrive) {
    CodificaTesto c = CodificaTesto::Windows1252;
    EXPECT_EQ(ScriviDocumento("€ è", c, "\r\n"), "\x80 \xe8\r\n");
    EXPECT_EQ(c, CodificaTesto::Windows1252);
    // A character the code page lacks: the text is written in UTF-8 rather than lose it.
    EXPECT_EQ(ScriviDocumento("漢 è", c, "\n"), "漢 è\n");
    EXPECT_EQ(c, CodificaTesto::Utf8);
}

TEST(DocumentiTesto, Testi) {
    EXPECT_EQ(DidascaliaNuovoTesto(3), "SenzaNome:3");
    EXPECT_TRUE(TestoSenzaNome("SenzaNome:12"));
    EXPECT_FALSE(TestoSenzaNome("SENZANOME:1"));
    EXPECT_FALSE(TestoSenzaNome("/home/utente/SENZANOME.TXT"));
    EXPECT_EQ(DomandaTestoCambiato("SenzaNome:1"), "Il testo in [SenzaNome:1] è cambiato.\n\rVuoi salvare i cambiamenti?");
    EXPECT_EQ(NomePropostoSalvaCome, "SenzaNome.txt");
    EXPECT_EQ(NomePropostoChiusura, "Senzanome.txt");
}

}  // namespace QN_FILE_PROVA
