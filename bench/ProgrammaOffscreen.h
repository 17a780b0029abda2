#pragma once
// The program shown offscreen on a program folder of its own (the real archive laid out
// by the converter), for the benchmarks that time a window. The main window is never
// destroyed: destroying widgets while the process exits would race Qt's own globals (and
// the other benchmarks' windows) in the exit handlers; the folder is removed at exit.

#include <QApplication>
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

#include "ui/app/MDIForm1.h"

namespace qnbench {

inline qnui::MDIForm1* ProgrammaOffscreen() {
    static QTemporaryDir cartella;
    static qnui::MDIForm1* principale = [] {
        if (!QCoreApplication::instance()) {
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
            static int argc = 1;
            static char nome[] = "qn_bench";
            static char* argv[] = {nome, nullptr};
            new QApplication(argc, argv);
        }
        if (QProcess::execute(QStringLiteral(QN_CONVERTI), {QStringLiteral(QN_DATA_DIR), cartella.path()}) != 0) {
            std::fprintf(stderr, "the program folder could not be laid out\n");
            std::exit(EXIT_FAILURE);
        }
        auto* p = new qnui::MDIForm1(cartella.path());
        if (!p->MDIForm_Load()) std::exit(EXIT_FAILURE);
        p->resize(1600, 1000);
        p->show();
        QCoreApplication::processEvents();
        return p;
    }();
    return principale;
}

}  // namespace qnbench
