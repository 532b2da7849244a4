#pragma once
// Message texts that more than one window or page shows, written once.

#include <QCoreApplication>
#include <QString>

namespace messages {

inline QString PortNotOpen() { return QCoreApplication::translate("Messages", "Porta serial não está aberta."); }
inline QString DeviceNotConnected() { return QCoreApplication::translate("Messages", "Equipamento não conectado."); }
inline QString ValueOutOfRange()
{
    return QCoreApplication::translate("Messages", "Valor fora da faixa especificada.");
}
inline QString PortReadError() { return QCoreApplication::translate("Messages", "Erro ao tentar ler da porta."); }
inline QString PortWriteError() { return QCoreApplication::translate("Messages", "Erro ao tentar escrever na porta."); }
// The general error report of a text that is not an integer.
inline QString NotAnInteger(const QString& text)
{
    return QCoreApplication::translate("Messages", "'%1' is not a valid integer value").arg(text);
}

}  // namespace messages
