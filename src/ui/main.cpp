/*
 * Hands the process arguments to qnui::Main and returns its result.
 */
#include "ui/app/Avvio.h"

int main(int argc, char** argv) { return qnui::Main(argc, argv); }
