# Lays out the model program folder that the UI tests start on (each on a copy of it):
# a fresh folder from the converter, so that a change to the data reaches the tests.
#   cmake -DCONVERTI=<qn_converti> -DDATI=<data> -DCARTELLA=<folder> -P CartellaModello.cmake
file(REMOVE_RECURSE "${CARTELLA}")
execute_process(COMMAND "${CONVERTI}" "${DATI}" "${CARTELLA}" RESULT_VARIABLE esito OUTPUT_QUIET)
if(NOT esito EQUAL 0)
  file(REMOVE_RECURSE "${CARTELLA}")
  message(FATAL_ERROR "qn_converti: ${esito}")
endif()
