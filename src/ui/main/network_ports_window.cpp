/*
 * Dialog that edits a map of COM numbers to parsed network addresses. ShowPorts loads the map, and
 * Fill redraws the two-column grid from it. The add and remove buttons change the map, redraw the
 * grid and emit PortsChanged with the whole map. An address goes in only if it parses and its
 * number is free, both in the map and among the catalogue's non-network ports. After loading and
 * after each add, the number box is set to the lowest number that is neither scanned nor mapped.
 */
#include "ui/main/network_ports_window.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <vector>

#include "ports/port_catalogue.h"
#include "ui/common/dialogs.h"

namespace {

QPushButton* Button(const QString& name, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

// Maps each parse failure to the reason shown after "Endereço de rede inválido"; a value outside
// the listed cases yields an empty reason.
QString ProblemText(AddressProblem problem)
{
    switch (problem) {
    case AddressProblem::UnknownScheme: return QCoreApplication::translate("NetworkPortsWindow", "use rfc2217:// ou socket://");
    case AddressProblem::Blank: return QCoreApplication::translate("NetworkPortsWindow", "há um espaço no endereço");
    case AddressProblem::ControlCharacter: return QCoreApplication::translate("NetworkPortsWindow", "há um caractere de controle no endereço");
    case AddressProblem::UserInfo: return QCoreApplication::translate("NetworkPortsWindow", "o endereço não leva usuário nem senha");
    case AddressProblem::MissingHost: return QCoreApplication::translate("NetworkPortsWindow", "falta o host");
    case AddressProblem::BadHost: return QCoreApplication::translate("NetworkPortsWindow", "o host não é um endereço IPv4, [IPv6] ou nome");
    case AddressProblem::MissingPort: return QCoreApplication::translate("NetworkPortsWindow", "falta a porta");
    case AddressProblem::BadPort: return QCoreApplication::translate("NetworkPortsWindow", "a porta deve ser um número de 1 a 65535");
    case AddressProblem::TrailingText: return QCoreApplication::translate("NetworkPortsWindow", "nada pode vir depois da porta");
    }
    return QString();
}

}  // namespace

NetworkPortsWindow::NetworkPortsWindow(const PortCatalogue& ports, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), catalogue_(ports), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("FormPortasRede"));
    setWindowTitle(tr("Portas de rede"));
    auto* layout = new QVBoxLayout(this);

    // Starts with no rows, and Fill adds one per mapped port. Rows are read-only and selected
    // whole, one at a time, so RemoveClicked acts on a single port.
    grid_ = new QTableWidget(0, 2, this);
    grid_->setObjectName(QStringLiteral("GridPortasRede"));
    grid_->setHorizontalHeaderLabels({tr("Porta"), tr("Endereço")});
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->verticalHeader()->setVisible(false);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(grid_);

    auto* help = new QLabel(tr("rfc2217:// é um servidor serial que recebe a configuração da linha (no ser2net: "
                               "accepter: telnet(rfc2217),tcp,4001); socket:// é um conversor em TCP puro, com a "
                               "linha configurada nele (accepter: tcp,4001)."),
                            this);
    help->setObjectName(QStringLiteral("LabelAjudaPortasRede"));
    help->setWordWrap(true);
    layout->addWidget(help);

    auto* row = new QHBoxLayout;
    auto* numberLabel = new QLabel(QStringLiteral("COM"), this);
    numberLabel->setObjectName(QStringLiteral("LabelNumeroPortaRede"));
    row->addWidget(numberLabel);
    number_ = new QSpinBox(this);
    number_->setObjectName(QStringLiteral("EditNumeroPortaRede"));
    // Limits the numbers a user can enter to the catalogue's COM range.
    number_->setRange(kFirstComNumber, kLastComNumber);
    row->addWidget(number_);
    address_ = new QLineEdit(this);
    address_->setObjectName(QStringLiteral("EditEnderecoRede"));
    address_->setPlaceholderText(tr("rfc2217://host:porta ou socket://host:porta"));
    row->addWidget(address_, 1);
    QPushButton* add = Button(QStringLiteral("BtnAdicionarPortaRede"), tr("Adicionar"), this);
    connect(add, &QPushButton::clicked, this, &NetworkPortsWindow::AddClicked);
    row->addWidget(add);
    layout->addLayout(row);

    auto* buttons = new QHBoxLayout;
    QPushButton* remove = Button(QStringLiteral("BtnRemoverPortaRede"), tr("Remover"), this);
    connect(remove, &QPushButton::clicked, this, &NetworkPortsWindow::RemoveClicked);
    buttons->addWidget(remove);
    buttons->addStretch(1);
    QPushButton* close = Button(QStringLiteral("BtnFecharPortasRede"), tr("Fechar"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    resize(520, 300);
}

// Takes the map by value and moves it in, replacing whatever the window held.
void NetworkPortsWindow::ShowPorts(std::map<int, NetworkAddress> ports)
{
    ports_ = std::move(ports);
    Fill();
    ProposeFreeNumber();
}

void NetworkPortsWindow::ProposeFreeNumber()
{
    std::vector<int> taken;
    for (const PortEntry& entry : catalogue_.Scan()) taken.push_back(entry.number);
    for (const auto& [number, address] : ports_) taken.push_back(number);
    // When LowestFreeComNumber gives zero, the spin box keeps its current value.
    if (const int free = LowestFreeComNumber(taken); free != 0) number_->setValue(free);
}

void NetworkPortsWindow::Fill()
{
    // Clears and rebuilds every row, so the grid follows the map's ascending key order: ports 7
    // and 3 show as COM3 then COM7.
    grid_->setRowCount(0);
    for (const auto& [number, address] : ports_) {
        const int row = grid_->rowCount();
        grid_->insertRow(row);
        auto* name = new QTableWidgetItem(QStringLiteral("COM%1").arg(number));
        // The number is kept in the item's user data so RemoveClicked can erase the map entry
        // without parsing the COMn text.
        name->setData(Qt::UserRole, number);
        grid_->setItem(row, 0, name);
        grid_->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(address.Text())));
    }
}

void NetworkPortsWindow::AddClicked()
{
    const int number = number_->value();
    const QString text = address_->text();
    const AddressParse parse = ParseNetworkAddress(text.toStdString());
    // Checks run in order: the address, then the map, then the scanned devices. The first failure
    // shows its message and leaves the map, the grid and the typed address unchanged.
    if (!parse.address) {
        dialogs_.Error(this, tr("Endereço de rede inválido: %1.").arg(ProblemText(parse.problem)));
        return;
    }
    if (const auto taken = ports_.find(number); taken != ports_.end()) {
        dialogs_.Error(this, tr("A porta COM%1 já é a porta de rede %2. Remova-a antes.")
                                 .arg(number)
                                 .arg(QString::fromStdString(taken->second.Text())));
        return;
    }
    // Only scanned entries not marked network block the number; a network entry with the same
    // number does not stop the add here.
    for (const PortEntry& entry : catalogue_.Scan()) {
        if (entry.number == number && !entry.network) {
            dialogs_.Error(this, tr("A porta COM%1 já é usada pelo dispositivo %2. Escolha outro número.")
                                     .arg(number)
                                     .arg(QString::fromStdString(entry.devicePath)));
            return;
        }
    }
    // Stores the parsed address, not the typed text; the field is cleared only after success, so a
    // refused entry stays to be corrected.
    ports_[number] = *parse.address;
    address_->clear();
    Fill();
    // The signal carries the complete map, not just the added pair.
    emit PortsChanged(ports_);
    // Proposes a new number after the add, since the one just used is now taken.
    ProposeFreeNumber();
}

void NetworkPortsWindow::RemoveClicked()
{
    const int row = grid_->currentRow();
    // Does nothing when no row is current.
    if (row < 0 || !grid_->item(row, 0)) return;
    // Erases by the number kept in the first column's user data; a number no longer in the map
    // changes nothing, yet PortsChanged still fires.
    ports_.erase(grid_->item(row, 0)->data(Qt::UserRole).toInt());
    Fill();
    emit PortsChanged(ports_);
}
