# Only the program's frame (src/ui/app) knows the main window, MDIForm1, and its range
# panel, PannelloRicerca: every window and service elsewhere reaches the program through
# its host, ui/app/Ospite.h, and takes the search range from the session. The
# tests build the main window through ui/app/Programma.h and never name its class either
# (they do drive the range panel, a control the user works). Run as a test:
#   cmake -DSRC=<src> [-DTESTS=<tests>] -P OspiteSoloApp.cmake
# A file outside src/ui/app that includes either header, or names either class at all (a
# forward declaration, a cast), fails the test with the file and the line; so does a file
# under tests that names the main window.
# The status bar's ticker timer, BarraStato::Timer1, is the main window's too: a window
# pauses the ticker through its host (Ospite::sospendiScorrimenti). A file outside
# src/ui/app that includes ui/app/BarraStato.h and names Timer1, or names Timer1 on a line
# with the status bar, fails with the file and the line number. (Windows of their own with
# a timer of that name, which know nothing of the status bar, are theirs to use.)

if(NOT SRC)
  message(FATAL_ERROR "OspiteSoloApp.cmake: SRC (the src folder) is not set")
endif()

set(qn_errori "")

# Appends to qn_errori the lines of the files under `cartella` (but `escluse`) that name a
# class of `nomi`; `quanti` gets the number of files looked at.
function(qn_cerca cartella escluse nomi quanti)
  file(GLOB_RECURSE qn_file RELATIVE ${cartella} ${cartella}/*.h ${cartella}/*.cpp)
  set(errori "${qn_errori}")
  set(n 0)
  foreach(f IN LISTS qn_file)
    if(escluse AND f MATCHES "${escluse}")
      continue()
    endif()
    math(EXPR n "${n} + 1")
    file(STRINGS ${cartella}/${f} righe REGEX "${nomi}")
    foreach(r IN LISTS righe)
      if(r MATCHES "(^|[^A-Za-z0-9_])(${nomi})([^A-Za-z0-9_]|$)")
        string(STRIP "${r}" r)
        string(APPEND errori "\n  ${cartella}/${f}: ${r}")
      endif()
    endforeach()
  endforeach()
  set(qn_errori "${errori}" PARENT_SCOPE)
  set(${quanti} ${n} PARENT_SCOPE)
endfunction()

# Appends to qn_errori "file:line: text" for each line of the files under `cartella` (but
# `escluse`) that names the status bar's Timer1.
function(qn_cerca_ticker cartella escluse)
  file(GLOB_RECURSE qn_file RELATIVE ${cartella} ${cartella}/*.h ${cartella}/*.cpp)
  set(errori "${qn_errori}")
  foreach(f IN LISTS qn_file)
    if(escluse AND f MATCHES "${escluse}")
      continue()
    endif()
    file(STRINGS ${cartella}/${f} nomina REGEX "Timer1")
    if(NOT nomina)
      continue()
    endif()
    file(READ ${cartella}/${f} testo)
    set(conosceBarra FALSE)
    if(testo MATCHES "#[ \t]*include[ \t]*[<\"]ui/app/BarraStato\\.h[>\"]")
      set(conosceBarra TRUE)
    endif()
    # One list item a line, line numbers kept: the characters a CMake list treats
    # specially stand in for themselves until a line is shown.
    string(REPLACE "[" "<qn_aperta>" testo "${testo}")
    string(REPLACE "]" "<qn_chiusa>" testo "${testo}")
    string(REPLACE "\\" "<qn_barra>" testo "${testo}")
    string(REPLACE ";" "<qn_punto_e_virgola>" testo "${testo}")
    string(REPLACE "\n" ";" righe "${testo}")
    set(n 0)
    foreach(r IN LISTS righe)
      math(EXPR n "${n} + 1")
      if(NOT r MATCHES "(^|[^A-Za-z0-9_])Timer1([^A-Za-z0-9_]|$)")
        continue()
      endif()
      if(conosceBarra OR r MATCHES "BarraStato|barraStato")
        string(REPLACE "<qn_aperta>" "[" r "${r}")
        string(REPLACE "<qn_chiusa>" "]" r "${r}")
        string(REPLACE "<qn_barra>" "\\" r "${r}")
        string(REPLACE "<qn_punto_e_virgola>" ";" r "${r}")
        string(STRIP "${r}" r)
        string(APPEND errori "\n  ${cartella}/${f}:${n}: ${r}")
      endif()
    endforeach()
  endforeach()
  set(qn_errori "${errori}" PARENT_SCOPE)
endfunction()

qn_cerca(${SRC} "^ui/app/" "MDIForm1|PannelloRicerca" quanti)
set(prove 0)
if(TESTS)
  qn_cerca(${TESTS} "" "MDIForm1" prove)
endif()
set(qn_finestra "${qn_errori}")
set(qn_errori "")
qn_cerca_ticker(${SRC} "^ui/app/")

set(qn_messaggio "")
if(qn_finestra)
  string(APPEND qn_messaggio "the main window or its range panel is known outside src/ui/app "
                             "(use ui/app/Ospite.h and the session's range; tests use ui/app/Programma.h):"
                             "${qn_finestra}\n")
endif()
if(qn_errori)
  string(APPEND qn_messaggio "the status bar's ticker timer Timer1 is used outside src/ui/app "
                             "(windows pause the ticker through their host, Ospite::sospendiScorrimenti):"
                             "${qn_errori}\n")
endif()
if(qn_messaggio)
  message(FATAL_ERROR "${qn_messaggio}")
endif()
message(STATUS "src: ${quanti} files outside src/ui/app, none knows the main window or its range panel "
               "or uses the status bar's Timer1")
if(TESTS)
  message(STATUS "tests: ${prove} files, none names the main window")
endif()
