# The gtest cases that take longest, with their rough time in seconds (a loaded machine); the
# walks under their own fonts and X displays get theirs where tests/CMakeLists.txt adds them.
# ctest starts the costliest tests first when it runs tests in parallel; without this a fresh
# build directory, which has no times of earlier runs, would start them last and the whole
# run would end waiting on one or two of them. Included by ctest after the tests are known.
set(qn_prove_lunghe
  CoppiaArchivio.CrashInOgniPassoPoiAvvioAncheSuUnaCopia 400
  AspettoFinestre.OgniFinestraComeLaTabella 300
  StampeLeggibili.OgniFinestraStampaParoleSeparate 200
  PrevisioneStatistica.ResocontoVerificaStampatoEntroIMargini 190
  SostituzioneTransazione.CrashAOgniPassoPoiAvvio 160
  RecuperoAvvio.OgniCrashDiOgniScrittoreSeguitoDaUnaModifica 150
  RecuperoAvvio.AvvioInterrottoOGuastoNonPerdeNulla 150
  CicloFinestre.OgniFinestraSiChiudeInOgniSuoModo 140
  AspettoFinestre.AlSuoPostoAncheConAltreFinestreAperte 125
  AggiornamentoWeb.CopiaCheTogliOCambiaEstrazioniChiedePrima 100
  RecuperoAvvio.GiornaleCheNonEUnGiornale 95)
while(qn_prove_lunghe)
  list(POP_FRONT qn_prove_lunghe qn_nome qn_secondi)
  set_tests_properties(${qn_nome} PROPERTIES COST ${qn_secondi})
endwhile()
