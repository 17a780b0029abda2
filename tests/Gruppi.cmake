# Lists the test suites of a GoogleTest program, run after it is linked:
#   cmake -DBINARIO=<program> -DUSCITA=<file> -DVARIABILE=<name> [-DESCLUDI=<regex>] -P Gruppi.cmake
# writes set(<name> <suite;suite;...>) to <file>, leaving out the suites ESCLUDI matches.
execute_process(COMMAND "${BINARIO}" --gtest_list_tests
                OUTPUT_VARIABLE elenco ERROR_VARIABLE errori RESULT_VARIABLE esito TIMEOUT 120)
if(NOT esito EQUAL 0)
  message(FATAL_ERROR "${BINARIO} --gtest_list_tests non è riuscito (${esito}):\n${errori}")
endif()
string(REPLACE "\n" ";" righe "${elenco}")
set(gruppi "")
foreach(riga IN LISTS righe)
  # A suite's line is its name and a dot at the start of the line (typed suites add a comment);
  # its tests follow, indented.
  if(riga MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.( .*)?$")
    set(gruppo "${CMAKE_MATCH_1}")
    if(NOT ESCLUDI OR NOT gruppo MATCHES "${ESCLUDI}")
      list(APPEND gruppi "${gruppo}")
    endif()
  endif()
endforeach()
if(NOT gruppi)
  message(FATAL_ERROR "${BINARIO} non elenca nessuna prova")
endif()
file(WRITE "${USCITA}" "set(${VARIABILE} [==[${gruppi}]==])\n")
