/*
 * Builds the "Porta Serial" menu on the given menu bar and turns its items into signals for
 * opening, closing and the network ports window. It keeps the chosen port number and speed itself.
 * Rebuild replaces the port list from a fresh catalogue scan and tries to keep the earlier choice.
 * ShowPortOpen locks the number and speed submenus while a port is open.
 */
#include "ui/main/port_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "ports/port_catalogue.h"
#include "ui/main/named_action.h"

PortMenu::PortMenu(QMenuBar& bar, const PortCatalogue& ports, QObject* parent) : QObject(parent), ports_(ports)
{
    QMenu* portaSerial = bar.addMenu(tr("Porta Serial"));
    portaSerial->setObjectName(QStringLiteral("PortaSerial1"));
    portaSerial->menuAction()->setObjectName(QStringLiteral("PortaSerial1"));

    abrir_ = NamedAction(QStringLiteral("MenuSerialAbrir"), tr("Abrir"), portaSerial);
    connect(abrir_, &QAction::triggered, this, &PortMenu::OpenRequested);
    portaSerial->addAction(abrir_);

    fechar_ = NamedAction(QStringLiteral("MenuSerialFechar"), tr("Fechar"), portaSerial);
    connect(fechar_, &QAction::triggered, this, &PortMenu::CloseRequested);
    portaSerial->addAction(fechar_);

    portNumbers_ = portaSerial->addMenu(tr("Numero porta"));
    portNumbers_->setObjectName(QStringLiteral("MenuNumPorta"));
    portNumbers_->menuAction()->setObjectName(QStringLiteral("MenuNumPorta"));
    portNumbers_->setToolTipsVisible(true);
    portaSerial->setToolTipsVisible(true);  // the reason a port folder is ignored
    // Exclusive, so checking one port unchecks the others; Rebuild fills and empties it.
    portGroup_ = new QActionGroup(portNumbers_);
    portGroup_->setExclusive(true);

    speeds_ = portaSerial->addMenu(tr("Velocidade"));
    speeds_->setObjectName(QStringLiteral("MenuVelocidadePorta"));
    speeds_->menuAction()->setObjectName(QStringLiteral("MenuVelocidadePorta"));
    auto* baudGroup = new QActionGroup(speeds_);
    baudGroup->setExclusive(true);
    // Listed fastest first, and the first, 115200, starts checked below.
    for (int baud : {115200, 57600, 38400, 19200, 9600}) {
        QAction* action =
            NamedAction(QStringLiteral("ConfigBaud%1").arg(baud), QStringLiteral("%1 bps").arg(baud), speeds_);
        action->setCheckable(true);
        action->setData(baud);
        baudGroup->addAction(action);
        speeds_->addAction(action);
        baudActions_.push_back(action);
    }
    baudActions_.front()->setChecked(true);

    // Network addresses given COM numbers, which "Numero porta" then lists.
    QAction* portasRede = NamedAction(QStringLiteral("MenuPortasRede"), tr("Portas de rede"), portaSerial);
    connect(portasRede, &QAction::triggered, this, &PortMenu::NetworkPortsRequested);
    portaSerial->addAction(portasRede);
}

void PortMenu::Rebuild()
{
    // Only the first build finds the group empty, and only then is the first scanned port chosen
    // by default.
    const bool rebuild = !portGroup_->actions().isEmpty();
    // Each old action leaves both the group and the menu before it is deleted.
    for (QAction* action : portGroup_->actions()) {
        portGroup_->removeAction(action);
        portNumbers_->removeAction(action);
        delete action;
    }

    const std::vector<PortEntry> ports = ports_.Scan();
    // Why the port folder was left out, where the user looks for a port.
    const QString ignored = QString::fromStdString(ports_.IgnoredFolderReason());
    portNumbers_->setToolTip(ignored);
    portNumbers_->menuAction()->setToolTip(ignored);

    bool matched = false;
    for (const PortEntry& entry : ports) {
        const QString name = QStringLiteral("COM%1").arg(entry.number);
        // A network port is marked, so it is not taken for a cable on this PC.
        auto* action = new QAction(entry.network ? tr("%1 (rede)").arg(name) : name, portNumbers_);
        action->setObjectName(name);
        action->setCheckable(true);
        action->setData(entry.number);
        // A tooltip, not a status tip: a status tip would hide the status
        // bar's panels, the clock included, while the pointer rests on it.
        action->setToolTip(QString::fromStdString(entry.devicePath));
        // Checks the action and stores its number as the choice.
        connect(action, &QAction::triggered, this, [this, action] {
            action->setChecked(true);
            selectedPortNumber_ = action->data().toInt();
        });
        portGroup_->addAction(action);
        portNumbers_->addAction(action);

        // On the first build the first scanned entry becomes the choice: a scan of COM3 then COM5
        // selects COM3, and the match just below checks it.
        if (!rebuild && !matched) {
            selectedPortNumber_ = entry.number;
            matched = true;
        }
        // On a rebuild the earlier number is checked again if the scan still lists it.
        if (entry.number == selectedPortNumber_) {
            action->setChecked(true);
            matched = true;
        }
    }
    // If the earlier port vanished, the choice drops to zero and no port is checked. An empty
    // first scan leaves the number untouched.
    if (rebuild && !matched) selectedPortNumber_ = 0;
}

bool PortMenu::SelectPort(int number)
{
    for (QAction* action : portGroup_->actions()) {
        if (action->data().toInt() == number) {
            // Triggers the action rather than setting the field, so the handler from Rebuild
            // checks it and stores the number.
            action->trigger();
            return true;
        }
    }
    return false;
}

qint32 PortMenu::SelectedBaud() const
{
    for (QAction* action : baudActions_) {
        if (action->isChecked()) return action->data().toInt();
    }
    // Reached only when no speed action is checked.
    return 9600;
}

// Open and Close are enabled opposite each other, and the number and speed submenus cannot change
// while a port is open.
void PortMenu::ShowPortOpen(bool open)
{
    abrir_->setEnabled(!open);
    fechar_->setEnabled(open);
    portNumbers_->menuAction()->setEnabled(!open);
    speeds_->menuAction()->setEnabled(!open);
}
