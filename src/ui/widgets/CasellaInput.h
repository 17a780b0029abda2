#pragma once
// The program's input box: a question, a one-line answer, "OK" and "Annulla", titled
// with the application title.

#include <QString>
#include <optional>

class QWidget;

namespace qnui {

// The answer typed, as typed; nullopt when the user cancels.
std::optional<QString> CasellaInput(QWidget* padre, const QString& domanda, const QString& predefinita = QString());

}  // namespace qnui
