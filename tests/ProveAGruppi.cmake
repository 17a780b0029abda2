# Included by ctest once the test programs are built (tests/CMakeLists.txt sets the programs,
# their lists of suites and the UI tests' environment): one test per GoogleTest suite, run by
# one process of its program. The processes' start (the sanitizers' set-up, the program's and
# the real archive's loading) then comes once per suite instead of once per case.
#
# The suites that take longest, with their rough time in seconds on a loaded machine: ctest
# starts the costliest tests first when it runs tests in parallel; without this a fresh build
# directory, which has no times of earlier runs, would start them last and the whole run would
# end waiting on one or two of them. The walks under their own fonts and X displays get theirs
# where tests/CMakeLists.txt adds them.
set(qn_costi
  core/RecuperoAvvio 140
  core/Scrittori/CoppiaArchivioScrittore 125
  core/Scrittori/RecuperoAvvioScrittore 115
  ui/PrevisioneStatistica 100
  ui/Caratteri/TestiDeiMenu 95
  ui/Finestre/ControlliFinestra 90
  ui/AspettoFinestre 56
  ui/CicloFinestre 50
  ui/Finestre/GriglieFinestra 50
  ui/InVista 45
  ui/Stampe/StampeDisegnate 42
  ui/StampeLeggibili 40
  core/RicercaCapogioco 38
  core/SostituzioneTransazione 31)

# The tests of one program, labelled `prefisso` and named prefisso/suite.
function(qn_prove_a_gruppi prefisso programma elenco)
  if(NOT EXISTS "${elenco}")
    # The program was not built: one failing test says so.
    add_test(${prefisso}/NON_COMPILATO "${CMAKE_COMMAND}" -E echo "${programma} non è stato compilato")
    set_tests_properties(${prefisso}/NON_COMPILATO PROPERTIES WILL_FAIL TRUE)
    return()
  endif()
  include("${elenco}")
  foreach(gruppo IN LISTS qn_gruppi)
    set(nome ${prefisso}/${gruppo})
    add_test(${nome} "${programma}" "--gtest_filter=${gruppo}.*")
    set_tests_properties(${nome} PROPERTIES LABELS ${prefisso})
    if(prefisso STREQUAL "ui")
      # The UI tests copy the model program folder and run offscreen on the test fonts.
      set_tests_properties(${nome} PROPERTIES FIXTURES_REQUIRED cartella_modello
                           ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ENVIRONMENT_MODIFICATION "${qn_ambiente_ui}")
    endif()
    list(FIND qn_costi ${nome} i)
    if(i GREATER_EQUAL 0)
      math(EXPR i "${i} + 1")
      list(GET qn_costi ${i} secondi)
      set_tests_properties(${nome} PROPERTIES COST ${secondi})
    endif()
  endforeach()
endfunction()

qn_prove_a_gruppi(core "${qn_programma_core}" "${qn_elenco_core}")
if(qn_programma_ui)
  qn_prove_a_gruppi(ui "${qn_programma_ui}" "${qn_elenco_ui}")
endif()
