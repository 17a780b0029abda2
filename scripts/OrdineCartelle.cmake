# The engine's folders include each other in one direction only: a folder may include its
# own headers and those of the folders listed before it, never those of a folder listed
# after it. Run as a test:
#   cmake -DCORE=<src/core> -P OrdineCartelle.cmake
# A new folder must be given its place here; an include against the order fails the test
# with the file, the line and the two folders.
#
# The order, lowest first: the shared helpers and the archives; the families of windows'
# engines (series, boards, statistics tables, system builders...); last the games, whose
# members plug into the families.
set(QN_ORDINE_CARTELLE
    common
    settings
    usertables
    archive
    series
    formations
    boards
    stats
    predictions
    services
    systems
    tools
    superenalotto
    tenlotto)

if(NOT CORE)
  message(FATAL_ERROR "OrdineCartelle.cmake: CORE (the src/core folder) is not set")
endif()

file(GLOB_RECURSE qn_file RELATIVE ${CORE} ${CORE}/*.h ${CORE}/*.cpp)
set(qn_errori "")
foreach(f IN LISTS qn_file)
  string(REGEX MATCH "^[^/]+" cartella "${f}")
  list(FIND QN_ORDINE_CARTELLE "${cartella}" livello)
  if(livello EQUAL -1)
    string(APPEND qn_errori "\n  ${f}: folder ${cartella} has no place in the order")
    continue()
  endif()
  file(STRINGS ${CORE}/${f} righe REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
  foreach(r IN LISTS righe)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"/]+)/.*" "\\1" incluso "${r}")
    list(FIND QN_ORDINE_CARTELLE "${incluso}" livelloIncluso)
    if(livelloIncluso EQUAL -1)
      string(APPEND qn_errori "\n  ${f}: ${r} (folder ${incluso} has no place in the order)")
    elseif(livelloIncluso GREATER livello)
      string(APPEND qn_errori "\n  ${f}: ${r} (${cartella} includes ${incluso}, which comes after it)")
    endif()
  endforeach()
endforeach()

if(qn_errori)
  message(FATAL_ERROR "src/core: includes against the order of the folders:${qn_errori}")
endif()
list(LENGTH qn_file quanti)
message(STATUS "src/core: ${quanti} files, every include in the order of the folders")
