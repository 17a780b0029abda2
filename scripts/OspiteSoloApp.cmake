# Only the program's frame (src/ui/app) knows the main window, MDIForm1, and its range
# panel, PannelloRicerca: every window and service elsewhere reaches the program through
# its host, ui/app/Ospite.h, and takes the search range from the session. The
# tests build the main window through ui/app/Programma.h and never name its class either
# (they do drive the range panel, a control the user works). Run as a test:
#   cmake -DSRC=<src> [-DTESTS=<tests>] -P OspiteSoloApp.cmake
# A file outside src/ui/app that includes either header, or names either class at all (a
# forward declaration, a cast), fails the test with the file and the line; so does a file
# under tests that names the main window.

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

qn_cerca(${SRC} "^ui/app/" "MDIForm1|PannelloRicerca" quanti)
set(prove 0)
if(TESTS)
  qn_cerca(${TESTS} "" "MDIForm1" prove)
endif()

if(qn_errori)
  message(FATAL_ERROR "the main window or its range panel is known outside src/ui/app "
                      "(use ui/app/Ospite.h and the session's range; tests use ui/app/Programma.h):${qn_errori}")
endif()
message(STATUS "src: ${quanti} files outside src/ui/app, none knows the main window or its range panel")
if(TESTS)
  message(STATUS "tests: ${prove} files, none names the main window")
endif()
