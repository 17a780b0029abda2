# The rule of OspiteSoloApp.cmake on the status bar's Timer1, tried on a small tree: a
# window that uses the status bar's timer fails with its file and line, a window with a
# timer of its own of that name passes. Run as a test:
#   cmake -DCARTELLA=<scratch folder> -DREGOLA=<OspiteSoloApp.cmake> -P ProvaOspiteSoloApp.cmake

if(NOT CARTELLA OR NOT REGOLA)
  message(FATAL_ERROR "ProvaOspiteSoloApp.cmake: CARTELLA and REGOLA must be set")
endif()

set(src ${CARTELLA}/src)
file(REMOVE_RECURSE ${src})
file(WRITE ${src}/ui/app/BarraStato.h "class BarraStato { public: QTimer Timer1; };\n")
file(WRITE ${src}/ui/app/Principale.cpp "#include \"ui/app/BarraStato.h\"\nvoid f(BarraStato* b) { b->Timer1.stop(); }\n")
# Line 4 uses the status bar's timer through the header.
file(WRITE ${src}/ui/stats/Incluso.cpp
     "#include \"ui/app/BarraStato.h\"\n\n// [a; b]\nvoid g(BarraStato* b) { b->Timer1.stop(); }\n")
# Line 2 names it beside the host's status bar.
file(WRITE ${src}/ui/stats/Ospitato.cpp "void h(Ospite* o) {\n    o->barraStato()->Timer1.start();\n}\n")
# A window's own timer of that name.
file(WRITE ${src}/ui/boards/Propria.cpp "struct Propria { QTimer* Timer1; };\nvoid k(Propria& p) { p.Timer1->start(); }\n")

execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${src} -P ${REGOLA} RESULT_VARIABLE esito OUTPUT_VARIABLE uscita
                ERROR_VARIABLE uscita)
set(errori "")
if(esito EQUAL 0)
  string(APPEND errori "\n  the check passed")
endif()
foreach(atteso IN ITEMS "ui/stats/Incluso.cpp:4: void g(BarraStato* b) { b->Timer1.stop(); }"
                        "ui/stats/Ospitato.cpp:2: o->barraStato()->Timer1.start();")
  string(FIND "${uscita}" "${atteso}" dove)
  if(dove EQUAL -1)
    string(APPEND errori "\n  not reported: ${atteso}")
  endif()
endforeach()
foreach(estraneo IN ITEMS "Propria.cpp" "Principale.cpp")
  string(FIND "${uscita}" "${estraneo}" dove)
  if(NOT dove EQUAL -1)
    string(APPEND errori "\n  reported, but allowed: ${estraneo}")
  endif()
endforeach()
file(REMOVE_RECURSE ${src})
if(errori)
  message(FATAL_ERROR "the Timer1 rule of OspiteSoloApp.cmake is wrong:${errori}\noutput:\n${uscita}")
endif()
message(STATUS "the Timer1 rule reports the status bar's timer with file and line, and no window's own timer")
