# Only the program's frame (src/ui/app) knows the main window, MDIForm1, and its range
# panel, PannelloRicerca: every window and service elsewhere reaches the program through
# its host, ui/app/Ospite.h, and takes the search range from the session's signal. Run as
# a test:
#   cmake -DSRC=<src> -P OspiteSoloApp.cmake
# A file outside src/ui/app that includes either header, or names either class at all (a
# forward declaration, a cast), fails the test with the file and the line.

if(NOT SRC)
  message(FATAL_ERROR "OspiteSoloApp.cmake: SRC (the src folder) is not set")
endif()

file(GLOB_RECURSE qn_file RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp)
set(qn_errori "")
set(quanti 0)
foreach(f IN LISTS qn_file)
  if(f MATCHES "^ui/app/")
    continue()
  endif()
  math(EXPR quanti "${quanti} + 1")
  file(STRINGS ${SRC}/${f} righe REGEX "MDIForm1|PannelloRicerca")
  foreach(r IN LISTS righe)
    if(r MATCHES "(^|[^A-Za-z0-9_])(MDIForm1|PannelloRicerca)([^A-Za-z0-9_]|$)")
      string(STRIP "${r}" r)
      string(APPEND qn_errori "\n  ${f}: ${r}")
    endif()
  endforeach()
endforeach()

if(qn_errori)
  message(FATAL_ERROR "src: the main window or its range panel is known outside src/ui/app "
                      "(use ui/app/Ospite.h and the session's range):${qn_errori}")
endif()
message(STATUS "src: ${quanti} files outside src/ui/app, none knows the main window or its range panel")
